// A sketch of a line and its trace points, as drawn in German schools: x2 to
// the right, x3 up, x1 toward the front-left at 45 degrees and shortened by
// half the square root of 2 (oblique projection). Pure geometry of the picture;
// the renderers turn it into TikZ or SVG.
#pragma once

#include <array>
#include <vector>

#include "geometry/line_planes.hpp"
#include "sheet/exact_trace.hpp"
#include "sheet/whole_line.hpp"

namespace spurpunkte::sheet {

// A point of the picture in coordinate units: u to the right, v up.
struct ScreenPoint {
  double u = 0.0;
  double v = 0.0;
};

// The oblique projection: one unit of x1 is (-1/2, -1/2) on the page, half
// the diagonal of a unit square, which is the 45 degrees and the factor
// sqrt(2)/2 of the school drawing.
ScreenPoint project(double x1, double x2, double x3);

struct SketchPoint {
  int plane = 0;  // 0 X1X2 (S12), 1 X1X3 (S13), 2 X2X3 (S23)
  std::array<double, 3> coordinates{};
  ScreenPoint at;
};

struct Sketch {
  // The axes run from -range to +range; ticks sit at multiples of tick_step.
  int range = 3;
  int tick_step = 1;
  std::vector<SketchPoint> points;  // the single trace points drawn
  std::vector<int> outside;         // planes whose single point lies beyond the range
  bool has_segment = false;         // the part of g within the range
  ScreenPoint segment_from;
  ScreenPoint segment_to;
};

// The smallest range that shows the origin, the unit ticks and every single
// trace point, except points so far off that showing them would shrink the
// others to nothing: going outward from the nearest point, which is always
// shown, a point more than four times as far out as the ones already shown is
// left out and listed in `outside`.
Sketch make_sketch(const WholeLine& line, const ExactTracePoints& trace);

}  // namespace spurpunkte::sheet
