#include "sheet/draw/plane_trace.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "sheet/draw/random_source.hpp"
#include "tests/sheet/draw/plane_testing.hpp"

namespace spurpunkte::sheet {
namespace {

struct SpellingCase {
  WholePlane plane;
  bool spelling;
};

constexpr SpellingCase kSpellingCases[] = {
    {{{1, 2, 3}, 6}, true},
    {{{-1, 2, 3}, 6}, false},
    {{{0, 0, 0}, 1}, false},
    {{{2, 4, 6}, 8}, false},
    {{{2, 4, 6}, 1}, true},
    {{{0, -1, 0}, 3}, false},
    {{{0, 1, 0}, 3}, true},
    {{{0, 0, 2}, 0}, false},
    {{{0, 0, 1}, 0}, true},
    {{{0, 3, -6}, 9}, false},
    {{{0, 3, -6}, 8}, true},
    {{{INT32_MAX, INT32_MIN, 0}, 0}, true},
    {{{0, 0, INT32_MAX}, INT32_MIN}, true},
};

TEST(PlaneSpelling, IsReducedWithAPositiveFirstCoefficient) {
  for (const SpellingCase& c : kSpellingCases) {
    EXPECT_EQ(is_plane_spelling(c.plane), c.spelling) << testing::PrintToString(c.plane);
  }
}

constexpr AxisMeeting kPoint = AxisMeeting::Point;
constexpr AxisMeeting kNoPoint = AxisMeeting::None;
constexpr AxisMeeting kAxis = AxisMeeting::WholeAxis;
constexpr PlaneMeeting kLine = PlaneMeeting::Line;
constexpr PlaneMeeting kNoLine = PlaneMeeting::None;
constexpr PlaneMeeting kWhole = PlaneMeeting::WholePlane;

// An axis point by its one coordinate on the axis; a trace line by its base
// point and direction, both as three values, the base point's as fractions.
struct ExpectedAxis {
  AxisMeeting meeting;
  Fraction value;
};

struct ExpectedLine {
  PlaneMeeting meeting;
  std::array<Fraction, 3> base;
  std::array<std::int64_t, 3> direction;
};

struct TracesCase {
  WholePlane plane;
  std::array<ExpectedAxis, 3> axes;
  std::array<ExpectedLine, 3> lines;  // x1x2, x1x3, x2x3
};

void PrintTo(const TracesCase& c, std::ostream* out) {
  PrintTo(c.plane, out);
}

constexpr Fraction w(std::int64_t value) {
  return {value, 1};
}

const TracesCase kTracesCases[] = {
    // The trace triangle of the textbook: each trace line from an axis point.
    {{{2, 3, 6}, 6},
     {{{kPoint, w(3)}, {kPoint, w(2)}, {kPoint, w(1)}}},
     {{{kLine, {w(3), w(0), w(0)}, {3, -2, 0}},
       {kLine, {w(3), w(0), w(0)}, {3, 0, -1}},
       {kLine, {w(0), w(2), w(0)}, {0, 2, -1}}}}},
    // No whole axis point, but whole points: the one with 0 <= p < |v|.
    {{{2, 3, 5}, 1},
     {{{kPoint, {1, 2}}, {kPoint, {1, 3}}, {kPoint, {1, 5}}}},
     {{{kLine, {w(2), w(-1), w(0)}, {3, -2, 0}},
       {kLine, {w(3), w(0), w(-1)}, {5, 0, -2}},
       {kLine, {w(0), w(2), w(-1)}, {0, 5, -3}}}}},
    // 2 x1 + 4 x2 = 3 has no whole point: its point on the x1 axis.
    {{{2, 4, 1}, 3},
     {{{kPoint, {3, 2}}, {kPoint, {3, 4}}, {kPoint, w(3)}}},
     {{{kLine, {Fraction{3, 2}, w(0), w(0)}, {2, -1, 0}},
       {kLine, {w(0), w(0), w(3)}, {1, 0, -2}},
       {kLine, {w(0), w(0), w(3)}, {0, 1, -4}}}}},
    // Parallel to the x1x2 plane.
    {{{0, 0, 1}, 2},
     {{{kNoPoint, {}}, {kNoPoint, {}}, {kPoint, w(2)}}},
     {{{kNoLine, {}, {}},
       {kLine, {w(0), w(0), w(2)}, {1, 0, 0}},
       {kLine, {w(0), w(0), w(2)}, {0, 1, 0}}}}},
    // The x1x2 plane itself.
    {{{0, 0, 1}, 0},
     {{{kAxis, {}}, {kAxis, {}}, {kPoint, w(0)}}},
     {{{kWhole, {}, {}},
       {kLine, {w(0), w(0), w(0)}, {1, 0, 0}},
       {kLine, {w(0), w(0), w(0)}, {0, 1, 0}}}}},
    // Through the origin, holding the x3 axis.
    {{{1, 1, 0}, 0},
     {{{kPoint, w(0)}, {kPoint, w(0)}, {kAxis, {}}}},
     {{{kLine, {w(0), w(0), w(0)}, {1, -1, 0}},
       {kLine, {w(0), w(0), w(0)}, {0, 0, 1}},
       {kLine, {w(0), w(0), w(0)}, {0, 0, 1}}}}},
    // Parallel to the x1 axis, a fraction where no whole point exists.
    {{{0, 1, -2}, 3},
     {{{kNoPoint, {}}, {kPoint, w(3)}, {kPoint, {-3, 2}}}},
     {{{kLine, {w(0), w(3), w(0)}, {1, 0, 0}},
       {kLine, {w(0), w(0), {-3, 2}}, {1, 0, 0}},
       {kLine, {w(0), w(3), w(0)}, {0, 2, 1}}}}},
    // The extremes: a direction value of 2^31, and a Bezout step over
    // values near 2^31 (2147483646 = -1 modulo the prime 2147483647).
    {{{INT32_MAX, INT32_MIN, 1}, INT32_MIN},
     {{{kPoint, {INT32_MIN, INT32_MAX}}, {kPoint, w(1)}, {kPoint, w(INT32_MIN)}}},
     {{{kLine, {w(0), w(1), w(0)}, {2147483648, 2147483647, 0}},
       {kLine, {w(0), w(0), w(INT32_MIN)}, {1, 0, -2147483647}},
       {kLine, {w(0), w(1), w(0)}, {0, 1, 2147483648}}}}},
    {{{2147483646, INT32_MAX, 0}, 2147483645},
     {{{kPoint, {2147483645, 2147483646}}, {kPoint, {2147483645, 2147483647}}, {kNoPoint, {}}}},
     {{{kLine, {w(2), w(-1), w(0)}, {2147483647, -2147483646, 0}},
       {kLine, {Fraction{2147483645, 2147483646}, w(0), w(0)}, {0, 0, 1}},
       {kLine, {w(0), {2147483645, 2147483647}, w(0)}, {0, 0, 1}}}}},
};

TEST(ExactPlaneTraces, GivesEachKindOfAnswer) {
  for (const TracesCase& c : kTracesCases) {
    SCOPED_TRACE(testing::PrintToString(c));
    const PlaneTraces got = exact_plane_traces(c.plane);
    for (const AxisDescription& axis : kAxes) {
      const AxisPoint& point = got.axis_points[axis.axis];
      ASSERT_EQ(point.meeting, c.axes[axis.axis].meeting) << axis.name;
      if (point.meeting != kPoint) continue;
      for (int i = 0; i < 3; ++i) {
        const Fraction expected = i == axis.axis ? c.axes[axis.axis].value : w(0);
        EXPECT_EQ(point.point[i], expected)
            << axis.name << " coordinate " << i << ": " << fraction_text(point.point[i]);
      }
    }
    for (std::size_t p = 0; p < 3; ++p) {
      const TraceLine& line = got.trace_lines[p];
      ASSERT_EQ(line.meeting, c.lines[p].meeting) << kPlanes[p].name;
      if (line.meeting != kLine) continue;
      for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(line.base[i], c.lines[p].base[i])
            << kPlanes[p].name << " base " << i << ": " << fraction_text(line.base[i]);
        EXPECT_EQ(line.direction[i], c.lines[p].direction[i]) << kPlanes[p].name << " " << i;
      }
    }
  }
}

// u * (p / q) + v * (r / s) == d, cross-multiplied; values below 2^20.
bool on_line(std::int64_t u, const Fraction& x, std::int64_t v, const Fraction& y, std::int64_t d) {
  return u * x.numerator * y.denominator + v * y.numerator * x.denominator ==
         d * x.denominator * y.denominator;
}

bool lowest_terms(const Fraction& x) {
  return x.denominator > 0 &&
         std::gcd(x.numerator, x.denominator) == (x.numerator == 0 ? x.denominator : 1);
}

// Every answer checked against its definition: axis points and base points
// satisfy E in exact arithmetic and lie where they should, each direction
// solves the homogeneous equation in lowest terms, each kind follows from
// which coefficients are zero, and a base point is whole exactly when the
// line has a whole point, chosen as the header says. Over every plane of
// -4..4 and ten thousand of -999..999.
TEST(ExactPlaneTraces, SatisfyThePlaneExactly) {
  std::vector<WholePlane> planes = brute_force_planes({-4, 4, PlaneFilter::All, true});
  ASSERT_EQ(planes.size(), 2927u);
  RandomSource random = seeded_random_source(26);
  while (planes.size() < 12927) {
    WholePlane plane;
    random_values_between(random, -999, 999, plane.normal.data(), 3);
    random_values_between(random, -999, 999, &plane.d, 1);
    if (is_plane_spelling(plane)) planes.push_back(plane);
  }
  for (const WholePlane& plane : planes) {
    SCOPED_TRACE(testing::PrintToString(plane));
    const PlaneTraces traces = exact_plane_traces(plane);
    for (const AxisDescription& axis : kAxes) {
      const AxisPoint& point = traces.axis_points[axis.axis];
      const std::int64_t x = plane.normal[axis.axis];
      const AxisMeeting expected = x != 0 ? kPoint : plane.d == 0 ? kAxis : kNoPoint;
      ASSERT_EQ(point.meeting, expected) << axis.name;
      if (expected != kPoint) continue;
      for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(lowest_terms(point.point[i]));
        if (i != axis.axis) {
          EXPECT_EQ(point.point[i], w(0));
        }
      }
      const Fraction value = point.point[axis.axis];
      EXPECT_EQ(x * value.numerator, plane.d * value.denominator) << axis.name;
    }
    for (const PlaneDescription& description : kPlanes) {
      const TraceLine& line = traces.trace_lines[plane_index(description.plane)];
      const int i = description.first_axis;
      const int j = description.second_axis;
      const int k = description.normal_axis;
      const std::int64_t u = plane.normal[i];
      const std::int64_t v = plane.normal[j];
      const PlaneMeeting expected = u != 0 || v != 0 ? kLine : plane.d == 0 ? kWhole : kNoLine;
      ASSERT_EQ(line.meeting, expected) << description.name;
      if (expected != kLine) continue;
      EXPECT_EQ(line.base[k], w(0));
      EXPECT_EQ(line.direction[k], 0);
      ASSERT_TRUE(lowest_terms(line.base[i]) && lowest_terms(line.base[j]));
      EXPECT_TRUE(on_line(u, line.base[i], v, line.base[j], plane.d)) << description.name;
      const std::int64_t p = line.direction[i];
      const std::int64_t q = line.direction[j];
      EXPECT_EQ(u * p + v * q, 0) << description.name;
      EXPECT_EQ(std::gcd(p, q), 1) << description.name;
      EXPECT_TRUE(p > 0 || (p == 0 && q > 0)) << description.name;

      const bool whole = line.base[i].denominator == 1 && line.base[j].denominator == 1;
      EXPECT_EQ(whole, plane.d % std::gcd(u, v) == 0) << description.name;
      const bool whole_first = u != 0 && plane.d % u == 0;
      const bool whole_second = v != 0 && plane.d % v == 0;
      const bool on_first_axis = line.base[j] == w(0);
      const bool on_second_axis = line.base[i] == w(0);
      if (whole_first) {
        EXPECT_TRUE(on_first_axis) << description.name;
      } else if (whole_second) {
        EXPECT_TRUE(on_second_axis) << description.name;
      } else if (whole) {
        EXPECT_GE(line.base[i].numerator, 0) << description.name;
        EXPECT_LT(line.base[i].numerator, std::abs(p)) << description.name;
      } else {
        EXPECT_TRUE(u != 0 ? on_first_axis : on_second_axis) << description.name;
      }
    }
  }
}

