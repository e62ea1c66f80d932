#include "geometry/line_planes.hpp"

#include "geometry/trace_arithmetic.hpp"

namespace spurpunkte {

// The arithmetic itself is inline in trace_arithmetic.hpp, for the loops
// that cannot afford a call; both give the same bits.
double trace_parameter(double a_normal, double b_normal) {
  return trace_arithmetic::parameter(a_normal, b_normal);
}

double trace_coordinate(double t, double a_own, double b_own) {
  return trace_arithmetic::coordinate(t, a_own, b_own);
}

namespace {

// The point lies in the plane: zero on the normal axis, the two own
// coordinates on the plane's own axes.
PlaneResult cut_plane(const Line& line, const PlaneDescription& plane) {
  const double a_k = coordinate(line.a, plane.normal_axis);
  const double b_k = coordinate(line.b, plane.normal_axis);
  const PlaneOutcome outcome = plane_outcome(a_k, b_k);
  if (outcome != PlaneOutcome::SinglePoint) return {outcome, {}};
  const double t = trace_parameter(a_k, b_k);
  double own[3] = {0.0, 0.0, 0.0};
  for (const int axis : {plane.first_axis, plane.second_axis}) {
    own[axis] = trace_coordinate(t, coordinate(line.a, axis), coordinate(line.b, axis));
  }
  return {outcome, {own[0], own[1], own[2]}};
}

PlaneResult& result_for(LineIntersections& intersections, CoordinatePlane plane) {
  switch (plane) {
    case CoordinatePlane::X1X2:
      return intersections.s12;
    case CoordinatePlane::X1X3:
      return intersections.s13;
    case CoordinatePlane::X2X3:
      break;
  }
  return intersections.s23;
}

}  // namespace

LineIntersections intersect_planes(const Line& line) {
  LineIntersections intersections;
  for (const PlaneDescription& plane : kPlanes) {
    result_for(intersections, plane.plane) = cut_plane(line, plane);
  }
  return intersections;
}

bool accept_exercise(const Line& line, const LineIntersections& intersections, SelectionMode mode) {
  return direction_usable(line.b) && base_point_usable(line.a) &&
         outcomes_wanted(intersections.s12.outcome, intersections.s13.outcome,
                         intersections.s23.outcome, mode);
}

}  // namespace spurpunkte
