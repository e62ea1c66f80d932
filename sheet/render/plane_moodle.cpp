/*
 * Turns a plane exercise into the HTML of a cloze question, with answer markers embedded in two
 * tables. The stored meeting of E with each axis or plane picks the right entry of a fixed list of
 * choices, and the expected field values come from the same exercise. The feedback is independent
 * of the tables: it lists the worked answers that the other formats also use. Headings, cells and
 * rows are plain string builders, so the markers reach the output exactly as they were returned.
 */
#include "sheet/render/plane_moodle.hpp"

#include "sheet/render/plane_answers.hpp"
#include "sheet/render/spelling.hpp"
#include "sheet/render/typed_numbers.hpp"
#include "sheet/render/wording.hpp"

namespace spurpunkte::sheet {
namespace {

// The order is tied to choice_of: single point, none, whole axis. Moving an entry without changing
// that function would mark a wrong choice as right.
constexpr std::array<std::string_view, 3> kAxisChoices = {
    "genau ein Spurpunkt",
    "kein Spurpunkt (E ist parallel zur Achse)",
    "unendlich viele gemeinsame Punkte (die Achse liegt in E)",
};

// Same order as the axis choices: line, none, whole plane, matching the second choice_of.
constexpr std::array<std::string_view, 3> kPlaneChoices = {
    "eine Spurgerade",
    "keine gemeinsamen Punkte (E ist parallel zur Ebene)",
    "alle Punkte (E ist diese Koordinatenebene)",
};

// Index of the right entry in kAxisChoices. Whatever is neither Point nor None falls through to 2,
// the axis lying in E.
std::size_t choice_of(AxisMeeting meeting) {
  return meeting == AxisMeeting::Point ? 0 : meeting == AxisMeeting::None ? 1 : 2;
}

std::size_t choice_of(PlaneMeeting meeting) {
  return meeting == PlaneMeeting::Line ? 0 : meeting == PlaneMeeting::None ? 1 : 2;
}

std::string cell(const std::string& content) {
  return "<td style=\"" + std::string(kQuestionCell) + "\">" + content + "</td>";
}

std::string heading_row(std::initializer_list<std::string_view> headings) {
  std::string row = "<tr>";
  for (const std::string_view heading : headings) {
    row += "<th style=\"" + std::string(kQuestionCell) + "\">" + std::string(heading) + "</th>";
  }
  return row + "</tr>\n";
}

// The hints of a row are the same for every wrong choice, so that they tell
// nothing about which one is right.
std::string axis_row(const SheetExercise& exercise, const AxisDescription& axis,
                     const Fraction& value, const QuestionStyle& style) {
  const AxisPoint& point = exercise.plane_traces.axis_points[static_cast<std::size_t>(axis.axis)];
  const std::string name = axis_formula(axis.axis, kHtmlSpelling);
  // Names the two axes other than this one, in ascending order: axis 0 gives x2 = x3, axis 1 gives
  // x1 = x3 and axis 2 gives x1 = x2. The hint appends " = 0" to it.
  const std::string others = axis_formula(axis.axis == 0 ? 1 : 0, kHtmlSpelling) + " = " +
                             axis_formula(axis.axis == 2 ? 1 : 2, kHtmlSpelling);
  const std::string hint = "Noch nicht richtig. Setzen Sie " + others +
                           " = 0 in die Gleichung von E ein: Hat sie genau eine L\u00f6sung " +
                           name + ", keine oder unendlich viele?";
  std::string coordinates;
  // The field stands at the axis's own position and the others are a printed 0, so for x2 the cell
  // reads 0 | field | 0. The field appears even when there is no single point, so the row's layout
  // gives nothing away.
  for (int i = 0; i < 3; ++i) {
    if (i > 0) coordinates += " | ";
    coordinates += i == axis.axis ? field_marker(typed_spellings(value, style.fractions),
                                                 style.field_width, style.marks.coordinate)
                                  : "0";
  }
  // The point's name is split after its first character to set the rest as a subscript: "S1"
  // becomes S with index 1.
  return "<tr>" + cell(name + "-Achse") +
         cell(choice_marker(kAxisChoices, choice_of(point.meeting), hint, style.marks.choice)) +
         cell(kHtmlSpelling.subscript("S", axis.point_name.substr(1)) + "(" + coordinates + ")") +
         "</tr>\n";
}

std::string plane_row(const SheetExercise& exercise, const PlaneDescription& plane,
                      const QuestionStyle& style) {
  const TraceLine& line = exercise.plane_traces.trace_lines[plane_index(plane.plane)];
  // Asks about all three outcomes without saying which applies, as the axis hint does.
  const std::string hint =
      "Noch nicht richtig. Setzen Sie " + axis_formula(plane.normal_axis, kHtmlSpelling) +
      " = 0 in die Gleichung von E ein: Bleibt eine Gleichung einer Geraden, eine, die kein "
      "Punkt erf\u00fcllt, oder eine, die jeder erf\u00fcllt?";
  return "<tr>" + cell(plane_formula(plane, kHtmlSpelling) + "-Ebene") +
         cell(choice_marker(kPlaneChoices, choice_of(line.meeting), hint, style.marks.coordinate)) +
         "</tr>\n";
}

}  // namespace

const std::array<std::string_view, 2> kPlaneHints = {
    "Noch nicht alles richtig. Setzen Sie f\u00fcr jede Achse die beiden anderen Koordinaten "
    "gleich 0 und l\u00f6sen Sie die Gleichung von E nach der dritten auf.",
    "F\u00fcr eine Koordinatenebene setzen Sie nur die eine Koordinate gleich 0, die auf ihr 0 "
    "ist: Die Gleichung, die bleibt, beschreibt die Spurgerade.",
};

std::array<Fraction, 3> plane_field_values(const SheetExercise& exercise) {
  std::array<Fraction, 3> values{};
  for (const AxisDescription& axis : kAxes) {
    const auto i = static_cast<std::size_t>(axis.axis);
    const AxisPoint& point = exercise.plane_traces.axis_points[i];
    // Axis i's point can differ from 0 only in coordinate i, so one index serves both arrays.
    // Without a single point the expected value is 0, written as 0/1 to keep the denominator
    // valid.
    values[i] = point.meeting == AxisMeeting::Point ? point.point[i] : Fraction{0, 1};
  }
  return values;
}

std::string plane_question_text(const SheetExercise& exercise, const QuestionStyle& style) {
  std::string text = "<p>" + std::string(kPlaneTask) + "</p>\n<p>" +
                     plane_equation(exercise.plane, kHtmlPlaneSpelling) + "</p>\n";
  // Telling students to enter 0 must agree with the fallback in plane_field_values; otherwise a
  // student following the instruction would be marked wrong.
  text +=
      "<p>W\u00e4hlen Sie f\u00fcr jede Koordinatenachse, welche gemeinsamen Punkte E mit ihr "
      "hat, und geben Sie die Koordinate des Spurpunkts an. Gibt es keinen einzelnen "
      "Spurpunkt, tragen Sie 0 ein.";
  // The paragraph is still open here, which is why the text that follows starts with a space and
  // closes it.
  if (style.fractions) text += kFractionAdvice;
  text +=
      " W\u00e4hlen Sie dann f\u00fcr jede Koordinatenebene, was E mit ihr gemeinsam hat.</p>\n"
      "<table style=\"border-collapse:collapse\"><tbody>\n";
  text += heading_row({"Achse", "Gemeinsame Punkte mit E", "Spurpunkt"});
  // Indexed by axis number, like axis_points, so each row gets its own axis's value.
  const std::array<Fraction, 3> values = plane_field_values(exercise);
  for (const AxisDescription& axis : kAxes) {
    text += axis_row(exercise, axis, values[static_cast<std::size_t>(axis.axis)], style);
  }
  text += "</tbody></table>\n<table style=\"border-collapse:collapse;margin-top:0.8em\"><tbody>\n";
  text += heading_row({"Koordinatenebene", "Gemeinsame Punkte mit E"});
  for (const PlaneDescription& plane : kPlanes) text += plane_row(exercise, plane, style);
  return text + "</tbody></table>";
}

std::string plane_question_feedback(const SheetExercise& exercise) {
  std::string text = "<p><strong>Rechenweg</strong></p>\n<ul>\n";
  // Passing true asks for the full working, not just the results; axes come first, then planes,
  // one list item each.
  for (const std::string& step : plane_answers(exercise, true, kHtmlPlaneSpelling)) {
    text += "<li>" + step + "</li>\n";
  }
  return text + "</ul>";
}

}  // namespace spurpunkte::sheet
