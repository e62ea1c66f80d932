#include "sheet/render/plane_answers.hpp"

#include <span>
#include <utility>

namespace spurpunkte::sheet {
namespace {

// The name of a trace line's parameter, in every format.
constexpr std::string_view kParameter = "t";

std::string math(const std::string& text, const PlaneSpelling& spelling) {
  return std::string(spelling.step->math_open) + text + std::string(spelling.step->math_close);
}

std::string words(std::string_view text, const PlaneSpelling& spelling) {
  return spelling.step->words(text);
}

std::string number(std::int64_t value, const PlaneSpelling& spelling) {
  return spelling.step->number({value, 1});
}

std::string implies(const PlaneSpelling& spelling) {
  return " " + std::string(spelling.step->implies) + " ";
}

// c1·x_i + c2·x_j + ... as written: "2x1 - x2", terms with a zero coefficient
// left out; all of them zero, they stay, "0·x1 + 0·x2", as the reason.
std::string linear_terms(std::span<const std::pair<std::int64_t, int>> terms,
                         const PlaneSpelling& spelling) {
  const StepSpelling& step = *spelling.step;
  std::string text;
  bool all_zero = true;
  for (const auto& [coefficient, axis] : terms) all_zero = all_zero && coefficient == 0;
  for (const auto& [coefficient, axis] : terms) {
    if (all_zero) {
      if (!text.empty()) text += " + ";
      text += number(0, spelling) + std::string(step.times) + step.axis(axis);
      continue;
    }
    if (coefficient == 0) continue;
    const std::int64_t magnitude = coefficient < 0 ? -coefficient : coefficient;
    const std::string factor = magnitude == 1 ? "" : number(magnitude, spelling);
    if (text.empty()) {
      text += coefficient < 0 ? std::string(step.minus) : std::string();
    } else {
      text += coefficient < 0 ? " " + std::string(step.minus) + " " : std::string(" + ");
    }
    text += factor + step.axis(axis);
  }
  return text;
}

std::string point_text(const std::string& name, const std::array<Fraction, 3>& point,
                       const PlaneSpelling& spelling) {
  const StepSpelling& step = *spelling.step;
  std::string text = name + std::string(step.point_open);
  for (std::size_t axis = 0; axis < point.size(); ++axis) {
    if (axis > 0) text += " " + std::string(step.separator) + " ";
    text += step.number(point[axis]);
  }
  return text + std::string(step.point_close);
}

std::string line_text(const PlaneDescription& plane, const TraceLine& line,
                      const PlaneSpelling& spelling) {
  std::array<std::string, 3> base;
  std::array<std::string, 3> direction;
  for (std::size_t i = 0; i < 3; ++i) {
    base[i] = spelling.step->number(line.base[i]);
    direction[i] = number(line.direction[i], spelling);
  }
  return std::string(spelling.keep_open) + spelling.trace_line(plane) +
         std::string(spelling.step->colon) + " " + std::string(spelling.position) + " = " +
         spelling.vector(base) + " + " + std::string(kParameter) +
         std::string(spelling.step->times) + spelling.vector(direction) +
         std::string(spelling.keep_close);
}

std::string plain_axis_point(int axis) {
  return std::string(kAxes[static_cast<std::size_t>(axis)].point_name);
}

std::string plain_trace_line(const PlaneDescription& plane) {
  return "s" + std::string(plane.point_name.substr(1));
}

std::string row_vector(const std::array<std::string, 3>& values) {
  return "(" + values[0] + " | " + values[1] + " | " + values[2] + ")";
}

std::string html_axis_point(int axis) {
  return "S<sub>" + std::to_string(axis + 1) + "</sub>";
}

std::string html_trace_line(const PlaneDescription& plane) {
  return "s<sub>" + std::string(plane.point_name.substr(1)) + "</sub>";
}

std::string latex_axis_point(int axis) {
  return "S_" + std::to_string(axis + 1);
}

std::string latex_trace_line(const PlaneDescription& plane) {
  return "s_{" + std::string(plane.point_name.substr(1)) + "}";
}

std::string latex_vector(const std::array<std::string, 3>& values) {
  return "\\begin{pmatrix}" + values[0] + "\\\\" + values[1] + "\\\\" + values[2] +
         "\\end{pmatrix}";
}

}  // namespace

const PlaneSpelling kPlainPlaneSpelling = {&kPlainSpelling, plain_axis_point, plain_trace_line,
                                           row_vector, "x"};
const PlaneSpelling kHtmlPlaneSpelling = {&kHtmlSpelling, html_axis_point, html_trace_line,
                                          row_vector, "x\u20d7"};
const PlaneSpelling kLatexPlaneSpelling = {&kLatexSpelling, latex_axis_point, latex_trace_line,
                                           latex_vector, "\\vec{x}"};

std::string html_column_vector(const std::array<std::string, 3>& values) {
  return "<span class=\"vektor\"><span>" + values[0] + "</span><span>" + values[1] +
         "</span><span>" + values[2] + "</span></span>";
}

std::string plane_equation(const WholePlane& plane, const PlaneSpelling& spelling) {
  const std::pair<std::int64_t, int> terms[] = {
      {plane.normal[0], 0}, {plane.normal[1], 1}, {plane.normal[2], 2}};
  return math("E" + std::string(spelling.step->colon) + " " + linear_terms(terms, spelling) +
                  " = " + number(plane.d, spelling),
              spelling);
}

std::string axis_answer(const SheetExercise& exercise, const AxisDescription& axis, bool worked,
                        const PlaneSpelling& spelling) {
  const StepSpelling& step = *spelling.step;
  const int i = axis.axis;
  const AxisPoint& answer = exercise.plane_traces.axis_points[static_cast<std::size_t>(i)];
  const std::string name = step.axis(i);
  if (!worked) {
    switch (answer.meeting) {
      case AxisMeeting::Point:
        return math(point_text(spelling.axis_point(i), answer.point, spelling), spelling);
      case AxisMeeting::None:
        return math(name, spelling) +
               words("-Achse: kein Spurpunkt (E ist parallel zur ", spelling) +
               math(name, spelling) + words("-Achse)", spelling);
      case AxisMeeting::WholeAxis:
        break;
    }
    return math(name, spelling) + words("-Achse: unendlich viele (die ", spelling) +
           math(name, spelling) + words("-Achse liegt in E)", spelling);
  }
  const int j = i == 0 ? 1 : 0;
  const int k = i == 2 ? 1 : 2;
  const std::int64_t coefficient = exercise.plane.normal[static_cast<std::size_t>(i)];
  const std::pair<std::int64_t, int> term[] = {{coefficient, i}};
  const std::string opening = step.axis(j) + " = " + step.axis(k) + " = 0" +
                              std::string(step.colon) + " " + linear_terms(term, spelling) + " = " +
                              number(exercise.plane.d, spelling);
  switch (answer.meeting) {
    case AxisMeeting::Point: {
      std::string text = opening;
      if (coefficient != 1) {
        text += implies(spelling) + name + " = " +
                step.number(answer.point[static_cast<std::size_t>(i)]);
      }
      return math(
          text + implies(spelling) + point_text(spelling.axis_point(i), answer.point, spelling),
          spelling);
    }
    case AxisMeeting::None:
      return math(opening, spelling) + words(" ist f\u00fcr kein ", spelling) +
             math(name, spelling) + words(" erf\u00fcllt ", spelling) +
             math(std::string(step.implies), spelling) +
             words(" kein Spurpunkt, E ist parallel zur ", spelling) + math(name, spelling) +
             words("-Achse", spelling);
    case AxisMeeting::WholeAxis:
      break;
  }
  return math(opening, spelling) + words(" gilt f\u00fcr jedes ", spelling) + math(name, spelling) +
         words(" ", spelling) + math(std::string(step.implies), spelling) +
         words(" die ", spelling) + math(name, spelling) + words("-Achse liegt in E", spelling);
}

std::string trace_answer(const SheetExercise& exercise, const PlaneDescription& plane, bool worked,
                         const PlaneSpelling& spelling) {
  const StepSpelling& step = *spelling.step;
  const TraceLine& line = exercise.plane_traces.trace_lines[plane_index(plane.plane)];
  const std::string name = step.plane(plane);
  if (!worked) {
    switch (line.meeting) {
      case PlaneMeeting::Line:
        return math(line_text(plane, line, spelling), spelling);
      case PlaneMeeting::None:
        return math(name, spelling) +
               words("-Ebene: keine Spurgerade (E ist parallel zur ", spelling) +
               math(name, spelling) + words("-Ebene)", spelling);
      case PlaneMeeting::WholePlane:
        break;
    }
    return math(name, spelling) + words("-Ebene: E ist die ", spelling) + math(name, spelling) +
           words("-Ebene", spelling);
  }
  const WholePlane& e = exercise.plane;
  const std::pair<std::int64_t, int> terms[] = {
      {e.normal[static_cast<std::size_t>(plane.first_axis)], plane.first_axis},
      {e.normal[static_cast<std::size_t>(plane.second_axis)], plane.second_axis}};
  const std::string opening = step.axis(plane.normal_axis) + " = 0" + std::string(step.colon) +
                              " " + linear_terms(terms, spelling) + " = " + number(e.d, spelling);
  switch (line.meeting) {
    case PlaneMeeting::Line:
      return math(opening + implies(spelling) + line_text(plane, line, spelling), spelling);
    case PlaneMeeting::None:
      return math(opening, spelling) + words(" ist f\u00fcr keinen Punkt erf\u00fcllt ", spelling) +
             math(std::string(step.implies), spelling) +
             words(" keine Spurgerade, E ist parallel zur ", spelling) + math(name, spelling) +
             words("-Ebene", spelling);
    case PlaneMeeting::WholePlane:
      break;
  }
  return math(opening, spelling) + words(" gilt f\u00fcr jeden Punkt ", spelling) +
         math(std::string(step.implies), spelling) + words(" E ist die ", spelling) +
         math(name, spelling) + words("-Ebene", spelling);
}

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
