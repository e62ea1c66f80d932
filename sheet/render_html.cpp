#include <array>
#include <string>

#include "sheet/fixed_decimal.hpp"
#include "sheet/render.hpp"
#include "sheet/sheet_wording.hpp"
#include "sheet/sketch.hpp"

namespace spurpunkte::sheet {
namespace {

// The SVG canvas: a square of kCanvas user units, the axes' cube filling kDrawn of it.
constexpr double kCanvas = 260.0;
constexpr double kDrawn = 200.0;

std::string decimal(double value) {
  return fixed_decimal(value, 1);
}

// A fraction as a small stacked pair; whole numbers plainly. '-' becomes the
// real minus sign.
std::string html_number(std::int64_t value) {
  return value < 0 ? "\u2212" + std::to_string(-value) : std::to_string(value);
}

std::string html_fraction(const Fraction& x) {
  if (x.denominator == 1) return html_number(x.numerator);
  const std::string sign = x.numerator < 0 ? "\u2212" : "";
  const std::int64_t magnitude = x.numerator < 0 ? -x.numerator : x.numerator;
  return sign + "<span class=\"bruch\"><sup>" + std::to_string(magnitude) + "</sup>/<sub>" +
         std::to_string(x.denominator) + "</sub></span>";
}

std::string column(const std::array<std::int32_t, 3>& values) {
  return "<span class=\"vektor\"><span>" + html_number(values[0]) + "</span><span>" +
         html_number(values[1]) + "</span><span>" + html_number(values[2]) + "</span></span>";
}

const std::array<std::string, 3> kPointSvg = {"S12", "S13", "S23"};

struct Canvas {
  double unit;  // user units per coordinate unit
  double x(ScreenPoint p) const { return kCanvas / 2 + p.u * unit; }
  double y(ScreenPoint p) const { return kCanvas / 2 - p.v * unit; }
  std::string xy(ScreenPoint p, const char* x_name = "x", const char* y_name = "y") const {
    return std::string(x_name) + "=\"" + decimal(x(p)) + "\" " + y_name + "=\"" + decimal(y(p)) +
           "\"";
  }
};

void append_axis(std::string& out, const Canvas& canvas, const Sketch& sketch, int axis) {
  const auto point = [&](double value) {
    std::array<double, 3> x{};
    x[static_cast<std::size_t>(axis)] = value;
    return project(x[0], x[1], x[2]);
  };
  const double r = sketch.range;
  out += "<line class=\"achse\" " + canvas.xy(point(-r), "x1", "y1") + " " +
         canvas.xy(point(r * 1.08), "x2", "y2") + " marker-end=\"url(#pfeil)\"/>\n";
  const ScreenPoint label = point(r * 1.08);
  const double dx = axis == 0 ? -14 : axis == 1 ? 4 : 6;
  const double dy = axis == 0 ? 12 : axis == 1 ? 14 : 4;
  out += "<text class=\"name\" x=\"" + decimal(canvas.x(label) + dx) + "\" y=\"" +
         decimal(canvas.y(label) + dy) + "\">x<tspan class=\"index\" dy=\"3\">" +
         std::to_string(axis + 1) + "</tspan></text>\n";
  for (int k = -sketch.range / sketch.tick_step; k * sketch.tick_step <= sketch.range; ++k) {
    if (k == 0) continue;
    const int value = k * sketch.tick_step;
    const ScreenPoint at = point(value);
    const double cx = canvas.x(at);
    const double cy = canvas.y(at);
    // Ticks across the axis: level on x3, upright on x2, at right angles on x1.
    const double tx = axis == 2 ? 3 : axis == 1 ? 0 : 2.2;
    const double ty = axis == 2 ? 0 : axis == 1 ? 3 : -2.2;
    out += "<line class=\"strich\" x1=\"" + decimal(cx - tx) + "\" y1=\"" + decimal(cy - ty) +
           "\" x2=\"" + decimal(cx + tx) + "\" y2=\"" + decimal(cy + ty) + "\"/>\n";
    if (value > 0 && (value == sketch.tick_step || value + sketch.tick_step > sketch.range)) {
      const double nx = axis == 2 ? cx - 6 : cx;
      const double ny = axis == 2 ? cy + 3 : cy + 12;
      out += "<text class=\"zahl\" x=\"" + decimal(nx) + "\" y=\"" + decimal(ny) + "\"" +
             (axis == 2 ? " text-anchor=\"end\"" : " text-anchor=\"middle\"") + ">" +
             std::to_string(value) + "</text>\n";
    }
  }
}

void append_sketch(std::string& out, const Sketch& sketch, std::size_t number) {
  const Canvas canvas{kDrawn / (3.0 * sketch.range)};
  const std::string size = decimal(kCanvas);
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + size + " " + size +
         "\" role=\"img\" aria-label=\"Skizze zu Aufgabe " + std::to_string(number) + "\">\n";
  out +=
      "<defs><marker id=\"pfeil\" viewBox=\"0 0 10 10\" refX=\"9\" refY=\"5\" markerWidth=\"6\" "
      "markerHeight=\"6\" orient=\"auto\"><path d=\"M0,0 L10,5 L0,10 z\" "
      "fill=\"#555\"/></marker></defs>\n";
  append_axis(out, canvas, sketch, 0);
  append_axis(out, canvas, sketch, 1);
  append_axis(out, canvas, sketch, 2);
  if (sketch.has_segment) {
    out += "<line class=\"gerade\" " + canvas.xy(sketch.segment_from, "x1", "y1") + " " +
           canvas.xy(sketch.segment_to, "x2", "y2") + "/>\n";
  }
  for (const SketchPoint& point : sketch.points) {
    out += "<circle class=\"punkt\" " + canvas.xy(point.at, "cx", "cy") + " r=\"3.5\"/>\n";
    // Each point's name on its own side, so that two close points keep readable names.
    const std::size_t plane = static_cast<std::size_t>(point.plane);
    const std::array<double, 3> dx = {6, 6, -6};
    const std::array<double, 3> dy = {-6, 14, -6};
    out += "<text class=\"name\" x=\"" + decimal(canvas.x(point.at) + dx[plane]) + "\" y=\"" +
           decimal(canvas.y(point.at) + dy[plane]) + "\"" +
           (plane == 2 ? " text-anchor=\"end\"" : "") + ">" + kPointSvg[plane] + "</text>\n";
  }
  out += "</svg>\n";
}

std::string html_subscript(std::string_view base, std::string_view index) {
  return std::string(base) + "<sub>" + std::string(index) + "</sub>";
}

constexpr SolutionSpelling kHtmlSpelling = {
    .math = formula_as_it_is,
    .subscript = html_subscript,
    .number = html_fraction,
    .open = "(",
    .separator = " | ",
    .close = ")",
    .label_every_plane = false,
};

void append_solution(std::string& out, const SheetExercise& exercise, const Sketch& sketch) {
  out += "<ul>\n";
  for (const PlaneDescription& plane : kPlanes) {
    out += "<li>" + plane_solution(plane, exercise.trace[plane_index(plane.plane)], kHtmlSpelling) +
           "</li>\n";
  }
  for (const int plane : sketch.outside) {
    out += "<li><em>" + outside_words(kPlanes[static_cast<std::size_t>(plane)], kHtmlSpelling) +
           ".</em></li>\n";
  }
  out += "</ul>\n";
}

constexpr const char* kStyle =
    "body{font-family:\"DejaVu Sans\",Arial,sans-serif;max-width:48rem;margin:0 auto;"
    "padding:1rem;line-height:1.4;color:#111}\n"
    "h1{font-size:1.4rem}h2{font-size:1.2rem}\n"
    ".aufgaben{padding-left:0;list-style:none}\n"
    ".aufgaben li{margin:0.8rem 0}\n"
    ".vektor{display:inline-flex;flex-direction:column;vertical-align:middle;text-align:right;"
    "border-left:1px solid #111;border-right:1px solid #111;border-radius:0.5rem;"
    "padding:0 0.4rem;margin:0 0.2rem}\n"
    ".bruch sup,.bruch sub{font-size:0.75em}\n"
    ".loesung{display:flex;flex-wrap:wrap;gap:1rem;align-items:center;"
    "border-top:1px solid #ccc;padding:0.6rem 0;break-inside:avoid}\n"
    ".loesung .text{flex:1 1 16rem}\n"
    ".loesung svg{flex:0 1 260px;width:100%;max-width:260px;height:auto}\n"
    ".achse{stroke:#555;stroke-width:1}.strich{stroke:#555;stroke-width:1}\n"
    ".gerade{stroke:#1a4fa0;stroke-width:2.5;stroke-linecap:round}\n"
    ".punkt{fill:#a01a1a}.name{font-size:12px;fill:#111}.index{font-size:9px}\n"
    ".zahl{font-size:9px;fill:#555}\n"
    "@media print{body{max-width:none}.loesungen{break-before:page;page-break-before:always}}\n";

}  // namespace

std::string render_html(const Sheet& sheet) {
  std::string out;
  out +=
      "<!DOCTYPE html>\n"
      "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"de\" xml:lang=\"de\">\n"
      "<head>\n<meta charset=\"utf-8\"/>\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n"
      "<title>";
  out += kTitle;
  out += "</title>\n<style>\n";
  out += kStyle;
  out += "</style>\n</head>\n<body>\n<h1>" + std::string(kTitle) + "</h1>\n";
  out += "<p>" + sheet_caption(sheet, [](std::int32_t v) { return html_number(v); }) + ".</p>\n";
  out += "<p>" + std::string(kTask) + "</p>\n";
  out += "<ol class=\"aufgaben\">\n";
  for (std::size_t n = 0; n < sheet.exercises.size(); ++n) {
    const WholeLine& line = sheet.exercises[n].line;
    out += "<li><strong>Aufgabe " + std::to_string(n + 1) +
           "</strong>&#160; g: x\u20d7 = " + column(line.a) + " + r \u00b7 " + column(line.b) +
           "</li>\n";
  }
  out += "</ol>\n<section class=\"loesungen\">\n<h2>" + std::string(kKeyHeading) + "</h2>\n";
  for (std::size_t n = 0; n < sheet.exercises.size(); ++n) {
    const SheetExercise& exercise = sheet.exercises[n];
    const Sketch sketch = make_sketch(exercise.line, exercise.trace);
    out += "<div class=\"loesung\">\n<div class=\"text\">\n<strong>Aufgabe " +
           std::to_string(n + 1) + "</strong>\n";
    append_solution(out, exercise, sketch);
    out += "</div>\n";
    append_sketch(out, sketch, n + 1);
    out += "</div>\n";
  }
  out += "</section>\n</body>\n</html>\n";
  return out;
}

}  // namespace spurpunkte::sheet
