/*
 * Turns a plane's exact axis points and trace lines into a laid-out sketch. The axis points come
 * first, because they settle the range and the unit that the trace lines are then clipped to and
 * scaled by. Layout comes last, when all lines are in place.
 */
#include "sheet/sketch/plane_sketch.hpp"

#include <algorithm>
#include <limits>
#include <vector>

namespace spurpunkte::sheet {
namespace {

double as_double(const Fraction& x) {
  return static_cast<double>(x.numerator) / static_cast<double>(x.denominator);
}

std::array<double, 3> as_doubles(const std::array<Fraction, 3>& x) {
  return {as_double(x[0]), as_double(x[1]), as_double(x[2])};
}

// Where x lies on the line base + t * direction, x a point of it.
double parameter_of(const std::array<double, 3>& x, const std::array<double, 3>& base,
                    const std::array<double, 3>& direction) {
  // Projects x - base onto the direction, which must not be zero. Base (2, 0, 0), direction (-2,
  // 3, 0) and x = (0, 3, 0) give 13 / 13 = 1.
  double along = 0.0;
  double length = 0.0;
  for (std::size_t i = 0; i < 3; ++i) {
    along += (x[i] - base[i]) * direction[i];
    length += direction[i] * direction[i];
  }
  return along / length;
}

}  // namespace

Sketch make_plane_sketch(const WholePlane& plane, const PlaneTraces& traces) {
  std::vector<SketchPoint> candidates;
  for (const AxisDescription& axis : kAxes) {
    const AxisPoint& point = traces.axis_points[static_cast<std::size_t>(axis.axis)];
    if (point.meeting != AxisMeeting::Point) continue;
    SketchPoint candidate;
    candidate.name = axis.point_name;
    candidate.coordinates = as_doubles(point.point);
    candidates.push_back(candidate);
  }
  Sketch sketch = sketch_of_points(candidates);

  // With d = 0 the three corners would coincide in the origin, and each side would shrink to
  // nothing and be dropped by the clipping.
  const bool triangle =
      plane.d != 0 && plane.normal[0] != 0 && plane.normal[1] != 0 && plane.normal[2] != 0;
  for (const PlaneDescription& description : kPlanes) {
    const TraceLine& line = traces.trace_lines[plane_index(description.plane)];
    if (line.meeting != PlaneMeeting::Line) continue;
    const std::array<double, 3> base = as_doubles(line.base);
    const std::array<double, 3> direction = {static_cast<double>(line.direction[0]),
                                             static_cast<double>(line.direction[1]),
                                             static_cast<double>(line.direction[2])};
    // Without a triangle the whole line is wanted, so only the cube bounds it.
    double t_low = -std::numeric_limits<double>::infinity();
    double t_high = std::numeric_limits<double>::infinity();
    if (triangle) {
      // The side from the axis point on one own axis to that on the other.
      const auto corner = [&](int axis) {
        // Read from traces rather than sketch.points, so a side toward a point left out as too far
        // off is still drawn up to the cube.
        return as_doubles(traces.axis_points[static_cast<std::size_t>(axis)].point);
      };
      const double from = parameter_of(corner(description.first_axis), base, direction);
      const double to = parameter_of(corner(description.second_axis), base, direction);
      // The direction may run from either corner to the other, while clipping needs the lower
      // bound first.
      t_low = std::min(from, to);
      t_high = std::max(from, to);
    }
    if (!clip_to_cube(base, direction, sketch.range, t_low, t_high)) continue;
    const auto at = [&](double t) {
      return sketch_place(sketch, {base[0] + t * direction[0], base[1] + t * direction[1],
                                   base[2] + t * direction[2]});
    };
    sketch.traces.push_back({at(t_low), at(t_high)});
  }
  // Names and tick numbers are placed to avoid the traces, so these must be complete by now.
  lay_out_sketch(sketch);
  return sketch;
}

}  // namespace spurpunkte::sheet
