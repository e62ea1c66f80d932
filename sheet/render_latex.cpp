#include <array>
#include <string>

#include "sheet/fixed_decimal.hpp"
#include "sheet/render.hpp"
#include "sheet/sheet_wording.hpp"
#include "sheet/sketch.hpp"

namespace spurpunkte::sheet {
namespace {

// The sketch's box on the page, in cm.
constexpr double kSketchWidth = 5.6;

std::string decimal(double value) {
  return fixed_decimal(value, 3);
}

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

const std::array<std::string, 3> kPointMath = {"S_{12}", "S_{13}", "S_{23}"};

struct Page {
  double unit;  // cm per coordinate unit
  // Built by appending: GCC 12 warns falsely (-Wrestrict) on "(" + string.
  std::string at(ScreenPoint p) const {
    std::string text(1, '(');
    text += decimal(p.u * unit);
    text += ',';
    text += decimal(p.v * unit);
    text += ')';
    return text;
  }
};

void append_axis(std::string& out, const Page& page, const Sketch& sketch, int axis,
                 const char* name, const char* label_anchor) {
  const auto point = [&](double value) {
    std::array<double, 3> x{};
    x[static_cast<std::size_t>(axis)] = value;
    return project(x[0], x[1], x[2]);
  };
  const double r = sketch.range;
  out += "\\draw[->,gray!70!black] " + page.at(point(-r)) + " -- " + page.at(point(r * 1.08)) +
         " node[anchor=" + label_anchor + "] {$" + name + "$};\n";
  // Ticks across the axis: upright ones on x1 and x2, level ones on x3.
  const std::string mark = axis == 2   ? "++(-0.07,0) -- ++(0.14,0)"
                           : axis == 1 ? "++(0,-0.07) -- ++(0,0.14)"
                                       : "++(-0.05,0.05) -- ++(0.1,-0.1)";
  const char* const number_anchor = axis == 2 ? "east" : "north";
  for (int k = -sketch.range / sketch.tick_step; k * sketch.tick_step <= sketch.range; ++k) {
    if (k == 0) continue;
    const int value = k * sketch.tick_step;
    out += "\\draw[gray!70!black] " + page.at(point(value)) + " " + mark + ";\n";
    if (value > 0 && (value == sketch.tick_step || value + sketch.tick_step > sketch.range)) {
      out += "\\node[font=\\tiny,anchor=" + std::string(number_anchor) + ",inner sep=2pt] at " +
             page.at(point(value)) + " {" + std::to_string(value) + "};\n";
    }
  }
}

void append_sketch(std::string& out, const Sketch& sketch) {
  const Page page{kSketchWidth / (3.0 * sketch.range)};
  out += "\\begin{tikzpicture}[>=stealth,line cap=round]\n";
  append_axis(out, page, sketch, 0, "x_1", "north east");
  append_axis(out, page, sketch, 1, "x_2", "west");
  append_axis(out, page, sketch, 2, "x_3", "south");
  if (sketch.has_segment) {
    out += "\\draw[very thick,blue!70!black] " + page.at(sketch.segment_from) + " -- " +
           page.at(sketch.segment_to) + ";\n";
  }
  for (const SketchPoint& point : sketch.points) {
    // Each point's name on its own side, so that two close points keep readable names.
    const std::size_t plane = static_cast<std::size_t>(point.plane);
    const std::array<const char*, 3> side = {"above right", "below right", "above left"};
    out += "\\fill[red!70!black] " + page.at(point.at) + " circle (1.8pt) node[" + side[plane] +
           ",font=\\small,inner sep=2pt] {$" + kPointMath[plane] + "$};\n";
  }
  out += "\\end{tikzpicture}";
}

std::string inline_math(const std::string& formula) {
  return "$" + formula + "$";
}

std::string math_subscript(std::string_view base, std::string_view index) {
  const std::string digits(index);
  return std::string(base) + (index.size() == 1 ? "_" + digits : "_{" + digits + "}");
}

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
    append_sketch(out, sketch);
    out += "\n\\end{minipage}\n\\par\\bigskip\n";
  }
  out += "\\end{document}\n";
  return out;
}

}  // namespace spurpunkte::sheet
