// The sketch of an exercise, whatever the sheet's topic: a line with its
// trace points, or a plane with its axis points and trace lines.
#pragma once

#include "sheet/render/content.hpp"
#include "sheet/sketch/plane_sketch.hpp"
#include "sheet/sketch/sketch.hpp"

namespace spurpunkte::sheet {

inline Sketch exercise_sketch(const Sheet& sheet, const SheetExercise& exercise) {
  return sheet.topic == Topic::Planes ? make_plane_sketch(exercise.plane, exercise.plane_traces)
                                      : make_sketch(exercise.line, exercise.trace);
}

}  // namespace spurpunkte::sheet
