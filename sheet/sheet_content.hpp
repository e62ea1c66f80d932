// What a worksheet holds, whatever its format: how it was made (so it can be
// made again) and its exercises with their exact solutions.
#pragma once

#include <cstdint>
#include <vector>

#include "sheet/exact_trace.hpp"
#include "sheet/sampler.hpp"
#include "sheet/sheet_filters.hpp"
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

}  // namespace spurpunkte::sheet
