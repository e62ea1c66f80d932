// Every line that narrow bounds allow, each once, by shape: found among the
// accepted candidates, in the order a1, a2, a3, b1, b2, b3, each ascending,
// as the first of its line's parametrisations (see line_parametrisations.hpp).
//
// Acceptance splits into parts of few values each: the base point's values
// pairwise different; the plane outcomes, which depend on a and on which
// direction values are zero; the direction, whether it is its line's first;
// and, without fractions, each trace coordinate, which involves the values of
// two axes alone. Tables over those parts, with one bit per value, replace
// the check of each candidate; what is left is whether the base point is its
// line's first.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "sheet/draw/exercise_conditions.hpp"
#include "sheet/draw/exercise_shape.hpp"
#include "sheet/draw/whole_line.hpp"

namespace spurpunkte::sheet {

// One bit per value of the bounds in a 64-bit mask.
inline constexpr std::int64_t kMaxEnumerableValues = 64;

// A line of the enumeration in 8 bytes: its six values as offsets from the
// lower bound, 6 bits each, a1 in the highest, so that the order of the
// numbers is the order above. A third of a WholeLine: the widest bounds
// with fractions have some 750,000 lines.
using PackedLine = std::uint64_t;
inline constexpr int kOffsetBits = 6;
static_assert(kMaxEnumerableValues <= std::int64_t{1} << kOffsetBits);

struct EnumeratedLines {
  std::int32_t lower = 0;
  // By shape_index, in the order above.
  std::array<std::vector<PackedLine>, kShapeCount> by_shape;
};

WholeLine unpacked(const EnumeratedLines& lines, PackedLine line);

// Bounds of 1 to kMaxEnumerableValues values; the work grows with the sixth
// power of their number.
EnumeratedLines enumerate_lines(const ExerciseConditions& conditions);

}  // namespace spurpunkte::sheet
