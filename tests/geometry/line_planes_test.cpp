#include "geometry/line_planes.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <utility>

namespace spurpunkte {
namespace {

constexpr PlaneOutcome kNone = PlaneOutcome::NoIntersection;
constexpr PlaneOutcome kPoint = PlaneOutcome::SinglePoint;
constexpr PlaneOutcome kInside = PlaneOutcome::LiesInPlane;

struct Expected {
  PlaneOutcome outcome;
  Vec3 point;  // compared only for SinglePoint
};

struct IntersectCase {
  Line line;
  Expected s12, s13, s23;
};

std::ostream& operator<<(std::ostream& os, const Vec3& v) {
  return os << "(" << v.x1 << ", " << v.x2 << ", " << v.x3 << ")";
}

std::ostream& operator<<(std::ostream& os, const IntersectCase& c) {
  return os << "a=" << c.line.a << " b=" << c.line.b;
}

// Bitwise equality: the arithmetic is fixed, so the points are too, and a
// negative zero must not pass for a positive one.
bool same_bits(double x, double y) {
  return x == y && std::signbit(x) == std::signbit(y);
}

void expect_plane(const PlaneResult& got, const Expected& want, const char* name) {
  EXPECT_EQ(got.outcome, want.outcome) << name;
  if (want.outcome != kPoint) return;
  EXPECT_TRUE(same_bits(got.point.x1, want.point.x1)) << name << " x1=" << got.point.x1;
  EXPECT_TRUE(same_bits(got.point.x2, want.point.x2)) << name << " x2=" << got.point.x2;
  EXPECT_TRUE(same_bits(got.point.x3, want.point.x3)) << name << " x3=" << got.point.x3;
}

class IntersectPlanes : public testing::TestWithParam<IntersectCase> {};

TEST_P(IntersectPlanes, GivesEachPlanesOutcomeAndExactPoint) {
  const IntersectCase& c = GetParam();
  const LineIntersections s = intersect_planes(c.line);
  expect_plane(s.s12, c.s12, "S12");
  expect_plane(s.s13, c.s13, "S13");
  expect_plane(s.s23, c.s23, "S23");
}

INSTANTIATE_TEST_SUITE_P(
    Table, IntersectPlanes,
    testing::Values(
        // All three single points, exact.
        IntersectCase{{{-5, -4, -3}, {-5, -5, -5}},
                      {kPoint, {-2, -1, 0}},
                      {kPoint, {-1, 0, 1}},
                      {kPoint, {0, 1, 2}}},
        // Lies in the x1-x2 plane; the other two are points on the x1 and x2 axes.
        IntersectCase{
            {{-5, -4, 0}, {-5, -5, 0}}, {kInside, {}}, {kPoint, {-1, 0, 0}}, {kPoint, {0, 1, 0}}},
        // Parallel to two planes.
        IntersectCase{{{1, 2, 3}, {1, 0, 0}}, {kNone, {}}, {kNone, {}}, {kPoint, {0, 2, 3}}},
        // Fractional points come back unrounded.
        IntersectCase{{{1, 2, 3}, {1, 1, 2}},
                      {kPoint, {-0.5, 0.5, 0}},
                      {kPoint, {-1, 0, -1}},
                      {kPoint, {0, 1, 1}}},
        // Zero direction: no division, outcomes from the base point alone.
        IntersectCase{{{0, 2, 3}, {0, 0, 0}}, {kNone, {}}, {kNone, {}}, {kInside, {}}},
        IntersectCase{{{1, 0, 0}, {0, 0, 0}}, {kInside, {}}, {kInside, {}}, {kNone, {}}},
        IntersectCase{{{0, 0, 0}, {0, 0, 0}}, {kInside, {}}, {kInside, {}}, {kInside, {}}},
        // b_k = 0 and a_k = 0 lie in the plane whatever the other four values.
        IntersectCase{{{7, -3, 0}, {2, 9, 0}},
                      {kInside, {}},
                      {kPoint, {(3.0 / 9) * 2 + 7, 0, 0}},
                      {kPoint, {0, -34.5, 0}}},
        // t*b_i = -a_i exactly gives +0.0, also from t = -0.0.
        IntersectCase{{{2, 0, 4}, {-1, 3, -2}},
                      {kPoint, {0, 6, 0}},
                      {kPoint, {2, 0, 4}},
                      {kPoint, {0, 6, 0}}},
        IntersectCase{{{-0.0, -0.0, -0.0}, {1, 1, -1}},
                      {kPoint, {0, 0, 0}},
                      {kPoint, {0, 0, 0}},
                      {kPoint, {0, 0, 0}}},
        // A quotient that is not exact: the same bits as the two-step formula.
        IntersectCase{{{1, 1, 1}, {3, 0, 7}},
                      {kPoint, {(-1.0 / 7) * 3 + 1, 1, 0}},
                      {kNone, {}},
                      {kPoint, {0, 1, (-1.0 / 3) * 7 + 1}}}));

TEST(IntersectPlanes, ProductIsRoundedBeforeTheSum) {
  // t = 1/3 rounded, so t*3 is 1 - 2^-54 before rounding and exactly 1 after;
  // plus -1 that is 0. A fused multiply-add would keep the error: -2^-54.
  const LineIntersections s = intersect_planes({{-1, 2, -1}, {3, 0, 3}});
  ASSERT_EQ(s.s12.outcome, kPoint);
  EXPECT_TRUE(same_bits(s.s12.point.x1, 0.0)) << s.s12.point.x1;
  ASSERT_EQ(s.s23.outcome, kPoint);
  EXPECT_TRUE(same_bits(s.s23.point.x3, 0.0)) << s.s23.point.x3;
}

struct MenuDigitCase {
  SelectionMode mode;
  char digit;
};

constexpr MenuDigitCase kMenuDigitCases[] = {
    {SelectionMode::NoSolutions, '1'},
    {SelectionMode::InfiniteSolutions, '2'},
    {SelectionMode::NoOrInfinite, '3'},
    {SelectionMode::Unrestricted, '4'},
};

TEST(MenuAnswer, EachModeHasItsDigit) {
  for (const MenuDigitCase& c : kMenuDigitCases) {
    EXPECT_EQ(menu_digit(c.mode), c.digit) << static_cast<int>(c.mode);
    EXPECT_EQ(selection_mode_for_answer(c.digit), c.mode) << c.digit;
  }
}

TEST(MenuAnswer, AnyOtherCharacterIsUnrestricted) {
  for (const char other : {'0', '5', '9', 'x', '\n', ' ', '\r', '\0', '\xff'}) {
    EXPECT_EQ(selection_mode_for_answer(other), SelectionMode::Unrestricted) << int{other};
  }
}

struct AcceptCase {
  Line line;
  bool no, infinite, either, unrestricted;  // per SelectionMode, in menu order
};

std::ostream& operator<<(std::ostream& os, const AcceptCase& c) {
  return os << "a=" << c.line.a << " b=" << c.line.b;
}

class AcceptExercise : public testing::TestWithParam<AcceptCase> {};

TEST_P(AcceptExercise, DecidesPerMode) {
  const AcceptCase& c = GetParam();
  const LineIntersections s = intersect_planes(c.line);
  EXPECT_EQ(accept_exercise(c.line, s, SelectionMode::NoSolutions), c.no);
  EXPECT_EQ(accept_exercise(c.line, s, SelectionMode::InfiniteSolutions), c.infinite);
  EXPECT_EQ(accept_exercise(c.line, s, SelectionMode::NoOrInfinite), c.either);
  EXPECT_EQ(accept_exercise(c.line, s, SelectionMode::Unrestricted), c.unrestricted);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AcceptExercise,
    testing::Values(AcceptCase{{{-5, -4, 0}, {-5, -5, 0}}, false, true, true, true},
                    AcceptCase{{{1, 2, 3}, {1, 0, 0}}, true, false, true, true},
                    AcceptCase{{{-5, -4, -3}, {-5, -5, -5}}, false, false, false, true},
                    // Equal base coordinates, in each pair.
                    AcceptCase{{{1, 1, 2}, {1, 0, 0}}, false, false, false, false},
                    AcceptCase{{{1, 2, 1}, {1, 1, 1}}, false, false, false, false},
                    AcceptCase{{{2, 1, 1}, {0, 1, 0}}, false, false, false, false},
                    // Zero direction, even with a base point that would pass.
                    AcceptCase{{{1, 2, 3}, {0, 0, 0}}, false, false, false, false},
                    AcceptCase{{{0, 2, 3}, {0, 0, 0}}, false, false, false, false}));

struct ModeCounts {
  std::int64_t no = 0, infinite = 0, either = 0, unrestricted = 0;
};

// Every candidate within the bounds, as the generator visits them.
ModeCounts count_accepted(int lower, int upper) {
  ModeCounts counts;
  for (double a1 = lower; a1 <= upper; ++a1) {
    for (double a2 = lower; a2 <= upper; ++a2) {
      for (double a3 = lower; a3 <= upper; ++a3) {
        for (double b1 = lower; b1 <= upper; ++b1) {
          for (double b2 = lower; b2 <= upper; ++b2) {
            for (double b3 = lower; b3 <= upper; ++b3) {
              const Line line{{a1, a2, a3}, {b1, b2, b3}};
              const LineIntersections s = intersect_planes(line);
              const bool no = accept_exercise(line, s, SelectionMode::NoSolutions);
              const bool infinite = accept_exercise(line, s, SelectionMode::InfiniteSolutions);
              const bool either = accept_exercise(line, s, SelectionMode::NoOrInfinite);
              const bool any = accept_exercise(line, s, SelectionMode::Unrestricted);
              counts.no += no ? 1 : 0;
              counts.infinite += infinite ? 1 : 0;
              counts.either += either ? 1 : 0;
              counts.unrestricted += any ? 1 : 0;
              // The filter for either outcome is exactly the union of the other two.
              EXPECT_EQ(either, no || infinite);
              if (!any) continue;
              int inside = 0;
              int points = 0;
              for (const PlaneResult* r : {&s.s12, &s.s13, &s.s23}) {
                if (r->outcome == kInside) ++inside;
                if (r->outcome == kPoint) ++points;
              }
              EXPECT_LE(inside, 1);
              EXPECT_GE(points, 1);
            }
          }
        }
      }
    }
  }
  return counts;
}

struct CountCase {
  int lower, upper;
  std::int64_t no, infinite, either, unrestricted;
};

std::ostream& operator<<(std::ostream& os, const CountCase& c) {
  return os << "bounds " << c.lower << ".." << c.upper;
}

class AcceptedCounts : public testing::TestWithParam<CountCase> {};

TEST_P(AcceptedCounts, MatchPerMode) {
  const CountCase& c = GetParam();
  const ModeCounts got = count_accepted(c.lower, c.upper);
  EXPECT_EQ(got.no, c.no);
  EXPECT_EQ(got.infinite, c.infinite);
  EXPECT_EQ(got.either, c.either);
  EXPECT_EQ(got.unrestricted, c.unrestricted);
}

INSTANTIATE_TEST_SUITE_P(Table, AcceptedCounts,
                         testing::Values(CountCase{0, 2, 84, 48, 108, 156},
                                         CountCase{-1, 1, 84, 48, 108, 156},
                                         CountCase{1, 3, 0, 0, 0, 162}, CountCase{3, 3, 0, 0, 0, 0},
                                         CountCase{3, 4, 0, 0, 0, 0}, CountCase{4, 3, 0, 0, 0, 0}));

// The closed forms with n values per coordinate: Unrestricted takes every base
// point with pairwise different coordinates and every direction but zero, and
// InfiniteSolutions 3(n-1)(n-2)(n^2-1) lines when 0 is within the bounds.
TEST(AcceptedCounts, FollowTheClosedForms) {
  for (const auto& [lower, upper] : {std::pair{-2, 1}, {-1, 3}, {-2, 2}, {0, 4}, {2, 6}}) {
    const std::int64_t n = upper - lower + 1;
    const bool zero_inside = lower <= 0 && 0 <= upper;
    const ModeCounts got = count_accepted(lower, upper);
    const std::int64_t base_points = n * (n - 1) * (n - 2);
    EXPECT_EQ(got.unrestricted, base_points * (n * n * n - (zero_inside ? 1 : 0))) << lower;
    EXPECT_EQ(got.infinite, zero_inside ? 3 * (n - 1) * (n - 2) * (n * n - 1) : 0) << lower;
    if (!zero_inside) {
      EXPECT_EQ(got.either, 0) << lower;
    }
  }
}

}  // namespace
}  // namespace spurpunkte
