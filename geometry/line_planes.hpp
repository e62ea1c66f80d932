// Where a straight line x = a + r*b meets the three coordinate planes, and
// whether such a line makes a good exercise.
//
// Pure functions of their arguments: no input, no output, no state. All values
// are doubles holding whole numbers; every comparison is an exact one.
#pragma once

#include <array>
#include <string_view>

namespace spurpunkte {

struct Vec3 {
  double x1 = 0.0;
  double x2 = 0.0;
  double x3 = 0.0;
};

// The coordinate on `axis`, counted from 0 (x1) to 2 (x3).
inline double coordinate(const Vec3& v, int axis) {
  return axis == 0 ? v.x1 : axis == 1 ? v.x2 : v.x3;
}

// The line x = a + r*b: base point a, direction b.
struct Line {
  Vec3 a;
  Vec3 b;
};

// In order of computation and of printing: x3 = 0 (S12), x2 = 0 (S13), x1 = 0 (S23).
enum class CoordinatePlane { X1X2, X1X3, X2X3 };

// Each plane is the set of points whose coordinate on its normal axis is zero;
// its own axes are the other two, in ascending order. Axes count from 0 (x1)
// to 2 (x3). Every loop over the planes walks this table, in its order.
struct PlaneDescription {
  CoordinatePlane plane;
  int normal_axis;
  int first_axis;
  int second_axis;
  std::string_view name;        // "x1x2"
  std::string_view point_name;  // "S12"
};

inline constexpr std::array<PlaneDescription, 3> kPlanes = {{
    {CoordinatePlane::X1X2, 2, 0, 1, "x1x2", "S12"},
    {CoordinatePlane::X1X3, 1, 0, 2, "x1x3", "S13"},
    {CoordinatePlane::X2X3, 0, 1, 2, "x2x3", "S23"},
}};

// The plane's own axis number `own`: 0 its first, 1 its second.
constexpr int own_axis(const PlaneDescription& plane, int own) {
  return own == 0 ? plane.first_axis : plane.second_axis;
}

enum class PlaneOutcome {
  NoIntersection = 0,  // g runs parallel to the plane, at a distance
  SinglePoint = 1,     // g meets the plane in `point`
  LiesInPlane = 2,     // every point of g lies in the plane
};

struct PlaneResult {
  PlaneOutcome outcome = PlaneOutcome::NoIntersection;
  Vec3 point;  // meaningful only for SinglePoint; zero otherwise
};

struct LineIntersections {
  PlaneResult s12;  // plane X1X2
  PlaneResult s13;  // plane X1X3
  PlaneResult s23;  // plane X2X3
};

// The filter of the start-up menu.
enum class SelectionMode {
  NoSolutions,        // at least one plane without a common point
  InfiniteSolutions,  // g lies in one of the planes
  NoOrInfinite,       // either of the two
  Unrestricted,       // no condition
};

// The digit that chooses each mode in the start-up menu, in the menu's order.
struct MenuAnswer {
  SelectionMode mode;
  char digit;
};

inline constexpr std::array<MenuAnswer, 4> kMenuAnswers = {{
    {SelectionMode::NoSolutions, '1'},
    {SelectionMode::InfiniteSolutions, '2'},
    {SelectionMode::NoOrInfinite, '3'},
    {SelectionMode::Unrestricted, '4'},
}};

// The mode whose digit `answer` is; Unrestricted for every other character.
constexpr SelectionMode selection_mode_for_answer(char answer) {
  for (const MenuAnswer& row : kMenuAnswers) {
    if (row.digit == answer) return row.mode;
  }
  return SelectionMode::Unrestricted;
}

// The digit that chooses `mode`; every mode has one.
constexpr char menu_digit(SelectionMode mode) {
  for (const MenuAnswer& row : kMenuAnswers) {
    if (row.mode == mode) return row.digit;
  }
  return kMenuAnswers.back().digit;
}

// The building blocks of intersect_planes and accept_exercise, for callers
// that handle many lines sharing most of their values.

// What the plane with normal axis k does to the line, from a_k and b_k alone.
inline PlaneOutcome plane_outcome(double a_normal, double b_normal) {
  if (b_normal != 0.0) return PlaneOutcome::SinglePoint;
  return a_normal == 0.0 ? PlaneOutcome::LiesInPlane : PlaneOutcome::NoIntersection;
}

// The line parameter of the single intersection point with the plane whose
// normal axis has base value a_normal and direction value b_normal != 0:
// t = -a_normal / b_normal.
double trace_parameter(double a_normal, double b_normal);

// One own coordinate of that point: t * b_own + a_own, the product rounded
// before the sum.
double trace_coordinate(double t, double a_own, double b_own);

// The three conditions of accept_exercise, each on its own.
inline bool direction_usable(const Vec3& b) {
  return b.x1 != 0.0 || b.x2 != 0.0 || b.x3 != 0.0;
}

inline bool base_point_usable(const Vec3& a) {
  return a.x1 != a.x2 && a.x1 != a.x3 && a.x2 != a.x3;
}

inline bool outcomes_wanted(PlaneOutcome s12, PlaneOutcome s13, PlaneOutcome s23,
                            SelectionMode mode) {
  const auto any = [&](PlaneOutcome wanted) {
    return s12 == wanted || s13 == wanted || s23 == wanted;
  };
  switch (mode) {
    case SelectionMode::NoSolutions:
      return any(PlaneOutcome::NoIntersection);
    case SelectionMode::InfiniteSolutions:
      return any(PlaneOutcome::LiesInPlane);
    case SelectionMode::NoOrInfinite:
      return any(PlaneOutcome::NoIntersection) || any(PlaneOutcome::LiesInPlane);
    case SelectionMode::Unrestricted:
      break;
  }
  return true;
}

// Total: defined for every line, a zero direction included; never divides by zero.
LineIntersections intersect_planes(const Line& line);

// True when the line has a non-zero direction, a base point with pairwise
// different coordinates, and outcomes that `mode` asks for.
bool accept_exercise(const Line& line, const LineIntersections& intersections, SelectionMode mode);

}  // namespace spurpunkte
