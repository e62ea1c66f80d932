#include "geometry/line_planes.hpp"

namespace spurpunkte {
// The base value is negated, then divided.
double trace_parameter(double a_normal, double b_normal) {
  return (-a_normal) / b_normal;
}

// The build forbids contracting the product and the sum into a fused
// multiply-add, so every compiler produces the same bits. Adding +0.0 turns a
// sum of two negative zeros into +0.0 and changes no other value.
double trace_coordinate(double t, double a_own, double b_own) {
  return (t * b_own + a_own) + 0.0;
}

namespace {

// The plane's own coordinates of the point, for SinglePoint only.
PlaneResult cut_plane(double a_k, double b_k, double a_i, double b_i, double a_j, double b_j,
                      CoordinatePlane plane) {
  const PlaneOutcome outcome = plane_outcome(a_k, b_k);
  if (outcome != PlaneOutcome::SinglePoint) return {outcome, {}};
  const double t = trace_parameter(a_k, b_k);
  const double i = trace_coordinate(t, a_i, b_i);
  const double j = trace_coordinate(t, a_j, b_j);
  switch (plane) {
    case CoordinatePlane::X1X2:
      return {outcome, {i, j, 0.0}};
    case CoordinatePlane::X1X3:
      return {outcome, {i, 0.0, j}};
    case CoordinatePlane::X2X3:
      break;
  }
  return {outcome, {0.0, i, j}};
}

}  // namespace

LineIntersections intersect_planes(const Line& line) {
  const Vec3& a = line.a;
  const Vec3& b = line.b;
  return {
      cut_plane(a.x3, b.x3, a.x1, b.x1, a.x2, b.x2, CoordinatePlane::X1X2),
      cut_plane(a.x2, b.x2, a.x1, b.x1, a.x3, b.x3, CoordinatePlane::X1X3),
      cut_plane(a.x1, b.x1, a.x2, b.x2, a.x3, b.x3, CoordinatePlane::X2X3),
  };
}

bool accept_exercise(const Line& line, const LineIntersections& intersections, SelectionMode mode) {
  return direction_usable(line.b) && base_point_usable(line.a) &&
         outcomes_wanted(intersections.s12.outcome, intersections.s13.outcome,
                         intersections.s23.outcome, mode);
}

}  // namespace spurpunkte
