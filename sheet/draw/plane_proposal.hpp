// One try of the sampled draw of planes: a candidate plane made from the
// random source, with as many of its values fixed as the filter or the
// shape allows. Every accepted plane that a proposal can make comes about
// with the same chance, so keeping the accepted ones is uniform over them.
//
// Given d, each coefficient x_i != 0 has its choices: every non-zero value
// of the bounds with fractions; without them the divisors of d whose
// quotient d / x_i, the axis point, lies within the bounds too (every
// non-zero value for d = 0). With k(d) of them, a plane whose coefficients
// j are non-zero comes about as d with chance in proportion to k(d)^j and
// each such coefficient uniform among its choices: k(d)^j / total times
// 1 / k(d)^j, the same for all. A filter that also lets coefficients be zero
// weighs d by (k(d) + 1)^j, and the zero is one more choice. Planes with
// a common factor or a negative first coefficient are turned down after.
//
// With fractions k(d) is the same for every d, so d is uniform; without
// them a table holds k(d) for every value of the bounds, its weights summed
// by blocks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "sheet/draw/plane_conditions.hpp"
#include "sheet/draw/plane_trace.hpp"
#include "sheet/draw/random_source.hpp"

namespace spurpunkte::sheet {

// k(d) for 0 < |d| <= kMaxWholePlaneBound is at most twice the number of
// divisors of |d|, which is at most 240 there.
inline constexpr std::size_t kMaxCoefficientChoices = 480;

// What a weighted draw of d weighs: (k(d) + extra)^power, and whether d = 0
// is drawn at all.
struct RightSideWeight {
  int power;  // 0 to 3
  int extra;  // 0, or 1 where a coefficient may be zero
  bool with_zero_d;

  friend bool operator==(const RightSideWeight&, const RightSideWeight&) = default;
};

class PlaneCandidates {
 public:
  // prove_planes_impossible(conditions) is None.
  explicit PlaneCandidates(const PlaneConditions& conditions);

  // k(d).
  std::uint64_t choices(std::int32_t d) const;

  // One try for a plane of the conditions' filter: true when it made one
  // that accept_plane accepts, which is then in *plane.
  bool propose(RandomSource& random, WholePlane* plane);

  // The same for a plane of this shape, which the filter allows.
  bool propose(RandomSource& random, const PlaneShape& shape, WholePlane* plane);

 private:
  struct WeightTable {
    RightSideWeight weight;
    std::vector<std::uint64_t> ends;  // the weights up to the end of each block
  };

  // The choices of one d, listed once for all three coefficients.
  struct Choices {
    std::int32_t d = 0;
    bool listed = false;  // false: every non-zero value of the bounds
    std::array<std::int32_t, kMaxCoefficientChoices> values{};
    std::size_t count = 0;
  };

  static constexpr std::int64_t kBlock = 64;

  std::uint64_t weight(std::int32_t d, const RightSideWeight& weight) const;
  const WeightTable& table(const RightSideWeight& weight);
  std::int32_t right_side(RandomSource& random, const RightSideWeight& weight);
  void list_choices(std::int32_t d, Choices* choices) const;
  std::int32_t coefficient(RandomSource& random, const Choices& choices, bool or_zero) const;
  std::int32_t nth_nonzero_value(std::uint64_t index) const;  // index < nonzero_values_

  PlaneConditions conditions_;
  std::uint64_t nonzero_values_ = 0;
  std::vector<std::uint16_t> by_d_;  // without fractions: k(d) at d - lower
  std::vector<WeightTable> tables_;  // built on first use
};

}  // namespace spurpunkte::sheet
