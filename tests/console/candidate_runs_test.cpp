/*
 * Checks the run-based enumeration of candidate lines against a plain one. The reference tries
 * each combination of six coordinates within the bounds and keeps what accept_exercise accepts;
 * the other side expands the runs that next_run delivers into single candidates. Both lists must
 * be equal for each pair of bounds in each mode.
 */
#include "console/candidate_runs.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace spurpunkte {
namespace {

struct RunsCase {
  std::int32_t lower, upper;
  SelectionMode mode;
};

void PrintTo(const RunsCase& c, std::ostream* os) {
  *os << "bounds " << c.lower << ".." << c.upper << ", mode " << static_cast<int>(c.mode);
}

using Candidate = std::array<std::int64_t, 6>;

// Every candidate accept_exercise accepts, by the six plain loops.
std::vector<Candidate> accepted_by_loops(const RunsCase& c) {
  // The work grows with the sixth power of the range: -3 to 2 already means 6^6 = 46656 lines per
  // mode, so the bounds in the table have to stay small.
  std::vector<Candidate> accepted;
  for (std::int64_t a1 = c.lower; a1 <= c.upper; ++a1) {
    for (std::int64_t a2 = c.lower; a2 <= c.upper; ++a2) {
      for (std::int64_t a3 = c.lower; a3 <= c.upper; ++a3) {
        for (std::int64_t b1 = c.lower; b1 <= c.upper; ++b1) {
          for (std::int64_t b2 = c.lower; b2 <= c.upper; ++b2) {
            for (std::int64_t b3 = c.lower; b3 <= c.upper; ++b3) {
              const Line line{
                  {static_cast<double>(a1), static_cast<double>(a2), static_cast<double>(a3)},
                  {static_cast<double>(b1), static_cast<double>(b2), static_cast<double>(b3)}};
              if (accept_exercise(line, intersect_planes(line), c.mode)) {
                accepted.push_back({a1, a2, a3, b1, b2, b3});
              }
            }
          }
        }
      }
    }
  }
  return accepted;
}

std::vector<Candidate> accepted_by_runs(const RunsCase& c) {
  std::vector<Candidate> accepted;
  CandidateRuns runs = candidate_runs(c.lower, c.upper, c.mode);
  DirectionRun run;
  while (next_run(runs, run)) {
    // A delivered run must not be empty; the loop below would pass over one without a trace.
    EXPECT_LE(run.b3_first, run.b3_last);
    for (std::int64_t b3 = run.b3_first; b3 <= run.b3_last; ++b3) {
      // A run may span 0 without containing it: from -2 to 2 with skips_zero set it stands for
      // four values, not five.
      if (b3 == 0 && run.skips_zero) continue;
      accepted.push_back({run.a1, run.a2, run.a3, run.b1, run.b2, b3});
    }
  }
  EXPECT_FALSE(next_run(runs, run));  // finished stays finished
  return accepted;
}

constexpr SelectionMode kModes[] = {SelectionMode::NoSolutions, SelectionMode::InfiniteSolutions,
                                    SelectionMode::NoOrInfinite, SelectionMode::Unrestricted};

// Zero first, last, inside, absent; too few values; reversed bounds.
constexpr std::array<std::int32_t, 2> kBounds[] = {
    {-2, 2}, {0, 4}, {-4, 0}, {-1, 3}, {1, 5},  {-5, -1}, {0, 2},
    {-1, 1}, {0, 1}, {0, 0},  {3, 3},  {5, -5}, {-3, 2},
};

TEST(CandidateRuns, HoldExactlyTheAcceptedLinesInOrder) {
  for (const auto& bounds : kBounds) {
    for (const SelectionMode mode : kModes) {
      const RunsCase c{bounds[0], bounds[1], mode};
      // Comparing vectors also catches a wrong order and duplicates. For the reversed bounds 5 and
      // -5 the loops accept nothing, so the runs must be empty as well.
      EXPECT_EQ(accepted_by_runs(c), accepted_by_loops(c)) << testing::PrintToString(c);
    }
  }
}

}  // namespace
}  // namespace spurpunkte
