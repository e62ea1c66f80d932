// What a worksheet holds, whatever its format: how it was made (so it can be
// made again), the code both its parts show, its groups with their exercises and exact solutions,
// and which parts a document shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sheet/draw/exact_trace.hpp"
#include "sheet/draw/exercise_conditions.hpp"
#include "sheet/draw/filters.hpp"
#include "sheet/draw/plane_conditions.hpp"
#include "sheet/draw/plane_filters.hpp"
#include "sheet/draw/plane_trace.hpp"
#include "sheet/draw/whole_line.hpp"

namespace spurpunkte::sheet {

// What the exercises of a sheet are about: lines and their trace points, or
// planes and their axis points and trace lines.
enum class Topic { Lines, Planes };

// A line with its solutions, or on a sheet of planes a plane with its own.
struct SheetExercise {
  WholeLine line;
  ExactTracePoints trace;
  WholePlane plane{};
  PlaneTraces plane_traces{};
};

// One version of the sheet: "Gruppe A", "Gruppe B", ...; a sheet of one
// group leaves the name empty and shows none.
struct SheetGroup {
  std::string name;
  std::vector<SheetExercise> exercises;  // numbered 1.. in this order
};

// Which parts a document holds: the students' part (title, the line for
// name, class and date, the task and the exercises), the answer key, or both.
enum class SheetPart { Exercises, Key, Both };

struct Sheet {
  std::uint64_t seed = 0;
  std::string code;  // sheet_code(seed)
  Topic topic = Topic::Lines;
  ExerciseConditions conditions;                   // on a sheet of planes, its bounds and fractions
  PlaneFilter plane_filter = kDefaultPlaneFilter;  // on a sheet of planes
  std::string title;  // the teacher's heading for both parts; empty: the topic's own
  // The students' part as a test paper: each task with room_cm centimetres of
  // squares to work on, 0 for none, and with drawing_task an empty coordinate
  // system to draw g and its trace points in.
  int room_cm = 0;
  bool drawing_task = false;
  std::vector<SheetGroup> groups;  // at least one
  SheetPart part = SheetPart::Both;
  bool worked_steps = true;  // the key shows each plane's step, not only its result
  int points = 0;            // Bewertungseinheiten per exercise; 0: not set
};

inline bool shows_exercises(const Sheet& sheet) {
  return sheet.part != SheetPart::Key;
}

inline bool shows_key(const Sheet& sheet) {
  return sheet.part != SheetPart::Exercises;
}

// The most characters any given number of the sheet takes, its sign
// included.
std::size_t widest_number(const Sheet& sheet);

// Two columns of exercises on A4 hold vectors of numbers up to this many
// characters, "-999"; wider ones get the whole width.
inline constexpr std::size_t kMaxTwoColumnDigits = 4;

// Whether the students' part sets its exercises in two columns.
inline bool exercises_fit_two_columns(const Sheet& sheet) {
  return widest_number(sheet) <= kMaxTwoColumnDigits;
}

// Whether each task of the students' part stands across the page as a block
// of its own, with its room to work and its coordinate system to draw in.
inline bool tasks_as_blocks(const Sheet& sheet) {
  return sheet.room_cm > 0 || sheet.drawing_task;
}

// 'A' for the group of index 0, 'B' for index 1, ...
inline char group_letter(std::size_t index) {
  return static_cast<char>('A' + index);
}

// "Gruppe A" for index 0 of several groups; "" when the sheet has one group.
std::string group_name(std::size_t index, std::size_t group_count);

// A sheet of one group per list of lines, each with its solutions; both parts,
// with worked steps.
Sheet make_group_sheet(std::uint64_t seed, const ExerciseConditions& conditions,
                       const std::vector<std::vector<WholeLine>>& groups);

// A sheet of one group.
Sheet make_sheet(std::uint64_t seed, const ExerciseConditions& conditions,
                 const std::vector<WholeLine>& lines);

// A sheet of planes, one group per list; `conditions` gives its bounds and
// fractions, its mode is not used.
Sheet make_plane_sheet(std::uint64_t seed, const PlaneConditions& conditions,
                       const std::vector<std::vector<WholePlane>>& groups);

}  // namespace spurpunkte::sheet
