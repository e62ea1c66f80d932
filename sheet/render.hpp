// The worksheet as a document: one function per format, each a pure function
// of the sheet that returns the whole text.
#pragma once

#include <string>

#include "sheet/sheet_content.hpp"

namespace spurpunkte::sheet {

// A German exercise sheet, then the answer key headed "Lösungen"; UTF-8.
std::string render_text(const Sheet& sheet);

// One JSON object for other tools; coordinates as exact strings ("3", "-5/4").
std::string render_json(const Sheet& sheet);

}  // namespace spurpunkte::sheet
