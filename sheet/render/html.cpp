#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "sheet/render/exercise_sketch.hpp"
#include "sheet/render/html_pages.hpp"
#include "sheet/render/plane_answers.hpp"
#include "sheet/render/render.hpp"
#include "sheet/render/spelling.hpp"
#include "sheet/render/wording.hpp"
#include "sheet/render/worked_step.hpp"
#include "sheet/sketch/fixed_decimal.hpp"
#include "sheet/sketch/sketch.hpp"
#include "sheet/sketch/svg.hpp"

namespace spurpunkte::sheet {
namespace {

// A fraction as a small stacked pair; whole numbers plainly. '-' becomes the
// real minus sign.
std::string html_fraction(const Fraction& x) {
  if (x.denominator == 1) return html_number(x);
  const std::string sign = x.numerator < 0 ? std::string(kHtmlSpelling.minus) : "";
  const std::int64_t magnitude = x.numerator < 0 ? -x.numerator : x.numerator;
  return sign + "<span class=\"bruch\"><sup>" + std::to_string(magnitude) + "</sup>/<sub>" +
         std::to_string(x.denominator) + "</sub></span>";
}

std::string column(const std::array<std::int32_t, 3>& values) {
  return "<span class=\"vektor\"><span>" + html_number({values[0], 1}) + "</span><span>" +
         html_number({values[1], 1}) + "</span><span>" + html_number({values[2], 1}) +
         "</span></span>";
}

// The user's words in the page: the characters that mark up HTML escaped.
std::string html_text(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The page sets its fractions stacked, in the results and in the steps, and
// keeps each run of mathematics, "x1 = 1 − 2·1 = −1" or "⇒ S12(−1 | −4 | 0)",
// on one line.
constexpr Spelling kPageSpelling = [] {
  Spelling spelling = kHtmlSpelling;
  spelling.number = html_fraction;
  spelling.math_open = "<span class=\"formel\">";
  spelling.math_close = "</span>";
  return spelling;
}();

// The same words as plain characters, the runs that stay on one line
// marked, for estimating how many lines they take: fractions on the line are
// wider than stacked ones, and "x3" as wide as "x" with a subscript.
constexpr Spelling kMeasuredSpelling = [] {
  Spelling spelling = kSpokenSpelling;
  spelling.math_open = std::string_view(&kRunOpen, 1);
  spelling.math_close = std::string_view(&kRunClose, 1);
  return spelling;
}();

// A plane's answers as the page sets them: as the worked steps, a column
// for each vector; and as they are measured, a row for each.
constexpr PlaneSpelling kPagePlaneSpelling = {&kPageSpelling, html_column_vector, "x\u20d7"};
// A column measured as wide as its widest number and its padding.
std::string measured_column(const std::array<std::string, 3>& values, const Spelling&) {
  std::string widest;
  for (const std::string& value : values) {
    if (text_em(value) > text_em(widest)) widest = value;
  }
  return widest + "    ";
}
constexpr PlaneSpelling kMeasuredPlaneSpelling = {&kMeasuredSpelling, measured_column, "x"};

// The widest run of `texts` that the page keeps on one line, in em.
double widest_run_em(const std::vector<std::string>& texts) {
  double widest = 0.0;
  for (const std::string& text : texts) {
    for (std::size_t open = text.find(kRunOpen); open != std::string::npos;
         open = text.find(kRunOpen, open + 1)) {
      const std::size_t close = text.find(kRunClose, open);
      widest = std::max(widest, text_em(std::string_view(text).substr(open + 1, close - open - 1)));
    }
  }
  return widest;
}

// The printed page, in millimetres and points. A4 with no page margin, so
// that no browser prints its own head and foot; the margins are the sides of
// the body and each page table's head and foot.
constexpr double kMmPerPt = 25.4 / 72.0;
constexpr double kPageMm = 297.0;
constexpr double kSideMm = 16.0;
constexpr double kContentWidthMm = 210.0 - 2 * kSideMm;
constexpr double kHeadMm = 18.0;  // the running head, from the paper's edge
constexpr double kFootMm = 12.0;
// What the estimates may fill of a page; the rest absorbs their errors.
constexpr double kPageBudgetMm = kPageMm - kHeadMm - kFootMm - 12.0;
constexpr double kBodyPt = 11.0;  // also the rem of the printed page
constexpr double kBodyLine = 1.35;
constexpr double kKeyPt = 9.5;
constexpr double kKeyLine = 1.3;
constexpr double kKeySketchMm = 58.0;
constexpr double kEmptySketchMm = 80.0;
// Squares of 5 mm: a whole number of them across the text, or beside the
// empty coordinate system with a gap.
constexpr double kSquareMm = 5.0;
constexpr double kRoomWidthMm = 175.0;
constexpr double kRoomBesideSketchMm = 90.0;
constexpr double kRoomGapMm = 5.0;
static_assert(kRoomWidthMm <= kContentWidthMm);
static_assert(kRoomBesideSketchMm + kRoomGapMm + kEmptySketchMm <= kContentWidthMm);
// Bold text is at most this much wider than regular.
constexpr double kBoldFactor = 1.12;

double pt_mm(double points) {
  return points * kMmPerPt;
}

double body_line_mm() {
  return pt_mm(kBodyPt * kBodyLine);
}

double key_line_mm() {
  return pt_mm(kKeyPt * kKeyLine);
}

std::string mm(double value) {
  return fixed_decimal(value, 1) + "mm";
}

// How tall a sketch prints at `width_mm`.
double sketch_mm(const Sketch& sketch, double width_mm) {
  return width_mm * (sketch.top - sketch.bottom + 2 * kDrawnMargin) / (2 * kFrame);
}

std::string style(const Sheet& sheet) {
  std::string css =
      "@page{size:A4;margin:0}\n"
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
      ".aufgaben .name{display:inline-block;vertical-align:middle;min-width:6.5em;"
      "margin-right:0.4em}\n"
      ".name .be{display:block;font-size:0.85em}\n"
      "@media print,(min-width:40rem){.zweispaltig{columns:2;column-gap:2rem}}\n"
      ".vektor{display:inline-flex;flex-direction:column;vertical-align:middle;text-align:right;"
      "line-height:1.25;border-left:1px solid #111;border-right:1px solid #111;"
      "border-radius:0.5rem;padding:0 0.4rem;margin:0 0.2rem}\n"
      // Raised and lowered digits leave the height of their line alone.
      "sup,sub{line-height:0}.bruch sup,.bruch sub{font-size:0.75em}\n"
      ".gesamt{text-align:right;font-weight:bold;margin:0.5rem 0}\n"
      // A task of a test paper: never split, its room and drawing side by side.
      ".aufgabe{break-inside:avoid;margin:0 0 1.2rem}\n"
      ".aufgabe .zeile{display:flex;justify-content:space-between;gap:1rem}\n"
      ".aufgabe p{margin:0.3rem 0}\n"
      ".platz{display:flex;flex-wrap:wrap;gap:" +
      mm(kRoomGapMm) +
      ";align-items:flex-start}\n"
      // Squares drawn in SVG, which print; a background would not.
      ".karos{display:block;max-width:100%;height:" +
      std::to_string(sheet.room_cm) +
      "cm;width:" + mm(sheet.drawing_task ? kRoomBesideSketchMm : kRoomWidthMm) +
      ";border-right:1px solid #999;border-bottom:1px solid #999}\n"
      ".skizze.leer{width:" +
      mm(kEmptySketchMm) +
      ";max-width:100%}\n"
      // Blocks of a line never break across pages, and rows break between them.
      ".loesung{display:inline-block;vertical-align:top;box-sizing:border-box;width:100%;"
      "border-top:1px solid #ccc;padding:0.4rem 0;overflow-wrap:anywhere}\n"
      "@media print,(min-width:40rem){.loesung{width:48%}.loesung:nth-child(odd){margin-right:3%}"
      ".breit .loesung{width:100%;margin-right:0}}\n"
      ".formel{white-space:nowrap}\n"
      ".loesung ul{margin:0.3rem 0;padding-left:1.2rem}\n"
      ".loesung .be{float:right}\n"
      ".loesung svg{display:block;margin:0 auto}\n"
      // On screen a browser lays out and paints a solution only once it comes
      // near the window; paper gets every one.
      "@media screen{.loesung{content-visibility:auto;contain-intrinsic-size:auto 26rem}}\n"
      // Each printed page is a table: its head names the page and keeps the
      // top margin, its foot the bottom one, on every page the table covers.
      // On screen the pages run on.
      ".seite{width:100%;border-collapse:collapse}.seite td{padding:0}\n"
      ".seite .laufkopf{height:" +
      mm(kHeadMm) +
      ";box-sizing:border-box;padding-top:9mm;font-size:8pt;line-height:1;"
      "text-align:right;vertical-align:top;color:#333}\n"
      ".seite .fussraum{height:" +
      mm(kFootMm) +
      "}\n"
      "@media screen{.seite,.seite>tbody,.seite>tbody>tr,.seite>tbody>tr>td{display:block}"
      ".seite>thead,.seite>tfoot{display:none}}\n"
      // On screen a gap, on paper a new page.
      ".neue-seite{margin-top:3rem}\n"
      "@media print{html{font-size:" +
      fixed_decimal(kBodyPt, 0) + "pt}body{max-width:none;margin:0;padding:0 " + mm(kSideMm) +
      ";line-height:" + fixed_decimal(kBodyLine, 2) +
      "}.loesung{font-size:" + fixed_decimal(kKeyPt, 1) +
      "pt;line-height:" + fixed_decimal(kKeyLine, 2) +
      "}.loesung .skizze{width:" + mm(kKeySketchMm) +
      "}.neue-seite{margin-top:0;break-before:page}.seite+.seite{break-before:page}}\n";
  return css;
}

// A plane's block takes the whole width, its answers beside the sketch.
constexpr const char* kPlaneStyle =
    ".ebene{display:flex;flex-wrap:wrap;gap:0 1rem;align-items:flex-start}"
    ".ebene>div{flex:1 1 20rem}\n"
    "@media print,(min-width:40rem){.loesung.ebene{width:100%;margin-right:0}}\n";
// What the answers beside a plane's sketch have of the page's width.
constexpr double kPlaneAnswersMm = kContentWidthMm - kKeySketchMm - kBodyPt * kMmPerPt;

// A piece of a part's pages: its markup, how tall it prints, and the element
// it stands in, which opens anew on each page.
struct Piece {
  std::string html;
  double height_mm = 0.0;
  std::string_view container_open;
  std::string_view container_close;
};

// What a part holds: the head of its first page, then its pieces.
struct Part {
  std::string head;
  double head_mm = 0.0;
  std::vector<Piece> pieces;
  std::string running_head;
};

void append_part(std::string& out, const Part& part, bool new_page, const char* name) {
  std::vector<double> heights;
  for (const Piece& piece : part.pieces) heights.push_back(piece.height_mm);
  std::vector<std::size_t> starts = page_starts(heights, kPageBudgetMm, part.head_mm);
  starts.push_back(part.pieces.size());
  out += std::string("<section class=\"") + name + (new_page ? " neue-seite" : "") + "\">\n";
  for (std::size_t page = 0; page + 1 < starts.size(); ++page) {
    out += "<table class=\"seite\" role=\"presentation\"><thead><tr><td class=\"laufkopf\">" +
           part.running_head + " " + std::to_string(page + 1) +
           "</td></tr></thead>\n<tbody><tr><td>\n";
    if (page == 0) out += part.head;
    std::string_view open_container;
    std::string_view close_container;
    for (std::size_t n = starts[page]; n < starts[page + 1]; ++n) {
      const Piece& piece = part.pieces[n];
      if (piece.container_open != open_container) {
        out += close_container;
        out += piece.container_open;
        open_container = piece.container_open;
        close_container = piece.container_close;
      }
      out += piece.html;
    }
    out += close_container;
    out += "</td></tr></tbody>\n<tfoot><tr><td class=\"fussraum\"></td></tr></tfoot></table>\n";
  }
  out += "</section>\n";
}

// Ids are unique in the page: "3" in the first group, "B3" in the second.
std::string sketch_id(std::size_t group_index, std::size_t n) {
  std::string id = group_index == 0 ? "" : std::string(1, group_letter(group_index));
  return id + std::to_string(n + 1);
}

// The task's line, or on a sheet of planes its plane's equation.
std::string task_line(const Sheet& sheet, const SheetExercise& exercise) {
  if (sheet.topic == Topic::Planes) return plane_equation(exercise.plane, kHtmlPlaneSpelling);
  const WholeLine& line = exercise.line;
  return "g: x\u20d7 = " + column(line.a) + " + r \u00b7 " + column(line.b) + ", " +
         parameter_domain(kPageSpelling);
}

Part students_part(const Sheet& sheet, const SheetGroup& group, std::size_t group_index,
                   bool two_columns) {
  Part part;
  part.running_head = running_head(group, false);
  const std::string title = html_text(sheet_title(sheet));
  part.head = "<header class=\"kopf\"><h1>" + title + "</h1><span class=\"blattcode\">" +
              code_words(sheet) + "</span></header>\n";
  const double title_em = (kContentWidthMm - 35.0) / pt_mm(1.4 * kBodyPt) / kBoldFactor;
  part.head_mm = wrapped_lines(sheet_title(sheet), title_em) * pt_mm(1.4 * kBodyPt * kBodyLine);
  if (!group.name.empty()) {
    part.head += "<p class=\"gruppe\">" + group.name + "</p>\n";
    part.head_mm += pt_mm(1.1 * kBodyPt * kBodyLine + 0.6 * kBodyPt);
  }
  part.head += "<p class=\"felder\">";
  for (const std::string_view field : kStudentFields) {
    part.head += "<span>" + std::string(field) + ":</span>";
  }
  const std::string_view task = topic_info(sheet.topic).task;
  part.head += "</p>\n<p>" + std::string(task) + "</p>\n";
  const double body_em = kContentWidthMm / pt_mm(kBodyPt);
  part.head_mm += pt_mm(2.4 * kBodyPt + 0.6 * kBodyPt) + body_line_mm() + pt_mm(2 * kBodyPt) +
                  wrapped_lines(task, body_em) * body_line_mm();

  const std::string points = sheet.points == 0 ? "" : points_words(sheet.points);
  if (tasks_as_blocks(sheet)) {
    for (std::size_t n = 0; n < group.exercises.size(); ++n) {
      const SheetExercise& exercise = group.exercises[n];
      Piece& piece = part.pieces.emplace_back();
      piece.html = "<div class=\"aufgabe\">\n<p class=\"zeile\"><strong>Aufgabe " +
                   std::to_string(n + 1) + "</strong><span class=\"be\">" + points +
                   "</span></p>\n<p>" + task_line(sheet, exercise) + "</p>\n";
      // The head, the line as tall as its vectors' three rows, the gaps of
      // 0.3 rem around them and 1.2 rem below the task, and 1 mm to spare.
      piece.height_mm = body_line_mm() + pt_mm(3 * 1.25 * kBodyPt) + pt_mm(3 * 0.3 * kBodyPt) +
                        pt_mm(1.2 * kBodyPt) + 1.0;
      if (sheet.drawing_task) {
        piece.html += "<p>" + std::string(topic_info(sheet.topic).drawing) + "</p>\n";
        piece.height_mm += body_line_mm() + pt_mm(0.3 * kBodyPt);
      }
      piece.html += "<div class=\"platz\">";
      double room_mm = 0.0;
      if (sheet.room_cm > 0) {
        const std::string id = "karo-" + sketch_id(group_index, n);
        // In CSS pixels, 96 to the inch, as SVG's user units are.
        const std::string square = fixed_decimal(kSquareMm * 96.0 / 25.4, 3);
        std::string& html = piece.html;
        html +=
            "<svg class=\"karos\" xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" "
            "aria-label=\"";
        html += std::to_string(sheet.room_cm);
        html += " cm Rechenkaros\"><defs><pattern id=\"";
        html += id;
        html += "\" width=\"";
        html += square;
        html += "\" height=\"";
        html += square;
        html += "\" patternUnits=\"userSpaceOnUse\"><path d=\"M";
        html += square;
        html += " 0H0V";
        html += square;
        html +=
            "\" fill=\"none\" stroke=\"#999\" stroke-width=\"1\"/></pattern></defs><rect "
            "width=\"100%\" height=\"100%\" fill=\"url(#";
        html += id;
        html += ")\"/></svg>";
        room_mm = 10.0 * sheet.room_cm + 0.3;  // and its border
      }
      if (sheet.drawing_task) {
        const Sketch sketch = exercise_sketch(sheet, exercise);
        append_sketch_svg(piece.html, sketch, SketchShows::AxesOnly,
                          "leer-" + sketch_id(group_index, n),
                          "Koordinatensystem zu Aufgabe " + std::to_string(n + 1),
                          sketch_description(exercise, sketch, SketchShows::AxesOnly));
        room_mm = std::max(room_mm, sketch_mm(sketch, kEmptySketchMm));
      }
      piece.html += "</div>\n</div>\n";
      piece.height_mm += room_mm;
    }
  } else {
    // Two columns hold two exercises a row.
    const std::size_t per_row = two_columns ? 2 : 1;
    const double row_mm = pt_mm(3 * 1.25 * kBodyPt + 2.0 + 0.9 * kBodyPt);
    for (std::size_t n = 0; n < group.exercises.size(); n += per_row) {
      Piece& piece = part.pieces.emplace_back();
      piece.container_open =
          two_columns ? "<ol class=\"aufgaben zweispaltig\">\n" : "<ol class=\"aufgaben\">\n";
      piece.container_close = "</ol>\n";
      piece.height_mm = row_mm;
      for (std::size_t k = n; k < std::min(n + per_row, group.exercises.size()); ++k) {
        piece.html +=
            "<li><span class=\"name\"><strong>Aufgabe " + std::to_string(k + 1) + "</strong>";
        if (sheet.points != 0) piece.html += "<span class=\"be\">" + points + "</span>";
        piece.html += "</span>" + task_line(sheet, group.exercises[k]) + "</li>\n";
      }
    }
  }
  if (sheet.points != 0 && !part.pieces.empty()) {
    // Under the last task: on its page after a task block, after a list on
    // the list's last page where it fits.
    Piece& last = part.pieces.back();
    const std::string total = "<p class=\"gesamt\">" + total_points_words(sheet, group) + "</p>\n";
    if (last.container_open.empty()) {
      last.html += total;
    } else {
      Piece& piece = part.pieces.emplace_back();
      piece.html = total;
    }
    part.pieces.back().height_mm += body_line_mm() + pt_mm(kBodyPt);
  }
  return part;
}

// A solution's list: each plane's worked step or result, and what the
// sketch leaves out; returns how tall it prints, `width_mm` wide.
// `measured`: a plane's answers as kMeasuredPlaneSpelling spells them, which
// the caller has already made; unused for a line.
double append_solution(std::string& out, const Sheet& sheet, const SheetExercise& exercise,
                       const Sketch& sketch, double width_mm,
                       const std::vector<std::string>& measured) {
  const bool worked = sheet.worked_steps;
  // The list's indent is 1.2 rem of the printed page.
  const double text_em = (width_mm - pt_mm(1.2 * kBodyPt)) / pt_mm(kKeyPt);
  int lines = 0;
  out += "<ul>\n";
  if (sheet.topic == Topic::Planes) {
    const std::vector<std::string> answers = plane_answers(exercise, worked, kPagePlaneSpelling);
    for (std::size_t n = 0; n < answers.size(); ++n) {
      out += "<li>" + answers[n] + "</li>\n";
      lines += wrapped_lines(measured[n], text_em);
    }
  } else if (worked) {
    for (const WorkedStep& step : worked_steps(exercise)) {
      out += "<li>" + spell_step(step, kPageSpelling) + "</li>\n";
      lines += wrapped_lines(spell_step(step, kMeasuredSpelling), text_em);
    }
  } else {
    for (const PlaneDescription& plane : kPlanes) {
      const ExactPlane& exact = exercise.trace[plane_index(plane.plane)];
      out += "<li>" + plane_solution(plane, exact, kPageSpelling) + "</li>\n";
      lines += wrapped_lines(plane_solution(plane, exact, kMeasuredSpelling), text_em);
    }
  }
  for (const std::string_view name : sketch.outside) {
    out += "<li><em>" + outside_words(name, kPageSpelling) + ".</em></li>\n";
    lines += wrapped_lines(outside_words(name, kMeasuredSpelling) + ".", text_em);
  }
  out += "</ul>\n";
  // A trace line's vectors are columns, three rows tall on their line.
  double columns_mm = 0.0;
  if (sheet.topic == Topic::Planes) {
    for (const TraceLine& line : exercise.plane_traces.trace_lines) {
      if (line.meeting == PlaneMeeting::Line) columns_mm += pt_mm((3 * 1.25 - kKeyLine) * kKeyPt);
    }
  }
  return lines * key_line_mm() + columns_mm + pt_mm(0.6 * kBodyPt);
}

Part key_part(const Sheet& sheet, const SheetGroup& group, std::size_t group_index,
              const char* heading) {
  Part part;
  part.running_head = running_head(group, true);
  const std::string words = key_heading(sheet, group);
  part.head = std::string("<") + heading + ">" + html_text(words) + "</" + heading + ">\n";
  const double heading_pt = (heading[1] == '1' ? 1.4 : 1.2) * kBodyPt;
  part.head_mm = wrapped_lines(words, kContentWidthMm / pt_mm(heading_pt) / kBoldFactor) *
                 pt_mm(heading_pt * kBodyLine);
  part.head += "<p class=\"herkunft\">" + key_caption(sheet, group, kPageSpelling) + ".</p>\n";
  part.head_mm += wrapped_lines(key_caption(sheet, group, kMeasuredSpelling) + ".",
                                kContentWidthMm / pt_mm(0.8 * kBodyPt)) *
                      pt_mm(0.8 * kBodyPt * kBodyLine) +
                  pt_mm(1.1 * kBodyPt);
  if (sheet.points != 0) {
    part.head += "<p class=\"gesamt\">" + total_points_words(sheet, group) + "</p>\n";
    part.head_mm += body_line_mm() + pt_mm(kBodyPt);
  }
  // Two solutions a row where the sheet's numbers are short; else one, so
  // that the longest point keeps its line.
  // A plane's answers are twice a line's: its block takes the whole width,
  // the answers beside the sketch.
  const bool planes = sheet.topic == Topic::Planes;
  const bool wide = planes || !exercises_fit_two_columns(sheet);
  const std::size_t per_row = wide ? 1 : 2;
  const double block_mm = wide ? kContentWidthMm : 0.48 * kContentWidthMm;
  for (std::size_t n = 0; n < group.exercises.size(); n += per_row) {
    Piece& piece = part.pieces.emplace_back();
    piece.container_open = wide ? "<div class=\"raster breit\">\n" : "<div class=\"raster\">\n";
    piece.container_close = "\n</div>\n";
    for (std::size_t k = n; k < std::min(n + per_row, group.exercises.size()); ++k) {
      const SheetExercise& exercise = group.exercises[k];
      const Sketch sketch = exercise_sketch(sheet, exercise);
      piece.html += planes ? "<div class=\"loesung ebene\">\n<div>" : "<div class=\"loesung\">\n";
      piece.html += "<strong>Aufgabe " + std::to_string(k + 1) + "</strong>";
      if (sheet.points != 0) {
        piece.html += "<span class=\"be\">" + points_words(sheet.points) + "</span>";
      }
      piece.html += "\n";
      // The border, the padding, the name of the task, the list, the sketch:
      // below the list, or beside it for a plane.
      // A plane's answers stand beside the sketch unless a run of them is
      // too wide for that; then the sketch goes below them.
      const std::vector<std::string> measured =
          planes ? plane_answers(exercise, sheet.worked_steps, kMeasuredPlaneSpelling)
                 : std::vector<std::string>();
      const bool beside =
          planes &&
          widest_run_em(measured) * pt_mm(kKeyPt) + pt_mm(1.2 * kBodyPt) <= kPlaneAnswersMm;
      const double list_mm =
          key_line_mm() + append_solution(piece.html, sheet, exercise, sketch,
                                          beside ? kPlaneAnswersMm : block_mm, measured);
      if (planes) piece.html += "</div>\n";
      const double sketch_height = sketch_mm(sketch, kKeySketchMm);
      const double height = pt_mm(0.8 * kBodyPt) + 0.3 +
                            (beside ? std::max(list_mm, sketch_height) : list_mm + sketch_height) +
                            1.5;
      append_sketch_svg(piece.html, sketch, SketchShows::Solution, sketch_id(group_index, k),
                        "Skizze zu Aufgabe " + std::to_string(k + 1),
                        planes ? plane_sketch_description(exercise, sketch)
                               : sketch_description(exercise, sketch, SketchShows::Solution));
      // No white space between the blocks: it would take room on their line.
      piece.html += "</div>";
      piece.height_mm = std::max(piece.height_mm, height);
    }
  }
  return part;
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
  // A key alone is titled as a key: browsers print the title in their head.
  out += html_text(shows_exercises(sheet) ? sheet_title(sheet) : key_heading(sheet, SheetGroup{}));
  out += "</title>\n<style>\n";
  out += style(sheet);
  if (sheet.topic == Topic::Planes) out += kPlaneStyle;
  out += sketch_svg_style();
  out += "</style>\n</head>\n<body>\n";
  // Each part of each group starts a printed page.
  bool first_part = true;
  if (shows_exercises(sheet)) {
    const bool two_columns = exercises_fit_two_columns(sheet);
    for (std::size_t g = 0; g < sheet.groups.size(); ++g) {
      append_part(out, students_part(sheet, sheet.groups[g], g, two_columns), !first_part, "blatt");
      first_part = false;
    }
  }
  if (shows_key(sheet)) {
    // Alone, the key's headings head the page.
    const char* const heading = shows_exercises(sheet) ? "h2" : "h1";
    for (std::size_t g = 0; g < sheet.groups.size(); ++g) {
      append_part(out, key_part(sheet, sheet.groups[g], g, heading), !first_part, "loesungen");
      first_part = false;
    }
  }
  out += "</body>\n</html>\n";
  return out;
}

}  // namespace spurpunkte::sheet
