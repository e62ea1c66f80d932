#include "sheet/draw/sampler.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "sheet/draw/exact_trace.hpp"
#include "tests/sheet/draw/chi_square.hpp"

namespace spurpunkte::sheet {
namespace {

constexpr DrawStrategy kStrategies[] = {DrawStrategy::Enumerate, DrawStrategy::Sample};

const char* name_of(DrawStrategy strategy) {
  return strategy == DrawStrategy::Enumerate ? "enumerate" : "sample";
}

// The same set of points, worked out apart from the sampler's key: parallel
// directions and the base points' difference along them (small values only).
bool same_points(const WholeLine& first, const WholeLine& second) {
  const auto cross_is_zero = [](const std::array<std::int64_t, 3>& u,
                                const std::array<std::int32_t, 3>& v) {
    return u[1] * v[2] == u[2] * v[1] && u[2] * v[0] == u[0] * v[2] && u[0] * v[1] == u[1] * v[0];
  };
  const std::array<std::int64_t, 3> b = {first.b[0], first.b[1], first.b[2]};
  const std::array<std::int64_t, 3> apart = {std::int64_t{second.a[0]} - first.a[0],
                                             std::int64_t{second.a[1]} - first.a[1],
                                             std::int64_t{second.a[2]} - first.a[2]};
  return cross_is_zero(b, second.b) && cross_is_zero(apart, first.b);
}

bool has_repeated_line(const std::vector<WholeLine>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (std::size_t j = i + 1; j < lines.size(); ++j) {
      if (same_points(lines[i], lines[j])) return true;
    }
  }
  return false;
}

// Every candidate of the bounds that the conditions accept, by brute force.
std::vector<WholeLine> accepted_candidates(const ExerciseConditions& conditions) {
  std::vector<WholeLine> all;
  const int lo = conditions.lower;
  const int hi = conditions.upper;
  WholeLine line;
  for (line.a[0] = lo; line.a[0] <= hi; ++line.a[0]) {
    for (line.a[1] = lo; line.a[1] <= hi; ++line.a[1]) {
      for (line.a[2] = lo; line.a[2] <= hi; ++line.a[2]) {
        for (line.b[0] = lo; line.b[0] <= hi; ++line.b[0]) {
          for (line.b[1] = lo; line.b[1] <= hi; ++line.b[1]) {
            for (line.b[2] = lo; line.b[2] <= hi; ++line.b[2]) {
              if (accept_sheet_line(line, conditions)) all.push_back(line);
            }
          }
        }
      }
    }
  }
  return all;
}

struct SameLineCase {
  WholeLine first;
  WholeLine second;
  bool same;
};

constexpr SameLineCase kSameLineCases[] = {
    // Seed 6 of the default sheet drew both.
    {{{-5, 2, -4}, {0, 2, -2}}, {{-5, 2, -4}, {0, -3, 3}}, true},
    {{{1, 2, 3}, {1, 1, 1}}, {{3, 4, 5}, {-2, -2, -2}}, true},
    {{{1, 2, 3}, {1, 1, 1}}, {{1, 2, 4}, {1, 1, 1}}, false},
    {{{1, 2, 3}, {1, 1, 1}}, {{1, 2, 3}, {1, 1, 2}}, false},
    {{{0, 1, 2}, {2, 4, 6}}, {{1, 3, 5}, {-1, -2, -3}}, true},
    {{{0, 1, 2}, {2, 4, 6}}, {{1, 3, 6}, {-1, -2, -3}}, false},
    // The extremes of 32-bit values.
    {{{INT32_MIN, 0, INT32_MAX}, {INT32_MAX, 0, -INT32_MAX}}, {{-2, 0, 1}, {-1, 0, 1}}, true},
    {{{INT32_MIN, 0, INT32_MAX}, {INT32_MAX, 0, -INT32_MAX}}, {{-2, 0, 2}, {-1, 0, 1}}, false},
    {{{INT32_MIN, INT32_MAX, 0}, {INT32_MIN, INT32_MAX, 1}},
     {{0, 0, -1}, {INT32_MIN, INT32_MAX, 1}},
     true},
    {{{INT32_MIN, INT32_MAX, 0}, {INT32_MIN, INT32_MAX, 1}},
     {{0, 0, -2}, {INT32_MIN, INT32_MAX, 1}},
     false},
    {{{INT32_MIN, INT32_MAX, 0}, {INT32_MIN, INT32_MAX, 1}},
     {{INT32_MIN, INT32_MAX, 0}, {INT32_MAX, INT32_MIN, 1}},
     false},
};

TEST(SameLine, ComparesLinesAsSetsOfPoints) {
  for (const SameLineCase& c : kSameLineCases) {
    EXPECT_EQ(same_line(c.first, c.second), c.same)
        << c.first.a[0] << " " << c.first.a[1] << " " << c.first.a[2] << " / " << c.first.b[0]
        << " " << c.first.b[1] << " " << c.first.b[2] << " against " << c.second.a[0] << " "
        << c.second.a[1] << " " << c.second.a[2] << " / " << c.second.b[0] << " " << c.second.b[1]
        << " " << c.second.b[2];
    EXPECT_EQ(same_line(c.second, c.first), c.same);
  }
}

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
    EXPECT_FALSE(has_repeated_line(draw.lines)) << name_of(strategy);
    for (const WholeLine& line : draw.lines) {
      const Line geometric = to_line(line);
      EXPECT_TRUE(accept_exercise(geometric, intersect_planes(geometric), conditions.mode));
      for (const ExactPlane& plane : exact_trace_points(line)) {
        if (plane.outcome != PlaneOutcome::SinglePoint) continue;
        for (const Fraction& x : plane.point) {
          EXPECT_EQ(x.denominator, 1);
          EXPECT_GE(x.numerator, conditions.lower);
          EXPECT_LE(x.numerator, conditions.upper);
        }
      }
    }
  }
}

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
    EXPECT_TRUE(std::equal(c.lines.begin(), c.lines.end(), a.lines.begin()));
  }
  const ExerciseConditions small{-2, 2, SelectionMode::Unrestricted, false};
  RandomSource first = seeded_random_source(3);
  RandomSource shorter = seeded_random_source(3);
  const Draw a = draw_lines(small, 30, first, DrawStrategy::Enumerate);
  const Draw c = draw_lines(small, 10, shorter, DrawStrategy::Enumerate);
  EXPECT_TRUE(std::equal(c.lines.begin(), c.lines.end(), a.lines.begin()));
}

