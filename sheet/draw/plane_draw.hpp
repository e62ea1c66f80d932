// Choosing the planes of a worksheet: every accepted plane equally likely,
// none twice, by either path:
//
// Narrow bounds are listed: every plane of the bounds is checked, and the
// accepted ones are picked from without repetition (a partial Fisher-Yates
// shuffle). Wider bounds are sampled: each try makes a candidate (see
// plane_proposal.hpp) and keeps it when it is accepted and new. Both paths
// are deterministic given the random source, so a seed fixes the sheet.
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
  // Complete; AllThereAre when fewer planes exist than asked for (with one
  // group these are all of them; with more the groups make no sheet);
  // TooRare when sampling gave up; Impossible when none can exist.
  DrawOutcome outcome = DrawOutcome::Complete;
  PlaneImpossibility impossibility = PlaneImpossibility::None;
};

// group_count (1 to kMaxGroups) groups of `count` planes each, no plane
// twice in all of them. Group A is drawn uniformly from the accepted planes;
// the i-th plane of every later group has the shape of group A's i-th, and
// is drawn uniformly from the accepted planes of that shape that are new.
// All tries share the one limit. A coordinate plane in group A (x1 = 0, say)
// is the only plane of its shape, so the groups then make no sheet.
PlaneGroupDraw draw_plane_groups(const PlaneConditions& conditions, int group_count, int count,
                                 RandomSource& random,
                                 DrawStrategy strategy = DrawStrategy::Automatic,
                                 std::int64_t max_tries = kMaxSampleTries);

}  // namespace spurpunkte::sheet
