/*
 * Builds the worksheet as plain text: heading and caption, the tasks with their lines set as
 * column vectors, a rule, then the key. An exercise is numbered by its position in both passes.
 * This format has no sketches, so the key needs only the stored trace points.
 */
#include <algorithm>
#include <array>
#include <string>

#include "sheet/render.hpp"
#include "sheet/sheet_wording.hpp"

namespace spurpunkte::sheet {
namespace {

// std::min keeps the subtraction from wrapping: a text of 3 characters in width 2 gets no spaces
// instead of a huge count.
std::string padded_left(const std::string& text, std::size_t width) {
  return std::string(width - std::min(width, text.size()), ' ') + text;
}

// The line as two column vectors, each number right-aligned in its column:
//          ( -5 )       ( -5 )
//   g: x = ( -4 ) + r · ( -5 )
//          ( -3 )       ( -5 )
void append_line(std::string& out, const WholeLine& line) {
  std::array<std::string, 3> a;
  std::array<std::string, 3> b;
  std::size_t a_width = 0;
  std::size_t b_width = 0;
  // Both widths must be known before the first row is written, since the longest number may be in
  // the last: 5, 4, -10 needs width 3.
  for (std::size_t i = 0; i < 3; ++i) {
    a[i] = std::to_string(line.a[i]);
    b[i] = std::to_string(line.b[i]);
    a_width = std::max(a_width, a[i].size());
    b_width = std::max(b_width, b[i].size());
  }
  for (std::size_t i = 0; i < 3; ++i) {
    const bool middle = i == 1;
    // Both spellings of a piece take 11 columns, so the brackets line up. The raised dot is one
    // column wide though it takes two bytes in UTF-8.
    out += middle ? "  g: x = ( " : "         ( ";
    out += padded_left(a[i], a_width);
    out += middle ? " ) + r \u00b7 ( " : " )       ( ";
    out += padded_left(b[i], b_width);
    out += " )\n";
  }
}

std::string joined(std::string_view base, std::string_view index) {
  return std::string(base) + std::string(index);
}

constexpr SolutionSpelling kTextSpelling = {
    .math = formula_as_it_is,
    .subscript = joined,
    .number = fraction_text,
    .open = "(",
    .separator = " | ",
    .close = ")",
    .label_every_plane = true,
};

void append_solution(std::string& out, const ExactTracePoints& trace) {
  for (const PlaneDescription& plane : kPlanes) {
    out += "  " + plane_solution(plane, trace[plane_index(plane.plane)], kTextSpelling) + "\n";
  }
}

}  // namespace

std::string render_text(const Sheet& sheet) {
  std::string out;
  out += std::string(kTitle) + "\n";
  out += sheet_caption(sheet, [](std::int32_t v) { return std::to_string(v); }) + "\n\n";
  out += std::string(kTask) + "\n\n";
  for (std::size_t n = 0; n < sheet.exercises.size(); ++n) {
    out += "Aufgabe " + std::to_string(n + 1) + "\n";
    append_line(out, sheet.exercises[n].line);
    out += "\n";
  }
  out += "----------------------------------------------------------------------\n";
  out += std::string(kKeyHeading) + "\n\n";
  for (std::size_t n = 0; n < sheet.exercises.size(); ++n) {
    out += "Aufgabe " + std::to_string(n + 1) + "\n";
    append_solution(out, sheet.exercises[n].trace);
    out += "\n";
  }
  return out;
}

}  // namespace spurpunkte::sheet
