#include "console/candidate_runs.hpp"

namespace spurpunkte {
namespace {

constexpr int kLevels = 5;  // the loops of a1, a2, a3, b1, b2; b3 is the run

// The outcomes of a line whose direction has a zero on `axis` only.
bool zero_wanted_on(int axis, PlaneOutcome outcome, SelectionMode mode) {
  std::array<PlaneOutcome, 3> outcomes;
  for (std::size_t plane = 0; plane < kPlanes.size(); ++plane) {
    outcomes[plane] = kPlanes[plane].normal_axis == axis ? outcome : PlaneOutcome::SinglePoint;
  }
  return outcomes_wanted(outcomes[0], outcomes[1], outcomes[2], mode);
}

bool b1_only_zero(const CandidateRuns& r) {
  return !r.any_direction && !r.zero_wanted[1] && !r.zero_wanted[2];
}

// The filter is met by b1 alone.
bool met_by_b1(const CandidateRuns& r) {
  return r.any_direction || (r.zero_wanted[0] && r.value[3] == 0);
}

// The values the loop at `level` takes, given the loops around it: the whole
// bounds, or 0 alone where only a zero there can still be accepted.
void range_of(const CandidateRuns& r, int level, std::int64_t& first, std::int64_t& last) {
  bool zero_only = false;
  switch (level) {
    case 2:
      zero_only = r.needs_base_zero && r.value[0] != 0 && r.value[1] != 0;
      break;
    case 3:
      zero_only = b1_only_zero(r);
      break;
    case 4:
      zero_only = !met_by_b1(r) && !r.zero_wanted[2];
      break;
    default:
      break;
  }
  first = zero_only ? 0 : r.lower;
  last = zero_only ? 0 : r.upper;
}

// A base point's coordinates must be pairwise different.
bool allowed(const CandidateRuns& r, int level, std::int64_t value) {
  if (level == 1) return value != r.value[0];
  if (level == 2) return value != r.value[0] && value != r.value[1];
  return true;
}

// After a3 is set: which zeros of b the filter asks for at this base point;
// false when none can satisfy it.
bool take_base_point(CandidateRuns& r) {
  bool any = r.any_direction;
  for (int axis = 0; axis < 3; ++axis) {
    r.zero_wanted[axis] =
        r.value[axis] == 0 ? r.zero_wanted_in_plane[axis] : r.zero_wanted_off_plane[axis];
    any = any || r.zero_wanted[axis];
  }
  return any;
}

// The b3 values accepted after the loops a1..b2; false when there are none.
bool direction_run(const CandidateRuns& r, DirectionRun& run) {
  const bool b1_b2_zero = r.value[3] == 0 && r.value[4] == 0;
  run = {r.value[0], r.value[1], r.value[2], r.value[3], r.value[4], r.lower, r.upper, b1_b2_zero};
  if (met_by_b1(r) || (r.zero_wanted[1] && r.value[4] == 0)) {
    return !(b1_b2_zero && r.lower == 0 && r.upper == 0);
  }
  // Only b3 = 0 is left to meet the filter, and with b1 = b2 = 0 it would
  // make the direction vanish.
  if (!r.zero_wanted[2] || b1_b2_zero) return false;
  run.b3_first = 0;
  run.b3_last = 0;
  run.skips_zero = false;
  return true;
}

}  // namespace

CandidateRuns candidate_runs(std::int32_t lower, std::int32_t upper, SelectionMode mode) {
  CandidateRuns r;
  r.lower = lower;
  r.upper = upper;
  constexpr PlaneOutcome kPoint = PlaneOutcome::SinglePoint;
  r.any_direction = outcomes_wanted(kPoint, kPoint, kPoint, mode);
  bool off_plane_zero_wanted = false;
  for (int axis = 0; axis < 3; ++axis) {
    r.zero_wanted_off_plane[axis] = zero_wanted_on(axis, PlaneOutcome::NoIntersection, mode);
    r.zero_wanted_in_plane[axis] = zero_wanted_on(axis, PlaneOutcome::LiesInPlane, mode);
    off_plane_zero_wanted = off_plane_zero_wanted || r.zero_wanted_off_plane[axis];
  }
  r.needs_base_zero = !r.any_direction && !off_plane_zero_wanted;
  // Every filter but Unrestricted needs a direction value of 0.
  const bool zero_within = lower <= 0 && upper >= 0;
  r.finished = lower > upper || (!r.any_direction && !zero_within);
  return r;
}

bool next_run(CandidateRuns& r, DirectionRun& run) {
  if (r.finished) return false;
  // Resume in the innermost loop after the last run, or start outermost.
  int level = r.started ? kLevels - 1 : 0;
  bool advance = r.started;
  r.started = true;
  while (level >= 0) {
    std::int64_t first, last;
    range_of(r, level, first, last);
    std::int64_t value = advance ? r.value[level] + 1 : first;
    while (value <= last && !allowed(r, level, value)) ++value;
    if (value > last) {
      --level;
      advance = true;
      continue;
    }
    r.value[level] = value;
    advance = true;
    if (level == 2 && !take_base_point(r)) continue;
    if (level < kLevels - 1) {
      ++level;
      advance = false;
      continue;
    }
    if (direction_run(r, run)) return true;
  }
  r.finished = true;
  return false;
}

}  // namespace spurpunkte
