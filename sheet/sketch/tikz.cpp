#include "sheet/sketch/tikz.hpp"

#include "sheet/sketch/fixed_decimal.hpp"

namespace spurpunkte::sheet {
namespace {

// The picture's square is kSketchWidthMm wide on the page; coordinates are
// written in picture units, TikZ scales them.
constexpr double kMmPerUnit = kSketchWidthMm / (2 * kFrame);
// The fonts stay within the estimated boxes: a picture unit is about 1 pt,
// \small is 10 pt against kNameSize 10; \scriptsize is 8 pt against
// kNumberSize 7, but its digits are 0.5 em wide and 0.65 em high against the
// estimated 0.64 and 0.75 em.
constexpr double kPointsPerMm = 72.27 / 25.4;

std::string decimal(double value) {
  return fixed_decimal(value, 1);
}

std::string at(ScreenPoint p) {
  return "(" + decimal(p.u) + "," + decimal(p.v) + ")";
}

std::string segment(const Segment& s) {
  return at(s.from) + " -- " + at(s.to);
}

std::string number_math(const TickNumber& n) {
  if (n.exponent == 0) return std::to_string(n.mantissa);
  const std::string power = "10^{" + std::to_string(n.exponent) + "}";
  if (n.mantissa == 1) return "$" + power + "$";
  return "$" + std::to_string(n.mantissa) + "{\\cdot}" + power + "$";
}

// Texts keep their size in a larger picture (TikZ scales coordinates, not
// nodes), so they stay within their estimated boxes.
void append_tikz(std::string& out, const Sketch& sketch, SketchShows shows, double width_mm) {
  const bool empty = shows == SketchShows::AxesOnly;
  const std::string unit = fixed_decimal(width_mm / (2 * kFrame), 4) + "mm";
  out += "\\begin{tikzpicture}[x=" + unit + ",y=" + unit + ",>=stealth,line cap=round" +
         (empty ? ",baseline=(current bounding box.north)" : "") + "]\n";
  // The whole width of the frame, and the height of what is drawn.
  const std::string frame = decimal(kFrame);
  out += "\\useasboundingbox (-" + frame + "," + decimal(sketch.bottom - kDrawnMargin) +
         ") rectangle (" + frame + "," + decimal(sketch.top + kDrawnMargin) + ");\n";
  for (std::size_t axis = 0; axis < 3; ++axis) {
    const SketchAxis& a = sketch.axes[axis];
    out += "\\draw[->,gray!70!black] " + segment(a.line) + ";\n";
    out += "\\node[font=\\small,inner sep=0pt] at " + at(a.name_box.centre) + " {$x_" +
           std::to_string(axis + 1) + "$};\n";
  }
  for (const SketchTick& tick : sketch.ticks) {
    out += "\\draw[gray!70!black] " + segment(tick.mark) + ";\n";
    if (tick.numbered) {
      out += "\\node[font=\\scriptsize,inner sep=0pt] at " + at(tick.number_box.centre) + " {" +
             number_math(tick.number) + "};\n";
    }
  }
  if (empty) {
    out += "\\end{tikzpicture}";
    return;
  }
  for (const SketchPoint& point : sketch.points) {
    if (point.has_path) {
      out += "\\draw[very thin,densely dashed,red!60!black] " + segment(point.path) + ";\n";
    }
  }
  if (sketch.has_segment)
    out += "\\draw[very thick,blue!70!black] " + segment(sketch.segment) + ";\n";
  for (const Segment& trace : sketch.traces) {
    out += "\\draw[very thick,blue!70!black] " + segment(trace) + ";\n";
  }
  for (const SketchPoint& point : sketch.points) {
    if (point.has_leader) out += "\\draw[very thin] " + segment(point.leader) + ";\n";
  }
  const std::string radius = fixed_decimal(kDotRadius * kMmPerUnit * kPointsPerMm, 2) + "pt";
  for (const SketchPoint& point : sketch.points) {
    out += "\\fill[red!70!black] " + at(point.at) + " circle (" + radius + ");\n";
  }
  for (const SketchPoint& point : sketch.points) {
    if (point.label_count == 0) continue;
    out += "\\node[font=\\small,inner sep=0pt] at " + at(point.label.centre) + " {$";
    for (std::size_t n = 0; n < point.label_count; ++n) {
      if (n > 0) out += ", ";
      out += "S_{" + std::string(point.label_names[n].substr(1)) + "}";
    }
    out += "$};\n";
  }
  out += "\\end{tikzpicture}";
}

}  // namespace

void append_sketch_tikz(std::string& out, const Sketch& sketch) {
  append_tikz(out, sketch, SketchShows::Solution, kSketchWidthMm);
}

void append_empty_sketch_tikz(std::string& out, const Sketch& sketch) {
  append_tikz(out, sketch, SketchShows::AxesOnly, kEmptySketchWidthMm);
}

}  // namespace spurpunkte::sheet
