// The candidates a filter can accept, in the enumeration order, one run at a
// time: a run shares a1, a2, a3, b1, b2 and takes b3 over an ascending range.
//
// A line is accepted for its zero values alone: its base point must have
// pairwise different coordinates, its direction must not vanish, and a filter
// other than Unrestricted asks for a plane that g misses or lies in, which
// needs b_k = 0 (with a_k != 0 or a_k = 0) on that plane's normal axis k. So
// the loops pass over every value that can no longer lead to an accepted line:
// a base point that fails rejects its n^3 directions at once, and a direction
// loop narrows to the value 0 where only a zero there can satisfy the filter.
// The runs hold exactly the candidates accept_exercise accepts, in the order
// of the six nested loops; the work grows with the exercises, not with n^6.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "geometry/line_planes.hpp"

namespace spurpunkte {

// The plane whose normal axis is x3: within a run, the only one whose outcome
// changes.
inline constexpr std::size_t kX3Plane = [] {
  std::size_t plane = 0;
  while (kPlanes[plane].normal_axis != 2) ++plane;
  return plane;
}();

struct DirectionRun {
  std::int64_t a1, a2, a3, b1, b2;
  std::int64_t b3_first, b3_last;  // b3 takes every value from first to last,
  bool skips_zero;                 // but 0 when b1 and b2 are 0
};

struct CandidateRuns {
  std::int64_t lower = 0;
  std::int64_t upper = -1;
  // The filter asks for no zero at all (Unrestricted).
  bool any_direction = false;
  // Whether b_k = 0 gives an outcome the filter asks for, by axis k, where
  // a_k is not 0 and where it is 0.
  std::array<bool, 3> zero_wanted_off_plane{};
  std::array<bool, 3> zero_wanted_in_plane{};
  // A base point whose coordinates are all non-zero yields nothing.
  bool needs_base_zero = false;

  // Where the loops stand: a1, a2, a3, b1, b2, and for the base point of
  // a1..a3 the axes whose zero the filter asks for.
  std::array<std::int64_t, 5> value{};
  std::array<bool, 3> zero_wanted{};
  bool started = false;
  bool finished = false;
};

CandidateRuns candidate_runs(std::int32_t lower, std::int32_t upper, SelectionMode mode);

// The next run; false once there is none.
bool next_run(CandidateRuns& runs, DirectionRun& run);

}  // namespace spurpunkte
