#include "sheet/render/plane_moodle.hpp"

#include <array>
#include <string_view>

#include "sheet/render/moodle.hpp"
#include "sheet/render/plane_answers.hpp"
#include "sheet/render/wording.hpp"

namespace spurpunkte::sheet {
namespace {

constexpr std::array<std::string_view, 3> kAxisChoices = {
    "genau ein Spurpunkt",
    "kein Spurpunkt (E ist parallel zur Achse)",
    "unendlich viele gemeinsame Punkte (die Achse liegt in E)",
};

constexpr std::array<std::string_view, 3> kPlaneChoices = {
    "eine Spurgerade",
    "keine gemeinsamen Punkte (E ist parallel zur Ebene)",
    "alle Punkte (E ist diese Koordinatenebene)",
};

// A drop-down of `choices` whose choice `right` is the right one; the others
// answer with the worked step.
std::string choice_marker(const std::array<std::string_view, 3>& choices, std::size_t right,
                          const std::string& step) {
  std::string marker = "{1:MULTICHOICE:";
  for (std::size_t c = 0; c < choices.size(); ++c) {
    if (c > 0) marker += '~';
    if (c == right) marker += '=';
    marker += cloze_text(choices[c]);
    marker += '#';
    marker += c == right ? cloze_text(kRightAnswer) : cloze_text("Nein: " + step);
  }
  return marker + "}";
}

std::size_t choice_of(AxisMeeting meeting) {
  return meeting == AxisMeeting::Point ? 0 : meeting == AxisMeeting::None ? 1 : 2;
}

std::size_t choice_of(PlaneMeeting meeting) {
  return meeting == PlaneMeeting::Line ? 0 : meeting == PlaneMeeting::None ? 1 : 2;
}

std::string cell(const std::string& content) {
  return "<td style=\"" + std::string(kQuestionCell) + "\">" + content + "</td>";
}

std::string axis_row(const SheetExercise& exercise, const AxisDescription& axis) {
  const AxisPoint& point = exercise.plane_traces.axis_points[static_cast<std::size_t>(axis.axis)];
  const std::string name = kHtmlSpelling.axis(axis.axis);
  std::string field;
  if (point.meeting == AxisMeeting::Point) {
    field = number_marker(point.point[static_cast<std::size_t>(axis.axis)]);
  } else {
    // Weight 0 and "*": whatever is typed or left empty, the field costs nothing.
    const std::string why =
        point.meeting == AxisMeeting::None
            ? "E ist parallel zur " + name + "-Achse, es gibt keinen Spurpunkt"
            : "die " + name + "-Achse liegt in E, es gibt keinen einzelnen Spurpunkt";
    field = "{0:NUMERICAL:=*#" + cloze_text("Z\u00e4hlt nicht: " + why + ".") + "}";
  }
  std::string coordinates;
  for (int i = 0; i < 3; ++i) {
    if (i > 0) coordinates += " | ";
    coordinates += i == axis.axis ? field : "0";
  }
  const std::string step = axis_answer(exercise, axis, true, kHtmlPlaneSpelling);
  return "<tr>" + cell(name + "-Achse") +
         cell(choice_marker(kAxisChoices, choice_of(point.meeting), step)) +
         cell(kHtmlPlaneSpelling.axis_point(axis.axis) + "(" + coordinates + ")") + "</tr>\n";
}

std::string plane_row(const SheetExercise& exercise, const PlaneDescription& plane) {
  const TraceLine& line = exercise.plane_traces.trace_lines[plane_index(plane.plane)];
  const std::string step = trace_answer(exercise, plane, true, kHtmlPlaneSpelling);
  return "<tr>" + cell(kHtmlSpelling.plane(plane) + "-Ebene") +
         cell(choice_marker(kPlaneChoices, choice_of(line.meeting), step)) + "</tr>\n";
}

std::string heading_row(std::initializer_list<std::string_view> headings) {
  std::string row = "<tr>";
  for (const std::string_view heading : headings) {
    row += "<th style=\"" + std::string(kQuestionCell) + "\">" + std::string(heading) + "</th>";
  }
  return row + "</tr>\n";
}

}  // namespace

std::string plane_question_text(const SheetExercise& exercise, bool fractions) {
  std::string text = "<p>" + std::string(kPlaneTask) + "</p>\n<p>" +
                     plane_equation(exercise.plane, kHtmlPlaneSpelling) + "</p>\n";
  text +=
      "<p>W\u00e4hlen Sie f\u00fcr jede Koordinatenachse, welche gemeinsamen Punkte E mit ihr "
      "hat, und geben Sie den Spurpunkt an. Gibt es keinen einzelnen Spurpunkt, z\u00e4hlt das "
      "Zahlenfeld der Zeile nicht.";
  if (fractions) text += " Br\u00fcche als Dezimalzahl, auf zwei Nachkommastellen gerundet.";
  text +=
      " W\u00e4hlen Sie dann f\u00fcr jede Koordinatenebene, was E mit ihr gemeinsam hat.</p>\n";
  text += "<table style=\"border-collapse:collapse\"><tbody>\n";
  text += heading_row({"Achse", "Gemeinsame Punkte mit E", "Spurpunkt"});
  for (const AxisDescription& axis : kAxes) text += axis_row(exercise, axis);
  text += "</tbody></table>\n<table style=\"border-collapse:collapse;margin-top:0.8em\"><tbody>\n";
  text += heading_row({"Koordinatenebene", "Gemeinsame Punkte mit E"});
  for (const PlaneDescription& plane : kPlanes) text += plane_row(exercise, plane);
  return text + "</tbody></table>";
}

std::string plane_question_feedback(const SheetExercise& exercise) {
  std::string text = "<p><strong>Rechenweg</strong></p>\n<ul>\n";
  for (const std::string& step : plane_answers(exercise, true, kHtmlPlaneSpelling)) {
    text += "<li>" + step + "</li>\n";
  }
  return text + "</ul>";
}

}  // namespace spurpunkte::sheet
