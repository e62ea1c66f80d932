/*
 * Checks the exact trace points of a line a + t * b, its meetings with the three coordinate
 * planes, against written-out values and then against drawn lines. The tables fix signs, reduction
 * and 32-bit extremes. The drawn lines are tested by the line equation in integers, and by
 * comparison with the floating-point result of intersect_planes. A last table covers the yes-or-no
 * question of whether the trace points are whole and within given bounds. Coordinates are compared
 * only where the outcome is a single point.
 */
#include "sheet/draw/exact_trace.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "sheet/draw/random_source.hpp"
#include "sheet/draw/sampler.hpp"
#include "tests/sheet/printers.hpp"

namespace spurpunkte::sheet {
namespace {

TEST(FractionText, WritesWholeNumbersAndReducedFractions) {
  EXPECT_EQ(fraction_text({3, 1}), "3");
  EXPECT_EQ(fraction_text({-5, 4}), "-5/4");
  EXPECT_EQ(fraction_text({0, 1}), "0");
}

// The three expected planes stand in the order S12, S13, S23, the order in which
// exact_trace_points returns them.
struct TraceCase {
  WholeLine line;
  std::array<ExactPlane, 3> expected;
};

// googletest finds this overload through the argument's namespace, so PrintToString in the traces
// below shows the line.
void PrintTo(const TraceCase& c, std::ostream* out) {
  PrintTo(c.line, out);
}

constexpr PlaneOutcome kPoint = PlaneOutcome::SinglePoint;
constexpr PlaneOutcome kNone = PlaneOutcome::NoIntersection;
constexpr PlaneOutcome kInside = PlaneOutcome::LiesInPlane;

// Second row: S12 needs x3 = 3 + 2t = 0, so t = -3/2 and the point is (-1/2 | 1/2 | 0). A plane
// with b_k = 0 has no single point: it is kInside if a_k is 0 too, otherwise kNone, and its point
// stays empty.
const TraceCase kTraceCases[] = {
    {{{-5, -4, -3}, {-5, -5, -5}},
     {{{kPoint, {{{-2, 1}, {-1, 1}, {0, 1}}}},
       {kPoint, {{{-1, 1}, {0, 1}, {1, 1}}}},
       {kPoint, {{{0, 1}, {1, 1}, {2, 1}}}}}}},
    {{{1, 2, 3}, {1, 1, 2}},
     {{{kPoint, {{{-1, 2}, {1, 2}, {0, 1}}}},
       {kPoint, {{{-1, 1}, {0, 1}, {-1, 1}}}},
       {kPoint, {{{0, 1}, {1, 1}, {1, 1}}}}}}},
    // A negative direction value on the normal axis: the sign moves up.
    {{{1, 2, 3}, {4, 0, -8}},
     {{{kPoint, {{{5, 2}, {2, 1}, {0, 1}}}}, {kNone, {}}, {kPoint, {{{0, 1}, {2, 1}, {5, 1}}}}}}},
    {{{-5, -4, 0}, {-5, -5, 0}},
     {{{kInside, {}},
       {kPoint, {{{-1, 1}, {0, 1}, {0, 1}}}},
       {kPoint, {{{0, 1}, {1, 1}, {0, 1}}}}}}},
    // The largest difference of products: 2^63 - 2^31 before dividing by b3.
    {{{INT32_MIN, 0, INT32_MAX}, {INT32_MIN, 1, INT32_MIN}},
     {{{kPoint, {{{-4294967295, 1}, {2147483647, 2147483648}, {0, 1}}}},
       {kPoint, {{{-2147483648, 1}, {0, 1}, {2147483647, 1}}}},
       {kPoint, {{{0, 1}, {-1, 1}, {4294967295, 1}}}}}}},
};

TEST(ExactTracePoints, GivesReducedFractions) {
  for (const TraceCase& c : kTraceCases) {
    SCOPED_TRACE(testing::PrintToString(c));
    const ExactTracePoints got = exact_trace_points(c.line);
    for (std::size_t p = 0; p < 3; ++p) {
      EXPECT_EQ(got[p].outcome, c.expected[p].outcome) << p;
      if (got[p].outcome != kPoint) continue;
      for (std::size_t axis = 0; axis < 3; ++axis) {
        EXPECT_EQ(got[p].point[axis], c.expected[p].point[axis])
            << "plane " << p << " axis " << axis << ": " << fraction_text(got[p].point[axis]);
      }
    }
  }
}

// A few hundred sampled exercises, with fractions over wide bounds and nice
// ones over the usual: every point lies on g and in its plane, in exact
// rational arithmetic, every fraction is reduced, and every outcome is the
// shared geometry's.
TEST(ExactTracePoints, LieOnTheLineAndInTheirPlane) {
  std::vector<WholeLine> lines;
  for (const ExerciseConditions& conditions :
       {ExerciseConditions{-1000, 1000, SelectionMode::Unrestricted, true},
        ExerciseConditions{-5, 5, SelectionMode::NoOrInfinite, false},
        ExerciseConditions{-30, 30, SelectionMode::NoSolutions, true}}) {
    // Seeded afresh for each set of conditions, so a set's lines do not depend on the sets before
    // it.
    RandomSource random = seeded_random_source(99);
    const GroupDraw draw = draw_groups(conditions, 1, 200, random);
    ASSERT_EQ(draw.groups[0].size(), 200u);
    lines.insert(lines.end(), draw.groups[0].begin(), draw.groups[0].end());
  }
  for (const WholeLine& line : lines) {
    SCOPED_TRACE(testing::PrintToString(line));
    const ExactTracePoints trace = exact_trace_points(line);
    const LineIntersections doubles = intersect_planes(to_line(line));
    // This order has to match that of the trace and of kPlanes, as one index p reads all three.
    const PlaneResult* results[3] = {&doubles.s12, &doubles.s13, &doubles.s23};
    for (std::size_t p = 0; p < 3; ++p) {
      // Fatal, because the coordinates below mean something only if both sides found a single
      // point.
      ASSERT_EQ(trace[p].outcome, results[p]->outcome);
      if (trace[p].outcome != kPoint) continue;
      const int k = kPlanes[p].normal_axis;
      EXPECT_EQ(trace[p].point[k], (Fraction{0, 1}));
      // On g with t = -a_k / b_k: x_i * b_k = a_i * b_k - a_k * b_i, cross-multiplied.
      const std::int64_t b_k = line.b[k];
      // From x_i = a_i - a_k * b_i / b_k, multiplied by b_k and by the fraction's denominator, so
      // no division rounds. Bounds of 1000 keep both products near 2 * 10^9 at most, well within
      // 64 bits.
      for (std::size_t axis = 0; axis < 3; ++axis) {
        const Fraction x = trace[p].point[axis];
        ASSERT_GT(x.denominator, 0);
        // gcd(0, d) is d, so a zero numerator has its own expected value here.
        EXPECT_EQ(std::gcd(x.numerator, x.denominator), x.numerator == 0 ? x.denominator : 1);
        const std::int64_t on_line =
            std::int64_t{line.a[axis]} * b_k - std::int64_t{line.a[k]} * line.b[axis];
        EXPECT_EQ(x.numerator * b_k, on_line * x.denominator) << "plane " << p;
        const double coordinates[3] = {results[p]->point.x1, results[p]->point.x2,
                                       results[p]->point.x3};
        const double approx = coordinates[axis];
        // The tolerance grows with the coordinate: about 1e-9 near 0, about 1e-6 near 1000.
        EXPECT_NEAR(static_cast<double>(x.numerator) / static_cast<double>(x.denominator), approx,
                    1e-9 * (1 + std::fabs(approx)));
      }
    }
  }
}

struct NiceCase {
  WholeLine line;
  std::int32_t lower, upper;
  bool nice;
};

void PrintTo(const NiceCase& c, std::ostream* out) {
  PrintTo(c.line, out);
  *out << " in " << c.lower << ".." << c.upper;
}

// Both bounds are inclusive: the fourth line differs from the fifth only in them, and its points
// reach 10 in S13 and -10 in S23. A line without direction has no point that could break the rule,
// so it counts as nice.
const NiceCase kNiceCases[] = {
    {{{-5, -4, -3}, {-5, -5, -5}}, -5, 5, true},
    {{{1, 2, 3}, {1, 1, 2}}, -5, 5, false},   // S12 has halves
    {{{1, 2, 3}, {1, 0, 0}}, -5, 5, true},    // one point, two parallels
    {{{5, -5, 1}, {1, 1, 1}}, -9, 9, false},  // S23(0 | -10 | -4): -10 is outside
    {{{5, -5, 1}, {1, 1, 1}}, -10, 10, true},
    {{{1, 2, 3}, {1, 0, 0}}, 1, 5, false},  // the 0 of S23 is outside
    {{{1, 2, 3}, {0, 0, 0}}, 1, 5, true},   // no point at all
};

TEST(TracePointsNice, NeedsWholeCoordinatesWithinTheBounds) {
  for (const NiceCase& c : kNiceCases) {
    EXPECT_EQ(trace_points_nice(c.line, c.lower, c.upper), c.nice) << testing::PrintToString(c);
  }
}

}  // namespace
}  // namespace spurpunkte::sheet
