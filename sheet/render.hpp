// The worksheet as a document: one function per format, each a pure function
// of the sheet that returns the whole text.
#pragma once

#include <string>

#include "sheet/sheet_content.hpp"

namespace spurpunkte::sheet {

// A German exercise sheet, then the answer key headed "Lösungen"; UTF-8.
std::string render_text(const Sheet& sheet);

// A LaTeX document for pdflatex (amsmath, TikZ): the exercises, then on a new
// page the solutions, each beside a sketch of the line and its trace points.
std::string render_latex(const Sheet& sheet);

// A self-contained XHTML page (it parses as XML) with the same content, each
// sketch an inline SVG, the solutions on a new page when printed.
std::string render_html(const Sheet& sheet);

// One JSON object for other tools; coordinates as exact strings ("3", "-5/4").
std::string render_json(const Sheet& sheet);

// Moodle XML with one self-grading cloze question per exercise, in a
// question category named after the seed.
std::string render_moodle(const Sheet& sheet);

}  // namespace spurpunkte::sheet
