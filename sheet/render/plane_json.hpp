// The exercises of a sheet of planes in the JSON document: per exercise the
// plane, its axis points and its trace lines, every number of an answer as
// an exact string ("3", "-5/4").
#pragma once

#include <string>
#include <vector>

#include "sheet/render/content.hpp"

namespace spurpunkte::sheet {

// Appends the list of the exercises:
//   [{"ebene": {"a": 2, "b": 3, "c": 6, "d": 6},
//     "achsenpunkte": [{"achse": "x1", "art": "punkt", "punkt": ["3","0","0"]}, ...],
//     "spurgeraden": [{"ebene": "x1x2", "art": "gerade", "aufpunkt": ["3","0","0"],
//                      "richtung": ["3","-2","0"]}, ...]}, ...]
// An axis's "art" is "punkt", "keiner" (E parallel to it) or "achse" (it lies
// in E); a coordinate plane's "gerade", "keine" (E parallel to it) or "ebene"
// (E is that plane).
void append_plane_exercises_json(std::string& out, const std::vector<SheetExercise>& exercises);

}  // namespace spurpunkte::sheet
