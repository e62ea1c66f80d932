// Choosing a worksheet's exercises: lines drawn at random, every accepted
// candidate equally likely, no two of them the same set of points.
//
// A candidate is a WholeLine, a base point and a direction; many candidates
// describe one line. Each draw is uniform over the accepted candidates whose
// line is not yet on the sheet, by either path:
//
// Narrow bounds are enumerated: the accepted candidates, in the order of
// their values (see enumerated_lines.hpp), are picked from without
// repetition (a partial Fisher-Yates shuffle); a pick whose line is already
// drawn is dropped and the next one taken. Wider bounds are
// sampled: each try makes a candidate (see line_proposal.hpp) and keeps it
// when it is accepted and its line is new. Both paths are deterministic
// given the random source, so a seed fixes the sheet.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/line_planes.hpp"
#include "sheet/draw/exercise_conditions.hpp"
#include "sheet/draw/line_proposal.hpp"
#include "sheet/draw/random_source.hpp"
#include "sheet/draw/whole_line.hpp"

namespace spurpunkte::sheet {

// True when both describe the same set of points: parallel directions, and
// each base point on the other line. Exact for all 32-bit values.
bool same_line(const WholeLine& first, const WholeLine& second);

// What each plane does to the line. Exercises with the same pattern are
// equally hard.
OutcomePattern outcome_pattern(const WholeLine& line);

// Enumerate samples bounds of more than kMaxEnumerableValues values, whose
// candidates could not be enumerated in years.
enum class DrawStrategy { Automatic, Enumerate, Sample };

enum class DrawOutcome {
  Complete,     // as many as asked for
  AllThereAre,  // fewer lines exist than asked for; these are all of them
  TooRare,      // sampling gave up; these are the ones it found
  Impossible,   // none can exist
};

// Bounds with at most this many values are enumerated under Automatic.
inline constexpr std::int64_t kMaxEnumeratedValues = 12;

// Sampling gives up after this many tries, a few seconds' work.
inline constexpr std::int64_t kMaxSampleTries = 20'000'000;

// Versions of one sheet that are equally hard.
inline constexpr int kMaxGroups = 6;

struct GroupDraw {
  std::vector<std::vector<WholeLine>> groups;  // group_count groups, group A first
  // Over all groups together. With one group, AllThereAre says that fewer
  // lines exist than asked for, and the group holds all of them; with more,
  // that too few exist to fill every group: the groups are incomplete and
  // make no sheet.
  DrawOutcome outcome = DrawOutcome::Complete;
  Impossibility impossibility = Impossibility::None;
};

// group_count (1 to kMaxGroups) groups of `count` lines each, no line twice
// in all of them. Group A is drawn first, as a sheet of one group is; the
// i-th line of every later group has the outcome pattern of group A's i-th,
// and is drawn uniformly from the accepted candidates with that pattern
// whose line is new. All tries share the one limit.
GroupDraw draw_groups(const ExerciseConditions& conditions, int group_count, int count,
                      RandomSource& random, DrawStrategy strategy = DrawStrategy::Automatic,
                      std::int64_t max_tries = kMaxSampleTries);

}  // namespace spurpunkte::sheet
