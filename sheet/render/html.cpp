#include <array>
#include <string>

#include "sheet/render/plane_answers.hpp"
#include "sheet/render/render.hpp"
#include "sheet/render/spelling.hpp"
#include "sheet/render/wording.hpp"
#include "sheet/render/worked_step.hpp"
#include "sheet/sketch/plane_sketch.hpp"
#include "sheet/sketch/sketch.hpp"
#include "sheet/sketch/svg.hpp"

namespace spurpunkte::sheet {
namespace {

// A fraction as a small stacked pair; whole numbers plainly. '-' becomes the
// real minus sign.
std::string html_fraction(const Fraction& x) {
  if (x.denominator == 1) return html_number(x);
  const std::string sign = x.numerator < 0 ? "\u2212" : "";
  const std::int64_t magnitude = x.numerator < 0 ? -x.numerator : x.numerator;
  return sign + "<span class=\"bruch\"><sup>" + std::to_string(magnitude) + "</sup>/<sub>" +
         std::to_string(x.denominator) + "</sub></span>";
}

std::string column(const std::array<std::int32_t, 3>& values) {
  return "<span class=\"vektor\"><span>" + html_number({values[0], 1}) + "</span><span>" +
         html_number({values[1], 1}) + "</span><span>" + html_number({values[2], 1}) +
         "</span></span>";
}

// The page sets its fractions stacked, in the results and in the steps.
constexpr Spelling kPageSpelling = [] {
  Spelling spelling = kHtmlSpelling;
  spelling.number = html_fraction;
  return spelling;
}();

// A worked step's point is one run that keeps "S12(−1 | −4 | 0)" on one line.
constexpr Spelling kPageStepSpelling = [] {
  Spelling spelling = kPageSpelling;
  spelling.unbroken_open = "<span class=\"formelpunkt\">";
  spelling.unbroken_close = "</span>";
  return spelling;
}();

// A plane's answers as the page sets them: as the worked steps, a column
// for each vector.
constexpr PlaneSpelling kPagePlaneSpelling = {&kPageStepSpelling, html_column_vector, "x\u20d7"};

void append_solution(std::string& out, const Sheet& sheet, const SheetExercise& exercise,
                     const Sketch& sketch) {
  const bool worked = sheet.worked_steps;
  out += "<ul>\n";
  if (sheet.topic == Topic::Planes) {
    for (const std::string& answer : plane_answers(exercise, worked, kPagePlaneSpelling)) {
      out += "<li>" + answer + "</li>\n";
    }
  } else if (worked) {
    for (const WorkedStep& step : worked_steps(exercise)) {
      out += "<li>" + spell_step(step, kPageStepSpelling) + "</li>\n";
    }
  } else {
    for (const PlaneDescription& plane : kPlanes) {
      out += "<li>" +
             plane_solution(plane, exercise.trace[plane_index(plane.plane)], kPageSpelling) +
             "</li>\n";
    }
  }
  for (const std::string_view name : sketch.outside) {
    out += "<li><em>" + outside_words(name, kPageSpelling) + ".</em></li>\n";
  }
  out += "</ul>\n";
}

constexpr const char* kStyle =
    "@page{size:A4;margin:15mm}\n"
    "body{font-family:\"DejaVu Sans\",Arial,sans-serif;max-width:48rem;margin:0 auto;"
    "padding:1rem;line-height:1.4;color:#111}\n"
    "h1{font-size:1.4rem;margin:0}h2{font-size:1.2rem;margin:0}\n"
    ".kopf{display:flex;flex-wrap:wrap;justify-content:space-between;align-items:baseline;"
    "gap:0 1rem}\n"
    ".blattcode{font-size:0.7rem;color:#555}\n"
    ".gruppe{font-weight:bold;font-size:1.1rem;margin:0.3rem 0}\n"
    ".felder{display:flex;flex-wrap:wrap;gap:0.6rem 1.5rem;margin:1.2rem 0}\n"
    ".felder span{flex:1 1 8rem;border-bottom:1px solid #111;padding-top:0.6rem}\n"
    ".herkunft{font-size:0.8rem;color:#333;margin:0.3rem 0 0.8rem}\n"
    ".aufgaben{padding-left:0;list-style:none;margin:0}\n"
    ".aufgaben li{margin:0 0 0.9rem;break-inside:avoid}\n"
    ".aufgaben strong{display:inline-block;min-width:6.5em;margin-right:0.4em}\n"
    "@media print,(min-width:40rem){.zweispaltig{columns:2;column-gap:2rem}}\n"
    ".vektor{display:inline-flex;flex-direction:column;vertical-align:middle;text-align:right;"
    "line-height:1.25;border-left:1px solid #111;border-right:1px solid #111;"
    "border-radius:0.5rem;padding:0 0.4rem;margin:0 0.2rem}\n"
    ".bruch sup,.bruch sub{font-size:0.75em}\n"
    // Blocks of a line never break across pages, and rows break between them.
    ".loesung{display:inline-block;vertical-align:top;box-sizing:border-box;width:100%;"
    "border-top:1px solid #ccc;padding:0.4rem 0;overflow-wrap:anywhere}\n"
    "@media print,(min-width:40rem){.loesung{width:48%}.loesung:nth-child(odd){margin-right:3%}}\n"
    ".formelpunkt{white-space:nowrap}\n"
    ".loesung ul{margin:0.3rem 0;padding-left:1.2rem}\n"
    ".loesung svg{display:block;margin:0 auto}\n"
    // On screen a browser lays out and paints a solution only once it comes
    // near the window; paper gets every one.
    "@media screen{.loesung{content-visibility:auto;contain-intrinsic-size:auto 26rem}}\n"
    // On screen a gap, on paper a new page.
    ".neue-seite{margin-top:3rem}\n"
    "@media print{body{max-width:none;padding:0;font-size:11pt}.loesung{font-size:10pt;"
    "line-height:1.3}.neue-seite{margin-top:0;break-before:page}}\n";

// A plane's block takes the whole width, its answers beside the sketch.
constexpr const char* kPlaneStyle =
    ".ebene{display:flex;flex-wrap:wrap;gap:0 1rem;align-items:flex-start}"
    ".ebene>div{flex:1 1 20rem}\n"
    "@media print,(min-width:40rem){.loesung.ebene{width:100%;margin-right:0}}\n";

void append_students_part(std::string& out, const Sheet& sheet, const SheetGroup& group,
                          bool two_columns) {
  const TopicInfo& topic = topic_info(sheet.topic);
  out += "<header class=\"kopf\"><h1>" + std::string(topic.title) +
         "</h1><span class=\"blattcode\">" + code_words(sheet) + "</span></header>\n";
  if (!group.name.empty()) out += "<p class=\"gruppe\">" + group.name + "</p>\n";
  out += "<p class=\"felder\">";
  for (const std::string_view field : kStudentFields) {
    out += "<span>" + std::string(field) + ":</span>";
  }
  out += "</p>\n<p>" + std::string(topic.task) + "</p>\n";
  out += two_columns ? "<ol class=\"aufgaben zweispaltig\">\n" : "<ol class=\"aufgaben\">\n";
  for (std::size_t n = 0; n < group.exercises.size(); ++n) {
    const WholeLine& line = group.exercises[n].line;
    out += "<li><strong>Aufgabe " + std::to_string(n + 1) + "</strong> ";
    if (sheet.topic == Topic::Planes) {
      out += plane_equation(group.exercises[n].plane, kHtmlPlaneSpelling) + "</li>\n";
      continue;
    }
    out += "g: x\u20d7 = " + column(line.a) + " + r \u00b7 " + column(line.b) + "</li>\n";
  }
  out += "</ol>\n";
}

void append_key(std::string& out, const Sheet& sheet, const SheetGroup& group,
                std::size_t group_index, const char* heading) {
  out += std::string("<") + heading + ">" + key_heading(group) + "</" + heading + ">\n";
  out += "<p class=\"herkunft\">" + key_caption(sheet, group, kPageSpelling) + ".</p>\n";
  out += "<div class=\"raster\">\n";
  for (std::size_t n = 0; n < group.exercises.size(); ++n) {
    const SheetExercise& exercise = group.exercises[n];
    const Sketch sketch = sheet.topic == Topic::Planes
                              ? make_plane_sketch(exercise.plane, exercise.plane_traces)
                              : make_sketch(exercise.line, exercise.trace);
    // A plane's answers are twice a line's: its block takes the whole
    // width, the answers beside the sketch.
    const bool plane = sheet.topic == Topic::Planes;
    out += plane ? "<div class=\"loesung ebene\">\n<div>" : "<div class=\"loesung\">\n";
    out += "<strong>Aufgabe " + std::to_string(n + 1) + "</strong>\n";
    append_solution(out, sheet, exercise, sketch);
    if (plane) out += "</div>\n";
    // Ids are unique in the page: "3" in the first group, "B3" in the second.
    std::string id = group_index == 0 ? "" : std::string(1, group_letter(group_index));
    id += std::to_string(n + 1);
    append_sketch_svg(out, sketch, n + 1, id);
    // No white space between the blocks: it would take room on their line.
    out += "</div>";
  }
  out += "\n</div>\n";
}

}  // namespace

std::string render_html(const Sheet& sheet) {
  std::string out;
  out +=
      "<!DOCTYPE html>\n"
      "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"de\" xml:lang=\"de\">\n"
      "<head>\n<meta charset=\"utf-8\"/>\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n"
      "<title>";
  out += topic_info(sheet.topic).title;
  out += "</title>\n<style>\n";
  out += kStyle;
  if (sheet.topic == Topic::Planes) out += kPlaneStyle;
  out += sketch_svg_style();
  out += "</style>\n</head>\n<body>\n";
  // Each part of each group starts a printed page.
  bool first_page = true;
  const auto start_section = [&](const char* name) {
    out += std::string("<section class=\"") + name + (first_page ? "" : " neue-seite") + "\">\n";
    first_page = false;
  };
  if (shows_exercises(sheet)) {
    const bool two_columns = exercises_fit_two_columns(sheet);
    for (const SheetGroup& group : sheet.groups) {
      start_section("blatt");
      append_students_part(out, sheet, group, two_columns);
      out += "</section>\n";
    }
  }
  if (shows_key(sheet)) {
    // Alone, the key's headings head the page.
    const char* const heading = shows_exercises(sheet) ? "h2" : "h1";
    for (std::size_t g = 0; g < sheet.groups.size(); ++g) {
      start_section("loesungen");
      append_key(out, sheet, sheet.groups[g], g, heading);
      out += "</section>\n";
    }
  }
  out += "</body>\n</html>\n";
  return out;
}

}  // namespace spurpunkte::sheet
