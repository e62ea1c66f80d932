/*
 * Writes a finished Sketch as SVG text and supplies the CSS its elements refer to by class. The
 * helpers each return a fragment as a string, and append_sketch_svg joins these in painting order,
 * since SVG lets later elements cover earlier ones. The sketch must be laid out beforehand: boxes,
 * bottom and top are only read here. Every v changes sign on its way out.
 */
#include "sheet/sketch/svg.hpp"

#include "sheet/sketch/fixed_decimal.hpp"

namespace spurpunkte::sheet {
namespace {

// The viewBox is the picture's square; SVG's y runs down, so y = -v.
std::string decimal(double value) {
  return fixed_decimal(value, 1);
}

std::string xy(ScreenPoint p, const char* x_name, const char* y_name) {
  return std::string(x_name) + "=\"" + decimal(p.u) + "\" " + y_name + "=\"" + decimal(-p.v) + "\"";
}

// `extra` follows the closing quote of y2 directly, so it must bring its own leading space.
std::string line(const char* css_class, const Segment& s, const std::string& extra = "") {
  return std::string("<line class=\"") + css_class + "\" " + xy(s.from, "x1", "y1") + " " +
         xy(s.to, "x2", "y2") + extra + "/>\n";
}

// A text centred on its box: text-anchor centres it across, and the baseline
// sits `descent` above the box's foot.
std::string text_at(const char* css_class, const TextBox& box, double descent) {
  // Leaves the element open: the caller appends the content and "</text>". With centre v = 30,
  // height 10 and descent 3, y is -30 + 5 - 3 = -28, three units above the foot at y = -25.
  return std::string("<text class=\"") + css_class + "\" x=\"" + decimal(box.centre.u) + "\" y=\"" +
         decimal(-box.centre.v + box.height / 2 - descent) + "\" text-anchor=\"middle\">";
}

// A subscript drops by 0.3 em of the name's font and comes back after.
constexpr double kIndexDrop = 0.3 * kNameSize;

// The shift is in picture units, not em, because an em here would be that of the smaller index
// font. It also carries over to text that follows in the same element.
std::string subscript(std::string_view digits) {
  return "<tspan class=\"index\" dy=\"" + decimal(kIndexDrop) + "\">" + std::string(digits) +
         "</tspan>";
}

// Mantissa 4 with exponent 6 gives 4·10 and a raised 6; mantissa 1 with exponent 5 gives just 10
// and a raised 5.
std::string number_text(const TickNumber& n) {
  std::string text = std::to_string(n.mantissa);
  if (n.exponent == 0) return text;
  if (n.mantissa == 1) {
    text.clear();
  } else {
    text += "\u00b7";
  }
  // Negative dy raises the exponent, by 2.8 units. Nothing follows it in the text, so the baseline
  // need not be restored.
  return text + "10<tspan class=\"hoch\" dy=\"" + decimal(-0.4 * kNumberSize) + "\">" +
         std::to_string(n.exponent) + "</tspan>";
}

// Drawn kShownPx wide: at least 260 px, one picture unit is 1.5 px.
constexpr double kShownPx = 270.0;

}  // namespace

// A px inside the SVG is one viewBox unit and scales with the picture, so the font sizes can be
// the layout's own: a 10px name appears 15 px high at full width.
std::string sketch_svg_style() {
  const std::string shown = decimal(kShownPx) + "px";
  return ".skizze{width:" + shown + ";max-width:100%;height:auto}\n" +
         ".achse{stroke:#555;stroke-width:0.7}.strich{stroke:#555;stroke-width:0.7}\n"
         ".gerade{stroke:#1a4fa0;stroke-width:1.8;stroke-linecap:round}\n"
         ".zug{stroke:#a01a1a;stroke-width:0.5;stroke-dasharray:2 1.5}"
         ".leiter{stroke:#111;stroke-width:0.4}\n"
         ".punkt{fill:#a01a1a}.name{font-size:" +
         decimal(kNameSize) +
         "px;fill:#111}.index{font-size:70%}\n.zahl{font-size:" + decimal(kNumberSize) +
         "px;fill:#555}.hoch{font-size:70%}\n";
}

void append_sketch_svg(std::string& out, const Sketch& sketch, SketchShows shows,
                       std::string_view id, std::string_view title, std::string_view description) {
  // The frame's whole width, and the height of what is drawn with a margin.
  const double top = sketch.top + kDrawnMargin;
  // With top 60 and bottom -40, the viewBox starts at y = -62 and is 104 high.
  const double height = top - (sketch.bottom - kDrawnMargin);
  const std::string arrow = "pfeil-" + std::string(id);
  const std::string title_id = "titel-" + std::string(id);
  const std::string description_id = "beschreibung-" + std::string(id);
  const bool empty = shows == SketchShows::AxesOnly;
  out += std::string("<svg class=\"") + (empty ? "skizze leer" : "skizze") +
         "\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + decimal(-kFrame) + " " +
         decimal(-top) + " " + decimal(2 * kFrame) + " " + decimal(height) +
         "\" role=\"img\" aria-labelledby=\"" + title_id + "\" aria-describedby=\"" +
         description_id + "\">\n";
  out += "<title id=\"" + title_id + "\">" + std::string(title) + "</title>\n<desc id=\"" +
         description_id + "\">" + std::string(description) + "</desc>\n";
  // Marker size counts in stroke widths, so the arrow is 6 * 0.7 = 4.2 units wide. Its fill
  // repeats the stroke of .achse, which it doesn't inherit; change both together.
  out += "<defs><marker id=\"" + arrow +
         "\" viewBox=\"0 0 10 10\" refX=\"9\" refY=\"5\" markerWidth=\"6\" "
         "markerHeight=\"6\" orient=\"auto\"><path d=\"M0,0 L10,5 L0,10 z\" "
         "fill=\"#555\"/></marker></defs>\n";
  for (std::size_t axis = 0; axis < 3; ++axis) {
    const SketchAxis& a = sketch.axes[axis];
    out += line("achse", a.line, " marker-end=\"url(#" + arrow + ")\"");
    // With kIndexDrop as descent, the lowered index has its baseline on the box's foot.
    out += text_at("name", a.name_box, kIndexDrop) + "x" + subscript(std::to_string(axis + 1)) +
           "</text>\n";
  }
  // All ticks as one path: a browser lays out and paints one element far
  // sooner than some thirty.
  if (!sketch.ticks.empty()) {
    out += "<path class=\"strich\" d=\"";
    const char* gap = "";
    for (const SketchTick& tick : sketch.ticks) {
      out += gap;
      gap = " ";
      // Each M starts a new subpath, which keeps neighbouring ticks unconnected.
      out += "M" + decimal(tick.mark.from.u) + " " + decimal(-tick.mark.from.v) + "L" +
             decimal(tick.mark.to.u) + " " + decimal(-tick.mark.to.v);
    }
    out += "\"/>\n";
  }
  for (const SketchTick& tick : sketch.ticks) {
    if (tick.numbered) {
      out += text_at("zahl", tick.number_box, 0.0) + number_text(tick.number) + "</text>\n";
    }
  }
  if (empty) {
    out += "</svg>\n";
    return;
  }
  // One loop per kind of element, not per point: otherwise a later point's path or leader would
  // run over an earlier dot.
  for (const SketchPoint& point : sketch.points) {
    if (point.has_path) out += line("zug", point.path);
  }
  if (sketch.has_segment) out += line("gerade", sketch.segment);
  for (const Segment& trace : sketch.traces) out += line("gerade", trace);
  for (const SketchPoint& point : sketch.points) {
    if (point.has_leader) out += line("leiter", point.leader);
  }
  for (const SketchPoint& point : sketch.points) {
    out += "<circle class=\"punkt\" " + xy(point.at, "cx", "cy") + " r=\"" + decimal(kDotRadius) +
           "\"/>\n";
  }
  for (const SketchPoint& point : sketch.points) {
    if (point.label_count == 0) continue;
    out += text_at("name", point.label, kIndexDrop);
    for (std::size_t n = 0; n < point.label_count; ++n) {
      // Back to the baseline after the previous name's subscript.
      if (n > 0) out += "<tspan dy=\"" + decimal(-kIndexDrop) + "\">, </tspan>";
      // The first character is replaced by a plain S and the rest lowered, so "S12" shows index
      // 12. An empty name would make substr throw.
      const std::string_view name = point.label_names[n];
      out += 'S';
      out += subscript(name.substr(1));
    }
    out += "</text>\n";
  }
  out += "</svg>\n";
}

}  // namespace spurpunkte::sheet
