// What makes two exercises equally hard: the same outcome in each plane, the
// same way their single trace points coincide, and the origin on both lines
// or on neither. The groups of a sheet give their i-th exercises one shape.
//
// Two single trace points are one point exactly where g meets the axis on
// which both planes meet; all three are one point only at the origin.
#pragma once

#include <array>
#include <cstddef>

#include "geometry/line_planes.hpp"
#include "sheet/draw/whole_line.hpp"

namespace spurpunkte::sheet {

// What each plane does to a line, in the order of kPlanes.
using OutcomePattern = std::array<PlaneOutcome, 3>;

OutcomePattern outcome_pattern(const WholeLine& line);

enum class TraceCoincidence {
  None,      // the single trace points are pairwise different, or there is one
  TwoInOne,  // two of them are one point
  AllInOne,  // all three are one point
};

struct ExerciseShape {
  OutcomePattern outcomes{};
  TraceCoincidence coincidence = TraceCoincidence::None;
  bool through_origin = false;

  friend bool operator==(const ExerciseShape&, const ExerciseShape&) = default;
};

// Exact for all 32-bit values; the direction is not zero.
ExerciseShape exercise_shape(const WholeLine& line);

// Shapes numbered without gaps, for tables with a row per shape: different
// shapes have different numbers below kShapeCount.
inline constexpr std::size_t kShapeCount = std::size_t{27} * 3 * 2;

std::size_t shape_index(const ExerciseShape& shape);

}  // namespace spurpunkte::sheet
