// A sketch as inline SVG for the HTML sheet: a square canvas whose y axis
// points down, the picture's axes, line and trace points in the page's
// classes (see sketch_svg_style).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "sheet/sketch/sketch.hpp"

namespace spurpunkte::sheet {

// The page's style rules for the sketches, font sizes as the layout estimates them.
std::string sketch_svg_style();

// Appends one <svg> element; `number` names the exercise for screen readers,
// and `id` ("3", "B3") makes the ids inside it unique in the page.
void append_sketch_svg(std::string& out, const Sketch& sketch, std::size_t number,
                       std::string_view id);

}  // namespace spurpunkte::sheet
