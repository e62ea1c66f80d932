// A sketch as a TikZ picture for the LaTeX sheet: the picture's axes, line and
// trace points, in centimetres, with the point names set as mathematics.
#pragma once

#include <string>

#include "sheet/sketch/sketch.hpp"

namespace spurpunkte::sheet {

// The width on the page of a sketch's square, and of an empty one a student
// draws in, which is larger for the hand.
inline constexpr double kSketchWidthMm = 64.0;
inline constexpr double kEmptySketchWidthMm = 80.0;

// Appends one tikzpicture environment, without a line break after its end.
void append_sketch_tikz(std::string& out, const Sketch& sketch);

// The same picture with its axes alone (SketchShows::AxesOnly),
// kEmptySketchWidthMm wide, its top on the line's baseline.
void append_empty_sketch_tikz(std::string& out, const Sketch& sketch);

}  // namespace spurpunkte::sheet
