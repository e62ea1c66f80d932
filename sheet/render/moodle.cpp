#include "sheet/render/moodle.hpp"

#include <algorithm>
#include <array>

#include "sheet/render/plane_moodle.hpp"
#include "sheet/render/render.hpp"
#include "sheet/render/wording.hpp"
#include "sheet/render/worked_step.hpp"

namespace spurpunkte::sheet {
namespace {

// Decimal places of a fraction's answer: many more than the two asked for.
constexpr int kAnswerDecimals = 6;
// Half a unit of the second decimal place. The value rounded to two places,
// either way at a tie, lies within it of the answer: both ends of that
// interval are six-place decimals, so rounding to six places stays inside.
constexpr std::string_view kRoundedTolerance = "0.005";

constexpr std::string_view kRight = kRightAnswer;

std::string whole_number(std::int32_t value) {
  return std::to_string(value);
}

struct Replacement {
  char character;
  std::string_view text;
};

std::string replaced(std::string_view text, std::span<const Replacement> replacements) {
  std::string out;
  for (const char c : text) {
    const auto found = std::find_if(replacements.begin(), replacements.end(),
                                    [c](const Replacement& r) { return r.character == c; });
    if (found == replacements.end()) {
      out += c;
    } else {
      out += found->text;
    }
  }
  return out;
}

struct Choice {
  PlaneOutcome outcome;
  std::string_view words;
};

// The drop-down's choices, in this order in every row.
constexpr std::array<Choice, 3> kChoices = {{
    {PlaneOutcome::SinglePoint, "genau ein Spurpunkt"},
    {PlaneOutcome::NoIntersection, "kein Spurpunkt (g ist parallel)"},
    {PlaneOutcome::LiesInPlane, "unendlich viele gemeinsame Punkte (g liegt in der Ebene)"},
}};

constexpr std::string_view kCell = kQuestionCell;
constexpr std::string_view kVector =
    "border-left:1px solid;border-right:1px solid;border-radius:0.6em;padding:0 0.4em;"
    "text-align:right";

std::string vector_cell(const std::array<std::int32_t, 3>& values) {
  std::string cell = "<td style=\"" + std::string(kVector) + "\">";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) cell += "<br/>";
    cell += kHtmlSpelling.number({values[i], 1});
  }
  return cell + "</td>";
}

// g as two column vectors; a table, because TeX braces would end a cloze marker.
std::string line_table(const WholeLine& line) {
  return "<table style=\"border-collapse:collapse;margin:0.6em 0\"><tbody><tr>"
         "<td style=\"padding-right:0.4em\">g: x\u20d7 =</td>" +
         vector_cell(line.a) + "<td style=\"padding:0 0.4em\">+ r \u00b7</td>" +
         vector_cell(line.b) + "</tr></tbody></table>\n";
}

std::string choice_marker(const WorkedStep& step) {
  std::string marker = "{1:MULTICHOICE:";
  for (std::size_t c = 0; c < kChoices.size(); ++c) {
    if (c > 0) marker += '~';
    const bool right = kChoices[c].outcome == step.outcome;
    if (right) marker += '=';
    marker += cloze_text(kChoices[c].words);
    marker += '#';
    marker += right ? cloze_text(kRight) : cloze_text("Nein: " + spell_step(step, kHtmlSpelling));
  }
  return marker + "}";
}

// Weight 0 and "*": whatever is typed or left empty, the field costs nothing.
std::string free_marker(const WorkedStep& step) {
  const std::string plane = kHtmlSpelling.plane(step.plane);
  const std::string why =
      step.outcome == PlaneOutcome::NoIntersection
          ? "g ist parallel zur " + plane + "-Ebene, es gibt keinen Spurpunkt"
          : "g liegt in der " + plane + "-Ebene, es gibt keinen einzelnen Spurpunkt";
  return "{0:NUMERICAL:=*#" + cloze_text("Z\u00e4hlt nicht: " + why + ".") + "}";
}

std::string plane_row(const WorkedStep& step) {
  const std::string cell = "<td style=\"" + std::string(kCell) + "\">";
  std::string row = "<tr>" + cell + kHtmlSpelling.plane(step.plane) + "-Ebene</td>" + cell +
                    choice_marker(step) + "</td>" + cell + kHtmlSpelling.point(step.plane) + "(";
  for (int axis = 0; axis < 3; ++axis) {
    if (axis > 0) row += " | ";
    if (axis == step.plane.normal_axis) {
      row += "0";
    } else if (step.outcome == PlaneOutcome::SinglePoint) {
      row += number_marker(step.point[static_cast<std::size_t>(axis)]);
    } else {
      row += free_marker(step);
    }
  }
  return row + ")</td></tr>\n";
}

std::string question_text(const SheetExercise& exercise, const WorkedSteps& steps, bool fractions) {
  std::string text = "<p>" + std::string(kTask) + "</p>\n" + line_table(exercise.line);
  text +=
      "<p>W\u00e4hlen Sie f\u00fcr jede Koordinatenebene, welche gemeinsamen Punkte g mit ihr "
      "hat, und geben Sie den Spurpunkt an. Gibt es keinen einzelnen Spurpunkt, z\u00e4hlen die "
      "Zahlenfelder der Zeile nicht.";
  if (fractions) text += " Br\u00fcche als Dezimalzahl, auf zwei Nachkommastellen gerundet.";
  text += "</p>\n<table style=\"border-collapse:collapse\"><tbody>\n<tr>";
  for (const std::string_view heading : {"Ebene", "Gemeinsame Punkte mit g", "Spurpunkt"}) {
    text += "<th style=\"" + std::string(kCell) + "\">" + std::string(heading) + "</th>";
  }
  text += "</tr>\n";
  for (const WorkedStep& step : steps) text += plane_row(step);
  return text + "</tbody></table>";
}

