// The step a student writes for each coordinate plane: the plane's equation
// x_k = 0, the line's coordinate a_k + b_k·r set to zero, and what follows;
// for a single point r put into the other two coordinates, so that the
// substitution that earns the marks is on the key:
//   x3 = 0: -2 + 2r = 0 ⇒ r = 1 in g: x1 = 1 - 2·1 = -1, x2 = -4 ⇒ S12(-1 | -4 | 0)
//   x2 = 0: 3 + 0·r = 0 ist für kein r erfüllt ⇒ kein Spurpunkt, g ist parallel zur x1x3-Ebene
//   x1 = 0: 0 + 0·r = 0 gilt für jedes r ⇒ g liegt in der x2x3-Ebene
// The steps are data; spell_step writes one in a format's spelling
// (spelling.hpp), which supplies the numbers, names and signs while the words
// and order stay the same.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "geometry/line_planes.hpp"
#include "sheet/draw/exact_trace.hpp"
#include "sheet/render/content.hpp"
#include "sheet/render/spelling.hpp"

namespace spurpunkte::sheet {

struct WorkedStep {
  PlaneDescription plane = kPlanes[0];
  WholeLine line;
  std::int32_t base = 0;       // a_k, the base point's coordinate on the normal axis
  std::int32_t direction = 0;  // b_k
  PlaneOutcome outcome = PlaneOutcome::NoIntersection;
  Fraction parameter;               // r; for SinglePoint only
  std::array<Fraction, 3> point{};  // x1, x2, x3; for SinglePoint only
};

// In the order of kPlanes.
using WorkedSteps = std::array<WorkedStep, 3>;

WorkedSteps worked_steps(const SheetExercise& exercise);

// Inside a formula: where the line's parameter runs, "r ∈ ℝ".
std::string parameter_domain(const Spelling& spelling);

// The whole step, beginning with the plane's equation "x3 = 0: ".
// The step is written as runs of mathematics and of German words, each
// run of mathematics between the spelling's math_open and math_close.
std::string spell_step(const WorkedStep& step, const Spelling& spelling);

}  // namespace spurpunkte::sheet
