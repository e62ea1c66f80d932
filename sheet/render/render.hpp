// The worksheet as a document: one function per format, each a pure function
// of the sheet that returns the whole text.
#pragma once

#include <string>

#include "sheet/render/content.hpp"

namespace spurpunkte::sheet {

// Each renderer writes the parts the sheet asks for: for every group its
// students' part (nothing in it hints at the solutions or makes the key;
// the sheet code alone is shown, small), then for every group its answer
// key, which shows the code too and says how the sheet was made, its seed
// included. Each part of each group starts a new page.

// Plain UTF-8 text, no line longer than 80 characters; a form feed starts
// each page after the first.
std::string render_text(const Sheet& sheet);

// A LaTeX document for pdflatex (amsmath, multicol, TikZ) on A4: the
// exercises in two columns where their numbers fit, the key two exercises a
// row, each its answers above a sketch of the line and its trace points; on
// a sheet of planes one exercise a row, its answers beside its sketch.
std::string render_latex(const Sheet& sheet);

// A self-contained XHTML page (it parses as XML, no scripts, ids unique) with
// the same content, each sketch an inline SVG, printed on A4.
std::string render_html(const Sheet& sheet);

// One JSON object for other tools, the teacher's: the seed, the sheet code,
// every exercise and its solutions; coordinates and each point's parameter r
// as exact strings ("3", "-5/4"); with several groups a list "gruppen". A
// sheet of planes says "thema": "ebenen" (see plane_json.hpp).
std::string render_json(const Sheet& sheet);

// Moodle XML with one self-grading cloze question per exercise, in a
// question category named after what the sheet was made from; with several
// groups one category per task position, holding every group's variant. The
// seed stands only where teachers look (the category, its description and
// the questions' names); the question texts that students see show neither
// the seed nor the code.
std::string render_moodle(const Sheet& sheet);

}  // namespace spurpunkte::sheet