std::string general_feedback(const WorkedSteps& steps) {
  std::string text = "<p><strong>Rechenweg</strong></p>\n<ul>\n";
  for (const WorkedStep& step : steps) text += "<li>" + spell_step(step, kHtmlSpelling) + "</li>\n";
  return text + "</ul>";
}

void append_question(std::string& out, const MoodleCategory& category,
                     const SheetExercise& exercise, std::size_t number, bool fractions) {
  const WorkedSteps steps = worked_steps(exercise);
  append_cloze_question(out, category, number, question_text(exercise, steps, fractions),
                        general_feedback(steps));
}

}  // namespace

std::string number_marker(const Fraction& value) {
  const bool whole = value.denominator == 1;
  return "{1:NUMERICAL:=" + decimal_text(value, whole ? 0 : kAnswerDecimals) + ":" +
         std::string(whole ? "0" : kRoundedTolerance) + "#" + cloze_text(kRight) + "}";
}

void append_cloze_question(std::string& out, const MoodleCategory& category, std::size_t number,
                           const std::string& text, const std::string& feedback) {
  out += "  <question type=\"cloze\">\n    <name>\n      <text>";
  out +=
      xml_text("Spurpunkte \u2013 Aufgabe " + std::to_string(number) + " (" + category.label + ")");
  out += "</text>\n    </name>\n    <questiontext format=\"html\">\n      <text>";
  out += cdata(text);
  out += "</text>\n    </questiontext>\n    <generalfeedback format=\"html\">\n      <text>";
  out += cdata(feedback);
  out +=
      "</text>\n    </generalfeedback>\n    <penalty>0.3333333</penalty>\n"
      "    <hidden>0</hidden>\n  </question>\n";
}

std::string xml_text(std::string_view text) {
  static constexpr Replacement kXml[] = {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}};
  return replaced(text, kXml);
}

std::string cdata(std::string_view text) {
  std::string out = "<![CDATA[";
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find("]]>", at);
    if (end == std::string_view::npos) {
      out += text.substr(at);
      break;
    }
    // "]]" closes this section; the '>' opens the next one.
    out += text.substr(at, end + 2 - at);
    out += "]]><![CDATA[";
    at = end + 2;
  }
  return out + "]]>";
}

std::string cloze_text(std::string_view text) {
  static constexpr Replacement kCloze[] = {
      {'}', "&#125;"}, {'~', "&#126;"}, {'#', "&#35;"}, {'\\', "&#92;"}};
  return replaced(text, kCloze);
}

std::string decimal_text(const Fraction& value, int decimals) {
  const bool negative = value.numerator < 0;
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value.numerator)
                                           : static_cast<std::uint64_t>(value.numerator);
  const auto denominator = static_cast<std::uint64_t>(value.denominator);
  std::uint64_t scale = 1;
  for (int d = 0; d < decimals; ++d) scale *= 10;
  std::uint64_t whole = magnitude / denominator;
  // remainder < 2^31 and scale <= 10^9: twice their product stays below 2^63.
  const std::uint64_t remainder = magnitude % denominator;
  std::uint64_t places = (2 * remainder * scale + denominator) / (2 * denominator);
  if (places == scale) {
    ++whole;
    places = 0;
  }
  std::string text = (negative && (whole != 0 || places != 0)) ? "-" : "";
  text += std::to_string(whole);
  if (places == 0) return text;
  std::string digits = std::to_string(places);
  digits.insert(0, static_cast<std::size_t>(decimals) - digits.size(), '0');
  digits.erase(digits.find_last_not_of('0') + 1);
  return text + "." + digits;
}

MoodleCategory sheet_category(const Sheet& sheet) {
  const std::string seed = seed_words(sheet);
  return {"$course$/" + std::string(topic_info(sheet.topic).category) + "/" + seed, seed,
          sheet_caption(sheet, whole_number)};
}

MoodleCategory group_category(const Sheet& sheet, const SheetGroup& group) {
  MoodleCategory category = sheet_category(sheet);
  if (group.name.empty()) return category;
  category.path += "/" + group.name;
  category.label += ", " + group.name;
  category.description = key_caption(sheet, group, whole_number);
  return category;
}

void append_moodle_questions(std::string& out, const MoodleCategory& category,
                             std::span<const SheetExercise> exercises, bool fractions,
                             Topic topic) {
  out += "  <question type=\"category\">\n    <category>\n      <text>" + xml_text(category.path) +
         "</text>\n    </category>\n    <info format=\"html\">\n      <text>" +
         xml_text(category.description) + "</text>\n    </info>\n  </question>\n";
  for (std::size_t n = 0; n < exercises.size(); ++n) {
    if (topic == Topic::Planes) {
      append_cloze_question(out, category, n + 1, plane_question_text(exercises[n], fractions),
                            plane_question_feedback(exercises[n]));
    } else {
      append_question(out, category, exercises[n], n + 1, fractions);
    }
  }
}

std::string render_moodle(const Sheet& sheet) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
  for (const SheetGroup& group : sheet.groups) {
    append_moodle_questions(out, group_category(sheet, group), group.exercises,
                            sheet.conditions.fractions, sheet.topic);
  }
  return out + "</quiz>\n";
}

}  // namespace spurpunkte::sheet
