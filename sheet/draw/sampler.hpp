// Choosing a worksheet's exercises: lines drawn at random, every line that
// the conditions allow equally likely as a set of points, each written as
// one of its parametrisations, equally likely; no line twice on a sheet.
//
// Narrow bounds are enumerated: every line once, by shape (see
// enumerated_lines.hpp); each pick is uniform over the lines not yet picked,
// and writes the line as a uniform pick among its parametrisations (see
// line_parametrisations.hpp). Wider bounds are sampled: each try makes an
// accepted candidate, every one equally likely (see line_proposal.hpp), and
// keeps it with a chance inverse to its line's number of parametrisations,
// when its line is new. Both paths are deterministic given the random
// source and use whole numbers alone, so a seed fixes the sheet on every
// machine.
//
// Groups are versions of one sheet whose i-th exercises share a shape (see
// exercise_shape.hpp). They are drawn position by position: group A's line,
// then a line of its shape for each other group, uniform among the new
// lines of that shape. Enumerated, group A takes its line only from shapes
// with a line left for every group, which finds the groups whenever the
// lines of each shape suffice. Sampled, a position whose other lines are not
// found within kMaxPartnerTries is drawn again without that shape.
#pragma once

#include <cstdint>
#include <vector>

#include "sheet/draw/exercise_conditions.hpp"
#include "sheet/draw/random_source.hpp"
#include "sheet/draw/whole_line.hpp"

namespace spurpunkte::sheet {

// True when both describe the same set of points: parallel directions, and
// each base point on the other line. Exact for all 32-bit values.
bool same_line(const WholeLine& first, const WholeLine& second);

// Enumerate samples bounds of more than kMaxEnumerableValues values, whose
// lines could not be enumerated in years.
enum class DrawStrategy { Automatic, Enumerate, Sample };

// Bounds with at most this many values are enumerated under Automatic.
inline constexpr std::int64_t kMaxEnumeratedValues = 12;

// Sampling gives up after this many tries in all, a few seconds' work.
inline constexpr std::int64_t kMaxSampleTries = 20'000'000;

// Sampled groups give up a shape for group A after this many tries for the
// other groups' lines of one position, some milliseconds' work.
inline constexpr std::int64_t kMaxPartnerTries = 1'000'000;

// Versions of one sheet that are equally hard.
inline constexpr int kMaxGroups = 6;

enum class DrawOutcome {
  Complete,         // as many as asked for
  AllThereAre,      // one group: fewer lines exist than asked for; these are all of them
  TooFewForGroups,  // several groups: the lines of each shape cannot fill them; no lines
  TooRare,          // sampling gave up; the groups hold what it found
  Impossible,       // none can exist
};

struct GroupDraw {
  std::vector<std::vector<WholeLine>> groups;  // group_count groups, group A first
  DrawOutcome outcome = DrawOutcome::Complete;
  Impossibility impossibility = Impossibility::None;
  // For TooFewForGroups, what the lines suffice for instead: group_count
  // groups of at most most_exercises, or `count` exercises in at most
  // most_groups groups (1: a sheet without groups; 0: not even that).
  int most_exercises = 0;
  int most_groups = 0;
};

// group_count (1 to kMaxGroups) groups of `count` lines each, no line twice
// in all of them. All tries share the one limit.
GroupDraw draw_groups(const ExerciseConditions& conditions, int group_count, int count,
                      RandomSource& random, DrawStrategy strategy = DrawStrategy::Automatic,
                      std::int64_t max_tries = kMaxSampleTries);

}  // namespace spurpunkte::sheet
