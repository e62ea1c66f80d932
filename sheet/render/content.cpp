#include "sheet/render/content.hpp"

#include <algorithm>

#include "sheet/render/sheet_code.hpp"

namespace spurpunkte::sheet {

std::size_t widest_number(const Sheet& sheet) {
  std::size_t widest = 0;
  for (const SheetGroup& group : sheet.groups) {
    for (const SheetExercise& exercise : group.exercises) {
      for (const auto& vector : {exercise.line.a, exercise.line.b}) {
        for (const std::int32_t v : vector) widest = std::max(widest, std::to_string(v).size());
      }
    }
  }
  return widest;
}

std::string group_name(std::size_t index, std::size_t group_count) {
  if (group_count <= 1) return "";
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
  return make_group_sheet(seed, conditions, {lines});
}

}  // namespace spurpunkte::sheet
