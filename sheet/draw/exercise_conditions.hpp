// What an exercise of a worksheet must satisfy: the bounds of its six given
// values, the console generator's conditions (a direction, a base point with
// three different values, the outcomes the filter asks for) and whole trace
// points within the bounds unless fractions are allowed.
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
};

// The conditions above for a line whose values lie within the bounds.
bool accept_sheet_line(const WholeLine& line, const ExerciseConditions& conditions);

// Why no line can ever be accepted, when that follows from the conditions alone.
enum class Impossibility {
  None,             // lines may exist
  TooFewValues,     // fewer than three values: no base point with three different ones
  FilterNeedsZero,  // the filter needs a zero value, and 0 is outside the bounds
  PointsNeedZero,   // every trace point has a 0 coordinate, outside the bounds
};

Impossibility prove_impossible(const ExerciseConditions& conditions);

}  // namespace spurpunkte::sheet
