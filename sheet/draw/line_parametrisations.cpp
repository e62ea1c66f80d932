/*
 * Reduces a line and its bounds to two whole-number ranges, the t of its base points and the k of
 * its directions, and reads counts, numbered parametrisations and random picks off them.
 * line_in_bounds builds these ranges anew for each caller, so nothing is kept between calls. The
 * counts and the lookups must leave out the same entries, t with a repeated value and k = 0, or an
 * index below its count could lead to a wrong parametrisation. is_first_base_point does without
 * the ranges and walks back along the line.
 */
#include "sheet/draw/line_parametrisations.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "sheet/draw/whole_division.hpp"

namespace spurpunkte::sheet {
namespace {

using Vector = std::array<std::int64_t, 3>;

// A range of whole numbers, empty when first > last.
struct Range {
  // Starts unbounded; a non-zero direction has an axis that narrows both ends, which keeps last -
  // first from overflowing.
  std::int64_t first = std::numeric_limits<std::int64_t>::min();
  std::int64_t last = std::numeric_limits<std::int64_t>::max();

  bool holds(std::int64_t x) const { return first <= x && x <= last; }
};

// Narrows `range` to the t with start + t * step within [lower, upper].
void keep_within(Range& range, std::int64_t start, std::int64_t step, std::int64_t lower,
                 std::int64_t upper) {
  // A constant coordinate allows every t or none. {1, 0} stays empty afterwards, as later calls
  // only raise first and lower last.
  if (step == 0) {
    if (start < lower || start > upper) range = {1, 0};
    return;
  }
  // A negative step reaches the upper bound at the smallest t. With start 2, step -3 and bounds
  // -5..5, t runs from ceil(3 / -3) = -1 to floor(-7 / -3) = 2, so the values go from 5 down to
  // -4.
  const std::int64_t low = step > 0 ? lower : upper;
  const std::int64_t high = step > 0 ? upper : lower;
  range.first = std::max(range.first, ceil_div(low - start, step));
  range.last = std::min(range.last, floor_div(high - start, step));
}

struct LineInBounds {
  Vector point{};      // the given base point, t = 0
  Vector direction{};  // d
  Range along;         // point + t * d within the bounds
  // The t of `along` whose point repeats a value: ascending, distinct.
  std::array<std::int64_t, 3> repeated{};
  std::size_t repeated_count = 0;
  bool always_repeated = false;  // two values are equal all along the line
  Range multiples;               // k * d within the bounds, k = 0 included
  bool unreduced = false;
};

LineInBounds line_in_bounds(const WholeLine& line, const ExerciseConditions& conditions) {
  LineInBounds in;
  in.unreduced = conditions.unreduced;
  Vector b{};
  for (int i = 0; i < 3; ++i) {
    in.point[i] = line.a[i];
    b[i] = line.b[i];
  }
  const std::int64_t divisor = direction_divisor(line);
  // The sign of the first non-zero value goes into the divisor, so b and -b give the same d: (0,
  // -4, 6) becomes (0, 2, -3).
  const std::int64_t first = b[0] != 0 ? b[0] : b[1] != 0 ? b[1] : b[2];
  const std::int64_t step = first < 0 ? -divisor : divisor;
  for (int i = 0; i < 3; ++i) in.direction[i] = b[i] / step;
  for (int i = 0; i < 3; ++i) {
    keep_within(in.along, in.point[i], in.direction[i], conditions.lower, conditions.upper);
    keep_within(in.multiples, 0, in.direction[i], conditions.lower, conditions.upper);
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = i + 1; j < 3; ++j) {
      // Coordinates i and j are equal where t * closing = apart. Values 1 + 2t and 4 + t give
      // apart 3 and closing 1, so t = 3, where both are 7.
      const std::int64_t apart = in.point[j] - in.point[i];
      const std::int64_t closing = in.direction[i] - in.direction[j];
      if (closing == 0) {
        if (apart == 0) in.always_repeated = true;
        continue;
      }
      if (apart % closing != 0) continue;
      const std::int64_t t = apart / closing;
      const auto end = in.repeated.begin() + static_cast<std::ptrdiff_t>(in.repeated_count);
      // Where all three values are equal, several pairs give the same t; it must be stored once,
      // or base_point_count would subtract it twice.
      if (in.along.holds(t) && std::find(in.repeated.begin(), end, t) == end) {
        in.repeated[in.repeated_count++] = t;
      }
    }
  }
  // parametrisation_at skips these in one pass, which works only in ascending order.
  std::sort(in.repeated.begin(),
            in.repeated.begin() + static_cast<std::ptrdiff_t>(in.repeated_count));
  return in;
}

// The k of direction number `index`, below direction_count.
std::int64_t nth_multiple(const LineInBounds& in, std::uint64_t index) {
  if (!in.unreduced) {
    std::uint64_t seen = 0;
    // Only a k that fits uses up an index, so direction 0 is d itself where -d leaves the bounds.
    for (const std::int64_t k : {-1, 1}) {
      if (in.multiples.holds(k) && seen++ == index) return k;
    }
    return 0;
  }
  // Closes the gap at k = 0: for multiples -2..2, indices 0 to 3 give -2, -1, 1, 2.
  const std::int64_t k = in.multiples.first + static_cast<std::int64_t>(index);
  return in.multiples.first <= 0 && k >= 0 ? k + 1 : k;
}

std::uint64_t direction_count(const LineInBounds& in) {
  const Range& k = in.multiples;
  if (k.first > k.last) return 0;
  if (!in.unreduced) return (k.holds(-1) ? 1 : 0) + (k.holds(1) ? 1 : 0);
  return static_cast<std::uint64_t>(k.last - k.first) + 1 - (k.holds(0) ? 1 : 0);
}

std::uint64_t base_point_count(const LineInBounds& in) {
  // The subtraction below cannot go under zero, since the repeated t are distinct and all lie in
  // the range.
  if (in.always_repeated || in.along.first > in.along.last) return 0;
  return static_cast<std::uint64_t>(in.along.last - in.along.first) + 1 - in.repeated_count;
}

}  // namespace

