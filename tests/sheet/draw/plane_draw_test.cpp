#include "sheet/draw/plane_draw.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "tests/sheet/draw/chi_square.hpp"
#include "tests/sheet/draw/plane_testing.hpp"

namespace spurpunkte::sheet {
namespace {

constexpr DrawStrategy kStrategies[] = {DrawStrategy::Enumerate, DrawStrategy::Sample};

const char* name_of(DrawStrategy strategy) {
  return strategy == DrawStrategy::Enumerate ? "list" : "sample";
}

PlaneGroupDraw draw_one_group(const PlaneConditions& conditions, int count, std::uint64_t seed,
                              DrawStrategy strategy = DrawStrategy::Automatic,
                              std::int64_t max_tries = kMaxSampleTries) {
  RandomSource random = seeded_random_source(seed);
  return draw_plane_groups(conditions, 1, count, random, strategy, max_tries);
}

// The one plane of group `group`; a plane of no bounds when the draw has
// none, which no count expects.
WholePlane only_plane(const PlaneGroupDraw& draw, std::size_t group) {
  EXPECT_EQ(draw.outcome, DrawOutcome::Complete);
  return draw.groups[group].size() == 1 ? draw.groups[group][0] : WholePlane{};
}

// 20 sheets per plane, `draw_plane` giving the plane of each sheet by its
// number: each of `planes` comes up about equally often, by chi-square.
template <typename DrawPlane>
void expect_each_plane_equally_often(const std::vector<WholePlane>& planes, DrawPlane draw_plane) {
  constexpr int kPerPlane = 20;
  std::map<WholePlane, int> seen;
  const int sheets = kPerPlane * static_cast<int>(planes.size());
  for (int sheet = 0; sheet < sheets; ++sheet) ++seen[draw_plane(sheet)];
  EXPECT_EQ(seen.size(), planes.size());
  double chi_square = 0;
  for (const WholePlane& plane : planes) {
    const double apart = seen[plane] - kPerPlane;
    chi_square += apart * apart / kPerPlane;
  }
  EXPECT_LT(chi_square, chi_square_limit(static_cast<int>(planes.size()) - 1));
}

// Wide bounds sample, narrow ones list; every drawn plane is accepted and
// new, and the seed fixes the draw, a shorter one being its beginning.
TEST(DrawPlaneGroups, KeepsAcceptedNewPlanesThatTheSeedFixes) {
  const PlaneConditions cases[] = {
      {-5, 5, PlaneFilter::General, false},
      {-5, 5, PlaneFilter::All, true},
      {-1000, 1000, PlaneFilter::General, false},
      {-1000, 1000, PlaneFilter::ParallelToAxis, false},
      {-30, 7, PlaneFilter::All, false},
      {-kMaxWholePlaneBound, kMaxWholePlaneBound, PlaneFilter::General, false},
      {INT32_MIN, INT32_MAX, PlaneFilter::General, true},
      {INT32_MIN, INT32_MAX, PlaneFilter::ParallelToAxis, true},
      {INT32_MIN, INT32_MAX, PlaneFilter::ThroughOrigin, true},
      {INT32_MIN, INT32_MAX, PlaneFilter::All, true},
      {1, INT32_MAX, PlaneFilter::All, true},
  };
  for (const PlaneConditions& conditions : cases) {
    SCOPED_TRACE(testing::PrintToString(conditions));
    const PlaneGroupDraw draw = draw_one_group(conditions, 40, 7);
    ASSERT_EQ(draw.outcome, DrawOutcome::Complete);
    const std::vector<WholePlane>& planes = draw.groups[0];
    ASSERT_EQ(planes.size(), 40u);
    for (const WholePlane& plane : planes) {
      EXPECT_TRUE(accept_plane(plane, conditions)) << testing::PrintToString(plane);
    }
    EXPECT_EQ(std::set<WholePlane>(planes.begin(), planes.end()).size(), planes.size());
    EXPECT_EQ(draw_one_group(conditions, 40, 7).groups[0], planes);
    const std::vector<WholePlane> shorter = draw_one_group(conditions, 10, 7).groups[0];
    EXPECT_TRUE(std::equal(shorter.begin(), shorter.end(), planes.begin()));
  }
}

// -1..1 without fractions holds 39 planes: listing gives all of them and
// says so; sampling finds them all too and then runs out of tries.
TEST(DrawPlaneGroups, SaysWhenFewerPlanesExist) {
  const PlaneConditions conditions{-1, 1, PlaneFilter::All, false};
  const PlaneGroupDraw listed = draw_one_group(conditions, 50, 3);
  EXPECT_EQ(listed.outcome, DrawOutcome::AllThereAre);
  std::vector<WholePlane> all = listed.groups[0];
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, brute_force_planes(conditions));
  const PlaneGroupDraw sampled = draw_one_group(conditions, 50, 3, DrawStrategy::Sample, 100000);
  EXPECT_EQ(sampled.outcome, DrawOutcome::TooRare);
  EXPECT_EQ(sampled.groups[0].size(), 39u);
}

TEST(DrawPlaneGroups, SaysAtOnceWhenNoneCanExist) {
  const PlaneGroupDraw draw = draw_one_group({1, 9, PlaneFilter::General, false}, 5, 1);
  EXPECT_EQ(draw.outcome, DrawOutcome::Impossible);
  EXPECT_EQ(draw.impossibility, PlaneImpossibility::PointsNeedZero);
  EXPECT_TRUE(draw.groups[0].empty());
}

// The first plane of 20 sheets per plane, by either path, over every plane
// of the conditions: each filter, with and without fractions, bounds that
// are not symmetric.
TEST(DrawPlaneGroups, DrawsEveryPlaneEquallyOften) {
  const PlaneConditions cases[] = {
      {-2, 2, PlaneFilter::All, false},
      {-2, 2, PlaneFilter::All, true},
      {-3, 2, PlaneFilter::ParallelToAxis, false},
      {-2, 3, PlaneFilter::General, true},
      {-2, 4, PlaneFilter::ThroughOrigin, false},
      {-1, 3, PlaneFilter::ParallelToAxis, true},
      {0, 4, PlaneFilter::All, false},
  };
  for (const PlaneConditions& conditions : cases) {
    const std::vector<WholePlane> planes = brute_force_planes(conditions);
    for (const DrawStrategy strategy : kStrategies) {
      SCOPED_TRACE(testing::PrintToString(conditions) + " " + name_of(strategy));
      expect_each_plane_equally_often(planes, [&](int sheet) {
        return only_plane(
            draw_one_group(conditions, 1, static_cast<std::uint64_t>(sheet), strategy), 0);
      });
    }
  }
}

// Where sampling is the automatic path, over 25 values and more: without
// fractions every plane of -12..12 of a filter, with them (too many planes
// to count each) every shape and every value of d by its share.
TEST(DrawPlaneGroups, SamplesWideBoundsUniformly) {
  for (const PlaneFilter filter : {PlaneFilter::General, PlaneFilter::ParallelToAxis}) {
    const PlaneConditions conditions{-12, 12, filter, false};
    SCOPED_TRACE(testing::PrintToString(conditions));
    RandomSource random = seeded_random_source(12);
    expect_each_plane_equally_often(brute_force_planes(conditions), [&](int) {
      return only_plane(draw_plane_groups(conditions, 1, 1, random), 0);
    });
  }
  const PlaneConditions conditions{-11, 12, PlaneFilter::All, true};
  const std::vector<WholePlane> planes = brute_force_planes(conditions);
  std::map<std::size_t, double> shape_share;
  std::map<std::int32_t, double> d_share;
  for (const WholePlane& plane : planes) {
    shape_share[shape_index(plane_shape(plane))] += 1.0 / static_cast<double>(planes.size());
    d_share[plane.d] += 1.0 / static_cast<double>(planes.size());
  }
  std::map<std::size_t, int> shapes_seen;
  std::map<std::int32_t, int> d_seen;
  constexpr int kSheets = 40000;
  RandomSource random = seeded_random_source(24);
  for (int sheet = 0; sheet < kSheets; ++sheet) {
    const PlaneGroupDraw draw = draw_plane_groups(conditions, 1, 1, random);
    ASSERT_EQ(draw.groups[0].size(), 1u);
    ASSERT_TRUE(accept_plane(draw.groups[0][0], conditions));
    ++shapes_seen[shape_index(plane_shape(draw.groups[0][0]))];
    ++d_seen[draw.groups[0][0].d];
  }
  // Shapes of very few planes (x1 = 0 is one of ~150000) are left to the
  // test of narrow bounds; a cell expects at least 5.
  double chi_square = 0;
  int cells = 0;
  for (const auto& [shape, share] : shape_share) {
    const double expected = share * kSheets;
    if (expected < 5) continue;
    chi_square += (shapes_seen[shape] - expected) * (shapes_seen[shape] - expected) / expected;
    ++cells;
  }
  EXPECT_LT(chi_square, chi_square_limit(cells - 1)) << "shapes";
  chi_square = 0;
  for (const auto& [d, share] : d_share) {
    const double expected = share * kSheets;
    chi_square += (d_seen[d] - expected) * (d_seen[d] - expected) / expected;
  }
  EXPECT_LT(chi_square, chi_square_limit(static_cast<int>(d_share.size()) - 1)) << "d";
}

// Every later group repeats group A's shapes position by position, no
// plane twice in all groups.
TEST(DrawPlaneGroups, MakesGroupsOfEqualShape) {
  const PlaneConditions cases[] = {
      {-5, 5, PlaneFilter::General, false},
      {-5, 5, PlaneFilter::ParallelToAxis, true},
      {-40, 40, PlaneFilter::ParallelToAxis, false},
      {-40, 40, PlaneFilter::General, true},
  };
  for (const PlaneConditions& conditions : cases) {
    SCOPED_TRACE(testing::PrintToString(conditions));
    RandomSource random = seeded_random_source(5);
    const PlaneGroupDraw draw = draw_plane_groups(conditions, kMaxGroups, 8, random);
    ASSERT_EQ(draw.outcome, DrawOutcome::Complete);
    std::set<WholePlane> all;
    for (const std::vector<WholePlane>& group : draw.groups) {
      ASSERT_EQ(group.size(), 8u);
      for (std::size_t i = 0; i < group.size(); ++i) {
        EXPECT_TRUE(accept_plane(group[i], conditions));
        EXPECT_EQ(plane_shape(group[i]), plane_shape(draw.groups[0][i])) << i;
        all.insert(group[i]);
      }
    }
    EXPECT_EQ(all.size(), std::size_t{kMaxGroups} * 8);
  }
}

// Group B's plane is uniform among the planes of group A's shape other
// than A's; summed over A, it is uniform over all planes of shapes with
// more than one. Counted over 20 sheets per plane, by either path.
TEST(DrawPlaneGroups, DrawsLaterGroupsUniformlyFromTheirShape) {
  for (const PlaneConditions& conditions :
       {PlaneConditions{-2, 2, PlaneFilter::ParallelToAxis, true},
        PlaneConditions{-3, 3, PlaneFilter::ParallelToAxis, false}}) {
    for (const DrawStrategy strategy : kStrategies) {
      SCOPED_TRACE(testing::PrintToString(conditions) + " " + name_of(strategy));
      expect_each_plane_equally_often(brute_force_planes(conditions), [&](int sheet) {
        RandomSource random = seeded_random_source(static_cast<std::uint64_t>(sheet));
        return only_plane(draw_plane_groups(conditions, 2, 1, random, strategy), 1);
      });
    }
  }
}

// x3 = 0 is the only plane of its shape: with groups, neither path ever
// gives a coordinate plane, and both still find their groups.
TEST(DrawPlaneGroups, NeverGivesGroupsACoordinatePlane) {
  for (const PlaneConditions& conditions :
       {PlaneConditions{-3, 3, PlaneFilter::ThroughOrigin, false},
        PlaneConditions{-12, 12, PlaneFilter::ThroughOrigin, false}}) {
    SCOPED_TRACE(testing::PrintToString(conditions));
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
      RandomSource random = seeded_random_source(seed);
      const PlaneGroupDraw draw = draw_plane_groups(conditions, 2, 30, random);
      ASSERT_EQ(draw.outcome, DrawOutcome::Complete) << seed;
      for (const std::vector<WholePlane>& group : draw.groups) {
        for (const WholePlane& plane : group) {
          const auto zeros = std::count(plane.normal.begin(), plane.normal.end(), 0);
          EXPECT_FALSE(plane.d == 0 && zeros == 2) << testing::PrintToString(plane);
        }
      }
    }
  }
}

