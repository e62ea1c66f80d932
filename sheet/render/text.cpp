#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "sheet/render/plane_answers.hpp"
#include "sheet/render/render.hpp"
#include "sheet/render/spelling.hpp"
#include "sheet/render/text_width.hpp"
#include "sheet/render/wording.hpp"
#include "sheet/render/worked_step.hpp"

namespace spurpunkte::sheet {
namespace {

// Printers and terminals show 80 characters a line.
constexpr std::size_t kWidth = 80;
constexpr std::string_view kIndent = "  ";
// Where a broken answer goes on, under its first word and a little further.
constexpr std::string_view kHangingIndent = "      ";
// "S12(" a " | " b " | " "0" ")": a point's longest unbroken run (see below).
constexpr std::size_t kLongestPoint = 4 + 31 + 3 + 31 + 3 + 1 + 1;
static_assert(kHangingIndent.size() + kLongestPoint <= kWidth);

std::string padded_left(const std::string& text, std::size_t width) {
  return std::string(width - std::min(width, text.size()), ' ') + text;
}

// The words of `text`, a point's "| " kept with its neighbours, so that a
// break never splits "(1 | 2 | 0)". Such a run fits a line after the hanging
// indent: one coordinate is 0 and each other one at most 31 characters
// ("-" and 19 digits over 10), so "S12(...)" has at most 74.
std::vector<std::string> unbreakable_runs(std::string_view text) {
  std::vector<std::string> runs;
  bool glue = false;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    if (glue || (word == "|" && !runs.empty())) {
      runs.back() += " " + std::string(word);
    } else {
      runs.emplace_back(word);
    }
    glue = word == "|";
  }
  return runs;
}

// A sign between two terms of a formula: no line breaks beside it where the
// formula fits a line.
bool binds_terms(const std::string& run) {
  return run == "=" || run == "+" || run == "-";
}

// The runs of `text` grouped into formulas ("x3 = -1 - 3·(-2/3) = 1,"), each
// the runs joined by signs.
std::vector<std::vector<std::string>> formulas(const std::vector<std::string>& runs) {
  std::vector<std::vector<std::string>> groups;
  for (std::size_t n = 0; n < runs.size(); ++n) {
    const bool joined = n > 0 && (binds_terms(runs[n]) || binds_terms(runs[n - 1]));
    if (!joined) groups.emplace_back();
    groups.back().push_back(runs[n]);
  }
  return groups;
}

// `text` after `indent`, broken at spaces into lines of at most kWidth
// characters, each further line after `hanging`; a formula that fits a line
// stays on one.
void append_wrapped(std::string& out, std::string_view indent, std::string_view hanging,
                    std::string_view text) {
  std::vector<std::string> pieces;
  for (const std::vector<std::string>& formula : formulas(unbreakable_runs(text))) {
    std::string whole;
    for (const std::string& run : formula) whole += (whole.empty() ? "" : " ") + run;
    if (text_width(whole) + hanging.size() <= kWidth) {
      pieces.push_back(whole);
    } else {
      pieces.insert(pieces.end(), formula.begin(), formula.end());
    }
  }
  std::size_t column = 0;
  for (const std::string& piece : pieces) {
    if (&piece == &pieces.front()) {
      out += indent;
      column = text_width(indent);
    } else if (column + 1 + text_width(piece) > kWidth) {
      out += "\n";
      out += hanging;
      column = hanging.size();
    } else {
      out += ' ';
      ++column;
    }
    out += piece;
    column += text_width(piece);
  }
  out += "\n";
}

// The line as two column vectors, each number right-aligned in its column:
//          ( -5 )       ( -5 )
//   g: x = ( -4 ) + r · ( -5 ), r ∈ ℝ
//          ( -3 )       ( -5 )
void append_line(std::string& out, const WholeLine& line) {
  std::array<std::string, 3> a;
  std::array<std::string, 3> b;
  std::size_t a_width = 0;
  std::size_t b_width = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    a[i] = std::to_string(line.a[i]);
    b[i] = std::to_string(line.b[i]);
    a_width = std::max(a_width, a[i].size());
    b_width = std::max(b_width, b[i].size());
  }
  for (std::size_t i = 0; i < 3; ++i) {
    const bool middle = i == 1;
    out += middle ? "  g: x = ( " : "         ( ";
    out += padded_left(a[i], a_width);
    out += middle ? " ) + r \u00b7 ( " : " )       ( ";
    out += padded_left(b[i], b_width);
    out += middle ? " ), " + parameter_domain(kPlainSpelling) + "\n" : " )\n";
  }
}

