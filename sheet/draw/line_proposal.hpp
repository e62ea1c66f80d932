// One try of the sampled draw: a candidate line made from the random source,
// with some of its values fixed by a proposal. Every candidate that a
// proposal can make comes about with the same chance, so keeping the
// accepted ones is uniform over them. The try makes candidates where the
// accepted ones are, instead of among six free values:
//
// A filter fixes one plane first: an axis k chosen uniformly, b_k = 0, and
// a_k = 0 for "g in a plane" or a_k != 0 (by drawing again) for "no point".
// The candidate counts only when k is the first axis (x1 before x2 before x3)
// meeting the filter, so each candidate meeting it comes about in one way.
//
// Without fractions the values come from DivisibleValues, which holds every
// candidate with whole trace points.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "geometry/line_planes.hpp"
#include "sheet/draw/random_source.hpp"
#include "sheet/draw/whole_line.hpp"

namespace spurpunkte::sheet {

// What each plane does to a line, in the order of kPlanes.
using OutcomePattern = std::array<PlaneOutcome, 3>;

// Whole trace points need, for the plane with normal axis k, that b_k divide
// a_k * b_i for both other axes i. With b = g * d, g >= 1 and d's values
// without a common factor, that is: |d_k| divides a_k wherever d_k != 0.
// Uniform values meet this about once in |d1 d2 d3| tries, so the candidates
// are drawn from this set itself, each with the same chance: d_k with chance
// in proportion to the number of a_k that it allows (all of them for d_k =
// 0), g uniform in [1, largest |bound|], kept when g * d lies within the
// bounds, and each a_k uniform among the values that d_k allows.
//
// d_k's chances come from blocks of values 2^j <= |x| < 2^(j+1) of one sign:
// a block by its size times the most choices of a_k any of its values has, a
// value uniform in it, kept with chance choices / most. The weights stay
// below 2^40, and every value is kept with a chance of at least a third.
class DivisibleValues {
 public:
  // 0 lies within the bounds.
  DivisibleValues(std::int32_t lower, std::int32_t upper);

  // The number of a_k within the bounds that |d| divides; all of them for d = 0.
  std::uint64_t choices(std::int64_t d) const;

  // A value d_k, 0 only when `nonzero` is false.
  std::int32_t direction_value(RandomSource& random, bool nonzero) const;

  // A value a_k within the bounds that |d| divides, uniform among them.
  std::int32_t base_value(RandomSource& random, std::int64_t d) const;

  // g runs from 1 to this.
  std::int64_t largest_factor() const;

 private:
  struct Block {
    std::int64_t first;
    std::int64_t size;
    std::uint64_t most;    // choices of a_k for any value of the block, at most
    std::uint64_t weight;  // size * most
    std::uint64_t before;  // the weights of the blocks before it
  };

  // The multiples t * m within the bounds: `count` of them, from t = lowest.
  struct Multiples {
    std::uint64_t count;
    std::int64_t lowest;
  };

  std::uint64_t values() const;
  Multiples multiples(std::int64_t m) const;
  Multiples count_multiples(std::int64_t m) const;
  void add_block(std::int64_t first, std::int64_t size, std::uint64_t most);

  // Most draws have small |d|; their multiples are looked up, not divided out.
  static constexpr std::int64_t kTabulated = 256;

  std::int32_t lower_;
  std::int32_t upper_;
  std::array<Multiples, kTabulated + 1> small_{};  // by m; small_[0] unused
  std::array<Block, 65> blocks_{};  // the block of 0 first, then up to 32 of each sign
  std::size_t block_count_ = 0;
  std::uint64_t total_ = 0;
};

struct Proposal {
  enum class Kind {
    Free,     // no value fixed
    Filter,   // one plane, chosen at random, meets the filter
    Pattern,  // every plane has the outcome in `pattern`
  };
  Kind kind = Kind::Free;
  SelectionMode mode = SelectionMode::Unrestricted;
  OutcomePattern pattern{};
  const DivisibleValues* divisible = nullptr;  // without fractions; else uniform values
};

// Candidates that meet the filter (all candidates when there is none).
Proposal proposal_for(SelectionMode mode, const DivisibleValues* divisible);

// Candidates with this outcome pattern.
Proposal proposal_for(const OutcomePattern& pattern, const DivisibleValues* divisible);

// False when the try made no candidate; *line is then to be ignored.
bool propose(const Proposal& proposal, RandomSource& random, std::int32_t lower, std::int32_t upper,
             WholeLine* line);

}  // namespace spurpunkte::sheet
