/*
 * Checks the rule that decides which planes a sheet may use, and the early proof that no such
 * plane exists. The accepted planes of small bounds are gathered by trying each quadruple, then
 * held against counts written out by hand and against a brute-force list built without that rule.
 * Reasons for impossibility are compared with a table and, where the bounds are narrow enough,
 * with whether that list is empty.
 */
#include "sheet/draw/plane_conditions.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/sheet/draw/plane_testing.hpp"

namespace spurpunkte::sheet {
namespace {

// Lists by nested loops, the first coefficient outermost and d innermost. The result is compared
// element by element with a list in set order, so the nesting has to follow the ordering of
// WholePlane. The work grows with the fourth power of the width: -5..5 takes 11^4 = 14641 calls.
// An upper of INT32_MAX would overflow the loop counters.
std::vector<WholePlane> accepted_planes(const PlaneConditions& conditions) {
  std::vector<WholePlane> planes;
  WholePlane p;
  for (p.normal[0] = conditions.lower; p.normal[0] <= conditions.upper; ++p.normal[0]) {
    for (p.normal[1] = conditions.lower; p.normal[1] <= conditions.upper; ++p.normal[1]) {
      for (p.normal[2] = conditions.lower; p.normal[2] <= conditions.upper; ++p.normal[2]) {
        for (p.d = conditions.lower; p.d <= conditions.upper; ++p.d) {
          if (accept_plane(p, conditions)) planes.push_back(p);
        }
      }
    }
  }
  return planes;
}

struct CountCase {
  std::int32_t lower, upper;
  bool fractions;
  std::size_t general, parallel, origin;  // all is their sum
};

// -5..5 without fractions: 1115 planes, 577 of them through the origin.
constexpr CountCase kCountCases[] = {
    {-5, 5, false, 328, 210, 577}, {-5, 5, true, 4856, 1494, 577}, {-1, 1, false, 8, 18, 13},
    {-2, 2, true, 120, 102, 49},   {0, 5, false, 41, 60, 175},     {1, 4, true, 239, 0, 0},
    {1, 4, false, 0, 0, 0},        {-3, 5, false, 157, 135, 393},  {-2, 3, true, 366, 246, 109},
    {-5, 0, true, 0, 0, 0},
};

// The same planes as brute force, in number and in value, for each filter;
// the three kinds split all planes.
TEST(AcceptPlane, CountsThePlanesOfSmallBounds) {
  for (const CountCase& c : kCountCases) {
    // Indexed below by the filter's numeric value, so the order here must be that of PlaneFilter.
    // For -1..1 it holds 8, 18, 13 and 39.
    const std::size_t expected[] = {c.general, c.parallel, c.origin,
                                    c.general + c.parallel + c.origin};
    for (const PlaneFilterInfo& filter : kPlaneFilters) {
      const PlaneConditions conditions{c.lower, c.upper, filter.filter, c.fractions};
      SCOPED_TRACE(testing::PrintToString(conditions));
      const std::vector<WholePlane> planes = accepted_planes(conditions);
      EXPECT_EQ(planes.size(), expected[static_cast<int>(filter.filter)]);
      EXPECT_EQ(planes, brute_force_planes(conditions));
      for (const WholePlane& plane : planes) {
        ASSERT_TRUE(is_plane_spelling(plane)) << testing::PrintToString(plane);
      }
    }
  }
}

TEST(PlaneShape, NumbersEachShapeApart) {
  std::set<std::size_t> seen;
  for (int bits = 0; bits < 16; ++bits) {
    // Bits 0 to 2 mark zero coefficients, bit 3 a zero d: 9 is the shape of 2 x2 - x3 = 0.
    const PlaneShape shape{{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0}, (bits & 8) != 0};
    const std::size_t index = shape_index(shape);
    EXPECT_LT(index, kPlaneShapes);
    seen.insert(index);
  }
  EXPECT_EQ(seen.size(), kPlaneShapes);
  EXPECT_EQ(plane_shape({{0, 2, -1}, 0}), (PlaneShape{{true, false, false}, true}));
}

struct ImpossibleCase {
  PlaneConditions conditions;
  PlaneImpossibility why;
};

// Where two reasons hold, the row fixes which is reported: -5..-1 lacks zero too, yet gives
// NoPositiveValue.
constexpr ImpossibleCase kImpossibleCases[] = {
    {{-5, 0, PlaneFilter::All, true}, PlaneImpossibility::NoPositiveValue},
    {{-5, -1, PlaneFilter::General, false}, PlaneImpossibility::NoPositiveValue},
    {{1, 5, PlaneFilter::ThroughOrigin, true}, PlaneImpossibility::FilterNeedsZero},
    {{1, 5, PlaneFilter::ParallelToAxis, false}, PlaneImpossibility::FilterNeedsZero},
    {{1, 5, PlaneFilter::General, false}, PlaneImpossibility::PointsNeedZero},
    {{1, 5, PlaneFilter::All, false}, PlaneImpossibility::PointsNeedZero},
    {{1, 5, PlaneFilter::All, true}, PlaneImpossibility::None},
    {{0, 1, PlaneFilter::ParallelToAxis, false}, PlaneImpossibility::None},
    {{-kMaxWholePlaneBound, kMaxWholePlaneBound, PlaneFilter::All, false},
     PlaneImpossibility::None},
    {{-kMaxWholePlaneBound - 1, 5, PlaneFilter::All, false}, PlaneImpossibility::BoundsTooWide},
    {{-5, kMaxWholePlaneBound + 1, PlaneFilter::All, false}, PlaneImpossibility::BoundsTooWide},
    {{INT32_MIN, INT32_MAX, PlaneFilter::ThroughOrigin, true}, PlaneImpossibility::None},
};

// Each reason where it applies; where there is none, small bounds show a
// plane, and where there is one, none.
TEST(ProvePlanesImpossible, NamesWhyNoPlaneExists) {
  for (const ImpossibleCase& c : kImpossibleCases) {
    SCOPED_TRACE(testing::PrintToString(c.conditions));
    EXPECT_EQ(prove_planes_impossible(c.conditions), c.why);
    // Brute force is affordable only up to 11 values. The subtraction is done in 64 bits, as
    // INT32_MAX - INT32_MIN overflows 32.
    if (std::int64_t{c.conditions.upper} - c.conditions.lower > 10) continue;
    EXPECT_EQ(brute_force_planes(c.conditions).empty(), c.why != PlaneImpossibility::None);
  }
}

}  // namespace
}  // namespace spurpunkte::sheet
