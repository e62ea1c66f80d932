// What a worksheet holds, whatever its format: how it was made (so it can be
// made again) and its exercises with their exact solutions.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "sheet/exact_trace.hpp"
#include "sheet/sampler.hpp"
#include "sheet/whole_line.hpp"

namespace spurpunkte::sheet {

struct SheetExercise {
  WholeLine line;
  ExactTracePoints trace;
};

struct Sheet {
  std::uint64_t seed = 0;
  ExerciseConditions conditions;
  std::vector<SheetExercise> exercises;  // numbered 1.. in this order
};

Sheet make_sheet(std::uint64_t seed, const ExerciseConditions& conditions,
                 const std::vector<WholeLine>& lines);

// The filter's name on the command line and in the JSON output.
std::string_view filter_name(SelectionMode mode);

// "x1x2", "x1x3", "x2x3" and the names of the points, by plane index.
inline constexpr std::string_view kPlaneNames[3] = {"x1x2", "x1x3", "x2x3"};
inline constexpr std::string_view kPointNames[3] = {"S12", "S13", "S23"};

}  // namespace spurpunkte::sheet
