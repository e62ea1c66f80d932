#include "sheet/draw/sampler.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "sheet/draw/exact_trace.hpp"
#include "sheet/draw/exercise_shape.hpp"
#include "tests/sheet/draw/all_lines.hpp"
#include "tests/sheet/printers.hpp"

namespace spurpunkte::sheet {
namespace {

constexpr DrawStrategy kStrategies[] = {DrawStrategy::Enumerate, DrawStrategy::Sample};

const char* name_of(DrawStrategy strategy) {
  return strategy == DrawStrategy::Enumerate ? "enumerate" : "sample";
}

bool has_repeated_line(const std::vector<WholeLine>& lines) {
  std::set<PointsKey> keys;
  for (const WholeLine& line : lines) {
    if (!keys.insert(points_key(line)).second) return true;
  }
  return false;
}

std::vector<WholeLine> all_of(const GroupDraw& draw) {
  std::vector<WholeLine> lines;
  for (const std::vector<WholeLine>& group : draw.groups) {
    lines.insert(lines.end(), group.begin(), group.end());
  }
  return lines;
}

bool within(const WholeLine& line, const ExerciseConditions& conditions) {
  for (const auto& values : {line.a, line.b}) {
    for (const std::int32_t v : values) {
      if (v < conditions.lower || v > conditions.upper) return false;
    }
  }
  return true;
}

struct SameLineCase {
  WholeLine first;
  WholeLine second;
  bool same;
};

constexpr SameLineCase kSameLineCases[] = {
    // Seed 6 of the default sheet once drew both.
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
        << testing::PrintToString(c.first) << " against " << testing::PrintToString(c.second);
    EXPECT_EQ(same_line(c.second, c.first), c.same);
  }
}

struct DrawCase {
  ExerciseConditions conditions;
  DrawStrategy strategy;
};

// Enumerated and sampled bounds, every filter, fractions, unreduced
// directions, and the ends of the 32-bit range.
const DrawCase kDrawCases[] = {
    {{-5, 5, SelectionMode::Unrestricted, false}, DrawStrategy::Automatic},
    {{-5, 5, SelectionMode::NoOrInfinite, false}, DrawStrategy::Sample},
    {{-5, 5, SelectionMode::NoSolutions, false, true}, DrawStrategy::Enumerate},
    {{-3, 3, SelectionMode::NoSolutions, true}, DrawStrategy::Sample},
    {{-60, 60, SelectionMode::Unrestricted, false}, DrawStrategy::Automatic},
    {{-100, 100, SelectionMode::InfiniteSolutions, false, true}, DrawStrategy::Automatic},
    {{-1000000, 1000000, SelectionMode::Unrestricted, true}, DrawStrategy::Automatic},
    {{0, 1000, SelectionMode::NoSolutions, false}, DrawStrategy::Automatic},
    {{INT32_MIN, INT32_MAX, SelectionMode::Unrestricted, false}, DrawStrategy::Automatic},
    {{INT32_MIN, INT32_MAX, SelectionMode::NoOrInfinite, true, true}, DrawStrategy::Automatic},
};

// Every line within the bounds, accepted, reduced unless unreduced ones are
// allowed, and none twice; the i-th exercises of all groups of one shape.
TEST(DrawGroups, MakesGroupsOfAcceptedLinesOfOneShapeEach) {
  for (const DrawCase& c : kDrawCases) {
    SCOPED_TRACE(testing::PrintToString(c.conditions));
    for (const int group_count : {1, 2, kMaxGroups}) {
      RandomSource random = seeded_random_source(8);
      const GroupDraw draw = draw_groups(c.conditions, group_count, 12, random, c.strategy);
      ASSERT_EQ(draw.outcome, DrawOutcome::Complete) << group_count << " groups";
      ASSERT_EQ(draw.groups.size(), static_cast<std::size_t>(group_count));
      for (const std::vector<WholeLine>& group : draw.groups) {
        ASSERT_EQ(group.size(), 12u);
        for (std::size_t i = 0; i < group.size(); ++i) {
          SCOPED_TRACE(testing::PrintToString(group[i]));
          EXPECT_EQ(exercise_shape(group[i]), exercise_shape(draw.groups[0][i])) << i;
          EXPECT_TRUE(accept_sheet_line(group[i], c.conditions));
          EXPECT_TRUE(within(group[i], c.conditions));
        }
      }
      EXPECT_FALSE(has_repeated_line(all_of(draw))) << group_count << " groups";
    }
  }
}

TEST(DrawGroups, IsTheSameForTheSameSeedAndGrowsByPrefix) {
  for (const DrawCase& c : kDrawCases) {
    for (const int group_count : {1, 3}) {
      RandomSource first = seeded_random_source(77);
      RandomSource again = seeded_random_source(77);
      RandomSource shorter = seeded_random_source(77);
      const GroupDraw a = draw_groups(c.conditions, group_count, 20, first, c.strategy);
      const GroupDraw b = draw_groups(c.conditions, group_count, 20, again, c.strategy);
      const GroupDraw s = draw_groups(c.conditions, group_count, 7, shorter, c.strategy);
      EXPECT_EQ(a.groups, b.groups) << testing::PrintToString(c.conditions);
      for (std::size_t g = 0; g < a.groups.size(); ++g) {
        EXPECT_TRUE(std::equal(s.groups[g].begin(), s.groups[g].end(), a.groups[g].begin()))
            << testing::PrintToString(c.conditions) << " group " << g;
      }
    }
  }
}

// Bounds -1..1 and g in a plane: 21 lines, 15 with whole points.
TEST(DrawGroups, GivesAllThereAreWhenFewerExist) {
  for (const DrawStrategy strategy : kStrategies) {
    for (const bool fractions : {true, false}) {
      const ExerciseConditions conditions{-1, 1, SelectionMode::InfiniteSolutions, fractions};
      RandomSource random = seeded_random_source(11);
      const GroupDraw draw = draw_groups(conditions, 1, 1000, random, strategy, 2'000'000);
      EXPECT_FALSE(has_repeated_line(draw.groups[0]));
      EXPECT_EQ(draw.groups[0].size(), all_lines(conditions).size()) << fractions;
      // Sampling cannot know it has them all; it finds them, then gives up.
      EXPECT_EQ(draw.outcome, strategy == DrawStrategy::Enumerate ? DrawOutcome::AllThereAre
                                                                  : DrawOutcome::TooRare)
          << name_of(strategy);
    }
  }
}

// Each try makes at most one line, so 20 tries cannot make 50.
TEST(DrawGroups, StopsWhenTheTriesRunOut) {
  for (const bool fractions : {true, false}) {
    const ExerciseConditions conditions{INT32_MIN, INT32_MAX, SelectionMode::InfiniteSolutions,
                                        fractions};
    RandomSource random = seeded_random_source(1);
    const GroupDraw draw = draw_groups(conditions, 2, 50, random, DrawStrategy::Automatic, 20);
    EXPECT_EQ(draw.outcome, DrawOutcome::TooRare);
    EXPECT_LE(all_of(draw).size(), 20u);
  }
}

TEST(DrawGroups, SaysAtOnceWhenNoneCanExist) {
  RandomSource random = seeded_random_source(1);
  const GroupDraw draw = draw_groups({1, 9, SelectionMode::NoSolutions, true}, 3, 5, random);
  EXPECT_EQ(draw.outcome, DrawOutcome::Impossible);
  EXPECT_EQ(draw.impossibility, Impossibility::FilterNeedsZero);
  EXPECT_TRUE(all_of(draw).empty());
}

// Narrow bounds where lines have from 1 to 16 parametrisations: below and
// around 0, with and without fractions and filters, reduced and unreduced.
constexpr ExerciseConditions kUniformCases[] = {
    {-2, 2, SelectionMode::InfiniteSolutions, false, false},
    {-2, 2, SelectionMode::InfiniteSolutions, false, true},
    {-1, 2, SelectionMode::Unrestricted, false, false},
    {-2, 1, SelectionMode::NoSolutions, true, true},
};

// Every line equally likely as a set of points, and each of its ways of
// writing it too, by either strategy, measured against the lines that
// checking every candidate finds: the first exercise of many sheets, by
// line and by parametrisation (line and way: chance 1 / (lines * ways)),
// and the second by line, uniform over what remains and so over all lines.
// Fixed seeds; chi-square below its 0.1% point.
TEST(DrawGroups, DrawsEveryLineAndEveryWayOfWritingItEquallyOften) {
  for (const ExerciseConditions& conditions : kUniformCases) {
    const std::map<PointsKey, LineTally> lines = all_lines(conditions);
    std::size_t most_ways = 0;
    for (const auto& [key, tally] : lines) {
      most_ways = std::max(most_ways, tally.parametrisations.size());
    }
    // At least five expected of every parametrisation.
    const std::size_t sheets = 5 * lines.size() * most_ways;
    for (const DrawStrategy strategy : kStrategies) {
      SCOPED_TRACE(testing::PrintToString(conditions) + " " + name_of(strategy));
      std::map<WholeLine, int> first_written;
      std::map<PointsKey, int> first_line;
      std::map<PointsKey, int> second_line;
      for (std::size_t seed = 0; seed < sheets; ++seed) {
        RandomSource random = seeded_random_source(seed);
        const GroupDraw draw = draw_groups(conditions, 1, 2, random, strategy);
        ASSERT_EQ(draw.groups[0].size(), 2u);
        ++first_written[draw.groups[0][0]];
        ++first_line[points_key(draw.groups[0][0])];
        ++second_line[points_key(draw.groups[0][1])];
      }
      const auto n = static_cast<double>(sheets);
      double by_line = 0;
      double by_second_line = 0;
      double by_way = 0;
      std::size_t ways = 0;
      for (const auto& [key, tally] : lines) {
        const double expected = n / static_cast<double>(lines.size());
        by_line += (first_line[key] - expected) * (first_line[key] - expected) / expected;
        by_second_line += (second_line[key] - expected) * (second_line[key] - expected) / expected;
        for (const WholeLine& way : tally.parametrisations) {
          const double share = expected / static_cast<double>(tally.parametrisations.size());
          by_way += (first_written[way] - share) * (first_written[way] - share) / share;
          ++ways;
        }
      }
      EXPECT_EQ(first_line.size(), lines.size()) << "a line outside the expected ones";
      EXPECT_LT(by_line, chi_square_limit(lines.size() - 1));
      EXPECT_LT(by_second_line, chi_square_limit(lines.size() - 1));
      EXPECT_LT(by_way, chi_square_limit(ways - 1));
    }
  }
}

// Group B's first line comes from the shape of group A's first, uniform
// among that shape's lines other than A's; A's is uniform among the lines
// of shapes with a line for every group. So B's is uniform among those
// lines too. Bounds whose every shape has three lines or more; with four
// groups (enumerated) the shapes of three lines are left out.
TEST(DrawGroups, DrawsLaterGroupsUniformlyFromTheirShape) {
  const ExerciseConditions cases[] = {
      {-2, 2, SelectionMode::InfiniteSolutions, false},
      {-1, 2, SelectionMode::Unrestricted, false},
      {-2, 1, SelectionMode::NoSolutions, true, true},
  };
  for (const ExerciseConditions& conditions : cases) {
    const std::map<PointsKey, LineTally> lines = all_lines(conditions);
    std::map<std::size_t, std::size_t> per_shape;
    for (const auto& [key, tally] : lines) ++per_shape[shape_index(tally.shape)];
    for (const DrawStrategy strategy : kStrategies) {
      for (const int group_count : {2, 4}) {
        if (strategy == DrawStrategy::Sample && group_count > 2) continue;
        SCOPED_TRACE(testing::PrintToString(conditions) + " " + name_of(strategy) + " " +
                     std::to_string(group_count) + " groups");
        std::size_t eligible = 0;
        for (const auto& [key, tally] : lines) {
          if (per_shape[shape_index(tally.shape)] >= static_cast<std::size_t>(group_count)) {
            ++eligible;
          }
        }
        const std::size_t sheets = 20 * eligible;
        std::map<PointsKey, int> seen;
        for (std::size_t seed = 0; seed < sheets; ++seed) {
          RandomSource random = seeded_random_source(seed);
          const GroupDraw draw = draw_groups(conditions, group_count, 1, random, strategy);
          ASSERT_EQ(draw.outcome, DrawOutcome::Complete);
          ++seen[points_key(draw.groups[1][0])];
        }
        double chi_square = 0;
        const double expected = static_cast<double>(sheets) / static_cast<double>(eligible);
        for (const auto& [key, tally] : lines) {
          if (per_shape[shape_index(tally.shape)] < static_cast<std::size_t>(group_count)) {
            EXPECT_EQ(seen[key], 0) << "a shape without a line for every group";
            continue;
          }
          chi_square += (seen[key] - expected) * (seen[key] - expected) / expected;
        }
        EXPECT_LT(chi_square, chi_square_limit(eligible - 1));
      }
    }
  }
}

// Groups are refused exactly when the lines of each shape cannot fill
// them, and the refusal says what they can fill: for narrow bounds of
// every kind, every number of groups, as many exercises as there are and
// one more, and several seeds.
TEST(DrawGroups, RefusesGroupsOnlyWhenTheLinesOfEachShapeCannotFillThem) {
  const std::pair<std::int32_t, std::int32_t> bounds[] = {{-1, 1}, {-2, 1}, {0, 2},
                                                          {-2, 2}, {-1, 3}, {-3, 3}};
  constexpr SelectionMode kModes[] = {SelectionMode::Unrestricted, SelectionMode::NoSolutions,
                                      SelectionMode::InfiniteSolutions,
                                      SelectionMode::NoOrInfinite};
  for (const auto& [lower, upper] : bounds) {
    for (const SelectionMode mode : kModes) {
      for (const bool fractions : {false, true}) {
        const ExerciseConditions conditions{lower, upper, mode, fractions};
        if (prove_impossible(conditions) != Impossibility::None) continue;
        SCOPED_TRACE(testing::PrintToString(conditions));
        const std::map<PointsKey, LineTally> lines = all_lines(conditions);
        for (int group_count = 2; group_count <= kMaxGroups; ++group_count) {
          const int most = most_exercises(lines, group_count);
          for (int count = std::max(1, most - 1); count <= most + 1; ++count) {
            if (count > 1000) continue;
            for (std::uint64_t seed = 0; seed < 4; ++seed) {
              RandomSource random = seeded_random_source(seed);
              const GroupDraw draw = draw_groups(conditions, group_count, count, random);
              if (count <= most) {
                ASSERT_EQ(draw.outcome, DrawOutcome::Complete)
                    << group_count << " groups of " << count << ", seed " << seed;
                for (const std::vector<WholeLine>& group : draw.groups) {
                  for (std::size_t i = 0; i < group.size(); ++i) {
                    ASSERT_EQ(exercise_shape(group[i]), exercise_shape(draw.groups[0][i]));
                  }
                }
                ASSERT_FALSE(has_repeated_line(all_of(draw)));
                continue;
              }
              ASSERT_EQ(draw.outcome, DrawOutcome::TooFewForGroups)
                  << group_count << " groups of " << count;
              EXPECT_EQ(draw.most_exercises, most);
              int most_groups = 0;
              for (int g = group_count - 1; g >= 1 && most_groups == 0; --g) {
                if (most_exercises(lines, g) >= count) most_groups = g;
              }
              EXPECT_EQ(draw.most_groups, most_groups);
              EXPECT_TRUE(all_of(draw).empty());
            }
          }
        }
      }
    }
  }
}

// Sampling cannot count the lines of a shape; when group A takes a shape
// whose lines run out, the position is drawn again without it. The default
// bounds under "g in a plane", where six of the twelve shapes have 10 lines,
// enough for one exercise in six groups, not for two.
TEST(DrawGroups, SampledGroupsLeaveOutShapesWhoseLinesRunOut) {
  const ExerciseConditions conditions{-5, 5, SelectionMode::InfiniteSolutions, false};
  ASSERT_GE(most_exercises(all_lines(conditions), kMaxGroups), 20);
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    RandomSource random = seeded_random_source(seed);
    const GroupDraw draw = draw_groups(conditions, kMaxGroups, 20, random, DrawStrategy::Sample);
    ASSERT_EQ(draw.outcome, DrawOutcome::Complete) << seed;
    for (const std::vector<WholeLine>& group : draw.groups) {
      for (std::size_t i = 0; i < group.size(); ++i) {
        EXPECT_EQ(exercise_shape(group[i]), exercise_shape(draw.groups[0][i]));
      }
    }
    EXPECT_FALSE(has_repeated_line(all_of(draw)));
  }
}

// Reduced directions by default; unreduced ones, when allowed, with their
// share of the ways of writing each line: at -5..5 about a fifth of them.
TEST(DrawGroups, DrawsDirectionsWithACommonFactorOnlyWhenAllowed) {
  for (const DrawStrategy strategy : kStrategies) {
    for (const bool unreduced : {false, true}) {
      const ExerciseConditions conditions{-5, 5, SelectionMode::Unrestricted, false, unreduced};
      RandomSource random = seeded_random_source(3);
      const GroupDraw draw = draw_groups(conditions, 1, 400, random, strategy);
      ASSERT_EQ(draw.outcome, DrawOutcome::Complete);
      const auto with_factor =
          std::count_if(draw.groups[0].begin(), draw.groups[0].end(),
                        [](const WholeLine& line) { return direction_divisor(line) != 1; });
      if (unreduced) {
        EXPECT_GT(with_factor, 40) << name_of(strategy);
      } else {
        EXPECT_EQ(with_factor, 0) << name_of(strategy);
      }
    }
  }
}

}  // namespace
}  // namespace spurpunkte::sheet
