#include "sheet/sketch/plane_sketch.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/draw/plane_draw.hpp"
#include "sheet/sketch/svg.hpp"
#include "sheet/sketch/tikz.hpp"
#include "tests/sheet/draw/plane_testing.hpp"

namespace spurpunkte::sheet {
namespace {

Sketch sketch_of(const WholePlane& plane) {
  return make_plane_sketch(plane, exact_plane_traces(plane));
}

bool near(ScreenPoint a, ScreenPoint b) {
  return std::fabs(a.u - b.u) < 1e-9 && std::fabs(a.v - b.v) < 1e-9;
}

std::vector<std::string_view> names_of(const Sketch& sketch) {
  std::vector<std::string_view> names;
  for (const SketchPoint& point : sketch.points) names.push_back(point.name);
  return names;
}

// The distance of p from the line through a segment, in picture units.
double off_line(const Segment& s, ScreenPoint p) {
  const double du = s.to.u - s.from.u;
  const double dv = s.to.v - s.from.v;
  return std::fabs(du * (p.v - s.from.v) - dv * (p.u - s.from.u)) / std::hypot(du, dv);
}

std::size_t count(const std::string& text, std::string_view part) {
  std::size_t found = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++found;
  }
  return found;
}

// The trace triangle of the textbook: each side runs from one named axis
// point to another, where its coordinates project to.
TEST(MakePlaneSketch, DrawsTheTraceTriangleBetweenTheAxisPoints) {
  const Sketch sketch = sketch_of({{2, 3, 6}, 6});
  EXPECT_EQ(names_of(sketch), (std::vector<std::string_view>{"S1", "S2", "S3"}));
  EXPECT_TRUE(sketch.outside.empty());
  EXPECT_FALSE(sketch.has_segment);
  const std::array<double, 3> corners[] = {{3, 0, 0}, {0, 2, 0}, {0, 0, 1}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(near(sketch.points[i].at, sketch_place(sketch, corners[i]))) << i;
    EXPECT_FALSE(sketch.points[i].has_path) << i;
  }
  ASSERT_EQ(sketch.traces.size(), 3u);
  // In the order of kPlanes: S1-S2, S1-S3, S2-S3.
  const std::size_t ends[3][2] = {{0, 1}, {0, 2}, {1, 2}};
  for (std::size_t t = 0; t < 3; ++t) {
    const Segment& side = sketch.traces[t];
    const ScreenPoint a = sketch.points[ends[t][0]].at;
    const ScreenPoint b = sketch.points[ends[t][1]].at;
    EXPECT_TRUE((near(side.from, a) && near(side.to, b)) ||
                (near(side.from, b) && near(side.to, a)))
        << "side " << t;
  }
}

// Without a triangle, the trace lines run across the axes' cube, each
// through the axis point it holds.
TEST(MakePlaneSketch, DrawsTheTraceLinesOfPlanesWithoutATriangle) {
  const Sketch parallel = sketch_of({{0, 0, 1}, 2});
  EXPECT_EQ(names_of(parallel), (std::vector<std::string_view>{"S3"}));
  ASSERT_EQ(parallel.traces.size(), 2u);
  for (const Segment& trace : parallel.traces) {
    EXPECT_LT(off_line(trace, parallel.points[0].at), 1e-9);
    const double length = std::hypot(trace.to.u - trace.from.u, trace.to.v - trace.from.v);
    EXPECT_GT(length, parallel.unit * parallel.range) << "across the frame";
  }
  // Through the origin: the three points are one dot with one name.
  const Sketch origin = sketch_of({{1, 1, 1}, 0});
  ASSERT_EQ(origin.points.size(), 3u);
  EXPECT_EQ(origin.points[0].label_count, 3u);
  EXPECT_EQ(origin.points[0].label_names[2], "S3");
  EXPECT_EQ(origin.traces.size(), 3u);
  for (const Segment& trace : origin.traces) EXPECT_LT(off_line(trace, {0, 0}), 1e-9);
  // A plane holding the x3 axis: two trace lines on that axis.
  EXPECT_EQ(sketch_of({{1, -1, 0}, 0}).traces.size(), 3u);
}

// S2 and S3 at 100, more than four times as far out as S1: listed, not
// drawn; the side between them misses the axes' cube.
TEST(MakePlaneSketch, LeavesFarAxisPointsOut) {
  const Sketch sketch = sketch_of({{100, 1, 1}, 100});
  EXPECT_EQ(names_of(sketch), (std::vector<std::string_view>{"S1"}));
  EXPECT_EQ(sketch.outside, (std::vector<std::string_view>{"S2", "S3"}));
  EXPECT_EQ(sketch.traces.size(), 2u);
}

// Over planes of every kind, with fractions and wide bounds: every line,
// dot and name inside the picture's square, and each format draws the
// trace lines and names the points.
TEST(MakePlaneSketch, KeepsEverythingInsideThePicture) {
  std::vector<WholePlane> planes;
  for (const PlaneConditions& conditions :
       {PlaneConditions{-5, 5, PlaneFilter::All, false},
        PlaneConditions{-9, 9, PlaneFilter::All, true},
        PlaneConditions{-1000, 1000, PlaneFilter::General, true},
        PlaneConditions{-1000, 1000, PlaneFilter::ParallelToAxis, true}}) {
    RandomSource random = seeded_random_source(3);
    const PlaneGroupDraw draw = draw_plane_groups(conditions, 1, 60, random);
    planes.insert(planes.end(), draw.groups[0].begin(), draw.groups[0].end());
  }
  ASSERT_EQ(planes.size(), 240u);
  const auto inside = [](ScreenPoint p) {
    return std::fabs(p.u) <= kFrame && std::fabs(p.v) <= kFrame;
  };
  for (const WholePlane& plane : planes) {
    SCOPED_TRACE(testing::PrintToString(plane));
    const Sketch sketch = sketch_of(plane);
    EXPECT_FALSE(sketch.points.empty());
    for (const Segment& trace : sketch.traces) {
      EXPECT_TRUE(inside(trace.from) && inside(trace.to));
    }
    for (const SketchPoint& point : sketch.points) {
      EXPECT_TRUE(inside(point.at));
      if (point.label_count == 0) continue;
      EXPECT_LE(std::fabs(point.label.centre.u) + point.label.width / 2, kFrame);
      EXPECT_LE(std::fabs(point.label.centre.v) + point.label.height / 2, kFrame);
    }
    std::string svg;
    append_sketch_svg(svg, sketch, SketchShows::Solution, "1", "Skizze zu Aufgabe 1", "");
    EXPECT_EQ(count(svg, "class=\"gerade\""), sketch.traces.size());
    std::string tikz;
    append_sketch_tikz(tikz, sketch);
    EXPECT_EQ(count(tikz, "\\draw[very thick"), sketch.traces.size());
    EXPECT_EQ(count(tikz, "S_{"), sketch.points.size());
  }
}

}  // namespace
}  // namespace spurpunkte::sheet
