/*
 * Joins each drawn line with its exact trace points, in the order given, and keeps the seed and
 * conditions beside them.
 */
#include "sheet/sheet_content.hpp"

namespace spurpunkte::sheet {

Sheet make_sheet(std::uint64_t seed, const ExerciseConditions& conditions,
                 const std::vector<WholeLine>& lines) {
  Sheet sheet;
  sheet.seed = seed;
  sheet.conditions = conditions;
  sheet.exercises.reserve(lines.size());
  for (const WholeLine& line : lines) sheet.exercises.push_back({line, exact_trace_points(line)});
  return sheet;
}

}  // namespace spurpunkte::sheet
