#include "sheet/render/worked_step.hpp"

namespace spurpunkte::sheet {
namespace {

// The name of the line parameter, in every format.
constexpr std::string_view kParameter = "r";

// a_k + b_k·r = 0 with the usual shortening: "-2 - 3r", "5 + r", "-r", "2r";
// b_k = 0 is kept, "3 + 0·r", because it is the reason for the outcome.
std::string equation(const WorkedStep& step, const Spelling& spelling) {
  const std::string parameter(kParameter);
  if (step.direction == 0) {
    return spelling.number({step.base, 1}) + " + " + spelling.number({0, 1}) +
           std::string(spelling.times) + parameter + " = 0";
  }
  const std::int64_t magnitude =
      step.direction < 0 ? -std::int64_t{step.direction} : std::int64_t{step.direction};
  const std::string term = (magnitude == 1 ? "" : spelling.number({magnitude, 1})) + parameter;
  std::string text;
  if (step.base == 0) {
    if (step.direction < 0) text += spelling.minus;
  } else {
    text += spelling.number({step.base, 1});
    text += step.direction < 0 ? " " + std::string(spelling.minus) + " " : std::string(" + ");
  }
  return text + term + " = 0";
}

}  // namespace

WorkedSteps worked_steps(const SheetExercise& exercise) {
  WorkedSteps steps;
  for (std::size_t p = 0; p < kPlanes.size(); ++p) {
    const PlaneDescription& plane = kPlanes[p];
    const auto k = static_cast<std::size_t>(plane.normal_axis);
    WorkedStep& step = steps[p];
    step.plane = plane;
    step.base = exercise.line.a[k];
    step.direction = exercise.line.b[k];
    step.outcome = exercise.trace[p].outcome;
    if (step.outcome != PlaneOutcome::SinglePoint) continue;
    step.parameter = exact_trace_parameter(step.base, step.direction);
    step.point = exercise.trace[p].point;
  }
  return steps;
}

std::string spell_step(const WorkedStep& step, const Spelling& spelling) {
  const std::string implies(spelling.implies);
  const std::string opening = axis_formula(step.plane.normal_axis, spelling) + " = 0" +
                              std::string(spelling.colon) + " " + equation(step, spelling);
  switch (step.outcome) {
    case PlaneOutcome::SinglePoint:
      return in_math(opening + " " + implies + " " + std::string(kParameter) + " = " +
                         spelling.number(step.parameter) + " " + implies + " " +
                         point_with_coordinates(step.plane, step.point, spelling),
                     spelling);
    case PlaneOutcome::NoIntersection:
      return in_math(opening, spelling) + " ist f\u00fcr kein " + in_math(kParameter, spelling) +
             " erf\u00fcllt " + in_math(implies, spelling) +
             " kein Spurpunkt, g ist parallel zur " +
             in_math(plane_formula(step.plane, spelling), spelling) + "-Ebene";
    case PlaneOutcome::LiesInPlane:
      break;
  }
  return in_math(opening, spelling) + " gilt f\u00fcr jedes " + in_math(kParameter, spelling) +
         " " + in_math(implies, spelling) + " g liegt in der " +
         in_math(plane_formula(step.plane, spelling), spelling) + "-Ebene";
}

}  // namespace spurpunkte::sheet
