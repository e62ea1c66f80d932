// The output formats of a sheet, one row each: what --format takes, the
// renderer, and the file extensions that name it (the first is what download
// names use). Parsing, the help text and the render dispatch all read this
// table; a new format is one row and its renderer.
#pragma once

#include <string>
#include <string_view>

#include "sheet/render/render.hpp"

namespace spurpunkte::sheet {

enum class SheetFormat { Text, Json, Latex, Html, Moodle };

struct FormatInfo {
  std::string_view name;  // what --format takes
  SheetFormat format;
  std::string (*render)(const Sheet& sheet);
  std::string_view extension;        // without the dot
  std::string_view other_extension;  // a second one that --ausgabe knows; may be empty
  std::string_view note;             // in the help text beside the name; may be empty
  bool sketches;                     // each solution comes with a sketch
  // A students' part and an answer key, so --teil and --ohne-rechenweg
  // apply; the others always hold every solution.
  bool parts;
};

inline constexpr FormatInfo kFormats[] = {
    {"text", SheetFormat::Text, render_text, "txt", "", "", false, true},
    {"json", SheetFormat::Json, render_json, "json", "", "", false, false},
    {"latex", SheetFormat::Latex, render_latex, "tex", "", "f\u00fcr pdflatex", true, true},
    {"html", SheetFormat::Html, render_html, "html", "htm", "", true, true},
    {"moodle", SheetFormat::Moodle, render_moodle, "xml", "",
     "Moodle-XML, sich selbst bewertende Fragen", false, false},
};

// The row of `format`; every format has one.
const FormatInfo& format_info(SheetFormat format);

// The row whose extension is `extension` in any letter case ("TEX", "htm"),
// or nullptr.
const FormatInfo* format_of_extension(std::string_view extension);

}  // namespace spurpunkte::sheet
