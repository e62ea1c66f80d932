// The accepted candidates of narrow bounds, in the order a1, a2, a3, b1, b2,
// b3, each ascending: counted by base point, so that the candidate at any
// place of that order is found without listing the others.
//
// Acceptance splits into parts of few values each: the base point's values
// pairwise different; the plane outcomes, which depend on a and on which
// direction values are zero; and, without fractions, each trace coordinate,
// which involves the values of two axes alone. Tables over those parts,
// with one bit per value, replace the check of each candidate.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "sheet/draw/sampler.hpp"
#include "sheet/draw/whole_line.hpp"

namespace spurpunkte::sheet {

// One bit per value of the bounds in a 64-bit mask. Enumerating 64 values
// would check 64^6 candidates; the sampler enumerates far fewer.
inline constexpr std::int64_t kMaxEnumerableValues = 64;
static_assert(kMaxEnumeratedValues <= kMaxEnumerableValues);

struct EnumeratedCandidates {
  std::int32_t lower = 0;
  std::size_t values = 0;  // n, values lower to lower + n - 1, taken by offset
  SelectionMode mode = SelectionMode::Unrestricted;
  // Entry (a_i * n + a_k) * n + b_i: the b_k for which the two trace
  // coordinates that tie axes i and k together are whole and within the
  // bounds; every b_k when fractions are allowed. Symmetric in the two axes.
  std::vector<std::uint64_t> nice;
  // Entry (a1 * n + a2) * n + a3: the accepted candidates up to and
  // including that base point.
  std::vector<std::size_t> ends;
};

// Bounds of 1 to kMaxEnumerableValues values.
EnumeratedCandidates enumerate_candidates(const ExerciseConditions& conditions);

inline std::size_t candidate_count(const EnumeratedCandidates& candidates) {
  return candidates.ends.empty() ? 0 : candidates.ends.back();
}

// The candidate at `place` < candidate_count of the order.
WholeLine candidate_at(const EnumeratedCandidates& candidates, std::size_t place);

// All of them, in order.
std::vector<WholeLine> all_candidates(const EnumeratedCandidates& candidates);

}  // namespace spurpunkte::sheet
