#include "sheet/draw/enumerated_lines.hpp"

#include <algorithm>
#include <bit>

#include "sheet/draw/exact_trace.hpp"

namespace spurpunkte::sheet {
namespace {

std::int32_t value_at(const EnumeratedCandidates& candidates, std::size_t offset) {
  return static_cast<std::int32_t>(std::int64_t{candidates.lower} +
                                   static_cast<std::int64_t>(offset));
}

std::uint64_t all_values(std::size_t n) {
  return n == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
}

// Each single trace point's coordinate on an own axis i of the plane with
// normal axis k involves a_i, a_k, b_i and b_k alone, so trace_points_nice
// holds for a line exactly when it holds for the coordinates of each of its
// three pairs of axes. A pair's entry is trace_points_nice of a line on
// which only that pair's two coordinates are in question:
// a = (a_i, a_i, a_k), b = (b_i, 0, b_k); its other coordinates are a_i.
std::vector<std::uint64_t> pairs_nice(const EnumeratedCandidates& candidates,
                                      const ExerciseConditions& conditions) {
  const std::size_t n = candidates.values;
  std::vector<std::uint64_t> nice(n * n * n, all_values(n));
  if (conditions.fractions) return nice;
  std::size_t entry = 0;
  for (std::size_t ai = 0; ai < n; ++ai) {
    for (std::size_t ak = 0; ak < n; ++ak) {
      for (std::size_t bi = 0; bi < n; ++bi) {
        std::uint64_t mask = 0;
        for (std::size_t bk = 0; bk < n; ++bk) {
          const std::int32_t a_own = value_at(candidates, ai);
          const WholeLine line{{a_own, a_own, value_at(candidates, ak)},
                               {value_at(candidates, bi), 0, value_at(candidates, bk)}};
          if (trace_points_nice(line, conditions.lower, conditions.upper)) {
            mask |= std::uint64_t{1} << bk;
          }
        }
        nice[entry++] = mask;
      }
    }
  }
  return nice;
}

// Whether the plane outcomes and the direction suit the filter, for base
// point a, by which direction values are zero (bit k set: b_k = 0): a
// direction value of 1 stands for every non-zero one.
std::array<bool, 8> outcomes_accepted(const std::array<std::int32_t, 3>& a, SelectionMode mode) {
  std::array<bool, 8> accepted{};
  for (std::size_t zeros = 0; zeros < accepted.size(); ++zeros) {
    WholeLine line{a, {}};
    for (std::size_t k = 0; k < 3; ++k) line.b[k] = (zeros >> k & 1) != 0 ? 0 : 1;
    const Line geometric = to_line(line);
    accepted[zeros] = accept_exercise(geometric, intersect_planes(geometric), mode);
  }
  return accepted;
}

struct Base {
  std::size_t a1, a2, a3;  // offsets
};

Base base_at(const EnumeratedCandidates& candidates, std::size_t index) {
  const std::size_t n = candidates.values;
  return {index / (n * n), index / n % n, index % n};
}

std::array<std::int32_t, 3> base_values(const EnumeratedCandidates& candidates, const Base& base) {
  return {value_at(candidates, base.a1), value_at(candidates, base.a2),
          value_at(candidates, base.a3)};
}

// visit(b1, b2, mask of the accepted b3) for each b1, b2 in order that
// leaves some b3, under a base point with pairwise different values.
template <typename Visit>
void walk_directions(const EnumeratedCandidates& candidates, const Base& base, Visit visit) {
  const std::size_t n = candidates.values;
  const std::array<bool, 8> accepted =
      outcomes_accepted(base_values(candidates, base), candidates.mode);
  const std::int64_t upper = std::int64_t{candidates.lower} + static_cast<std::int64_t>(n) - 1;
  const bool zero_inside = candidates.lower <= 0 && upper >= 0;
  // The offset of 0, or one that no value has.
  const std::size_t zero =
      zero_inside ? static_cast<std::size_t>(-std::int64_t{candidates.lower}) : n;
  const std::uint64_t zero_bit = zero_inside ? std::uint64_t{1} << zero : 0;
  const std::uint64_t non_zero = all_values(n) & ~zero_bit;
  const std::uint64_t* nice12 = &candidates.nice[(base.a1 * n + base.a2) * n];
  const std::uint64_t* nice13 = &candidates.nice[(base.a1 * n + base.a3) * n];
  const std::uint64_t* nice23 = &candidates.nice[(base.a2 * n + base.a3) * n];
  for (std::size_t b1 = 0; b1 < n; ++b1) {
    for (std::size_t b2 = 0; b2 < n; ++b2) {
      if ((nice12[b1] >> b2 & 1) == 0) continue;
      const std::size_t zeros = (b1 == zero ? 1 : 0) | (b2 == zero ? 2 : 0);
      const std::uint64_t outcomes =
          (accepted[zeros | 4] ? zero_bit : 0) | (accepted[zeros] ? non_zero : 0);
      const std::uint64_t mask = nice13[b1] & nice23[b2] & outcomes;
      if (mask != 0) visit(b1, b2, mask);
    }
  }
}

bool usable(const Base& base) {
  return base.a1 != base.a2 && base.a1 != base.a3 && base.a2 != base.a3;
}

WholeLine candidate(const EnumeratedCandidates& candidates, const Base& base, std::size_t b1,
                    std::size_t b2, std::size_t b3) {
  return {base_values(candidates, base),
          {value_at(candidates, b1), value_at(candidates, b2), value_at(candidates, b3)}};
}

}  // namespace

EnumeratedCandidates enumerate_candidates(const ExerciseConditions& conditions) {
  EnumeratedCandidates candidates;
  const std::int64_t values = std::int64_t{conditions.upper} - conditions.lower + 1;
  if (values < 1 || values > kMaxEnumerableValues) return candidates;
  candidates.lower = conditions.lower;
  candidates.values = static_cast<std::size_t>(values);
  candidates.mode = conditions.mode;
  candidates.nice = pairs_nice(candidates, conditions);
  const std::size_t n = candidates.values;
  candidates.ends.resize(n * n * n);
  std::size_t count = 0;
  for (std::size_t index = 0; index < candidates.ends.size(); ++index) {
    const Base base = base_at(candidates, index);
    if (usable(base)) {
      walk_directions(candidates, base, [&](std::size_t, std::size_t, std::uint64_t mask) {
        count += static_cast<std::size_t>(std::popcount(mask));
      });
    }
    candidates.ends[index] = count;
  }
  return candidates;
}

WholeLine candidate_at(const EnumeratedCandidates& candidates, std::size_t place) {
  const auto end = std::upper_bound(candidates.ends.begin(), candidates.ends.end(), place);
  const auto index = static_cast<std::size_t>(end - candidates.ends.begin());
  std::size_t rest = place - (index == 0 ? 0 : candidates.ends[index - 1]);
  const Base base = base_at(candidates, index);
  WholeLine found;
  bool done = false;
  walk_directions(candidates, base, [&](std::size_t b1, std::size_t b2, std::uint64_t mask) {
    if (done) return;
    const auto here = static_cast<std::size_t>(std::popcount(mask));
    if (rest >= here) {
      rest -= here;
      return;
    }
    for (; rest > 0; --rest) mask &= mask - 1;
    found = candidate(candidates, base, b1, b2, static_cast<std::size_t>(std::countr_zero(mask)));
    done = true;
  });
  return found;
}

std::vector<WholeLine> all_candidates(const EnumeratedCandidates& candidates) {
  std::vector<WholeLine> lines;
  lines.reserve(candidate_count(candidates));
  for (std::size_t index = 0; index < candidates.ends.size(); ++index) {
    const Base base = base_at(candidates, index);
    if (!usable(base)) continue;
    walk_directions(candidates, base, [&](std::size_t b1, std::size_t b2, std::uint64_t mask) {
      for (; mask != 0; mask &= mask - 1) {
        const auto b3 = static_cast<std::size_t>(std::countr_zero(mask));
        lines.push_back(candidate(candidates, base, b1, b2, b3));
      }
    });
  }
  return lines;
}

}  // namespace spurpunkte::sheet
