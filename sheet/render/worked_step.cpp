#include "sheet/render/worked_step.hpp"

namespace spurpunkte::sheet {
namespace {

// The name of the line parameter, in every format.
constexpr std::string_view kParameter = "r";

// a + b·r with the usual shortening, "-2 - 3r", "5 + r", "-r", "2r", where
// `parameter` stands for r: the letter, or its value once it is known, which
// then follows the coefficient after a times sign, "1 - 2·1", "2 + (-1/2)".
std::string linear_term(std::int32_t base, std::int32_t direction, std::string_view parameter,
                        bool value, const Spelling& spelling) {
  const std::int64_t magnitude = direction < 0 ? -std::int64_t{direction} : std::int64_t{direction};
  std::string term;
  if (magnitude != 1) {
    term = spelling.number({magnitude, 1});
    if (value) term += spelling.times;
  }
  term += parameter;
  std::string text;
  if (base == 0) {
    if (direction < 0) text += spelling.minus;
  } else {
    text += spelling.number({base, 1});
    text += direction < 0 ? " " + std::string(spelling.minus) + " " : std::string(" + ");
  }
  return text + term;
}

// a_k + b_k·r = 0; b_k = 0 is kept, "3 + 0·r", because it is the reason for
// the outcome.
std::string equation(const WorkedStep& step, const Spelling& spelling) {
  if (step.direction == 0) {
    return spelling.number({step.base, 1}) + " + " + spelling.number({0, 1}) +
           std::string(spelling.times) + std::string(kParameter) + " = 0";
  }
  return linear_term(step.base, step.direction, kParameter, false, spelling) + " = 0";
}

// r put into the line's other coordinates, each a run of mathematics:
// "x1 = 1 - 2·1 = -1, x2 = -4"; a coordinate that r leaves alone is given as it is.
std::string substitution(const WorkedStep& step, const Spelling& spelling) {
  const std::string value = spelling.number(step.parameter);
  const std::string enclosed =
      std::string(spelling.parenthesis_open) + value + std::string(spelling.parenthesis_close);
  const bool negative = step.parameter.numerator < 0;
  const bool slashed = spelling.slashed_fractions && step.parameter.denominator != 1;
  std::string text;
  for (const int axis : {step.plane.first_axis, step.plane.second_axis}) {
    const auto i = static_cast<std::size_t>(axis);
    if (!text.empty()) text += ", ";
    std::string formula = axis_formula(axis, spelling) + " = ";
    const std::int32_t b = step.line.b[i];
    // "x1 = r" put in is r itself: "x1 = 1", not "x1 = 1 = 1".
    if (b != 0 && !(step.line.a[i] == 0 && b == 1)) {
      const bool product = b != 1 && b != -1;
      formula += linear_term(step.line.a[i], b, negative || (slashed && product) ? enclosed : value,
                             true, spelling) +
                 " = ";
    }
    formula += spelling.number(step.point[i]);
    text += in_math(formula, spelling);
  }
  return text;
}

}  // namespace

WorkedSteps worked_steps(const SheetExercise& exercise) {
  WorkedSteps steps;
  for (std::size_t p = 0; p < kPlanes.size(); ++p) {
    const PlaneDescription& plane = kPlanes[p];
    const auto k = static_cast<std::size_t>(plane.normal_axis);
    WorkedStep& step = steps[p];
    step.plane = plane;
    step.line = exercise.line;
    step.base = exercise.line.a[k];
    step.direction = exercise.line.b[k];
    step.outcome = exercise.trace[p].outcome;
    if (step.outcome != PlaneOutcome::SinglePoint) continue;
    step.parameter = exact_trace_parameter(step.base, step.direction);
    step.point = exercise.trace[p].point;
  }
  return steps;
}

std::string parameter_domain(const Spelling& spelling) {
  return std::string(kParameter) + " " + std::string(spelling.element_of) + " " +
         std::string(spelling.reals);
}

std::string spell_step(const WorkedStep& step, const Spelling& spelling) {
  const std::string implies(spelling.implies);
  const std::string opening = axis_formula(step.plane.normal_axis, spelling) + " = 0" +
                              std::string(spelling.colon) + " " + equation(step, spelling);
  switch (step.outcome) {
    case PlaneOutcome::SinglePoint:
      // "r = 0" already says what r is: no "⇒ r = 0" after it.
      return in_math(step.base == 0 && step.direction == 1
                         ? opening
                         : opening + " " + implies + " " + std::string(kParameter) + " = " +
                               spelling.number(step.parameter),
                     spelling) +
             " in " + in_math("g", spelling) + ": " + substitution(step, spelling) + " " +
             in_math(implies + " " + point_with_coordinates(step.plane, step.point, spelling),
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
