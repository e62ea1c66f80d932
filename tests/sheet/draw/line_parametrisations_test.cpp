#include "sheet/draw/line_parametrisations.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "tests/sheet/draw/all_lines.hpp"
#include "tests/sheet/printers.hpp"

namespace spurpunkte::sheet {
namespace {

// Around 0, beside it and away from it; with and without fractions and
// filters; reduced and unreduced directions.
constexpr ExerciseConditions kConditions[] = {
    {-2, 2, SelectionMode::Unrestricted, true, false},
    {-2, 2, SelectionMode::Unrestricted, true, true},
    {-3, 1, SelectionMode::NoOrInfinite, false, true},
    {-1, 3, SelectionMode::NoSolutions, true, false},
    {0, 3, SelectionMode::InfiniteSolutions, true, true},
    {2, 5, SelectionMode::Unrestricted, true, false},
    {2, 5, SelectionMode::Unrestricted, true, true},
    {-4, 4, SelectionMode::InfiniteSolutions, false, false},
};

// From any of its parametrisations, a line's count and its numbered ones
// are exactly the accepted candidates of that line, each once; the first
// direction and the first base point pick one of them, parametrisation 0, 0.
TEST(LineParametrisations, AreTheLinesAcceptedCandidates) {
  for (const ExerciseConditions& conditions : kConditions) {
    SCOPED_TRACE(testing::PrintToString(conditions));
    for (const auto& [key, tally] : all_lines(conditions)) {
      std::vector<WholeLine> expected = tally.parametrisations;
      std::sort(expected.begin(), expected.end());
      std::size_t firsts = 0;
      for (const WholeLine& line : tally.parametrisations) {
        const Parametrisations ways = count_parametrisations(line, conditions);
        ASSERT_EQ(ways.base_points * ways.directions, expected.size())
            << testing::PrintToString(line);
        std::vector<WholeLine> numbered;
        for (std::uint64_t a = 0; a < ways.base_points; ++a) {
          for (std::uint64_t b = 0; b < ways.directions; ++b) {
            numbered.push_back(parametrisation_at(line, conditions, a, b));
          }
        }
        std::sort(numbered.begin(), numbered.end());
        ASSERT_EQ(numbered, expected) << testing::PrintToString(line);
        if (is_first_direction(line, conditions) && is_first_base_point(line, conditions)) {
          ++firsts;
          EXPECT_EQ(line, parametrisation_at(line, conditions, 0, 0));
        }
      }
      EXPECT_EQ(firsts, 1u) << testing::PrintToString(tally.parametrisations[0]);
    }
  }
}

struct ExtremeCase {
  WholeLine line;
  bool unreduced;
  Parametrisations ways;
  std::uint64_t last_base_point_value;  // x1 of the last base point
};

constexpr std::uint64_t kAllValues = std::uint64_t{1} << 32;

// At the ends of the 32-bit range, where t and k span 2^32 values.
const ExtremeCase kExtremeCases[] = {
    {{{0, 1, 2}, {1, 1, 1}}, false, {kAllValues - 2, 2}, INT32_MAX - 2},
    {{{0, 1, 2}, {1, 1, 1}}, true, {kAllValues - 2, kAllValues - 1}, INT32_MAX - 2},
    // One step along d = (2^31 - 1, 0, -2^31) gives (-1, 0, -1); -d is outside.
    {{{INT32_MIN, 0, INT32_MAX}, {INT32_MAX, 0, INT32_MIN}},
     true,
     {1, 1},
     static_cast<std::uint64_t>(std::int64_t{INT32_MIN})},
    // x1 = x2 all along the line.
    {{{1, 1, 2}, {1, 1, 0}}, false, {0, 2}, 0},
};

TEST(LineParametrisations, CountAtTheEndsOfThe32BitRange) {
  for (const ExtremeCase& c : kExtremeCases) {
    const ExerciseConditions conditions{INT32_MIN, INT32_MAX, SelectionMode::Unrestricted, true,
                                        c.unreduced};
    const Parametrisations ways = count_parametrisations(c.line, conditions);
    EXPECT_EQ(ways.base_points, c.ways.base_points) << testing::PrintToString(c.line);
    EXPECT_EQ(ways.directions, c.ways.directions) << testing::PrintToString(c.line);
    if (ways.base_points == 0) continue;
    const WholeLine last =
        parametrisation_at(c.line, conditions, ways.base_points - 1, ways.directions - 1);
    EXPECT_EQ(static_cast<std::uint64_t>(std::int64_t{last.a[0]}), c.last_base_point_value);
    EXPECT_EQ(count_parametrisations(last, conditions).base_points, ways.base_points);
  }
}

}  // namespace
}  // namespace spurpunkte::sheet
