/*
 * Draws d first, weighted by how many coefficients fit it, then each coefficient uniformly from
 * the choices of that d, and leaves the verdict to accept_plane. Without fractions the constructor
 * counts the choices for every d, and right_side searches cumulative sums of their weights, built
 * once per kind of weight and kept in tables_. The weight of a d must match the number of ways its
 * coefficients are then drawn, so a change to one needs the same change to the other.
 */
#include "sheet/draw/plane_proposal.hpp"

#include <algorithm>
#include <cstdlib>

#include "sheet/draw/whole_division.hpp"

namespace spurpunkte::sheet {
namespace {

// The weight of d = 0 reaches (2 * kMaxWholePlaneBound + 1)^3, the others
// (kMaxCoefficientChoices + 1)^3 each; all of them together stay below 2^64.
constexpr std::uint64_t kMostValues = 2 * std::uint64_t{kMaxWholePlaneBound} + 1;
static_assert(kMostValues * kMostValues * kMostValues <
              UINT64_MAX - kMostValues * (kMaxCoefficientChoices + 1) *
                               (kMaxCoefficientChoices + 1) * (kMaxCoefficientChoices + 1));

std::uint64_t power(std::uint64_t base, int exponent) {
  std::uint64_t result = 1;
  for (int i = 0; i < exponent; ++i) result *= base;
  return result;
}

}  // namespace

PlaneCandidates::PlaneCandidates(const PlaneConditions& conditions) : conditions_(conditions) {
  const std::int64_t lower = conditions.lower;
  const std::int64_t upper = conditions.upper;
  const bool zero_inside = lower <= 0 && 0 <= upper;
  // The bounds -5 to 5 hold 11 values, 10 of them non-zero.
  nonzero_values_ = static_cast<std::uint64_t>(upper - lower + 1) - (zero_inside ? 1 : 0);
  if (conditions.fractions) return;
  // Each pair x * y = d of non-zero values within the bounds, d within them
  // too, is one choice x for d: about 4 n log n steps for n values.
  by_d_.assign(static_cast<std::size_t>(upper - lower + 1), 0);
  for (std::int64_t x = lower; x <= upper; ++x) {
    if (x == 0) continue;
    // Solves lower <= x * y <= upper for y; a negative x turns the inequality round, so the bounds
    // swap places. With bounds 2 to 10 and x = 3, y runs from 1 to 3, which the clamp narrows to 2
    // and 3: one more choice for d = 6 and for d = 9.
    std::int64_t low = x > 0 ? ceil_div(lower, x) : ceil_div(upper, x);
    std::int64_t high = x > 0 ? floor_div(upper, x) : floor_div(lower, x);
    low = std::max(low, lower);
    high = std::min(high, upper);
    for (std::int64_t y = low; y <= high; ++y) {
      if (y != 0) ++by_d_[static_cast<std::size_t>(x * y - lower)];
    }
  }
}

std::uint64_t PlaneCandidates::choices(std::int32_t d) const {
  // The table cannot answer these: with fractions it is empty, and no product of non-zero values
  // is 0.
  if (conditions_.fractions || d == 0) return nonzero_values_;
  return by_d_[static_cast<std::size_t>(std::int64_t{d} - conditions_.lower)];
}

std::uint64_t PlaneCandidates::weight(std::int32_t d, const RightSideWeight& weight) const {
  if (d == 0 && !weight.with_zero_d) return 0;
  return power(choices(d) + static_cast<std::uint64_t>(weight.extra), weight.power);
}

const PlaneCandidates::WeightTable& PlaneCandidates::table(const RightSideWeight& weight) {
  for (const WeightTable& table : tables_) {
    if (table.weight == weight) return table;
  }
  // Growing the vector may move the tables, so a returned reference holds only until the next one
  // is built.
  WeightTable& table = tables_.emplace_back();
  table.weight = weight;
  std::uint64_t sum = 0;
  std::int64_t in_block = 0;
  for (std::int64_t d = conditions_.lower; d <= conditions_.upper; ++d) {
    sum += this->weight(static_cast<std::int32_t>(d), weight);
    // The last block may be shorter than kBlock; its end is also the total that right_side draws
    // below.
    if (++in_block == kBlock || d == conditions_.upper) {
      table.ends.push_back(sum);
      in_block = 0;
    }
  }
  return table;
}

std::int32_t PlaneCandidates::right_side(RandomSource& random, const RightSideWeight& weight) {
  if (conditions_.fractions) {
    if (weight.with_zero_d) {
      const std::uint64_t values = nonzero_values_ + (conditions_.lower <= 0 ? 1 : 0);
      return static_cast<std::int32_t>(conditions_.lower +
                                       static_cast<std::int64_t>(random_below(random, values)));
    }
    return nth_nonzero_value(random_below(random, nonzero_values_));
  }
  const WeightTable& blocks = table(weight);
  const std::uint64_t r = random_below(random, blocks.ends.back());
  // The first end above r marks the block. A block without weight repeats the end before it and is
  // passed over: with ends 10, 10, 25 and r = 10 the third block is taken, starting from before =
  // 10.
  const auto block = static_cast<std::size_t>(
      std::upper_bound(blocks.ends.begin(), blocks.ends.end(), r) - blocks.ends.begin());
  std::uint64_t before = block == 0 ? 0 : blocks.ends[block - 1];
  std::int64_t d = conditions_.lower + static_cast<std::int64_t>(block) * kBlock;
  // No upper limit is needed: r lies below the block's end, so the running sum passes it within
  // kBlock steps.
  for (;; ++d) {
    before += this->weight(static_cast<std::int32_t>(d), weight);
    if (r < before) return static_cast<std::int32_t>(d);
  }
}

void PlaneCandidates::list_choices(std::int32_t d, Choices* choices) const {
  choices->d = d;
  choices->listed = !conditions_.fractions && d != 0;
  choices->count = 0;
  if (!choices->listed) return;
  const std::int64_t whole = d;
  const std::int64_t magnitude = std::abs(whole);
  const auto inside = [&](std::int64_t value) {
    return conditions_.lower <= value && value <= conditions_.upper;
  };
  const auto offer = [&](std::int64_t x) {
    if (inside(x) && inside(whole / x)) {
      choices->values[choices->count++] = static_cast<std::int32_t>(x);
    }
  };
  // Trial division up to the root finds divisors in pairs, i and magnitude / i, each with both
  // signs. For d = 12 and bounds -6 to 6, 1 and 12 drop out and 2, 6, 3, 4 and their negatives
  // stay: 8 choices, the number by_d_ holds for 12.
  for (std::int64_t i = 1; i * i <= magnitude; ++i) {
    if (magnitude % i != 0) continue;
    offer(i);
    offer(-i);
    // In a square such as 9 the pair is 3 and 3; offering it twice would double its chance.
    if (i * i != magnitude) {
      offer(magnitude / i);
      offer(-(magnitude / i));
    }
  }
}

// With lower = -2 the indices 0 to 3 give -2, -1, 1, 2.
std::int32_t PlaneCandidates::nth_nonzero_value(std::uint64_t index) const {
  const std::int64_t value = conditions_.lower + static_cast<std::int64_t>(index);
  // The values from 0 on move up by one, over the 0.
  return static_cast<std::int32_t>(value >= 0 && conditions_.lower <= 0 ? value + 1 : value);
}

std::int32_t PlaneCandidates::coefficient(RandomSource& random, const Choices& choices,
                                          bool or_zero) const {
  const std::uint64_t count = choices.listed ? choices.count : nonzero_values_;
  const std::uint64_t r = random_below(random, count + (or_zero ? 1 : 0));
  // The index after the last choice stands for zero; without or_zero r stays below count and this
  // never holds.
  if (r == count) return 0;
  return choices.listed ? choices.values[r] : nth_nonzero_value(r);
}

bool PlaneCandidates::propose(RandomSource& random, WholePlane* plane) {
  const bool zero_inside = conditions_.lower <= 0;
  Choices choices;
  switch (conditions_.filter) {
    case PlaneFilter::General:
      break;
    case PlaneFilter::ThroughOrigin:
      plane->d = 0;
      list_choices(0, &choices);
      for (std::int32_t& x : plane->normal) x = coefficient(random, choices, true);
      return accept_plane(*plane, conditions_);
    case PlaneFilter::ParallelToAxis: {
      // A zero at an axis chosen at random; the plane counts only where that
      // is its first zero, so each comes about in one way.
      plane->d = right_side(random, {2, 1, false});
      list_choices(plane->d, &choices);
      const auto zero_axis = static_cast<std::size_t>(random_below(random, 3));
      for (std::size_t i = 0; i < 3; ++i) {
        plane->normal[i] = i == zero_axis ? 0 : coefficient(random, choices, true);
        // Only zero_axis = 0 gets (0, 5, 0) past this line; zero_axis = 2 would make the same
        // plane a second way.
        if (i < zero_axis && plane->normal[i] == 0) return false;
      }
      return accept_plane(*plane, conditions_);
    }
    case PlaneFilter::All:
      // Without a zero in the bounds every plane is of the general kind.
      if (!zero_inside) break;
      // The power 3 and the extra 1 mirror the three draws below, each with zero as one more
      // choice.
      plane->d = right_side(random, {3, 1, true});
      list_choices(plane->d, &choices);
      for (std::int32_t& x : plane->normal) x = coefficient(random, choices, true);
      return accept_plane(*plane, conditions_);
  }
  return propose(random, PlaneShape{}, plane);
}

bool PlaneCandidates::propose(RandomSource& random, const PlaneShape& shape, WholePlane* plane) {
  int nonzero = 0;
  for (const bool zero : shape.zero_normal) nonzero += zero ? 0 : 1;
  // Each non-zero coefficient multiplies the ways by k(d). With two of them, a d with 8 choices
  // weighs 64 and one with 2 choices weighs 4, so each single pair is equally likely under both.
  plane->d = shape.zero_d ? 0 : right_side(random, {nonzero, 0, false});
  Choices choices;
  list_choices(plane->d, &choices);
  for (std::size_t i = 0; i < 3; ++i) {
    plane->normal[i] = shape.zero_normal[i] ? 0 : coefficient(random, choices, false);
  }
  return accept_plane(*plane, conditions_);
}

}  // namespace spurpunkte::sheet