TEST(DrawLines, GivesAllThereAreWhenFewerExist) {
  // Bounds -1..1 and g in a plane: 48 candidates making 21 different lines;
  // 36 candidates, 15 lines with points whole and within.
  for (const DrawStrategy strategy : kStrategies) {
    for (const bool fractions : {true, false}) {
      const ExerciseConditions conditions{-1, 1, SelectionMode::InfiniteSolutions, fractions};
      RandomSource random = seeded_random_source(11);
      const Draw draw = draw_lines(conditions, 1000, random, strategy, 2'000'000);
      const std::size_t all = fractions ? 21 : 15;
      EXPECT_FALSE(has_repeated_line(draw.lines));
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

// Each try makes at most one line, so 20 tries cannot make 50.
TEST(DrawLines, StopsWhenTheTriesRunOut) {
  const ExerciseConditions conditions{INT32_MIN, INT32_MAX, SelectionMode::InfiniteSolutions,
                                      false};
  RandomSource random = seeded_random_source(1);
  const Draw draw = draw_lines(conditions, 50, random, DrawStrategy::Automatic, 20);
  EXPECT_EQ(draw.outcome, DrawOutcome::TooRare);
  EXPECT_LE(draw.lines.size(), 20u);
}

struct ImpossibleCase {
  ExerciseConditions conditions;
  Impossibility why;
};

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
  EXPECT_EQ(draw_lines({1, 9, SelectionMode::Unrestricted, true}, 10, random).outcome,
            DrawOutcome::Complete);
}

// Default options, where seed 6 once drew (-5, 2, -4) with (0, 2, -2) and
// with (0, -3, 3): one line twice. The other picks stay as they were.
TEST(DrawLines, NeverPutsOneLineTwiceOnASheet) {
  for (std::uint64_t seed = 0; seed < 12; ++seed) {
    RandomSource random = seeded_random_source(seed);
    const Draw draw = draw_lines(ExerciseConditions{}, 10, random);
    ASSERT_EQ(draw.lines.size(), 10u) << seed;
    EXPECT_FALSE(has_repeated_line(draw.lines)) << seed;
    if (seed != 6) continue;
    const auto has = [&](const WholeLine& line) {
      return std::find(draw.lines.begin(), draw.lines.end(), line) != draw.lines.end();
    };
    EXPECT_TRUE(has({{-5, 2, -4}, {0, 2, -2}}));
    EXPECT_FALSE(has({{-5, 2, -4}, {0, -3, 3}}));
  }
}

// Each pick is uniform over the candidates of the lines not yet drawn, by
// either strategy: over the 48 candidates (21 lines) of bounds -1..1 that lie
// in a plane, the first line is each candidate with chance 1/48, and the
// second is x with chance sum over candidates y of other lines than x's of
// 1/48 * 1/(48 - m(y)), m(y) being the number of candidates of y's line.
// 4800 sheets with fixed seeds for each pick and strategy.
TEST(DrawLines, DrawsUniformlyFromWhatRemains) {
  const ExerciseConditions conditions{-1, 1, SelectionMode::InfiniteSolutions, true};
  const std::vector<WholeLine> candidates = accepted_candidates(conditions);
  ASSERT_EQ(candidates.size(), 48u);
  const double total = 48;
  const auto candidates_of = [&](const WholeLine& line) {
    return std::count_if(candidates.begin(), candidates.end(),
                         [&](const WholeLine& other) { return same_points(line, other); });
  };
  std::map<WholeLine, double> second_chance;
  for (const WholeLine& x : candidates) {
    for (const WholeLine& y : candidates) {
      if (same_points(x, y)) continue;
      second_chance[x] += 1 / total / (total - static_cast<double>(candidates_of(y)));
    }
  }
  for (const std::size_t pick : {0u, 1u}) {
    for (const DrawStrategy strategy : kStrategies) {
      std::map<WholeLine, int> seen;
      constexpr int kSheets = 4800;
      for (int seed = 0; seed < kSheets; ++seed) {
        RandomSource random = seeded_random_source(static_cast<std::uint64_t>(seed));
        const Draw draw = draw_lines(conditions, static_cast<int>(pick) + 1, random, strategy);
        ASSERT_EQ(draw.lines.size(), pick + 1);
        ++seen[draw.lines[pick]];
      }
      double chi_square = 0;
      for (const WholeLine& x : candidates) {
        const double expected = kSheets * (pick == 0 ? 1 / total : second_chance[x]);
        chi_square += (seen[x] - expected) * (seen[x] - expected) / expected;
      }
      EXPECT_EQ(seen.size(), 48u) << name_of(strategy) << " pick " << pick;
      EXPECT_LT(chi_square, chi_square_limit(47)) << name_of(strategy) << " pick " << pick;
    }
  }
}

// Without fractions sampling draws directions by how many base points they
// allow; every accepted candidate must still be equally likely. The first
// line of 20 sheets per candidate, counted against brute force.
TEST(DrawLines, SamplesEveryWholeCandidateEquallyOften) {
  const ExerciseConditions cases[] = {
      {-1, 1, SelectionMode::Unrestricted, false},
      {-2, 1, SelectionMode::NoOrInfinite, false},
      {-1, 2, SelectionMode::Unrestricted, false},
  };
  for (const ExerciseConditions& conditions : cases) {
    const std::vector<WholeLine> candidates = accepted_candidates(conditions);
    std::map<WholeLine, int> seen;
    const int sheets = 20 * static_cast<int>(candidates.size());
    for (int seed = 0; seed < sheets; ++seed) {
      RandomSource random = seeded_random_source(static_cast<std::uint64_t>(seed));
      const Draw draw = draw_lines(conditions, 1, random, DrawStrategy::Sample);
      ASSERT_EQ(draw.lines.size(), 1u);
      ++seen[draw.lines[0]];
    }
    EXPECT_EQ(seen.size(), candidates.size()) << conditions.lower << ".." << conditions.upper;
    double chi_square = 0;
    for (const WholeLine& x : candidates) chi_square += (seen[x] - 20.0) * (seen[x] - 20.0) / 20;
    EXPECT_LT(chi_square, chi_square_limit(static_cast<int>(candidates.size()) - 1))
        << conditions.lower << ".." << conditions.upper;
  }
}

// The same over bounds where directions of one block of |d| in [2^j, 2^(j+1))
// allow different numbers of base points (|d| = 2 allows more than 3):
// each of the six values by itself is spread as in all accepted candidates.
TEST(DrawLines, SamplesEachWholeValueByItsShareOfCandidates) {
  const ExerciseConditions cases[] = {
      {-4, 4, SelectionMode::Unrestricted, false},
      {-5, 3, SelectionMode::NoSolutions, false},
  };
  for (const ExerciseConditions& conditions : cases) {
    const int values = conditions.upper - conditions.lower + 1;
    const auto cell = [&](const WholeLine& line, int place) {
      const std::int32_t value = place < 3 ? line.a[place] : line.b[place - 3];
      return static_cast<std::size_t>(value - conditions.lower);
    };
    std::array<std::vector<double>, 6> share;
    std::array<std::vector<int>, 6> seen;
    for (int place = 0; place < 6; ++place) {
      share[place].assign(static_cast<std::size_t>(values), 0.0);
      seen[place].assign(static_cast<std::size_t>(values), 0);
    }
    const std::vector<WholeLine> candidates = accepted_candidates(conditions);
    for (const WholeLine& line : candidates) {
      for (int place = 0; place < 6; ++place) share[place][cell(line, place)] += 1;
    }
    constexpr int kSheets = 9000;
    for (int seed = 0; seed < kSheets; ++seed) {
      RandomSource random = seeded_random_source(static_cast<std::uint64_t>(seed));
      const Draw draw = draw_lines(conditions, 1, random, DrawStrategy::Sample);
      ASSERT_EQ(draw.lines.size(), 1u);
      for (int place = 0; place < 6; ++place) ++seen[place][cell(draw.lines[0], place)];
    }
    for (int place = 0; place < 6; ++place) {
      double chi_square = 0;
      int cells = 0;
      for (std::size_t v = 0; v < share[place].size(); ++v) {
        if (share[place][v] == 0) continue;
        ++cells;
        const double expected = kSheets * share[place][v] / static_cast<double>(candidates.size());
        chi_square += (seen[place][v] - expected) * (seen[place][v] - expected) / expected;
      }
      EXPECT_LT(chi_square, chi_square_limit(cells - 1))
          << conditions.lower << ".." << conditions.upper << " value " << place;
    }
  }
}

std::size_t pattern_cell(const WholeLine& line) {
  std::size_t cell = 0;
  for (const PlaneOutcome outcome : outcome_pattern(line)) {
    cell = cell * 3 + static_cast<std::size_t>(outcome);
  }
  return cell;
}

// Sampling under a filter fixes one plane's values first; the outcome
// patterns of its lines still come up as often as their share of all
// accepted candidates, counted by brute force. Bounds -2..2, where a plane
// other than the first one meeting the filter often meets it too.
TEST(DrawLines, SamplesEachOutcomePatternByItsShareOfCandidates) {
  constexpr SelectionMode kModes[] = {SelectionMode::NoSolutions, SelectionMode::InfiniteSolutions,
                                      SelectionMode::NoOrInfinite, SelectionMode::Unrestricted};
  for (const SelectionMode mode : kModes) {
    for (const bool fractions : {true, false}) {
      const ExerciseConditions conditions{-2, 2, mode, fractions};
      std::array<double, 27> share{};
      const std::vector<WholeLine> candidates = accepted_candidates(conditions);
      for (const WholeLine& line : candidates) share[pattern_cell(line)] += 1;
      std::array<int, 27> seen{};
      constexpr int kSheets = 3000;
      for (int seed = 0; seed < kSheets; ++seed) {
        RandomSource random = seeded_random_source(static_cast<std::uint64_t>(seed));
        const Draw draw = draw_lines(conditions, 1, random, DrawStrategy::Sample);
        ASSERT_EQ(draw.lines.size(), 1u);
        ++seen[pattern_cell(draw.lines[0])];
      }
      double chi_square = 0;
      int cells = 0;
      for (std::size_t cell = 0; cell < share.size(); ++cell) {
        if (share[cell] == 0) {
          EXPECT_EQ(seen[cell], 0) << "pattern " << cell;
          continue;
        }
        ++cells;
        const double expected = kSheets * share[cell] / static_cast<double>(candidates.size());
        chi_square += (seen[cell] - expected) * (seen[cell] - expected) / expected;
      }
      EXPECT_LT(chi_square, chi_square_limit(cells - 1))
          << "filter " << static_cast<int>(mode) << " fractions " << fractions;
    }
  }
}

struct GroupCase {
  ExerciseConditions conditions;
  DrawStrategy strategy;
};

constexpr GroupCase kGroupCases[] = {
    {{-5, 5, SelectionMode::Unrestricted, false}, DrawStrategy::Automatic},
    {{-5, 5, SelectionMode::NoOrInfinite, false}, DrawStrategy::Enumerate},
    {{-3, 3, SelectionMode::NoSolutions, true}, DrawStrategy::Sample},
    {{-100, 100, SelectionMode::InfiniteSolutions, false}, DrawStrategy::Automatic},
    {{-1000000, 1000000, SelectionMode::Unrestricted, true}, DrawStrategy::Automatic},
};

TEST(DrawGroups, OneGroupIsWhatDrawLinesGives) {
  for (const GroupCase& c : kGroupCases) {
    RandomSource for_lines = seeded_random_source(31);
    RandomSource for_groups = seeded_random_source(31);
    const Draw lines = draw_lines(c.conditions, 12, for_lines, c.strategy);
    const GroupDraw groups = draw_groups(c.conditions, 1, 12, for_groups, c.strategy);
    ASSERT_EQ(groups.groups.size(), 1u);
    EXPECT_EQ(groups.groups[0], lines.lines) << c.conditions.lower;
    EXPECT_EQ(groups.outcome, lines.outcome);
  }
}

TEST(DrawGroups, MakesEquallyHardGroupsWithoutARepeatedLine) {
  for (const GroupCase& c : kGroupCases) {
    for (const int group_count : {2, kMaxGroups}) {
      RandomSource random = seeded_random_source(8);
      const GroupDraw draw = draw_groups(c.conditions, group_count, 10, random, c.strategy);
      ASSERT_EQ(draw.outcome, DrawOutcome::Complete) << c.conditions.lower;
      ASSERT_EQ(draw.groups.size(), static_cast<std::size_t>(group_count));
      std::vector<WholeLine> all;
      for (const std::vector<WholeLine>& group : draw.groups) {
        ASSERT_EQ(group.size(), 10u);
        for (std::size_t i = 0; i < group.size(); ++i) {
          EXPECT_EQ(outcome_pattern(group[i]), outcome_pattern(draw.groups[0][i]))
              << c.conditions.lower << " exercise " << i;
          EXPECT_TRUE(accept_sheet_line(group[i], c.conditions));
        }
        all.insert(all.end(), group.begin(), group.end());
      }
      EXPECT_FALSE(has_repeated_line(all)) << c.conditions.lower << " groups " << group_count;
    }
  }
}

// Group B's first line is uniform over the candidates that share the outcome
// pattern of group A's first line and are not of that line: x comes with
// chance sum over candidates y with x's pattern, of other lines than x's, of
// 1/n * 1/(n(x's pattern) - m(y)), n counting candidates (of a pattern) and
// m(y) those of y's line. Bounds where every pattern has several lines; 20
// sheets per candidate, both strategies.
TEST(DrawGroups, DrawsLaterGroupsUniformlyFromTheirPattern) {
  const ExerciseConditions cases[] = {
      {-1, 1, SelectionMode::NoSolutions, false},
      {-1, 1, SelectionMode::NoOrInfinite, true},
  };
  for (const ExerciseConditions& conditions : cases) {
    const std::vector<WholeLine> candidates = accepted_candidates(conditions);
    const std::size_t n = candidates.size();
    std::vector<double> same_pattern(n, 0.0);
    std::vector<double> of_line(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
      for (const WholeLine& z : candidates) {
        if (outcome_pattern(z) == outcome_pattern(candidates[i])) same_pattern[i] += 1;
        if (same_points(z, candidates[i])) of_line[i] += 1;
      }
    }
    std::map<WholeLine, double> chance;
    for (std::size_t i = 0; i < n; ++i) {
      const WholeLine& x = candidates[i];
      for (std::size_t j = 0; j < n; ++j) {
        const WholeLine& y = candidates[j];
        if (outcome_pattern(y) != outcome_pattern(x) || same_points(x, y)) continue;
        chance[x] += 1 / static_cast<double>(n) / (same_pattern[i] - of_line[j]);
      }
    }
    for (const DrawStrategy strategy : kStrategies) {
      std::map<WholeLine, int> seen;
      const int sheets = 20 * static_cast<int>(candidates.size());
      for (int seed = 0; seed < sheets; ++seed) {
        RandomSource random = seeded_random_source(static_cast<std::uint64_t>(seed));
        const GroupDraw draw = draw_groups(conditions, 2, 1, random, strategy);
        ASSERT_EQ(draw.outcome, DrawOutcome::Complete);
        ++seen[draw.groups[1][0]];
      }
      double chi_square = 0;
      for (const WholeLine& x : candidates) {
        const double expected = sheets * chance[x];
        chi_square += (seen[x] - expected) * (seen[x] - expected) / expected;
      }
      EXPECT_LT(chi_square, chi_square_limit(static_cast<int>(candidates.size()) - 1))
          << name_of(strategy) << " fractions " << conditions.fractions;
    }
  }
}

// Bounds -1..1 with g in a plane and whole points: 15 lines, too few for
// two groups of 10. Enumeration knows it; sampling runs out of tries.
TEST(DrawGroups, SaysWhenTooFewLinesExistForTheGroups) {
  const ExerciseConditions conditions{-1, 1, SelectionMode::InfiniteSolutions, false};
  for (const DrawStrategy strategy : kStrategies) {
    RandomSource random = seeded_random_source(4);
    const GroupDraw draw = draw_groups(conditions, 2, 10, random, strategy, 100000);
    EXPECT_EQ(draw.outcome, strategy == DrawStrategy::Enumerate ? DrawOutcome::AllThereAre
                                                                : DrawOutcome::TooRare);
    std::vector<WholeLine> all;
    for (const std::vector<WholeLine>& group : draw.groups) {
      all.insert(all.end(), group.begin(), group.end());
    }
    EXPECT_LE(all.size(), 15u) << name_of(strategy);
    EXPECT_FALSE(has_repeated_line(all));
  }
  RandomSource random = seeded_random_source(4);
  const GroupDraw impossible = draw_groups({1, 9, SelectionMode::NoSolutions, true}, 3, 5, random);
  EXPECT_EQ(impossible.outcome, DrawOutcome::Impossible);
  EXPECT_EQ(impossible.impossibility, Impossibility::FilterNeedsZero);
}

}  // namespace
}  // namespace spurpunkte::sheet
