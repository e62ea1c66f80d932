#include "sheet/draw/enumerated_lines.hpp"

#include <bit>
#include <cstddef>

#include "sheet/draw/exact_trace.hpp"
#include "sheet/draw/line_parametrisations.hpp"

namespace spurpunkte::sheet {
namespace {

struct Tables {
  std::int32_t lower = 0;
  std::size_t values = 0;  // n, values lower to lower + n - 1, taken by offset
  SelectionMode mode = SelectionMode::Unrestricted;
  // Entry (a_i * n + a_k) * n + b_i: the b_k for which the two trace
  // coordinates that tie axes i and k together are whole and within the
  // bounds; every b_k when fractions are allowed. Symmetric in the two axes.
  std::vector<std::uint64_t> nice;
  // Entry b1 * n + b2: the b3 that make the first direction of their line.
  std::vector<std::uint64_t> first_directions;
};

std::int32_t value_at(const Tables& tables, std::size_t offset) {
  return static_cast<std::int32_t>(std::int64_t{tables.lower} + static_cast<std::int64_t>(offset));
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
std::vector<std::uint64_t> pairs_nice(const Tables& tables, const ExerciseConditions& conditions) {
  const std::size_t n = tables.values;
  std::vector<std::uint64_t> nice(n * n * n, all_values(n));
  if (conditions.fractions) return nice;
  std::size_t entry = 0;
  for (std::size_t ai = 0; ai < n; ++ai) {
    for (std::size_t ak = 0; ak < n; ++ak) {
      for (std::size_t bi = 0; bi < n; ++bi) {
        std::uint64_t mask = 0;
        for (std::size_t bk = 0; bk < n; ++bk) {
          const std::int32_t a_own = value_at(tables, ai);
          const WholeLine line{{a_own, a_own, value_at(tables, ak)},
                               {value_at(tables, bi), 0, value_at(tables, bk)}};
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

std::vector<std::uint64_t> first_directions(const Tables& tables,
                                            const ExerciseConditions& conditions) {
  const std::size_t n = tables.values;
  std::vector<std::uint64_t> first(n * n, 0);
  for (std::size_t b1 = 0; b1 < n; ++b1) {
    for (std::size_t b2 = 0; b2 < n; ++b2) {
      for (std::size_t b3 = 0; b3 < n; ++b3) {
        const WholeLine line{{},
                             {value_at(tables, b1), value_at(tables, b2), value_at(tables, b3)}};
        if (direction_usable(to_line(line).b) && is_first_direction(line, conditions)) {
          first[b1 * n + b2] |= std::uint64_t{1} << b3;
        }
      }
    }
  }
  return first;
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

// visit(b1, b2, mask of the accepted b3) for each b1, b2 in order that
// leaves some b3, under a base point with pairwise different values.
template <typename Visit>
void walk_directions(const Tables& tables, std::size_t a1, std::size_t a2, std::size_t a3,
                     Visit visit) {
  const std::size_t n = tables.values;
  const std::array<bool, 8> accepted = outcomes_accepted(
      {value_at(tables, a1), value_at(tables, a2), value_at(tables, a3)}, tables.mode);
  const std::int64_t upper = std::int64_t{tables.lower} + static_cast<std::int64_t>(n) - 1;
  const bool zero_inside = tables.lower <= 0 && upper >= 0;
  // The offset of 0, or one that no value has.
  const std::size_t zero = zero_inside ? static_cast<std::size_t>(-std::int64_t{tables.lower}) : n;
  const std::uint64_t zero_bit = zero_inside ? std::uint64_t{1} << zero : 0;
  const std::uint64_t non_zero = all_values(n) & ~zero_bit;
  const std::uint64_t* nice12 = &tables.nice[(a1 * n + a2) * n];
  const std::uint64_t* nice13 = &tables.nice[(a1 * n + a3) * n];
  const std::uint64_t* nice23 = &tables.nice[(a2 * n + a3) * n];
  for (std::size_t b1 = 0; b1 < n; ++b1) {
    for (std::size_t b2 = 0; b2 < n; ++b2) {
      if ((nice12[b1] >> b2 & 1) == 0) continue;
      const std::size_t zeros = (b1 == zero ? 1 : 0) | (b2 == zero ? 2 : 0);
      const std::uint64_t outcomes =
          (accepted[zeros | 4] ? zero_bit : 0) | (accepted[zeros] ? non_zero : 0);
      const std::uint64_t mask =
          nice13[b1] & nice23[b2] & outcomes & tables.first_directions[b1 * n + b2];
      if (mask != 0) visit(b1, b2, mask);
    }
  }
}

}  // namespace

WholeLine unpacked(const EnumeratedLines& lines, PackedLine line) {
  std::array<std::int32_t, 6> values{};
  for (auto value = values.rbegin(); value != values.rend(); ++value, line >>= kOffsetBits) {
    const auto offset = static_cast<std::int64_t>(line % (PackedLine{1} << kOffsetBits));
    *value = static_cast<std::int32_t>(std::int64_t{lines.lower} + offset);
  }
  return {{values[0], values[1], values[2]}, {values[3], values[4], values[5]}};
}

EnumeratedLines enumerate_lines(const ExerciseConditions& conditions) {
  EnumeratedLines lines;
  lines.lower = conditions.lower;
  const std::int64_t values = std::int64_t{conditions.upper} - conditions.lower + 1;
  if (values < 1 || values > kMaxEnumerableValues) return lines;
  Tables tables;
  tables.lower = conditions.lower;
  tables.values = static_cast<std::size_t>(values);
  tables.mode = conditions.mode;
  tables.nice = pairs_nice(tables, conditions);
  tables.first_directions = first_directions(tables, conditions);
  const std::size_t n = tables.values;
  for (std::size_t a1 = 0; a1 < n; ++a1) {
    for (std::size_t a2 = 0; a2 < n; ++a2) {
      for (std::size_t a3 = 0; a3 < n; ++a3) {
        if (a1 == a2 || a1 == a3 || a2 == a3) continue;
        const auto add_firsts = [&](std::size_t b1, std::size_t b2, std::uint64_t mask) {
          for (; mask != 0; mask &= mask - 1) {
            const auto b3 = static_cast<std::size_t>(std::countr_zero(mask));
            const std::array<std::size_t, 6> offsets = {a1, a2, a3, b1, b2, b3};
            PackedLine packed = 0;
            for (const std::size_t offset : offsets) packed = packed << kOffsetBits | offset;
            const WholeLine line = unpacked(lines, packed);
            if (is_first_base_point(line, conditions)) {
              lines.by_shape[shape_index(exercise_shape(line))].push_back(packed);
            }
          }
        };
        walk_directions(tables, a1, a2, a3, add_firsts);
      }
    }
  }
  return lines;
}

}  // namespace spurpunkte::sheet