// -1..1 without fractions holds 39 planes; of each shape, as many as two
// groups can share, counted by brute force, make the most exercises.
TEST(DrawPlaneGroups, SaysWhatThePlanesSufficeForWhenGroupsAreShort) {
  const PlaneConditions conditions{-1, 1, PlaneFilter::All, false};
  std::map<std::size_t, int> by_shape;
  for (const WholePlane& plane : brute_force_planes(conditions)) {
    ++by_shape[shape_index(plane_shape(plane))];
  }
  const auto most = [&](int groups) {
    int exercises = 0;
    for (const auto& [shape, planes] : by_shape) exercises += planes / groups;
    return exercises;
  };
  ASSERT_LT(most(2), 20);
  RandomSource random = seeded_random_source(1);
  const PlaneGroupDraw draw = draw_plane_groups(conditions, 2, 20, random);
  EXPECT_EQ(draw.outcome, DrawOutcome::TooFewForGroups);
  EXPECT_EQ(draw.most_exercises, most(2));
  EXPECT_EQ(draw.most_groups, 1);  // 20 of the 39 make a sheet without groups
  for (const std::vector<WholePlane>& group : draw.groups) EXPECT_TRUE(group.empty());
  // As many as there are exercises for: complete.
  RandomSource again = seeded_random_source(1);
  EXPECT_EQ(draw_plane_groups(conditions, 2, most(2), again).outcome, DrawOutcome::Complete);
}

}  // namespace
}  // namespace spurpunkte::sheet
