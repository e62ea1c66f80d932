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

std::string_view filter_name(SelectionMode mode) {
  switch (mode) {
    case SelectionMode::NoSolutions:
      return "keine";
    case SelectionMode::InfiniteSolutions:
      return "unendlich";
    case SelectionMode::NoOrInfinite:
      return "keine-oder-unendlich";
    case SelectionMode::Unrestricted:
      break;
  }
  return "alle";
}

}  // namespace spurpunkte::sheet
