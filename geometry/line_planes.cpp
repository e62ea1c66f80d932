#include "geometry/line_planes.hpp"

namespace spurpunkte {
namespace {

// What one plane does to the line: k is the plane's normal axis, i < j its own axes.
struct PlaneCut {
  PlaneOutcome outcome;
  double own_i;  // the point's coordinates on the own axes, for SinglePoint only
  double own_j;
};

// The quotient is formed from the negated base value, each own coordinate as a
// rounded product plus the base value; the build forbids contracting that into a
// fused multiply-add, so every compiler produces the same bits. Adding +0.0 turns
// a sum of two negative zeros into +0.0 and changes no other value.
PlaneCut cut_plane(double a_k, double b_k, double a_i, double b_i, double a_j, double b_j) {
  if (b_k != 0.0) {
    const double t = (-a_k) / b_k;
    return {PlaneOutcome::SinglePoint, (t * b_i + a_i) + 0.0, (t * b_j + a_j) + 0.0};
  }
  if (a_k == 0.0) return {PlaneOutcome::LiesInPlane, 0.0, 0.0};
  return {PlaneOutcome::NoIntersection, 0.0, 0.0};
}

}  // namespace

LineIntersections intersect_planes(const Line& line) {
  const Vec3& a = line.a;
  const Vec3& b = line.b;
  const PlaneCut c12 = cut_plane(a.x3, b.x3, a.x1, b.x1, a.x2, b.x2);
  const PlaneCut c13 = cut_plane(a.x2, b.x2, a.x1, b.x1, a.x3, b.x3);
  const PlaneCut c23 = cut_plane(a.x1, b.x1, a.x2, b.x2, a.x3, b.x3);
  return {
      {c12.outcome, {c12.own_i, c12.own_j, 0.0}},
      {c13.outcome, {c13.own_i, 0.0, c13.own_j}},
      {c23.outcome, {0.0, c23.own_i, c23.own_j}},
  };
}

namespace {

bool any_outcome(const LineIntersections& s, PlaneOutcome wanted) {
  return s.s12.outcome == wanted || s.s13.outcome == wanted || s.s23.outcome == wanted;
}

}  // namespace

bool accept_exercise(const Line& line, const LineIntersections& intersections, SelectionMode mode) {
  const Vec3& a = line.a;
  const Vec3& b = line.b;
  if (b.x1 == 0.0 && b.x2 == 0.0 && b.x3 == 0.0) return false;
  if (a.x1 == a.x2 || a.x1 == a.x3 || a.x2 == a.x3) return false;
  switch (mode) {
    case SelectionMode::NoSolutions:
      return any_outcome(intersections, PlaneOutcome::NoIntersection);
    case SelectionMode::InfiniteSolutions:
      return any_outcome(intersections, PlaneOutcome::LiesInPlane);
    case SelectionMode::NoOrInfinite:
      return any_outcome(intersections, PlaneOutcome::NoIntersection) ||
             any_outcome(intersections, PlaneOutcome::LiesInPlane);
    case SelectionMode::Unrestricted:
      return true;
  }
  return true;
}

SelectionMode selection_mode_for(bool answer_given, char answer) {
  if (!answer_given) return SelectionMode::Unrestricted;
  switch (answer) {
    case '1':
      return SelectionMode::NoSolutions;
    case '2':
      return SelectionMode::InfiniteSolutions;
    case '3':
      return SelectionMode::NoOrInfinite;
    default:
      return SelectionMode::Unrestricted;
  }
}

}  // namespace spurpunkte
