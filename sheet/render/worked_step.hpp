// The step a student writes for each coordinate plane: the plane's equation
// x_k = 0, the line's coordinate a_k + b_k·r set to zero, and what follows:
//   x3 = 0: -2 + 2r = 0 ⇒ r = 1 ⇒ S12(-1 | -4 | 0)
//   x2 = 0: 3 + 0·r = 0 ist für kein r erfüllt ⇒ kein Spurpunkt, g ist parallel zur x1x3-Ebene
//   x1 = 0: 0 + 0·r = 0 gilt für jedes r ⇒ g liegt in der x2x3-Ebene
// The steps are data; spell_step writes one in a format's spelling, which
// supplies the numbers, names and signs while the words and order stay the same.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "geometry/line_planes.hpp"
#include "sheet/draw/exact_trace.hpp"
#include "sheet/render/content.hpp"

namespace spurpunkte::sheet {

struct WorkedStep {
  PlaneDescription plane = kPlanes[0];
  std::int32_t base = 0;       // a_k, the base point's coordinate on the normal axis
  std::int32_t direction = 0;  // b_k
  PlaneOutcome outcome = PlaneOutcome::NoIntersection;
  Fraction parameter;               // r; for SinglePoint only
  std::array<Fraction, 3> point{};  // x1, x2, x3; for SinglePoint only
};

// In the order of kPlanes.
using WorkedSteps = std::array<WorkedStep, 3>;

WorkedSteps worked_steps(const SheetExercise& exercise);

// How a format writes the pieces of a step. A step is written as runs of
// mathematics and of German words: `math_open` and `math_close` surround each
// run of mathematics (LaTeX: "$"), `words` writes each run of words.
struct StepSpelling {
  std::string (*number)(const Fraction& value);         // with its sign: "-2", "-5/4"
  std::string (*axis)(int axis);                        // 0-based: "x3"
  std::string (*plane)(const PlaneDescription& plane);  // "x1x3"
  std::string (*point)(const PlaneDescription& plane);  // "S12"
  std::string (*words)(std::string_view words);
  std::string_view math_open;
  std::string_view math_close;
  std::string_view minus;        // between two terms: "-" in "5 - r"
  std::string_view times;        // in "0·r"; LaTeX needs a trailing space: "\cdot "
  std::string_view implies;      // "⇒"
  std::string_view point_open;   // "("
  std::string_view separator;    // "|" between two coordinates
  std::string_view point_close;  // ")"
  std::string_view colon;        // after "x3 = 0"; in LaTeX punctuation, as ":" alone is a relation
};

// Characters any printer prints: "-", "·", "⇒", "x3", "S12".
extern const StepSpelling kPlainSpelling;
// HTML for a page or a learning platform: the minus sign U+2212, subscripts.
extern const StepSpelling kHtmlSpelling;
// LaTeX: each run of mathematics between "$", fractions as \frac, the
// point's parentheses as tall as its fractions (\bigl, so that a long point
// may still break after a coordinate).
extern const StepSpelling kLatexSpelling;

// A number in LaTeX's math mode: "-\frac{5}{4}", the sign before the fraction.
std::string latex_fraction(const Fraction& value);

// The whole step, beginning with the plane's equation "x3 = 0: ".
std::string spell_step(const WorkedStep& step, const StepSpelling& spelling);

}  // namespace spurpunkte::sheet
