#include <array>
#include <string>

#include "sheet/render/exercise_sketch.hpp"
#include "sheet/render/latex_text.hpp"
#include "sheet/render/plane_answers.hpp"
#include "sheet/render/render.hpp"
#include "sheet/render/spelling.hpp"
#include "sheet/render/wording.hpp"
#include "sheet/render/worked_step.hpp"
#include "sheet/sketch/sketch.hpp"
#include "sheet/sketch/tikz.hpp"

namespace spurpunkte::sheet {
namespace {

std::string column(const std::array<std::int32_t, 3>& values) {
  return "\\begin{pmatrix}" + std::to_string(values[0]) + "\\\\" + std::to_string(values[1]) +
         "\\\\" + std::to_string(values[2]) + "\\end{pmatrix}";
}

// Each plane's answer as a paragraph of its own, broken lines indented.
void append_solution(std::string& out, const Sheet& sheet, const SheetExercise& exercise,
                     const Sketch& sketch) {
  const bool worked = sheet.worked_steps;
  const std::string paragraph = "\\hangindent=1.5em\\hangafter=1 ";
  if (sheet.topic == Topic::Planes) {
    for (const std::string& answer : plane_answers(exercise, worked, kLatexPlaneSpelling)) {
      out += paragraph + answer + "\\par\n";
    }
  } else if (worked) {
    for (const WorkedStep& step : worked_steps(exercise)) {
      out += paragraph + spell_step(step, kLatexSpelling) + "\\par\n";
    }
  } else {
    for (const PlaneDescription& plane : kPlanes) {
      out += paragraph +
             plane_solution(plane, exercise.trace[plane_index(plane.plane)], kLatexSpelling) +
             "\\par\n";
    }
  }
  for (const std::string_view name : sketch.outside) {
    out += "\\emph{" + outside_words(name, kLatexSpelling) + ".}\\par\n";
  }
}

// Every page of a part names it in its head, its number counted from the
// part's first page.
constexpr const char* kPreamble =
    "\\documentclass[a4paper,11pt]{article}\n"
    "\\usepackage[utf8]{inputenc}\n"
    "\\usepackage{amsmath}\n"
    "\\usepackage{amssymb}\n"
    "\\usepackage{tikz}\n"
    "\\usepackage{multicol}\n"
    "\\usepackage[a4paper,margin=2cm]{geometry}\n"
    "\\usepackage{fancyhdr}\n"
    "\\setlength{\\parindent}{0pt}\n"
    "\\setlength{\\headheight}{14pt}\n"
    "\\pagestyle{fancy}\n"
    "\\fancyhf{}\n"
    "\\renewcommand{\\headrulewidth}{0pt}\n";

// The squares to work on: 5 mm each, across the text's whole 17 cm, or
// beside an empty coordinate system with a gap of at least 5 mm.
constexpr int kRoomWidthMm = 170;
constexpr int kRoomBesideSketchMm = 85;
static_assert(kRoomBesideSketchMm + kEmptySketchWidthMm + 5 <= kRoomWidthMm);

void append_room(std::string& out, int width_mm, int height_cm, bool top_aligned) {
  out += "\\begin{tikzpicture}[x=1mm,y=1mm" +
         std::string(top_aligned ? ",baseline=(current bounding box.north)" : "") +
         "]\\draw[step=5,line width=0.25pt,black!35] (0,0) grid (" + std::to_string(width_mm) +
         "," + std::to_string(10 * height_cm) + ");\\end{tikzpicture}";
}

// The task's line, or on a sheet of planes its plane's equation.
std::string task_line(const Sheet& sheet, const SheetExercise& exercise) {
  if (sheet.topic == Topic::Planes) return plane_equation(exercise.plane, kLatexPlaneSpelling);
  const WholeLine& line = exercise.line;
  return "$g\\colon\\ \\vec{x} = " + column(line.a) + " + r\\cdot " + column(line.b) + ",\\ " +
         parameter_domain(kLatexSpelling) + "$";
}

// A task across the page, never split: its head and line, the drawing asked
// for, then its room to work with the empty coordinate system to the right.
void append_task_block(std::string& out, const Sheet& sheet, const SheetExercise& exercise,
                       std::size_t n) {
  out +=
      "\\noindent\\begin{minipage}{\\textwidth}\n\\textbf{Aufgabe " + std::to_string(n + 1) + "}";
  if (sheet.points != 0) out += "\\hfill " + points_words(sheet.points);
  out += "\\par\\smallskip\n" + task_line(sheet, exercise) + "\\par\n";
  if (sheet.drawing_task)
    out += "\\smallskip " + std::string(topic_info(sheet.topic).drawing) + "\\par\n";
  out += "\\medskip\n";
  if (sheet.room_cm > 0) {
    append_room(out, sheet.drawing_task ? kRoomBesideSketchMm : kRoomWidthMm, sheet.room_cm, true);
  }
  if (sheet.drawing_task) {
    out += "\\hfill";
    append_empty_sketch_tikz(out, exercise_sketch(sheet, exercise));
  }
  out += "\n\\end{minipage}\\par\\bigskip\n";
}

void append_students_part(std::string& out, const Sheet& sheet, const SheetGroup& group,
                          bool two_columns) {
  // At least a space between a long title and the sheet code, which may then go
  // to the next line.
  out += "{\\Large\\bfseries " + latex_text(sheet_title(sheet)) +
         "}\\hspace{1em plus 1fill}\\mbox{\\footnotesize " + code_words(sheet) + "}\\par\n";
  if (!group.name.empty()) out += "\\smallskip{\\large\\bfseries " + group.name + "}\\par\n";
  out += "\\bigskip\n";
  const std::array<const char*, std::size(kStudentFields)> blanks = {"6cm", "2.5cm", "3.5cm"};
  for (std::size_t f = 0; f < blanks.size(); ++f) {
    if (f > 0) out += "\\hfill ";
    out += std::string(kStudentFields[f]) + ": \\rule{" + blanks[f] + "}{0.4pt}";
  }
  out += "\\par\n\\bigskip\n" + std::string(topic_info(sheet.topic).task) + "\\par\n\\medskip\n";
  if (tasks_as_blocks(sheet)) {
    for (std::size_t n = 0; n < group.exercises.size(); ++n) {
      append_task_block(out, sheet, group.exercises[n], n);
    }
  } else {
    if (two_columns) out += "\\begin{multicols}{2}\n";
    for (std::size_t n = 0; n < group.exercises.size(); ++n) {
      std::string head = "\\textbf{Aufgabe " + std::to_string(n + 1) + "}";
      // The points under the name, so that the line keeps its width.
      if (sheet.points != 0) {
        head.insert(0, "\\parbox[c]{2.3cm}{");
        head += "\\\\" + points_words(sheet.points) + "}";
      }
      out += "\\makebox[2.4cm][l]{" + head + "}" + task_line(sheet, group.exercises[n]) +
             "\\par\\medskip\n";
    }
    if (two_columns) out += "\\end{multicols}\n";
  }
  if (sheet.points != 0) {
    out += "\\smallskip\\hfill\\textbf{" + total_points_words(sheet, group) + "}\\par\n";
  }
}

// Two exercises a row, each its answers above its sketch; a row is never cut.
void append_key(std::string& out, const Sheet& sheet, const SheetGroup& group) {
  out += "{\\Large\\bfseries " + latex_text(key_heading(sheet, group)) +
         "}\\par\n\\smallskip\n{\\footnotesize " + key_caption(sheet, group, kLatexSpelling) +
         ".}\\par\n";
  if (sheet.points != 0) out += "\\smallskip " + total_points_words(sheet, group) + "\\par\n";
  out += "\\bigskip\n";
  for (std::size_t n = 0; n < group.exercises.size(); ++n) {
    const SheetExercise& exercise = group.exercises[n];
    const Sketch sketch = exercise_sketch(sheet, exercise);
    if (sheet.topic == Topic::Planes) {
      // A plane's answers are twice a line's: each exercise a row, its
      // answers beside its sketch, both hanging from the row's top.
      out +=
          "\\noindent\\begin{minipage}[t]{0.57\\textwidth}\\vspace{0pt}\\raggedright\n"
          "\\textbf{Aufgabe " +
          std::to_string(n + 1) + "}";
      if (sheet.points != 0) out += "\\hfill " + points_words(sheet.points);
      out += "\\par\\smallskip\n";
      append_solution(out, sheet, exercise, sketch);
      out += "\\end{minipage}\\hfill\\begin{minipage}[t]{0.4\\textwidth}\\vspace{0pt}\\centering\n";
      append_sketch_tikz(out, sketch);
      out += "\n\\end{minipage}\\par\\bigskip\n";
      continue;
    }
    out += n % 2 == 0 ? "\\noindent" : "\\hfill";
    out += "\\begin{minipage}[t]{0.48\\textwidth}\\raggedright\n\\textbf{Aufgabe " +
           std::to_string(n + 1) + "}";
    if (sheet.points != 0) out += "\\hfill " + points_words(sheet.points);
    out += "\\par\\smallskip\n";
    append_solution(out, sheet, exercise, sketch);
    out += "\\smallskip\\centering\n";
    append_sketch_tikz(out, sketch);
    out += "\n\\end{minipage}";
    out += n % 2 == 1 || n + 1 == group.exercises.size() ? "\\par\\bigskip\n" : "\n";
  }
}

}  // namespace

std::string render_latex(const Sheet& sheet) {
  std::string out = kPreamble;
  out += kLatexPointMacro;
  out += "\\begin{document}\n";
  bool first_page = true;
  // Each part starts a page with its own head, counting its pages from 1.
  const auto start_part = [&](const SheetGroup& group, bool key) {
    if (!first_page) out += "\\newpage\n";
    first_page = false;
    out += "\\setcounter{page}{1}\\fancyhead[R]{\\footnotesize " + running_head(group, key) +
           " \\thepage}\n";
  };
  if (shows_exercises(sheet)) {
    const bool two_columns = exercises_fit_two_columns(sheet);
    for (const SheetGroup& group : sheet.groups) {
      start_part(group, false);
      append_students_part(out, sheet, group, two_columns);
    }
  }
  if (shows_key(sheet)) {
    for (const SheetGroup& group : sheet.groups) {
      start_part(group, true);
      append_key(out, sheet, group);
    }
  }
  out += "\\end{document}\n";
  return out;
}

}  // namespace spurpunkte::sheet
