// Every line that the conditions allow, found by checking every candidate
// of narrow bounds with accept_sheet_line: what the draw is measured
// against, worked out apart from the draw's own enumeration and counting;
// and the bound that such measurements keep.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <numeric>
#include <vector>

#include "sheet/draw/exercise_conditions.hpp"
#include "sheet/draw/exercise_shape.hpp"
#include "sheet/draw/whole_line.hpp"
#include "tests/sheet/draw/chi_square.hpp"

namespace spurpunkte::sheet {

// A line as a set of points: its direction without a common factor, first
// non-zero value positive, and the moment a x d, the same for all its points.
using PointsKey = std::array<std::int64_t, 6>;

inline PointsKey points_key(const WholeLine& line) {
  std::array<std::int64_t, 3> d = {line.b[0], line.b[1], line.b[2]};
  const std::int64_t divisor = std::gcd(std::gcd(d[0], d[1]), d[2]);
  const std::int64_t first = d[0] != 0 ? d[0] : d[1] != 0 ? d[1] : d[2];
  for (std::int64_t& x : d) x = x / divisor * (first < 0 ? -1 : 1);
  const auto a = [&](int i) { return std::int64_t{line.a[i]}; };
  return {d[0],
          d[1],
          d[2],
          a(1) * d[2] - a(2) * d[1],
          a(2) * d[0] - a(0) * d[2],
          a(0) * d[1] - a(1) * d[0]};
}

struct LineTally {
  std::vector<WholeLine> parametrisations;  // in the order a1, a2, a3, b1, b2, b3
  ExerciseShape shape;
};

// Bounds of a few values: (upper - lower + 1)^6 candidates are checked.
inline std::map<PointsKey, LineTally> all_lines(const ExerciseConditions& conditions) {
  std::map<PointsKey, LineTally> lines;
  const std::int64_t lo = conditions.lower;
  const std::int64_t hi = conditions.upper;
  std::array<std::int64_t, 6> v{};
  const auto next = [&]() {
    for (int i = 5; i >= 0; --i) {
      if (++v[i] <= hi) return true;
      v[i] = lo;
    }
    return false;
  };
  v.fill(lo);
  do {
    const auto at = [&](int i) { return static_cast<std::int32_t>(v[i]); };
    const WholeLine line{{at(0), at(1), at(2)}, {at(3), at(4), at(5)}};
    if (!accept_sheet_line(line, conditions)) continue;
    LineTally& tally = lines[points_key(line)];
    tally.parametrisations.push_back(line);
    tally.shape = exercise_shape(line);
  } while (next());
  return lines;
}

// How many exercises `groups` groups of equal shapes can have.
inline int most_exercises(const std::map<PointsKey, LineTally>& lines, int groups) {
  std::map<std::size_t, int> by_shape;
  for (const auto& [key, tally] : lines) ++by_shape[shape_index(tally.shape)];
  int most = 0;
  for (const auto& [shape, count] : by_shape) most += count / groups;
  return most;
}

}  // namespace spurpunkte::sheet
