#include "sheet/draw/trace_point_proposal.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "tests/sheet/draw/all_lines.hpp"
#include "tests/sheet/printers.hpp"

namespace spurpunkte::sheet {
namespace {

// Levels m from 1 to 5, around 0 and to one side of it, every filter,
// reduced and unreduced directions.
constexpr ExerciseConditions kCases[] = {
    {-4, 4, SelectionMode::Unrestricted, false, false},
    {-3, 5, SelectionMode::NoOrInfinite, false, false},
    {-5, 2, SelectionMode::InfiniteSolutions, false, true},
    {-1, 4, SelectionMode::NoSolutions, false, false},
};

// Every line of the filter's patterns equally likely, among all lines or
// those of one pattern, measured against the lines that checking every
// candidate finds; every try's line accepted and within the bounds.
TEST(TracePointProposal, MakesEveryLineEquallyOften) {
  for (const ExerciseConditions& conditions : kCases) {
    const std::map<PointsKey, LineTally> lines = all_lines(conditions);
    const TracePointProposal proposal = trace_point_proposal(conditions);
    // All lines, then those of the pattern of the first line and of the last.
    const OutcomePattern patterns[] = {lines.begin()->second.shape.outcomes,
                                       lines.rbegin()->second.shape.outcomes};
    for (int of = -1; of < 2; ++of) {
      SCOPED_TRACE(testing::PrintToString(conditions) + " pattern " + std::to_string(of));
      std::size_t expected_lines = 0;
      for (const auto& [key, tally] : lines) {
        if (of < 0 || tally.shape.outcomes == patterns[of]) ++expected_lines;
      }
      const std::size_t wanted = 20 * expected_lines;
      std::map<PointsKey, int> seen;
      RandomSource random = seeded_random_source(static_cast<std::uint64_t>(of) + 10);
      for (std::size_t made = 0; made < wanted;) {
        WholeLine line;
        const bool found = of < 0 ? propose_trace_point_line(proposal, random, &line)
                                  : propose_trace_point_line(proposal, patterns[of], random, &line);
        if (!found) continue;
        ++made;
        const auto known = lines.find(points_key(line));
        ASSERT_NE(known, lines.end()) << testing::PrintToString(line);
        ASSERT_TRUE(accept_sheet_line(line, conditions)) << testing::PrintToString(line);
        if (of >= 0) {
          ASSERT_EQ(known->second.shape.outcomes, patterns[of]);
        }
        ++seen[known->first];
      }
      double chi_square = 0;
      for (const auto& [key, tally] : lines) {
        if (of >= 0 && tally.shape.outcomes != patterns[of]) continue;
        chi_square += (seen[key] - 20.0) * (seen[key] - 20.0) / 20.0;
      }
      EXPECT_LT(chi_square, chi_square_limit(expected_lines - 1));
    }
  }
}

// At the ends of the 32-bit range and of the weights (R = 2^31, 300 R^3
// tuples for the pattern of three points): lines accepted, under every filter.
TEST(TracePointProposal, MakesAcceptedLinesAtTheEndsOfThe32BitRange) {
  for (const SelectionMode mode : {SelectionMode::Unrestricted, SelectionMode::NoSolutions,
                                   SelectionMode::InfiniteSolutions, SelectionMode::NoOrInfinite}) {
    for (const auto& [lower, upper] :
         {std::pair{INT32_MIN, INT32_MAX}, std::pair{0, INT32_MAX}, std::pair{INT32_MIN, 0}}) {
      const ExerciseConditions conditions{lower, upper, mode, false};
      const TracePointProposal proposal = trace_point_proposal(conditions);
      RandomSource random = seeded_random_source(5);
      int made = 0;
      for (int tries = 0; tries < 200000 && made < 200; ++tries) {
        WholeLine line;
        if (!propose_trace_point_line(proposal, random, &line)) continue;
        ++made;
        ASSERT_TRUE(accept_sheet_line(line, conditions))
            << testing::PrintToString(line) << " " << testing::PrintToString(conditions);
      }
      EXPECT_EQ(made, 200) << testing::PrintToString(conditions);
    }
  }
}

}  // namespace
}  // namespace spurpunkte::sheet
