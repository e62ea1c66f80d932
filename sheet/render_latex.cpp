#include <array>
#include <string>

#include "sheet/render.hpp"
#include "sheet/sheet_wording.hpp"
#include "sheet/sketch.hpp"
#include "sheet/sketch_tikz.hpp"

namespace spurpunkte::sheet {
namespace {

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

const std::array<std::string, 3> kPlaneMath = {"x_1x_2", "x_1x_3", "x_2x_3"};
const std::array<std::string, 3> kPointMath = {"S_{12}", "S_{13}", "S_{23}"};

void append_solution(std::string& out, const SheetExercise& exercise, const Sketch& sketch) {
  for (std::size_t p = 0; p < 3; ++p) {
    const ExactPlane& plane = exercise.trace[p];
    switch (plane.outcome) {
      case PlaneOutcome::SinglePoint:
        out += "$" + kPointMath[p] + "\\left(" + math_fraction(plane.point[0]) + " \\mid " +
               math_fraction(plane.point[1]) + " \\mid " + math_fraction(plane.point[2]) +
               "\\right)$";
        break;
      case PlaneOutcome::NoIntersection:
        out += "$" + kPlaneMath[p] + "$-Ebene: " + parallel_words("$" + kPlaneMath[p] + "$");
        break;
      case PlaneOutcome::LiesInPlane:
        out += "$" + kPlaneMath[p] + "$-Ebene: " + inside_words("$" + kPlaneMath[p] + "$");
        break;
    }
    out += "\\\\[3pt]\n";
  }
  for (const int plane : sketch.outside) {
    out += "\\emph{" + outside_words("$" + kPointMath[static_cast<std::size_t>(plane)] + "$") +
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
    out += "\\end{minipage}\\hfill\n\\begin{minipage}[c]{0.52\\textwidth}\\centering\n";
    append_sketch_tikz(out, sketch);
    out += "\n\\end{minipage}\n\\par\\bigskip\n";
  }
  out += "\\end{document}\n";
  return out;
}

}  // namespace spurpunkte::sheet
