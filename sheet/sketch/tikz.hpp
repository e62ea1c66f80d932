// A sketch as a TikZ picture for the LaTeX sheet: the picture's axes, line and
// trace points, in centimetres, with the point names set as mathematics.
#pragma once

#include <string>

#include "sheet/sketch/sketch.hpp"

namespace spurpunkte::sheet {

// Appends one tikzpicture environment, without a line break after its end.
void append_sketch_tikz(std::string& out, const Sketch& sketch);

}  // namespace spurpunkte::sheet