struct NiceCase {
  WholePlane plane;
  std::int32_t lower, upper;
  bool nice;
};

constexpr NiceCase kNiceCases[] = {
    {{{2, 3, 6}, 6}, -5, 5, true},
    {{{2, 3, 6}, 6}, -2, 2, false},  // S1 = (3, 0, 0)
    {{{2, 3, 6}, 6}, 1, 5, false},   // the zeros of every axis point
    {{{2, 4, 1}, 3}, -5, 5, false},  // S1 = (3/2, 0, 0)
    {{{1, -1, 0}, 5}, -5, 5, true},
    {{{1, -1, 0}, 5}, -4, 5, false},  // S2 = (0, -5, 0)
    {{{0, 0, 1}, 0}, -5, 5, true},
    {{{0, 0, 5}, 0}, 0, 5, true},
    {{{1, 1, 1}, INT32_MIN}, INT32_MIN, INT32_MAX, true},
    {{{-1, 1, 1}, INT32_MIN}, INT32_MIN, INT32_MAX, false},  // S1 = (2^31, 0, 0)
};

TEST(AxisPointsNice, NeedsWholePointsWithinTheBounds) {
  for (const NiceCase& c : kNiceCases) {
    EXPECT_EQ(axis_points_nice(c.plane, c.lower, c.upper), c.nice)
        << testing::PrintToString(c.plane) << " in " << c.lower << ".." << c.upper;
  }
}

}  // namespace
}  // namespace spurpunkte::sheet
