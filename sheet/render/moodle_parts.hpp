// The parts that the cloze questions of every topic are made of: a
// drop-down, a text field that takes every typed spelling of a number, and
// the marks and field width that every question of a file shares (see
// moodle.hpp).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/render/moodle.hpp"

namespace spurpunkte::sheet {

inline constexpr std::string_view kQuestionCell = "padding:0.2em 0.8em 0.2em 0;text-align:left";

// How the questions ask for numbers that are not whole.
inline constexpr std::string_view kFractionAdvice =
    " Koordinaten, die keine ganzen Zahlen sind, als Dezimalzahl auf zwei Nachkommastellen "
    "gerundet (mit Komma oder Punkt) oder als Bruch, etwa 0,33 oder 1/3.";

struct QuestionStyle {
  MoodleMarks marks;
  bool fractions = false;
  std::size_t field_width = 1;
};

// A drop-down worth `mark` of `choices`, `right` the right one; every other
// one answers with `hint`, the same for all of them.
std::string choice_marker(std::span<const std::string_view> choices, std::size_t right,
                          const std::string& hint, int mark);

// A text field worth `mark` that takes each of `spellings`; `width`
// underscores, worth nothing, make it as wide as every other one of the file.
std::string field_marker(const std::vector<std::string>& spellings, std::size_t width, int mark);

}  // namespace spurpunkte::sheet
