/*
 * Checks that draw_lines returns distinct lines that meet the conditions, and that its outcome
 * tells how the draw ended: complete, all there are, too rare or impossible. Each draw gets a
 * freshly seeded random source, so a result depends only on seed, conditions, count and strategy
 * and can be repeated. Most properties are checked for both enumeration and sampling, which must
 * agree on the set of accepted lines and on its even distribution.
 */
#include "sheet/sampler.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "sheet/exact_trace.hpp"

namespace spurpunkte::sheet {
namespace {

// Automatic is left out, so a loop over this array always knows which strategy it is testing.
constexpr DrawStrategy kStrategies[] = {DrawStrategy::Enumerate, DrawStrategy::Sample};

const char* name_of(DrawStrategy strategy) {
  return strategy == DrawStrategy::Enumerate ? "enumerate" : "sample";
}

// The bounds -60..60 are only sampled: six coordinates of 121 values each make about 3 * 10^12
// lines, too many to enumerate.
TEST(DrawLines, KeepsOnlyAcceptedNiceDistinctLines) {
  for (const auto& [conditions, strategy] :
       {std::pair{ExerciseConditions{-5, 5, SelectionMode::NoSolutions, false},
                  DrawStrategy::Enumerate},
        {ExerciseConditions{-5, 5, SelectionMode::NoSolutions, false}, DrawStrategy::Sample},
        {ExerciseConditions{-60, 60, SelectionMode::Unrestricted, false}, DrawStrategy::Sample}}) {
    RandomSource random = seeded_random_source(5);
    const Draw draw = draw_lines(conditions, 200, random, strategy);
    ASSERT_EQ(draw.outcome, DrawOutcome::Complete) << name_of(strategy);
    ASSERT_EQ(draw.lines.size(), 200u);
    // A set drops duplicates, so it keeps the size 200 only if all lines differ.
    EXPECT_EQ(std::set<WholeLine>(draw.lines.begin(), draw.lines.end()).size(), 200u);
    for (const WholeLine& line : draw.lines) {
      const Line geometric = to_line(line);
      // The filter is checked on the geometric line through intersect_planes, while the
      // coordinates below come from the exact trace points.
      EXPECT_TRUE(accept_exercise(geometric, intersect_planes(geometric), conditions.mode));
      for (const ExactPlane& plane : exact_trace_points(line)) {
        // A plane that g misses or lies in has no single point, so there are no coordinates to
        // check.
        if (plane.outcome != PlaneOutcome::SinglePoint) continue;
        for (const Fraction& x : plane.point) {
          // Without fractions each coordinate must be whole and within the bounds. That includes
          // the 0 every trace point has, so the bounds themselves must contain 0.
          EXPECT_EQ(x.denominator, 1);
          EXPECT_GE(x.numerator, conditions.lower);
          EXPECT_LE(x.numerator, conditions.upper);
        }
      }
    }
  }
}

// Asking for fewer lines must give the beginning of the longer draw: the 7 lines of c are the
// first 7 of the 20 in a.
TEST(DrawLines, IsTheSameForTheSameSeedAndGrowsByPrefix) {
  const ExerciseConditions conditions{-40, 40, SelectionMode::Unrestricted, true};
  for (const DrawStrategy strategy : kStrategies) {
    if (strategy == DrawStrategy::Enumerate) continue;  // 81^6 lines: sampling only
    RandomSource first = seeded_random_source(77);
    RandomSource again = seeded_random_source(77);
    RandomSource shorter = seeded_random_source(77);
    const Draw a = draw_lines(conditions, 20, first, strategy);
    const Draw b = draw_lines(conditions, 20, again, strategy);
    const Draw c = draw_lines(conditions, 7, shorter, strategy);
    EXPECT_EQ(a.lines, b.lines);
    // std::equal reads as many elements from a as c holds, so a must be the longer draw.
    EXPECT_TRUE(std::equal(c.lines.begin(), c.lines.end(), a.lines.begin()));
  }
  // Five values in six coordinates are at most 5^6 = 15625 lines, few enough to enumerate.
  const ExerciseConditions small{-2, 2, SelectionMode::Unrestricted, false};
  RandomSource first = seeded_random_source(3);
  RandomSource shorter = seeded_random_source(3);
  const Draw a = draw_lines(small, 30, first, DrawStrategy::Enumerate);
  const Draw c = draw_lines(small, 10, shorter, DrawStrategy::Enumerate);
  EXPECT_TRUE(std::equal(c.lines.begin(), c.lines.end(), a.lines.begin()));
}

TEST(DrawLines, GivesAllThereAreWhenFewerExist) {
  // Bounds -1..1 and g in a plane: 48 lines, 36 of them with points whole and within.
  for (const DrawStrategy strategy : kStrategies) {
    for (const bool fractions : {true, false}) {
      const ExerciseConditions conditions{-1, 1, SelectionMode::InfiniteSolutions, fractions};
      RandomSource random = seeded_random_source(11);
      // The request for 1000 lies far above the 48 or 36 that exist, so neither strategy can end
      // as Complete.
      const Draw draw = draw_lines(conditions, 1000, random, strategy, 2'000'000);
      const std::size_t all = fractions ? 48 : 36;
      EXPECT_EQ(std::set<WholeLine>(draw.lines.begin(), draw.lines.end()).size(),
                draw.lines.size());
      if (strategy == DrawStrategy::Enumerate) {
        EXPECT_EQ(draw.outcome, DrawOutcome::AllThereAre);
        EXPECT_EQ(draw.lines.size(), all) << fractions;
      } else {
        // Sampling cannot know it has them all; it finds them, then gives up.
        EXPECT_EQ(draw.outcome, DrawOutcome::TooRare);
        EXPECT_EQ(draw.lines.size(), all) << fractions;
      }
    }
  }
}

// A line in a coordinate plane needs a_k = b_k = 0. With 2^32 values for each number that happens
// for about 3 in 2^64 uniform lines, so 10000 as the last argument ends the search with nothing
// found.
TEST(DrawLines, StopsWhenLinesAreTooRare) {
  const ExerciseConditions conditions{INT32_MIN, INT32_MAX, SelectionMode::InfiniteSolutions,
                                      false};
  RandomSource random = seeded_random_source(1);
  const Draw draw = draw_lines(conditions, 5, random, DrawStrategy::Automatic, 10000);
  EXPECT_EQ(draw.outcome, DrawOutcome::TooRare);
  EXPECT_TRUE(draw.lines.empty());
}

struct ImpossibleCase {
  ExerciseConditions conditions;
  Impossibility why;
};

// A filter for planes without a single point needs b_k = 0, so bounds without 0 rule it out.
// Without fractions the points must lie within the bounds too, and each has a coordinate 0. Even
// -1..0, which contains 0, has too few values.
TEST(DrawLines, SaysAtOnceWhenNoneCanExist) {
  const ImpossibleCase cases[] = {
      {{3, 3, SelectionMode::Unrestricted, true}, Impossibility::TooFewValues},
      {{-1, 0, SelectionMode::Unrestricted, true}, Impossibility::TooFewValues},
      {{1, 9, SelectionMode::InfiniteSolutions, true}, Impossibility::FilterNeedsZero},
      {{-9, -1, SelectionMode::NoSolutions, false}, Impossibility::FilterNeedsZero},
      {{1, 2000000000, SelectionMode::NoOrInfinite, true}, Impossibility::FilterNeedsZero},
      {{1, 9, SelectionMode::Unrestricted, false}, Impossibility::PointsNeedZero},
  };
  for (const ImpossibleCase& c : cases) {
    RandomSource random = seeded_random_source(1);
    const Draw draw = draw_lines(c.conditions, 10, random);
    EXPECT_EQ(draw.outcome, DrawOutcome::Impossible) << c.conditions.lower;
    EXPECT_EQ(draw.impossibility, c.why) << c.conditions.lower;
    EXPECT_TRUE(draw.lines.empty());
  }
  // Without zero, only fractions and no filter leave lines.
  RandomSource random = seeded_random_source(1);
  // This draw completes although its trace points have a coordinate 0 outside 1..9: with fractions
  // allowed, the bounds hold for the line's own numbers and not for its points.
  EXPECT_EQ(draw_lines({1, 9, SelectionMode::Unrestricted, true}, 10, random).outcome,
            DrawOutcome::Complete);
}

// Every accepted line equally likely, by either strategy: the first line of
// 4800 sheets with fixed seeds, over the 48 lines of bounds -1..1 that lie in
// a plane. 0.1% point of chi-square with 47 degrees of freedom: 82.72.
TEST(DrawLines, DrawsUniformlyFromTheAcceptedLines) {
  const ExerciseConditions conditions{-1, 1, SelectionMode::InfiniteSolutions, true};
  for (const DrawStrategy strategy : kStrategies) {
    std::map<WholeLine, int> seen;
    constexpr int kSheets = 4800;
    for (int seed = 0; seed < kSheets; ++seed) {
      RandomSource random = seeded_random_source(static_cast<std::uint64_t>(seed));
      // One line per seed makes each sheet a separate trial; several lines from one draw would
      // depend on each other, as they must differ.
      const Draw draw = draw_lines(conditions, 1, random, strategy);
      ASSERT_EQ(draw.lines.size(), 1u);
      ++seen[draw.lines[0]];
    }
    // The map holds only lines that were drawn, so a line that never came up would add no term to
    // the sum below. All 48 must be present before chi-square means anything.
    ASSERT_EQ(seen.size(), 48u) << name_of(strategy);
    // 4800 / 48 = 100 draws are expected per line. A line drawn 120 times then adds 20 * 20 / 100
    // = 4 to chi-square.
    const double expected = kSheets / 48.0;
    double chi_square = 0;
    for (const auto& [line, count] : seen) {
      chi_square += (count - expected) * (count - expected) / expected;
    }
    EXPECT_LT(chi_square, 82.72) << name_of(strategy);
  }
}

}  // namespace
}  // namespace spurpunkte::sheet
