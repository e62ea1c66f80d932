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

// Appends one <svg> element showing what `shows` says, its `title` and its
// `description` (words without markup characters) for screen readers; `id`
// ("3", "B3", "leer-B3") makes the ids inside it unique in the page.
void append_sketch_svg(std::string& out, const Sketch& sketch, SketchShows shows,
                       std::string_view id, std::string_view title, std::string_view description);

}  // namespace spurpunkte::sheet
