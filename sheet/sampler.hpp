// Choosing a worksheet's exercises: distinct lines drawn uniformly at random
// from all lines that the conditions accept.
//
// Narrow bounds are enumerated: every accepted line is listed and the sheet is
// a random pick without repetition (a partial Fisher-Yates shuffle). Wider ones
// are sampled: six uniform values a try, kept when accepted and not already
// drawn, which is uniform over the accepted lines by construction. Both are
// deterministic given the random source, so a seed fixes the sheet.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/line_planes.hpp"
#include "sheet/random_source.hpp"
#include "sheet/whole_line.hpp"

namespace spurpunkte::sheet {

struct ExerciseConditions {
  std::int32_t lower = -5;
  std::int32_t upper = 5;
  SelectionMode mode = SelectionMode::Unrestricted;
  bool fractions = false;  // false: every trace point whole and within the bounds
};

// The conditions of the console generator plus, unless fractions are allowed,
// trace points that are whole and within the bounds.
bool accept_sheet_line(const WholeLine& line, const ExerciseConditions& conditions);

// Why no line can ever be accepted, when that follows from the conditions alone.
enum class Impossibility {
  None,             // lines may exist
  TooFewValues,     // fewer than three values: no base point with three different ones
  FilterNeedsZero,  // the filter needs a zero value, and 0 is outside the bounds
  PointsNeedZero,   // every trace point has a 0 coordinate, outside the bounds
};

Impossibility prove_impossible(const ExerciseConditions& conditions);

enum class DrawStrategy { Automatic, Enumerate, Sample };

enum class DrawOutcome {
  Complete,     // as many as asked for
  AllThereAre,  // fewer lines exist than asked for; these are all of them
  TooRare,      // sampling gave up; these are the ones it found
  Impossible,   // none can exist
};

struct Draw {
  std::vector<WholeLine> lines;  // in the order drawn
  DrawOutcome outcome = DrawOutcome::Complete;
  Impossibility impossibility = Impossibility::None;
};

// Bounds with at most this many values are enumerated under Automatic.
inline constexpr std::int64_t kMaxEnumeratedValues = 12;

// Sampling gives up after this many tries, a few seconds' work.
inline constexpr std::int64_t kMaxSampleTries = 150'000'000;

Draw draw_lines(const ExerciseConditions& conditions, int count, RandomSource& random,
                DrawStrategy strategy = DrawStrategy::Automatic,
                std::int64_t max_tries = kMaxSampleTries);

}  // namespace spurpunkte::sheet
