// Choosing the planes of a worksheet: every accepted plane equally likely,
// none twice, by either path:
//
// Narrow bounds are listed: every plane of the bounds is checked, and the
// accepted ones, by shape, are picked from without repetition (a partial
// Fisher-Yates shuffle). Wider bounds are sampled: each try makes a
// candidate (see plane_proposal.hpp) and keeps it when it is accepted and
// new. Both paths are deterministic given the random source, so a seed fixes
// the sheet.
//
// Groups are versions of one sheet whose i-th exercises share a shape (see
// plane_conditions.hpp), drawn position by position as lines are (see
// sampler.hpp): group A's plane, then a plane of its shape for each other
// group, uniform among the new planes of that shape. Listed, group A takes
// its plane only from shapes with a plane left for every group; sampled, a
// shape whose other planes are not found within kMaxPartnerTries is given
// up, and a coordinate plane, the only plane of its shape, never comes.
#pragma once

#include <cstdint>
#include <vector>

#include "sheet/draw/plane_conditions.hpp"
#include "sheet/draw/plane_trace.hpp"
#include "sheet/draw/random_source.hpp"
#include "sheet/draw/sampler.hpp"

namespace spurpunkte::sheet {

// Bounds with at most this many values are listed under Automatic: 21^4
// candidates, a few milliseconds.
inline constexpr std::int64_t kMaxListedPlaneValues = 21;

struct PlaneGroupDraw {
  std::vector<std::vector<WholePlane>> groups;  // group_count groups, group A first
  // As a draw of lines says it; for TooFewForGroups, what the planes
  // suffice for instead: group_count groups of at most most_exercises, or
  // `count` exercises in at most most_groups groups.
  DrawOutcome outcome = DrawOutcome::Complete;
  PlaneImpossibility impossibility = PlaneImpossibility::None;
  int most_exercises = 0;
  int most_groups = 0;
};

// group_count (1 to kMaxGroups) groups of `count` planes each, no plane
// twice in all of them. All tries share the one limit.
PlaneGroupDraw draw_plane_groups(const PlaneConditions& conditions, int group_count, int count,
                                 RandomSource& random,
                                 DrawStrategy strategy = DrawStrategy::Automatic,
                                 std::int64_t max_tries = kMaxSampleTries);

}  // namespace spurpunkte::sheet
