#include <array>
#include <string>

#include "sheet/render/plane_answers.hpp"
#include "sheet/render/render.hpp"
#include "sheet/render/spelling.hpp"
#include "sheet/render/wording.hpp"
#include "sheet/render/worked_step.hpp"
#include "sheet/sketch/plane_sketch.hpp"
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

constexpr const char* kPreamble =
    "\\documentclass[a4paper,11pt]{article}\n"
    "\\usepackage[utf8]{inputenc}\n"
    "\\usepackage{amsmath}\n"
    "\\usepackage{tikz}\n"
    "\\usepackage{multicol}\n"
    "\\usepackage[a4paper,margin=2cm]{geometry}\n"
    "\\setlength{\\parindent}{0pt}\n"
    "\\pagestyle{empty}\n"
    "\\begin{document}\n";

void append_students_part(std::string& out, const Sheet& sheet, const SheetGroup& group,
                          bool two_columns) {
  const TopicInfo& topic = topic_info(sheet.topic);
  out += "{\\Large\\bfseries " + std::string(topic.title) + "}\\hfill{\\footnotesize " +
         code_words(sheet) + "}\\par\n";
  if (!group.name.empty()) out += "\\smallskip{\\large\\bfseries " + group.name + "}\\par\n";
  out += "\\bigskip\n";
  const std::array<const char*, std::size(kStudentFields)> blanks = {"6cm", "2.5cm", "3.5cm"};
  for (std::size_t f = 0; f < blanks.size(); ++f) {
    if (f > 0) out += "\\hfill ";
    out += std::string(kStudentFields[f]) + ": \\rule{" + blanks[f] + "}{0.4pt}";
  }
  out += "\\par\n\\bigskip\n" + std::string(topic.task) + "\\par\n\\medskip\n";
  if (two_columns) out += "\\begin{multicols}{2}\n";
  for (std::size_t n = 0; n < group.exercises.size(); ++n) {
    const WholeLine& line = group.exercises[n].line;
    out += "\\makebox[2.4cm][l]{\\textbf{Aufgabe " + std::to_string(n + 1) + "}}";
    if (sheet.topic == Topic::Planes) {
      out += plane_equation(group.exercises[n].plane, kLatexPlaneSpelling) + "\\par\\medskip\n";
      continue;
    }
    out += "$g\\colon\\ \\vec{x} = " + column(line.a) + " + r\\cdot " + column(line.b) +
           "$\\par\\medskip\n";
  }
  if (two_columns) out += "\\end{multicols}\n";
}

// Two exercises a row, each its answers above its sketch; a row is never cut.
void append_key(std::string& out, const Sheet& sheet, const SheetGroup& group) {
  out += "{\\Large\\bfseries " + key_heading(group) + "}\\par\n\\smallskip\n{\\footnotesize " +
         key_caption(sheet, group, kLatexSpelling) + ".}\\par\n\\bigskip\n";
  for (std::size_t n = 0; n < group.exercises.size(); ++n) {
    const SheetExercise& exercise = group.exercises[n];
    const Sketch sketch = sheet.topic == Topic::Planes
                              ? make_plane_sketch(exercise.plane, exercise.plane_traces)
                              : make_sketch(exercise.line, exercise.trace);
    if (sheet.topic == Topic::Planes) {
      // A plane's answers are twice a line's: each exercise a row, its
      // answers beside its sketch, both hanging from the row's top.
      out +=
          "\\noindent\\begin{minipage}[t]{0.57\\textwidth}\\vspace{0pt}\\raggedright\n"
          "\\textbf{Aufgabe " +
          std::to_string(n + 1) + "}\\par\\smallskip\n";
      append_solution(out, sheet, exercise, sketch);
      out += "\\end{minipage}\\hfill\\begin{minipage}[t]{0.4\\textwidth}\\vspace{0pt}\\centering\n";
      append_sketch_tikz(out, sketch);
      out += "\n\\end{minipage}\\par\\bigskip\n";
      continue;
    }
    out += n % 2 == 0 ? "\\noindent" : "\\hfill";
    out += "\\begin{minipage}[t]{0.48\\textwidth}\\raggedright\n\\textbf{Aufgabe " +
           std::to_string(n + 1) + "}\\par\\smallskip\n";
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
  bool first_page = true;
  const auto start_page = [&] {
    if (!first_page) out += "\\newpage\n";
    first_page = false;
  };
  if (shows_exercises(sheet)) {
    const bool two_columns = exercises_fit_two_columns(sheet);
    for (const SheetGroup& group : sheet.groups) {
      start_page();
      append_students_part(out, sheet, group, two_columns);
    }
  }
  if (shows_key(sheet)) {
    for (const SheetGroup& group : sheet.groups) {
      start_page();
      append_key(out, sheet, group);
    }
  }
  out += "\\end{document}\n";
  return out;
}

}  // namespace spurpunkte::sheet
