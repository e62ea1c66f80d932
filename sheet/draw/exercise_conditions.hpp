// What an exercise of a worksheet must satisfy: the bounds of its six given
// values, the console generator's conditions (a direction, a base point with
// three different values, the outcomes the filter asks for), whole trace
// points within the bounds unless fractions are allowed, and a direction
// whose three values have no common factor unless any direction is.
//
// Every condition but the bounds and the base point's values is one of the
// line as a set of points; those two decide which ways of writing it count
// (see line_parametrisations.hpp).
#pragma once

#include <cstdint>

#include "geometry/line_planes.hpp"
#include "sheet/draw/whole_line.hpp"

namespace spurpunkte::sheet {

struct ExerciseConditions {
  std::int32_t lower = -5;
  std::int32_t upper = 5;
  SelectionMode mode = SelectionMode::Unrestricted;
  bool fractions = false;  // false: every trace point whole and within the bounds
  bool unreduced = false;  // false: the direction's values have no common factor
};

// The conditions above for a line whose values lie within the bounds.
bool accept_sheet_line(const WholeLine& line, const ExerciseConditions& conditions);

// The greatest common divisor of the direction's three values; 0 for none.
std::int64_t direction_divisor(const WholeLine& line);

// Why no line can ever be accepted, when that follows from the conditions alone.
enum class Impossibility {
  None,             // lines may exist
  TooFewValues,     // fewer than three values: no base point with three different ones
  FilterNeedsZero,  // the filter needs a zero value, and 0 is outside the bounds
  PointsNeedZero,   // every trace point has a 0 coordinate, outside the bounds
};

// Reduced directions add none: with 0 inside the bounds a direction divided
// by its common factor stays inside, and without it two neighbouring values
// make a direction without one.
Impossibility prove_impossible(const ExerciseConditions& conditions);

}  // namespace spurpunkte::sheet
