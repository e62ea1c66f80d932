// A plane exercise as a Moodle cloze question: a row per axis with a
// drop-down for what E and the axis have in common (exactly one choice
// right) and a number field for the axis point's coordinate on it (its
// other two, 0, printed), then a row per coordinate plane with a drop-down
// for the trace line's kind. As for lines, the number field of an axis
// without a single point has weight 0 and takes any answer, so that its
// presence gives nothing away; fractions are graded as rounded decimals.
#pragma once

#include <string>

#include "sheet/render/content.hpp"

namespace spurpunkte::sheet {

// The question's HTML, its embedded answers included. `fractions`: answers
// may be fractions, so the question asks for rounded decimals.
std::string plane_question_text(const SheetExercise& exercise, bool fractions);

// The worked steps, shown once the question is answered.
std::string plane_question_feedback(const SheetExercise& exercise);

}  // namespace spurpunkte::sheet
