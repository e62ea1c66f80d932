/*
 * Builds a complete LaTeX document in one string: the tasks first, then the key on a new page. In
 * the key, the solution text and the sketch of an exercise stand side by side in two minipages.
 * kLatexSpelling hands the shared wording functions the LaTeX notation; its pieces carry no dollar
 * signs and rely on inline_math to put a formula into math mode.
 */
#include <array>
#include <string>

#include "sheet/render.hpp"
#include "sheet/sheet_wording.hpp"
#include "sheet/sketch.hpp"
#include "sheet/sketch_tikz.hpp"

namespace spurpunkte::sheet {
namespace {

// The minus goes before the \frac, so -3/2 becomes -\frac{3}{2}; a whole number gets no \frac.
std::string math_fraction(const Fraction& x) {
  if (x.denominator == 1) return std::to_string(x.numerator);
  const std::string sign = x.numerator < 0 ? "-" : "";
  const std::int64_t magnitude = x.numerator < 0 ? -x.numerator : x.numerator;
  return sign + "\\frac{" + std::to_string(magnitude) + "}{" + std::to_string(x.denominator) + "}";
}

std::string column(const std::array<std::int32_t, 3>& values) {
  return "\\begin{pmatrix}" + std::to_string(values[0]) + "\\\\" + std::to_string(values[1]) +
         "\\\\" + std::to_string(values[2]) + "\\end{pmatrix}";
}

std::string inline_math(const std::string& formula) {
  return "$" + formula + "$";
}

// TeX lowers only the next token after an underscore, so a longer index needs braces: without them
// the index 12 would leave its 2 on the line.
std::string math_subscript(std::string_view base, std::string_view index) {
  const std::string digits(index);
  return std::string(base) + (index.size() == 1 ? "_" + digits : "_{" + digits + "}");
}

// \left and \right work only as a pair within one formula, so open and close must end up between
// the same two dollar signs.
constexpr SolutionSpelling kLatexSpelling = {
    .math = inline_math,
    .subscript = math_subscript,
    .number = math_fraction,
    .open = "\\left(",
    .separator = " \\mid ",
    .close = "\\right)",
    .label_every_plane = false,
};

void append_solution(std::string& out, const SheetExercise& exercise, const Sketch& sketch) {
  for (const PlaneDescription& plane : kPlanes) {
    out += plane_solution(plane, exercise.trace[plane_index(plane.plane)], kLatexSpelling);
    out += "\\\\[3pt]\n";
  }
  for (const int plane : sketch.outside) {
    out += "\\emph{" + outside_words(kPlanes[static_cast<std::size_t>(plane)], kLatexSpelling) +
           ".}\\\\\n";
  }
}

}  // namespace

std::string render_latex(const Sheet& sheet) {
  std::string out;
  out +=
      "\\documentclass[a4paper,11pt]{article}\n"
      "\\usepackage[utf8]{inputenc}\n"
      "\\usepackage{amsmath}\n"
      "\\usepackage{tikz}\n"
      "\\usepackage[margin=2cm]{geometry}\n"
      "\\setlength{\\parindent}{0pt}\n"
      "\\begin{document}\n"
      "\\section*{";
  out += kTitle;
  out += "}\n";
  out += sheet_caption(sheet,
                       [](std::int32_t v) {
                         // A bound is set in math mode so that -5 gets a minus sign; in plain text
                         // it would be a hyphen.
                         return std::string(1, '$').append(std::to_string(v)).append(1, '$');
                       }) +
         ".\n\n\\medskip\n";
  out += std::string(kTask) + "\n\n";
  out += "\\begin{enumerate}\n";
  for (std::size_t n = 0; n < sheet.exercises.size(); ++n) {
    const WholeLine& line = sheet.exercises[n].line;
    out += "\\item[\\textbf{Aufgabe " + std::to_string(n + 1) +
           "}] $g\\colon\\ \\vec{x} = " + column(line.a) + " + r\\cdot " + column(line.b) +
           "$\\medskip\n";
  }
  out += "\\end{enumerate}\n\\newpage\n\\section*{" + std::string(kKeyHeading) + "}\n";
  for (std::size_t n = 0; n < sheet.exercises.size(); ++n) {
    const SheetExercise& exercise = sheet.exercises[n];
    const Sketch sketch = make_sketch(exercise.line, exercise.trace);
    out += "\\noindent\\begin{minipage}[c]{0.44\\textwidth}\n\\textbf{Aufgabe " +
           std::to_string(n + 1) + "}\\\\[4pt]\n";
    append_solution(out, exercise, sketch);
    // No blank line may come between the minipages, or they would be separate paragraphs and no
    // longer stand side by side. Their widths, 0.44 and 0.52, leave 0.04 of the line for \hfill.
    out += "\\end{minipage}\\hfill\n\\begin{minipage}[c]{0.52\\textwidth}\\centering\n";
    append_sketch_tikz(out, sketch);
    out += "\n\\end{minipage}\n\\par\\bigskip\n";
  }
  out += "\\end{document}\n";
  return out;
}

}  // namespace spurpunkte::sheet
