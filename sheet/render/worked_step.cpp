#include "sheet/render/worked_step.hpp"

namespace spurpunkte::sheet {
namespace {

// The name of the line parameter, in every format.
constexpr std::string_view kParameter = "r";

std::string math(std::string_view text, const StepSpelling& spelling) {
  return std::string(spelling.math_open) + std::string(text) + std::string(spelling.math_close);
}

// a_k + b_k·r = 0 with the usual shortening: "-2 - 3r", "5 + r", "-r", "2r";
// b_k = 0 is kept, "3 + 0·r", because it is the reason for the outcome.
std::string equation(const WorkedStep& step, const StepSpelling& spelling) {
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
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on " " + string.
    if (step.direction < 0) {
      text += ' ';
      text += spelling.minus;
      text += ' ';
    } else {
      text += " + ";
    }
  }
  return text + term + " = 0";
}

std::string point_text(const WorkedStep& step, const StepSpelling& spelling) {
  std::string text = spelling.point(step.plane) + std::string(spelling.point_open);
  for (std::size_t axis = 0; axis < step.point.size(); ++axis) {
    if (axis > 0) {
      text += ' ';
      text += spelling.separator;
      text += ' ';
    }
    text += spelling.number(step.point[axis]);
  }
  return text + std::string(spelling.point_close);
}

std::string plain_number(const Fraction& value) {
  return fraction_text(value);
}

std::string plain_axis(int axis) {
  std::string name(1, 'x');
  name += std::to_string(axis + 1);
  return name;
}

std::string plain_plane(const PlaneDescription& plane) {
  return std::string(plane.name);
}

std::string plain_point(const PlaneDescription& plane) {
  return std::string(plane.point_name);
}

std::string same_words(std::string_view words) {
  return std::string(words);
}

// "−5/4": the real minus sign, then the magnitude.
std::string html_number(const Fraction& value) {
  const std::int64_t magnitude = value.numerator < 0 ? -value.numerator : value.numerator;
  return (value.numerator < 0 ? "\u2212" : "") + fraction_text({magnitude, value.denominator});
}

std::string html_axis(int axis) {
  return "x<sub>" + std::to_string(axis + 1) + "</sub>";
}

std::string html_plane(const PlaneDescription& plane) {
  return html_axis(plane.first_axis) + html_axis(plane.second_axis);
}

std::string html_point(const PlaneDescription& plane) {
  return "S<sub>" + std::string(plane.point_name.substr(1)) + "</sub>";
}

std::string latex_axis(int axis) {
  return "x_" + std::to_string(axis + 1);
}

std::string latex_plane(const PlaneDescription& plane) {
  return latex_axis(plane.first_axis) + latex_axis(plane.second_axis);
}

std::string latex_point(const PlaneDescription& plane) {
  return "S_{" + std::string(plane.point_name.substr(1)) + "}";
}

}  // namespace

const StepSpelling kPlainSpelling = {
    plain_number, plain_axis, plain_plane, plain_point, same_words, "",  "",
    "-",          "\u00b7",   "\u21d2",    "(",         "|",        ")", ":",
};

// The words hold neither '&' nor '<', so they need no escaping in HTML.
const StepSpelling kHtmlSpelling = {
    html_number, html_axis, html_plane, html_point, same_words, "",  "",
    "\u2212",    "\u00b7",  "\u21d2",   "(",        "|",        ")", ":",
};

// The words hold none of LaTeX's special characters; umlauts go through inputenc.
const StepSpelling kLatexSpelling = {
    latex_fraction,
    latex_axis,
    latex_plane,
    latex_point,
    same_words,
    "$",
    "$",
    "-",
    "\\cdot ",
    "\\Rightarrow",
    "\\bigl(",
    "\\mid",
    "\\bigr)",
    "\\mathpunct{:}",
};

std::string latex_fraction(const Fraction& value) {
  if (value.denominator == 1) return std::to_string(value.numerator);
  const std::int64_t magnitude = value.numerator < 0 ? -value.numerator : value.numerator;
  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on literal plus string.
  std::string text = value.numerator < 0 ? "-\\frac{" : "\\frac{";
  text += std::to_string(magnitude);
  text += "}{";
  text += std::to_string(value.denominator);
  text += '}';
  return text;
}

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

std::string spell_step(const WorkedStep& step, const StepSpelling& spelling) {
  const std::string implies(spelling.implies);
  const std::string opening = spelling.axis(step.plane.normal_axis) + " = 0" +
                              std::string(spelling.colon) + " " + equation(step, spelling);
  switch (step.outcome) {
    case PlaneOutcome::SinglePoint:
      return math(opening + " " + implies + " " + std::string(kParameter) + " = " +
                      spelling.number(step.parameter) + " " + implies + " " +
                      point_text(step, spelling),
                  spelling);
    case PlaneOutcome::NoIntersection:
      return math(opening, spelling) + spelling.words(" ist f\u00fcr kein ") +
             math(kParameter, spelling) + spelling.words(" erf\u00fcllt ") +
             math(implies, spelling) + spelling.words(" kein Spurpunkt, g ist parallel zur ") +
             math(spelling.plane(step.plane), spelling) + spelling.words("-Ebene");
    case PlaneOutcome::LiesInPlane:
      break;
  }
  return math(opening, spelling) + spelling.words(" gilt f\u00fcr jedes ") +
         math(kParameter, spelling) + spelling.words(" ") + math(implies, spelling) +
         spelling.words(" g liegt in der ") + math(spelling.plane(step.plane), spelling) +
         spelling.words("-Ebene");
}

}  // namespace spurpunkte::sheet
