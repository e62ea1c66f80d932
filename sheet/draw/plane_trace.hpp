// A plane E: a*x1 + b*x2 + c*x3 = d with whole numbers, and where it meets
// the coordinate axes (its axis points) and the coordinate planes (its trace
// lines), exactly.
//
// A plane has one spelling: a, b, c not all zero, no common factor of a, b,
// c and d, and the first non-zero of a, b, c positive. Every function here is
// pure and exact for all 32-bit values: each product of two values and each
// sum of such a product and a value fits a signed 64-bit integer.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string_view>

#include "geometry/line_planes.hpp"
#include "sheet/draw/exact_trace.hpp"

namespace spurpunkte::sheet {

struct WholePlane {
  std::array<std::int32_t, 3> normal{};  // a, b, c: the coefficients of x1, x2, x3
  std::int32_t d = 0;

  friend auto operator<=>(const WholePlane&, const WholePlane&) = default;
};

// The coordinate axes, in the order of every per-axis array: x1, x2, x3.
struct AxisDescription {
  int axis;                     // 0 for x1
  std::string_view name;        // "x1"
  std::string_view point_name;  // "S1"
};

inline constexpr std::array<AxisDescription, 3> kAxes = {{
    {0, "x1", "S1"},
    {1, "x2", "S2"},
    {2, "x3", "S3"},
}};

// True when `plane` is written in its one spelling.
bool is_plane_spelling(const WholePlane& plane);

enum class AxisMeeting {
  Point,      // E meets the axis in `point`
  None,       // E runs parallel to the axis, at a distance
  WholeAxis,  // the axis lies in E
};

struct AxisPoint {
  AxisMeeting meeting = AxisMeeting::None;
  std::array<Fraction, 3> point{};  // x1, x2, x3; for Point only, zero off the axis
};

enum class PlaneMeeting {
  Line,        // E meets the coordinate plane in the line base + t * direction
  None,        // E runs parallel to the coordinate plane, at a distance
  WholePlane,  // E is the coordinate plane
};

// For Line: the base point is the line's point on the coordinate plane's
// first own axis, else on its second, whichever is whole; else the whole
// point whose first own coordinate is the least one not below 0; and only
// when the line has no whole point, its point on the first own axis, else on
// the second, as fractions. The direction is whole, without a common factor,
// its first non-zero value positive. Both are 0 on the plane's normal axis.
struct TraceLine {
  PlaneMeeting meeting = PlaneMeeting::None;
  std::array<Fraction, 3> base{};
  std::array<std::int64_t, 3> direction{};
};

struct PlaneTraces {
  std::array<AxisPoint, 3> axis_points;  // in the order of kAxes
  std::array<TraceLine, 3> trace_lines;  // in the order of kPlanes: plane_index(plane)
};

// Defined for every plane with a, b, c not all zero.
PlaneTraces exact_plane_traces(const WholePlane& plane);

// Every axis point that exists is whole, each of its coordinates, the zeros
// included, within [lower, upper].
bool axis_points_nice(const WholePlane& plane, std::int32_t lower, std::int32_t upper);

}  // namespace spurpunkte::sheet
