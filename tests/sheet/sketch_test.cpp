#include "sheet/sketch.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace spurpunkte::sheet {
namespace {

struct ProjectionCase {
  std::array<double, 3> x;
  ScreenPoint expected;
};

// x2 to the right, x3 up, a unit of x1 half a diagonal toward the front-left.
constexpr ProjectionCase kProjections[] = {
    {{0, 0, 0}, {0, 0}},  {{1, 0, 0}, {-0.5, -0.5}}, {{0, 1, 0}, {1, 0}},   {{0, 0, 1}, {0, 1}},
    {{2, 2, 0}, {1, -1}}, {{-2, -1, 0}, {0, 1}},     {{4, 0, 0}, {-2, -2}}, {{0, -4, -1}, {-4, -1}},
};

TEST(Project, PutsTheAxesWhereTheSchoolDrawingHasThem) {
  for (const ProjectionCase& c : kProjections) {
    const ScreenPoint p = project(c.x[0], c.x[1], c.x[2]);
    EXPECT_DOUBLE_EQ(p.u, c.expected.u) << c.x[0] << " " << c.x[1] << " " << c.x[2];
    EXPECT_DOUBLE_EQ(p.v, c.expected.v) << c.x[0] << " " << c.x[1] << " " << c.x[2];
  }
  // The x1 unit is sqrt(2)/2 long at 45 degrees.
  const ScreenPoint e1 = project(1, 0, 0);
  EXPECT_DOUBLE_EQ(std::hypot(e1.u, e1.v), std::sqrt(2.0) / 2);
}

struct ScaleCase {
  WholeLine line;
  int range;
  int tick_step;
  std::vector<int> drawn;    // planes whose point is drawn
  std::vector<int> outside;  // planes whose point is too far off
};

const ScaleCase kScales[] = {
    // Points within 3 units: the smallest frame, unit ticks.
    {{{-5, -4, -3}, {-5, -5, -5}}, 4, 1, {0, 1, 2}, {}},
    // S12(-1 | -4 | 0), S23(0 | -4 | -1): a frame of 4 * 1.15, rounded up.
    {{{1, -4, -2}, {-2, 0, 2}}, 5, 1, {0, 2}, {}},
    // S12(-19 | -39 | 0) far out, S13 and S23 within a unit of the origin: 39
    // is more than four times 3, so S12 stays out and the near points readable.
    {{{1, 1, 1}, {-20, -40, -1}}, 4, 1, {1, 2}, {0}},
    // All points far out: the nearest, S13(0 | 0 | -20), sets the frame, and
    // S12(40 | 60 | 0) is within four times that; ticks every 10.
    {{{20, 30, -10}, {2, 3, 1}}, 69, 10, {0, 1, 2}, {}},
};

TEST(MakeSketch, ScalesToThePointsAndLeavesFarOnesOut) {
  for (const ScaleCase& c : kScales) {
    const Sketch sketch = make_sketch(c.line, exact_trace_points(c.line));
    EXPECT_EQ(sketch.range, c.range) << c.line.a[0];
    EXPECT_EQ(sketch.tick_step, c.tick_step) << c.line.a[0];
    std::vector<int> drawn;
    for (const SketchPoint& p : sketch.points) drawn.push_back(p.plane);
    EXPECT_EQ(drawn, c.drawn) << c.line.a[0];
    EXPECT_EQ(sketch.outside, c.outside) << c.line.a[0];
    EXPECT_TRUE(sketch.has_segment);
  }
}

TEST(MakeSketch, DrawsTheTracePointWhereItsCoordinatesProjectTo) {
  const WholeLine line{{1, -4, -2}, {-2, 0, 2}};
  const Sketch sketch = make_sketch(line, exact_trace_points(line));
  ASSERT_EQ(sketch.points.size(), 2u);
  EXPECT_DOUBLE_EQ(sketch.points[0].at.u, -3.5);  // S12(-1 | -4 | 0)
  EXPECT_DOUBLE_EQ(sketch.points[0].at.v, 0.5);
  EXPECT_DOUBLE_EQ(sketch.points[1].at.u, -4);  // S23(0 | -4 | -1)
  EXPECT_DOUBLE_EQ(sketch.points[1].at.v, -1);
  // The segment runs along the page direction of b = (-2, 0, 2), which is
  // (1, 3), through both points and a little beyond them.
  const double du = sketch.segment_to.u - sketch.segment_from.u;
  const double dv = sketch.segment_to.v - sketch.segment_from.v;
  EXPECT_NEAR(du * 3.0 - dv * 1.0, 0.0, 1e-9);  // direction (1, 3) on the page
  for (const SketchPoint& p : sketch.points) {
    const double along =
        ((p.at.u - sketch.segment_from.u) * du + (p.at.v - sketch.segment_from.v) * dv) /
        (du * du + dv * dv);
    EXPECT_GT(along, 0.05);
    EXPECT_LT(along, 0.95);
  }
}

}  // namespace
}  // namespace spurpunkte::sheet
