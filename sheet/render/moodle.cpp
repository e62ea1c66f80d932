#include "sheet/render/moodle.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "sheet/draw/filters.hpp"
#include "sheet/render/moodle_parts.hpp"
#include "sheet/render/plane_moodle.hpp"
#include "sheet/render/render.hpp"
#include "sheet/render/spelling.hpp"
#include "sheet/render/text_width.hpp"
#include "sheet/render/typed_numbers.hpp"
#include "sheet/render/wording.hpp"
#include "sheet/render/worked_step.hpp"

namespace spurpunkte::sheet {
namespace {

// Moodle deducts this share of a question's marks for each further try in
// the adaptive and interactive modes.
constexpr std::string_view kPenalty = "0.3333333";
// The interactive mode gives a question one try more than it has hints; with
// these, the three tries the penalty is made for. The same for every
// question, so that a hint tells nothing about the line.
constexpr std::string_view kLineHints[] = {
    "Noch nicht alles richtig. Setzen Sie f\u00fcr jede Ebene die passende Koordinate von g "
    "gleich 0 und l\u00f6sen Sie nach r auf.",
    "Setzen Sie das r, das die Gleichung l\u00f6st, in die Gleichung von g ein: So erhalten Sie "
    "den Spurpunkt.",
};

// An exercise's number in a name is at least this wide ("Aufgabe 01"), so
// that names sort in the question bank as they are numbered.
constexpr std::size_t kNumberDigits = 2;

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
constexpr std::array<std::string_view, 3> kChoiceWords = {kChoices[0].words, kChoices[1].words,
                                                          kChoices[2].words};

constexpr std::string_view kCell = kQuestionCell;
constexpr std::string_view kVector =
    "border-left:1px solid;border-right:1px solid;border-radius:0.6em;padding:0 0.4em;"
    "text-align:right";

std::string vector_cell(const std::array<std::int32_t, 3>& values) {
  std::string cell = "<td style=\"" + std::string(kVector) + "\">";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) cell += "<br/>";
    cell += html_number({values[i], 1});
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

// The same for every wrong choice of a plane, so that it tells nothing about
// which choice is right.
std::string wrong_choice_hint(const PlaneDescription& plane) {
  return "Noch nicht richtig. Setzen Sie die " + axis_formula(plane.normal_axis, kHtmlSpelling) +
         "-Koordinate von g gleich 0: Hat die Gleichung genau eine L\u00f6sung r, keine oder "
         "unendlich viele?";
}

std::string line_choice_marker(const WorkedStep& step, const MoodleMarks& marks) {
  std::size_t right = 0;
  while (kChoices[right].outcome != step.outcome) ++right;
  return choice_marker(kChoiceWords, right, wrong_choice_hint(step.plane), marks.choice);
}

// What a coordinate field takes: the point's coordinate, or 0 where the
// plane has no single point.
Fraction field_value(const WorkedStep& step, int axis) {
  if (step.outcome != PlaneOutcome::SinglePoint) return {0, 1};
  return step.point[static_cast<std::size_t>(axis)];
}

std::string plane_row(const WorkedStep& step, const QuestionStyle& style) {
  const std::string cell = "<td style=\"" + std::string(kCell) + "\">";
  std::string row = "<tr>" + cell + plane_formula(step.plane, kHtmlSpelling) + "-Ebene</td>" +
                    cell + line_choice_marker(step, style.marks) + "</td>" + cell +
                    point_formula(step.plane, kHtmlSpelling) + "(";
  for (int axis = 0; axis < 3; ++axis) {
    if (axis > 0) row += " | ";
    if (axis == step.plane.normal_axis) {
      row += "0";
    } else {
      row += field_marker(typed_spellings(field_value(step, axis), style.fractions),
                          style.field_width, style.marks.coordinate);
    }
  }
  return row + ")</td></tr>\n";
}

std::string question_text(const SheetExercise& exercise, const WorkedSteps& steps,
                          const QuestionStyle& style) {
  std::string text = "<p>" + std::string(kTask) + "</p>\n" + line_table(exercise.line);
  text +=
      "<p>W\u00e4hlen Sie f\u00fcr jede Koordinatenebene, welche gemeinsamen Punkte g mit ihr "
      "hat, und geben Sie die Koordinaten des Spurpunkts an. Gibt es keinen einzelnen "
      "Spurpunkt, tragen Sie in beide Felder der Zeile 0 ein.";
  if (style.fractions) text += kFractionAdvice;
  text += "</p>\n<table style=\"border-collapse:collapse\"><tbody>\n<tr>";
  for (const std::string_view heading : {"Ebene", "Gemeinsame Punkte mit g", "Spurpunkt"}) {
    text += "<th style=\"" + std::string(kCell) + "\">" + std::string(heading) + "</th>";
  }
  text += "</tr>\n";
  for (const WorkedStep& step : steps) text += plane_row(step, style);
  return text + "</tbody></table>";
}

std::string general_feedback(const WorkedSteps& steps) {
  std::string text = "<p><strong>Rechenweg</strong></p>\n<ul>\n";
  for (const WorkedStep& step : steps) text += "<li>" + spell_step(step, kHtmlSpelling) + "</li>\n";
  return text + "</ul>";
}

// The widest spelling any coordinate field of the sheet accepts.
std::size_t widest_spelling(const Sheet& sheet) {
  std::size_t widest = 1;
  for (const SheetGroup& group : sheet.groups) {
    for (const SheetExercise& exercise : group.exercises) {
      if (sheet.topic == Topic::Planes) {
        for (const Fraction& value : plane_field_values(exercise)) {
          for (const std::string& spelling : typed_spellings(value, sheet.conditions.fractions)) {
            widest = std::max(widest, text_width(spelling));
          }
        }
        continue;
      }
      for (const WorkedStep& step : worked_steps(exercise)) {
        for (int axis = 0; axis < 3; ++axis) {
          if (axis == step.plane.normal_axis) continue;
          for (const std::string& spelling :
               typed_spellings(field_value(step, axis), sheet.conditions.fractions)) {
            widest = std::max(widest, text_width(spelling));
          }
        }
      }
    }
  }
  return widest;
}

// "07", "12", "123" for a sheet of fewer than a thousand exercises.
std::string padded_number(std::size_t number, std::size_t count) {
  const std::size_t digits = std::max(kNumberDigits, std::to_string(count).size());
  std::string text = std::to_string(number);
  return std::string(digits - std::min(digits, text.size()), '0') + text;
}

// What the sheet was made from, as short as a category name can say it, after
// `made_from`: "Startwert 2026, Werte -5 bis 5, Filter alle, ganzzahlig, 2 Gruppen";
// planes say so first, lines keep the names they always had.
std::string sheet_label(const Sheet& sheet, const std::string& made_from) {
  std::string label = sheet.topic == Topic::Planes ? "Ebenen, " : "";
  label += made_from + ", Werte " + std::to_string(sheet.conditions.lower) + " bis " +
           std::to_string(sheet.conditions.upper) + ", Filter " +
           std::string(sheet_filter_name(sheet)) + ", " +
           (sheet.conditions.fractions ? "mit Br\u00fcchen" : "ganzzahlig");
  if (sheet.groups.size() > 1) label += ", " + std::to_string(sheet.groups.size()) + " Gruppen";
  return label;
}

// The same for an idnumber, which Moodle keeps unique within a category:
// "spurpunkte-MDRJABAZ-w-5..5-alle-ganz-2gruppen", by the sheet code: names and
// idnumbers can show in views of a quiz, so they do not carry the seed. With
// the widest bounds, the longest filter name and the group count, and
// "-a1000-f" after it, it takes 90 of the 100 characters Moodle allows.
std::string sheet_id(const Sheet& sheet) {
  // The filters of planes are at most 9 characters, 11 fewer than a line's
  // longest: room for "ebenen-".
  std::string id =
      std::string(sheet.topic == Topic::Planes ? "spurpunkte-ebenen-" : "spurpunkte-") +
      sheet.code + "-w" + std::to_string(sheet.conditions.lower) + ".." +
      std::to_string(sheet.conditions.upper) + "-" + std::string(sheet_filter_name(sheet)) +
      (sheet.conditions.fractions ? "-brueche" : "-ganz");
  if (sheet.groups.size() > 1) id += "-" + std::to_string(sheet.groups.size()) + "gruppen";
  return id;
}

void append_category(std::string& out, const std::string& path, const std::string& info) {
  out += "  <question type=\"category\">\n    <category>\n      <text>" + xml_text(path) +
         "</text>\n    </category>\n    <info format=\"html\">\n      <text>" + xml_text(info) +
         "</text>\n    </info>\n  </question>\n";
}

struct QuestionNames {
  std::string name;
  std::string idnumber;
};

QuestionNames question_names(const Sheet& sheet, const SheetGroup& group, std::size_t number) {
  const std::string padded = padded_number(number, group.exercises.size());
  // The teacher's title, if the sheet has one, opens each name.
  const std::string heading = sheet.title.empty() ? "Spurpunkte" : sheet.title;
  QuestionNames names{heading + " \u2013 Aufgabe " + padded, sheet_id(sheet) + "-a" + padded};
  if (!group.name.empty()) {
    names.name += ", " + group.name;
    // "Gruppe B" ends in its letter.
    names.idnumber += "-";
    names.idnumber += static_cast<char>(group.name.back() - 'A' + 'a');
  }
  names.name += " (" + sheet_label(sheet, code_words(sheet)) + ")";
  return names;
}

void append_question(std::string& out, const QuestionNames& names, Topic topic,
                     const SheetExercise& exercise, const QuestionStyle& style) {
  const bool plane = topic == Topic::Planes;
  const WorkedSteps steps = worked_steps(exercise);
  // A plane's rows: three axes with a drop-down and a field, three
  // coordinate planes with a drop-down worth a field; the same maximum.
  const int maximum = kMoodlePlanes * (style.marks.choice + 2 * style.marks.coordinate);
  out += "  <question type=\"cloze\">\n    <name>\n      <text>" + xml_text(names.name);
  out += "</text>\n    </name>\n    <questiontext format=\"html\">\n      <text>";
  out +=
      cdata(plane ? plane_question_text(exercise, style) : question_text(exercise, steps, style));
  out += "</text>\n    </questiontext>\n    <generalfeedback format=\"html\">\n      <text>";
  out += cdata(plane ? plane_question_feedback(exercise) : general_feedback(steps));
  out += "</text>\n    </generalfeedback>\n    <defaultgrade>" + std::to_string(maximum) +
         "</defaultgrade>\n    <penalty>" + std::string(kPenalty) +
         "</penalty>\n    <hidden>0</hidden>\n    <idnumber>" + xml_text(names.idnumber) +
         "</idnumber>\n";
  for (const std::string_view hint : plane ? std::span<const std::string_view>(kPlaneHints)
                                           : std::span<const std::string_view>(kLineHints)) {
    out += "    <hint format=\"html\">\n      <text>" + xml_text(hint) +
           "</text>\n      <shownumcorrect/>\n    </hint>\n";
  }
  out += "  </question>\n";
}

}  // namespace

std::string choice_marker(std::span<const std::string_view> choices, std::size_t right,
                          const std::string& hint, int mark) {
  std::string marker = "{" + std::to_string(mark) + ":MULTICHOICE:";
  for (std::size_t c = 0; c < choices.size(); ++c) {
    if (c > 0) marker += '~';
    if (c == right) {
      marker += "=" + cloze_text(choices[c]);
    } else {
      marker += cloze_text(choices[c]) + "#" + cloze_text(hint);
    }
  }
  return marker + "}";
}

std::string field_marker(const std::vector<std::string>& spellings, std::size_t width, int mark) {
  std::string marker = "{" + std::to_string(mark) + ":SHORTANSWER:";
  for (const std::string& spelling : spellings) marker += "=" + cloze_text(spelling) + "~";
  return marker + std::string(width, '_') + "}";
}

bool moodle_marks(int points, MoodleMarks* marks) {
  if (points == 0) points = kDefaultMoodlePoints;
  if (points % kMoodlePlanes != 0 || points < kMinMoodlePoints) return false;
  const int plane = points / kMoodlePlanes;
  // The two coordinates take about two thirds of a plane, the drop-down the rest.
  marks->coordinate = (plane + 1) / kMoodleParts;
  marks->choice = plane - 2 * marks->coordinate;
  return true;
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

std::string render_moodle(const Sheet& sheet) {
  QuestionStyle style;
  // The options turn down points that do not share; a sheet made otherwise
  // keeps the default marks.
  if (!moodle_marks(sheet.points, &style.marks)) moodle_marks(0, &style.marks);
  style.fractions = sheet.conditions.fractions;
  style.field_width = widest_spelling(sheet);

  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
  const std::string path = "$course$/" + std::string(topic_info(sheet.topic).category) + "/" +
                           sheet_label(sheet, seed_words(sheet));
  const std::string caption = sheet_caption(sheet, kPlainSpelling);
  append_category(out, path, caption);
  if (sheet.groups.size() == 1) {
    const SheetGroup& group = sheet.groups.front();
    for (std::size_t n = 0; n < group.exercises.size(); ++n) {
      append_question(out, question_names(sheet, group, n + 1), sheet.topic, group.exercises[n],
                      style);
    }
    return out + "</quiz>\n";
  }
  // A category per task position, holding that task of every group.
  const std::size_t count = sheet.groups.front().exercises.size();
  for (std::size_t n = 0; n < count; ++n) {
    const std::string task = "Aufgabe " + padded_number(n + 1, count);
    std::string info = caption;
    info += "; " + task + " in jeder der " + std::to_string(sheet.groups.size()) +
            " Gruppen, eine Frage je Gruppe";
    std::string task_path = path;
    task_path += "/" + task;
    append_category(out, task_path, info);
    for (const SheetGroup& group : sheet.groups) {
      if (n < group.exercises.size()) {
        append_question(out, question_names(sheet, group, n + 1), sheet.topic, group.exercises[n],
                        style);
      }
    }
  }
  return out + "</quiz>\n";
}

}  // namespace spurpunkte::sheet
