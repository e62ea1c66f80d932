/*
 * Builds a whole worksheet as one HTML page in a single string that the helpers append to. The
 * exercises are walked twice, first for the tasks and then for the key, so both parts number
 * alike. In the key each exercise is made into a sketch before its text, since the text also has a
 * line for each plane listed in the sketch's outside. The shared wording functions get the HTML
 * notation through kHtmlSpelling. Text is inserted without escaping, so constants and helpers have
 * to supply valid markup.
 */
#include <array>
#include <string>

#include "sheet/render.hpp"
#include "sheet/sheet_wording.hpp"
#include "sheet/sketch.hpp"
#include "sheet/sketch_svg.hpp"

namespace spurpunkte::sheet {
namespace {

// A fraction as a small stacked pair; whole numbers plainly. '-' becomes the
// real minus sign.
std::string html_number(std::int64_t value) {
  // The 64-bit parameter lets a column's -2147483648 be negated without overflow.
  return value < 0 ? "\u2212" + std::to_string(-value) : std::to_string(value);
}

// The sign stands before the stacked pair, not inside it: -3/2 gives a minus sign, then 3 over 2.
// It is read from the numerator alone, so the denominator has to be positive.
std::string html_fraction(const Fraction& x) {
  if (x.denominator == 1) return html_number(x.numerator);
  const std::string sign = x.numerator < 0 ? "\u2212" : "";
  const std::int64_t magnitude = x.numerator < 0 ? -x.numerator : x.numerator;
  return sign + "<span class=\"bruch\"><sup>" + std::to_string(magnitude) + "</sup>/<sub>" +
         std::to_string(x.denominator) + "</sub></span>";
}

// The three inner spans are stacked into a column only by the .vektor rule in kStyle.
std::string column(const std::array<std::int32_t, 3>& values) {
  return "<span class=\"vektor\"><span>" + html_number(values[0]) + "</span><span>" +
         html_number(values[1]) + "</span><span>" + html_number(values[2]) + "</span></span>";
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
    // Looked up through plane_index, so the list follows kPlanes whatever order the trace is kept
    // in.
    out += "<li>" + plane_solution(plane, exercise.trace[plane_index(plane.plane)], kHtmlSpelling) +
           "</li>\n";
  }
  // The entries are positions in kPlanes; a negative one would become a huge index in the cast.
  for (const int plane : sketch.outside) {
    out += "<li><em>" + outside_words(kPlanes[static_cast<std::size_t>(plane)], kHtmlSpelling) +
           ".</em></li>\n";
  }
  out += "</ul>\n";
}

// The class names have to match those written by render_html and its helpers. In print, both break
// properties start the key on a new page, the second being the older name for engines without the
// first.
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
  out += sketch_svg_style();
  out += "</style>\n</head>\n<body>\n<h1>" + std::string(kTitle) + "</h1>\n";
  out += "<p>" + sheet_caption(sheet, [](std::int32_t v) { return html_number(v); }) + ".</p>\n";
  out += "<p>" + std::string(kTask) + "</p>\n";
  out += "<ol class=\"aufgaben\">\n";
  for (std::size_t n = 0; n < sheet.exercises.size(); ++n) {
    const WholeLine& line = sheet.exercises[n].line;
    // The no-break space is a numeric entity because XML does not define the named one, and the
    // page declares the XHTML namespace.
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
    append_sketch_svg(out, sketch, n + 1);
    out += "</div>\n";
  }
  out += "</section>\n</body>\n</html>\n";
  return out;
}

}  // namespace spurpunkte::sheet