void append_solution(std::string& out, const Sheet& sheet, const SheetExercise& exercise) {
  const bool worked = sheet.worked_steps;
  if (sheet.topic == Topic::Planes) {
    for (const std::string& answer : plane_answers(exercise, worked, kPlainPlaneSpelling)) {
      append_wrapped(out, kIndent, kHangingIndent, answer);
    }
    return;
  }
  if (worked) {
    for (const WorkedStep& step : worked_steps(exercise)) {
      append_wrapped(out, kIndent, kHangingIndent, spell_step(step, kPlainSpelling));
    }
    return;
  }
  for (const PlaneDescription& plane : kPlanes) {
    append_wrapped(out, kIndent, kHangingIndent,
                   plane_solution(plane, exercise.trace[plane_index(plane.plane)], kPlainSpelling));
  }
}

// `left` and `right` on one line, `right` at the right margin; on two when
// they do not fit one.
void append_spread(std::string& out, std::string_view left, std::string_view right) {
  const std::size_t used = text_width(left) + text_width(right);
  out += left;
  if (used >= kWidth) {
    out += "\n";
    out += std::string(kWidth - text_width(right), ' ');
  } else {
    out += std::string(kWidth - used, ' ');
  }
  out += right;
  out += "\n";
}

// "Aufgabe 3", with its Bewertungseinheiten at the right margin.
void append_exercise_head(std::string& out, const Sheet& sheet, std::size_t n) {
  const std::string head = "Aufgabe " + std::to_string(n + 1);
  if (sheet.points == 0) {
    out += head + "\n";
  } else {
    append_spread(out, head, points_words(sheet.points));
  }
}

// The title, with the sheet code at the right margin, and the group's name.
void append_students_head(std::string& out, const Sheet& sheet, const SheetGroup& group) {
  append_spread(out, sheet_title(sheet), code_words(sheet));
  if (!group.name.empty()) out += group.name + "\n";
  out += "\n";
  // Blanks to write on: 79 characters in all.
  constexpr std::array<std::size_t, std::size(kStudentFields)> kBlanks = {30, 10, 14};
  for (std::size_t f = 0; f < kBlanks.size(); ++f) {
    if (f > 0) out += "  ";
    out += std::string(kStudentFields[f]) + ": " + std::string(kBlanks[f], '_');
  }
  out += "\n\n";
  append_wrapped(out, "", "", topic_info(sheet.topic).task);
  out += "\n";
}

// A printer starts a new page at a form feed; the first page needs none.
void start_page(std::string& out) {
  if (!out.empty()) out += '\f';
}

}  // namespace

std::string render_text(const Sheet& sheet) {
  std::string out;
  if (shows_exercises(sheet)) {
    for (const SheetGroup& group : sheet.groups) {
      start_page(out);
      append_students_head(out, sheet, group);
      for (std::size_t n = 0; n < group.exercises.size(); ++n) {
        append_exercise_head(out, sheet, n);
        if (sheet.topic == Topic::Planes) {
          append_wrapped(out, kIndent, kHangingIndent,
                         plane_equation(group.exercises[n].plane, kPlainPlaneSpelling));
        } else {
          append_line(out, group.exercises[n].line);
        }
        if (sheet.drawing_task) {
          out += std::string(kIndent) + std::string(topic_info(sheet.topic).drawing) + "\n";
        }
        // On paper a line of room to write on for each centimetre asked.
        out += std::string(static_cast<std::size_t>(sheet.room_cm), '\n');
        out += "\n";
      }
      if (sheet.points != 0) append_spread(out, "", total_points_words(sheet, group));
    }
  }
  if (shows_key(sheet)) {
    for (const SheetGroup& group : sheet.groups) {
      start_page(out);
      append_wrapped(out, "", "", key_heading(sheet, group));
      append_wrapped(out, "", "", key_caption(sheet, group, kPlainSpelling));
      if (sheet.points != 0) out += total_points_words(sheet, group) + "\n";
      out += "\n";
      for (std::size_t n = 0; n < group.exercises.size(); ++n) {
        append_exercise_head(out, sheet, n);
        append_solution(out, sheet, group.exercises[n]);
        out += "\n";
      }
    }
  }
  return out;
}

}  // namespace spurpunkte::sheet
