#include "sheet/draw/enumerated_lines.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "sheet/draw/line_parametrisations.hpp"
#include "sheet/draw/sampler.hpp"
#include "tests/sheet/draw/all_lines.hpp"
#include "tests/sheet/printers.hpp"

namespace spurpunkte::sheet {
namespace {

constexpr SelectionMode kModes[] = {SelectionMode::Unrestricted, SelectionMode::NoSolutions,
                                    SelectionMode::InfiniteSolutions, SelectionMode::NoOrInfinite};

// Every width up to the enumerated ones: each bounds cost width^6 plain
// checks, so every placement for the narrow ones, one that turns with the
// width for wider ones, and the widest two around 0 as the defaults have
// them. Below, around and above 0, and at the ends of the 32-bit range.
std::vector<std::pair<std::int64_t, std::int64_t>> spread_of_bounds() {
  std::vector<std::pair<std::int64_t, std::int64_t>> bounds;
  for (std::int64_t width = 1; width <= kMaxEnumeratedValues; ++width) {
    const std::int64_t lowers[] = {-(width / 2),          -width,   0, -(width - 1), 1,
                                   INT32_MAX - width + 1, INT32_MIN};
    for (std::size_t p = 0; p < std::size(lowers); ++p) {
      const bool narrow = width <= 6;
      const bool widest = width > kMaxEnumeratedValues - 2;
      const bool turn = p == 1 + static_cast<std::size_t>(width) % (std::size(lowers) - 1);
      if (!narrow && !(widest ? p == 0 : turn)) continue;
      bounds.emplace_back(lowers[p], lowers[p] + width - 1);
    }
  }
  return bounds;
}

// Each line that checking every candidate finds, once, under its shape, as
// its first parametrisation, in the order of the values: for every filter,
// with and without fractions, reduced and unreduced. Bounds of more than 7
// values with a quarter of the sixteen conditions each, in turn.
TEST(EnumeratedLines, AreTheLinesThatCheckingEveryCandidateFinds) {
  for (const auto& [lower, upper] : spread_of_bounds()) {
    const std::int64_t width = upper - lower + 1;
    for (const SelectionMode mode : kModes) {
      for (const bool fractions : {false, true}) {
        for (const bool unreduced : {false, true}) {
          const auto condition =
              static_cast<std::int64_t>(mode) * 4 + (fractions ? 2 : 0) + (unreduced ? 1 : 0);
          if (width > 7 && (condition + width) % 4 != 0) continue;
          const ExerciseConditions conditions{static_cast<std::int32_t>(lower),
                                              static_cast<std::int32_t>(upper), mode, fractions,
                                              unreduced};
          SCOPED_TRACE(testing::PrintToString(conditions));
          const std::map<PointsKey, LineTally> expected = all_lines(conditions);
          const EnumeratedLines enumerated = enumerate_lines(conditions);
          std::set<PointsKey> listed;
          for (std::size_t shape = 0; shape < kShapeCount; ++shape) {
            std::vector<WholeLine> lines;
            for (const PackedLine packed : enumerated.by_shape[shape]) {
              lines.push_back(unpacked(enumerated, packed));
            }
            ASSERT_TRUE(std::is_sorted(lines.begin(), lines.end()));
            for (const WholeLine& line : lines) {
              const auto found = expected.find(points_key(line));
              ASSERT_NE(found, expected.end()) << testing::PrintToString(line);
              ASSERT_EQ(shape_index(found->second.shape), shape);
              ASSERT_EQ(line, parametrisation_at(line, conditions, 0, 0));
              ASSERT_TRUE(accept_sheet_line(line, conditions));
              ASSERT_TRUE(listed.insert(found->first).second) << "listed twice";
            }
          }
          ASSERT_EQ(listed.size(), expected.size());
        }
      }
    }
  }
}

}  // namespace
}  // namespace spurpunkte::sheet
