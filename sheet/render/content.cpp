/*
 * Turns drawn lines or planes into the sheet that gets rendered, and measures how wide its numbers
 * print. The builders walk the groups in order, name each by its position and solve every exercise
 * as they store it, so the solutions always stand beside their task. Nothing is drawn at random
 * here: the seed is only recorded and turned into the sheet's code.
 */
#include "sheet/render/content.hpp"

#include <algorithm>

#include "sheet/render/sheet_code.hpp"

namespace spurpunkte::sheet {

// Measures the decimal spelling, so -12 counts 3 and 100 also 3. Without exercises the result is
// 0, which passes as fitting two columns.
std::size_t widest_number(const Sheet& sheet) {
  std::size_t widest = 0;
  for (const SheetGroup& group : sheet.groups) {
    for (const SheetExercise& exercise : group.exercises) {
      // Only the topic's own member is filled in, so the other one must not be measured.
      if (sheet.topic == Topic::Planes) {
        const WholePlane& plane = exercise.plane;
        for (const std::int32_t v : {plane.normal[0], plane.normal[1], plane.normal[2], plane.d}) {
          widest = std::max(widest, std::to_string(v).size());
        }
        continue;
      }
      for (const auto& vector : {exercise.line.a, exercise.line.b}) {
        for (const std::int32_t v : vector) widest = std::max(widest, std::to_string(v).size());
      }
    }
  }
  return widest;
}

std::string group_name(std::size_t index, std::size_t group_count) {
  if (group_count <= 1) return "";
  // Single letters suffice for indexes 0 to 25.
  return "Gruppe " + std::string(1, group_letter(index));
}

Sheet make_group_sheet(std::uint64_t seed, const ExerciseConditions& conditions,
                       const std::vector<std::vector<WholeLine>>& groups) {
  Sheet sheet;
  sheet.seed = seed;
  sheet.code = sheet_code(seed);
  sheet.conditions = conditions;
  sheet.groups.reserve(groups.size());
  for (std::size_t g = 0; g < groups.size(); ++g) {
    SheetGroup& group = sheet.groups.emplace_back();
    group.name = group_name(g, groups.size());
    group.exercises.reserve(groups[g].size());
    for (const WholeLine& line : groups[g]) {
      group.exercises.push_back({line, exact_trace_points(line)});
    }
  }
  return sheet;
}

Sheet make_sheet(std::uint64_t seed, const ExerciseConditions& conditions,
                 const std::vector<WholeLine>& lines) {
  // The braces wrap the list as the only group, whose name therefore stays empty.
  return make_group_sheet(seed, conditions, {lines});
}

Sheet make_plane_sheet(std::uint64_t seed, const PlaneConditions& conditions,
                       const std::vector<std::vector<WholePlane>>& groups) {
  Sheet sheet;
  sheet.seed = seed;
  sheet.code = sheet_code(seed);
  sheet.topic = Topic::Planes;
  // Copied field by field, as the two condition types differ; the remaining fields keep their
  // defaults.
  sheet.conditions.lower = conditions.lower;
  sheet.conditions.upper = conditions.upper;
  sheet.conditions.fractions = conditions.fractions;
  sheet.plane_filter = conditions.filter;
  sheet.groups.reserve(groups.size());
  for (std::size_t g = 0; g < groups.size(); ++g) {
    SheetGroup& group = sheet.groups.emplace_back();
    group.name = group_name(g, groups.size());
    group.exercises.reserve(groups[g].size());
    for (const WholePlane& plane : groups[g]) {
      SheetExercise& exercise = group.exercises.emplace_back();
      exercise.plane = plane;
      exercise.plane_traces = exact_plane_traces(plane);
    }
  }
  return sheet;
}

}  // namespace spurpunkte::sheet
