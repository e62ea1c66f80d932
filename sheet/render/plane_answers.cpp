/*
 * Writes the answers to an exercise about a plane E: one text per coordinate axis, then one per
 * coordinate plane. plane_answers walks kAxes and kPlanes and hands each entry to axis_answer or
 * trace_answer. Both read the finished results in exercise.plane_traces and solve nothing
 * themselves; exercise.plane only supplies the numbers for the printed equations. With `worked`
 * set, a text leads from the equation to the result, otherwise it gives the result alone. Symbols,
 * number format and vector layout come from the PlaneSpelling passed through every call, so one
 * set of sentences serves every format.
 */
#include "sheet/render/plane_answers.hpp"

#include <span>
#include <utility>

namespace spurpunkte::sheet {
namespace {

// The name of a trace line's parameter, in every format.
constexpr std::string_view kParameter = "t";

// Takes formulas only: the callers join the German words on outside, so one sentence may call this
// several times.
std::string math(const std::string& text, const PlaneSpelling& spelling) {
  return in_math(text, *spelling.spelling);
}

std::string number(std::int64_t value, const PlaneSpelling& spelling) {
  return spelling.spelling->number({value, 1});
}

std::string axis(int axis, const PlaneSpelling& spelling) {
  return axis_formula(axis, *spelling.spelling);
}

std::string implies(const PlaneSpelling& spelling) {
  return " " + std::string(spelling.spelling->implies) + " ";
}

// c1·x_i + c2·x_j + ... as written: "2x1 - x2", terms with a zero coefficient
// left out; all of them zero, they stay, "0·x1 + 0·x2", as the reason.
std::string linear_terms(std::span<const std::pair<std::int64_t, int>> terms,
                         const PlaneSpelling& spelling) {
  const Spelling& s = *spelling.spelling;
  std::string text;
  bool all_zero = true;
  // Must be known before the first term is written: the loop below skips zero terms and would
  // leave nothing in front of the equals sign.
  for (const auto& [coefficient, axis_index] : terms) all_zero = all_zero && coefficient == 0;
  for (const auto& [coefficient, axis_index] : terms) {
    if (all_zero) {
      if (!text.empty()) text += " + ";
      text += number(0, spelling) + std::string(s.times) + axis(axis_index, spelling);
      continue;
    }
    if (coefficient == 0) continue;
    // The sign goes into the joiner, so the number is spelled without it. Coefficients -3, 0, 1
    // give "-3x1 + x3": the minus stands close at the start, and a factor of 1 is dropped.
    const std::int64_t magnitude = coefficient < 0 ? -coefficient : coefficient;
    const std::string factor = magnitude == 1 ? "" : number(magnitude, spelling);
    // Tests for the first term written, not the first in the list. With 0, -1, 4 the leading zero
    // is skipped and the text still starts "-x2", without a stray joiner.
    if (text.empty()) {
      text += coefficient < 0 ? std::string(s.minus) : std::string();
    } else {
      text += coefficient < 0 ? " " + std::string(s.minus) + " " : std::string(" + ");
    }
    text += factor + axis(axis_index, spelling);
  }
  return text;
}

// "S1(3 | 0 | 0)", one unbroken run.
std::string axis_point_text(int axis_index, const std::array<Fraction, 3>& point,
                            const PlaneSpelling& spelling) {
  const Spelling& s = *spelling.spelling;
  // Without its first character, point_name leaves just the index, which becomes the subscript of
  // S.
  return named_point(
      s.subscript("S", kAxes[static_cast<std::size_t>(axis_index)].point_name.substr(1)), point, s);
}

// "s12: x = (3 | 0 | 0) + t·(3 | -2 | 0)", one unbroken run.
std::string line_text(const PlaneDescription& plane, const TraceLine& line,
                      const PlaneSpelling& spelling) {
  const Spelling& s = *spelling.spelling;
  std::array<std::string, 3> base;
  std::array<std::string, 3> direction;
  for (std::size_t i = 0; i < 3; ++i) {
    // The base point can have fractional coordinates and is spelled as such; the direction is kept
    // in whole numbers.
    base[i] = s.number(line.base[i]);
    direction[i] = number(line.direction[i], spelling);
  }
  return std::string(s.unbroken_open) + s.subscript("s", plane.point_name.substr(1)) +
         std::string(s.colon) + " " + std::string(spelling.position) + " = " +
         spelling.vector(base, s) + " + " + std::string(kParameter) + std::string(s.times) +
         spelling.vector(direction, s) + std::string(s.unbroken_close);
}

}  // namespace

std::string row_vector(const std::array<std::string, 3>& values, const Spelling& spelling) {
  return std::string(spelling.point_open) + values[0] + std::string(spelling.separator) +
         values[1] + std::string(spelling.separator) + values[2] +
         std::string(spelling.point_close);
}

// Spans are inline by default, so the three values stack only where a style rule for "vektor"
// makes them.
std::string html_column_vector(const std::array<std::string, 3>& values, const Spelling&) {
  return "<span class=\"vektor\"><span>" + values[0] + "</span><span>" + values[1] +
         "</span><span>" + values[2] + "</span></span>";
}

// pmatrix comes from amsmath and needs math mode; trace_answer passes each line_text through
// math().
std::string latex_column_vector(const std::array<std::string, 3>& values, const Spelling&) {
  return "\\begin{pmatrix}" + values[0] + "\\\\" + values[1] + "\\\\" + values[2] +
         "\\end{pmatrix}";
}

std::string plane_equation(const WholePlane& plane, const PlaneSpelling& spelling) {
  const std::pair<std::int64_t, int> terms[] = {
      {plane.normal[0], 0}, {plane.normal[1], 1}, {plane.normal[2], 2}};
  return math("E" + std::string(spelling.spelling->colon) + " " + linear_terms(terms, spelling) +
                  " = " + number(plane.d, spelling),
              spelling);
}

// The case comes from the stored meeting, not from the coefficient and d, so both must belong to
// the same exercise.
std::string axis_answer(const SheetExercise& exercise, const AxisDescription& axis_row, bool worked,
                        const PlaneSpelling& spelling) {
  const Spelling& s = *spelling.spelling;
  const int i = axis_row.axis;
  const AxisPoint& answer = exercise.plane_traces.axis_points[static_cast<std::size_t>(i)];
  const std::string name = axis(i, spelling);
  if (!worked) {
    switch (answer.meeting) {
      case AxisMeeting::Point:
        return math(axis_point_text(i, answer.point, spelling), spelling);
      case AxisMeeting::None:
        return math(name, spelling) + "-Achse: kein Spurpunkt (E ist parallel zur " +
               math(name, spelling) + "-Achse)";
      case AxisMeeting::WholeAxis:
        break;
    }
    return math(name, spelling) + "-Achse: unendlich viele (die " + math(name, spelling) +
           "-Achse liegt in E)";
  }
  // The other two axes in ascending order: i = 0 gives 1 and 2, i = 1 gives 0 and 2, i = 2 gives 0
  // and 1.
  const int j = i == 0 ? 1 : 0;
  const int k = i == 2 ? 1 : 2;
  const std::int64_t coefficient = exercise.plane.normal[static_cast<std::size_t>(i)];
  // With the other coordinates at 0 a single term is left. A zero coefficient stays visible, as in
  // "0·x1 = 5", which is the reason the sentences for None and WholeAxis refer to.
  const std::pair<std::int64_t, int> term[] = {{coefficient, i}};
  const std::string opening = axis(j, spelling) + " = " + axis(k, spelling) + " = 0" +
                              std::string(s.colon) + " " + linear_terms(term, spelling) + " = " +
                              number(exercise.plane.d, spelling);
  switch (answer.meeting) {
    case AxisMeeting::Point: {
      std::string text = opening;
      // With coefficient 1 the opening already reads "x1 = 3", and solving would repeat it. 2x1 =
      // 6 needs the step x1 = 3, and -x1 = 3 the step x1 = -3.
      if (coefficient != 1) {
        text +=
            implies(spelling) + name + " = " + s.number(answer.point[static_cast<std::size_t>(i)]);
      }
      return math(text + implies(spelling) + axis_point_text(i, answer.point, spelling), spelling);
    }
    case AxisMeeting::None:
      return math(opening, spelling) + " ist f\u00fcr kein " + math(name, spelling) +
             " erf\u00fcllt " + math(std::string(s.implies), spelling) +
             " kein Spurpunkt, E ist parallel zur " + math(name, spelling) + "-Achse";
    case AxisMeeting::WholeAxis:
      break;
  }
  return math(opening, spelling) + " gilt f\u00fcr jedes " + math(name, spelling) + " " +
         math(std::string(s.implies), spelling) + " die " + math(name, spelling) +
         "-Achse liegt in E";
}

std::string trace_answer(const SheetExercise& exercise, const PlaneDescription& plane, bool worked,
                         const PlaneSpelling& spelling) {
  const Spelling& s = *spelling.spelling;
  const TraceLine& line = exercise.plane_traces.trace_lines[plane_index(plane.plane)];
  const std::string name = plane_formula(plane, s);
  if (!worked) {
    switch (line.meeting) {
      case PlaneMeeting::Line:
        return math(line_text(plane, line, spelling), spelling);
      case PlaneMeeting::None:
        return math(name, spelling) + "-Ebene: keine Spurgerade (E ist parallel zur " +
               math(name, spelling) + "-Ebene)";
      case PlaneMeeting::WholePlane:
        break;
    }
    return math(name, spelling) + "-Ebene: E ist die " + math(name, spelling) + "-Ebene";
  }
  const WholePlane& e = exercise.plane;
  // On a coordinate plane the normal axis's coordinate is 0, so its term drops out: normal (2, 3,
  // 5) with d = 6 leaves 2x1 + 3x2 = 6 where x3 = 0.
  const std::pair<std::int64_t, int> terms[] = {
      {e.normal[static_cast<std::size_t>(plane.first_axis)], plane.first_axis},
      {e.normal[static_cast<std::size_t>(plane.second_axis)], plane.second_axis}};
  const std::string opening = axis(plane.normal_axis, spelling) + " = 0" + std::string(s.colon) +
                              " " + linear_terms(terms, spelling) + " = " + number(e.d, spelling);
  // If both remaining coefficients are 0, the left side is 0 at every point: "0·x1 + 0·x2 = 6"
  // holds nowhere, the same with 0 on the right holds everywhere.
  switch (line.meeting) {
    case PlaneMeeting::Line:
      return math(opening + implies(spelling) + line_text(plane, line, spelling), spelling);
    case PlaneMeeting::None:
      return math(opening, spelling) + " ist f\u00fcr keinen Punkt erf\u00fcllt " +
             math(std::string(s.implies), spelling) + " keine Spurgerade, E ist parallel zur " +
             math(name, spelling) + "-Ebene";
    case PlaneMeeting::WholePlane:
      break;
  }
  return math(opening, spelling) + " gilt f\u00fcr jeden Punkt " +
         math(std::string(s.implies), spelling) + " E ist die " + math(name, spelling) + "-Ebene";
}

// Every axis and plane gets an entry, even without a point or line, so an answer's position tells
// what it belongs to.
std::vector<std::string> plane_answers(const SheetExercise& exercise, bool worked,
                                       const PlaneSpelling& spelling) {
  std::vector<std::string> answers;
  answers.reserve(kAxes.size() + kPlanes.size());
  for (const AxisDescription& axis : kAxes) {
    answers.push_back(axis_answer(exercise, axis, worked, spelling));
  }
  for (const PlaneDescription& plane : kPlanes) {
    answers.push_back(trace_answer(exercise, plane, worked, spelling));
  }
  return answers;
}

}  // namespace spurpunkte::sheet