Parametrisations count_parametrisations(const WholeLine& line,
                                        const ExerciseConditions& conditions) {
  const LineInBounds in = line_in_bounds(line, conditions);
  return {base_point_count(in), direction_count(in)};
}

WholeLine parametrisation_at(const WholeLine& line, const ExerciseConditions& conditions,
                             std::uint64_t base_point, std::uint64_t direction) {
  const LineInBounds in = line_in_bounds(line, conditions);
  std::int64_t t = in.along.first + static_cast<std::int64_t>(base_point);
  // Each repeated t at or before the current one moves it on by one. With t from -2 and repeated
  // -1 and 0, base point 1 starts at -1, moves to 0 and ends at 1.
  for (std::size_t r = 0; r < in.repeated_count; ++r) {
    if (in.repeated[r] <= t) ++t;
  }
  const std::int64_t k = nth_multiple(in, direction);
  WholeLine written;
  for (int i = 0; i < 3; ++i) {
    written.a[i] = static_cast<std::int32_t>(in.point[i] + t * in.direction[i]);
    written.b[i] = static_cast<std::int32_t>(k * in.direction[i]);
  }
  return written;
}

WholeLine random_parametrisation(const WholeLine& line, const ExerciseConditions& conditions,
                                 RandomSource& random) {
  // The line needs at least one parametrisation, as there is no index below a count of zero.
  const Parametrisations ways = count_parametrisations(line, conditions);
  const std::uint64_t base_point = random_below(random, ways.base_points);
  const std::uint64_t direction = random_below(random, ways.directions);
  return parametrisation_at(line, conditions, base_point, direction);
}

bool is_first_direction(const WholeLine& line, const ExerciseConditions& conditions) {
  const LineInBounds in = line_in_bounds(line, conditions);
  if (direction_count(in) == 0) return false;
  const std::int64_t k = nth_multiple(in, 0);
  for (int i = 0; i < 3; ++i) {
    if (k * in.direction[i] != line.b[i]) return false;
  }
  return true;
}

// Steps back along d: the bounds hold a range of t, and at most three of
// its points repeat a value, so a fourth step within them finds one that
// does not.
bool is_first_base_point(const WholeLine& line, const ExerciseConditions& conditions) {
  // Reduced directions have no common factor to divide out.
  const std::int64_t divisor = conditions.unreduced ? direction_divisor(line) : 1;
  const std::int64_t first = line.b[0] != 0 ? line.b[0] : line.b[1] != 0 ? line.b[1] : line.b[2];
  const std::int64_t step = first < 0 ? -divisor : divisor;
  Vector point{};
  for (int i = 0; i < 3; ++i) point[i] = line.a[i];
  for (;;) {
    for (int i = 0; i < 3; ++i) {
      point[i] -= line.b[i] / step;
      // The t within the bounds have no gaps, so once one coordinate leaves, no earlier base point
      // can follow.
      if (point[i] < conditions.lower || point[i] > conditions.upper) return true;
    }
    if (point[0] != point[1] && point[0] != point[2] && point[1] != point[2]) return false;
  }
}

}  // namespace spurpunkte::sheet
