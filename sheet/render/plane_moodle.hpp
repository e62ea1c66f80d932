// A plane exercise as a Moodle cloze question, made as a line's (see
// moodle.hpp): a row per axis with a drop-down for what E and the axis have
// in common and a text field for the axis point's coordinate on it (its
// other two, 0, printed; 0 where there is no single point), then a row per
// coordinate plane with a drop-down for the trace line's kind. An axis's
// drop-down is worth a line's drop-down, its field and a coordinate plane's
// drop-down each a coordinate, so that the question has a line's maximum.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "sheet/render/content.hpp"
#include "sheet/render/moodle_parts.hpp"

namespace spurpunkte::sheet {

// The same two hints for every question of planes, one a try.
extern const std::array<std::string_view, 2> kPlaneHints;

// The values the three text fields take, in the order of kAxes.
std::array<Fraction, 3> plane_field_values(const SheetExercise& exercise);

// The question's HTML, its embedded answers included.
std::string plane_question_text(const SheetExercise& exercise, const QuestionStyle& style);

// The worked steps, shown once the question is answered.
std::string plane_question_feedback(const SheetExercise& exercise);

}  // namespace spurpunkte::sheet
