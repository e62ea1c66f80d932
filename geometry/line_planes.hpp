// Where a straight line x = a + r*b meets the three coordinate planes, and
// whether such a line makes a good exercise.
//
// Pure functions of their arguments: no input, no output, no state. All values
// are doubles holding whole numbers; every comparison is an exact one.
#pragma once

namespace spurpunkte {

struct Vec3 {
  double x1 = 0.0;
  double x2 = 0.0;
  double x3 = 0.0;
};

// The line x = a + r*b: base point a, direction b.
struct Line {
  Vec3 a;
  Vec3 b;
};

// In order of computation and of printing: x3 = 0 (S12), x2 = 0 (S13), x1 = 0 (S23).
enum class CoordinatePlane { X1X2, X1X3, X2X3 };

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
  NoSolutions,        // '1': at least one plane without a common point
  InfiniteSolutions,  // '2': g lies in one of the planes
  NoOrInfinite,       // '3': either of the two
  Unrestricted,       // anything else
};

// Total: defined for every line, a zero direction included; never divides by zero.
LineIntersections intersect_planes(const Line& line);

// True when the line has a non-zero direction, a base point with pairwise
// different coordinates, and outcomes that `mode` asks for.
bool accept_exercise(const Line& line, const LineIntersections& intersections, SelectionMode mode);

// The mode that a menu answer selects; `answer_given` is false when input ended.
SelectionMode selection_mode_for(bool answer_given, char answer);

}  // namespace spurpunkte
