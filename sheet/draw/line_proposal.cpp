#include "sheet/draw/line_proposal.hpp"

#include <algorithm>
#include <numeric>

namespace spurpunkte::sheet {

DivisibleValues::DivisibleValues(std::int32_t lower, std::int32_t upper)
    : lower_(lower), upper_(upper) {
  for (std::int64_t m = 1; m <= kTabulated; ++m) small_[m] = count_multiples(m);
  add_block(0, 1, values());
  for (int j = 0; j < 32; ++j) {
    const std::int64_t low = std::int64_t{1} << j;
    const std::int64_t high = (low << 1) - 1;
    const std::uint64_t most = choices(low);
    if (low <= upper_) add_block(low, std::min(high, std::int64_t{upper_}) - low + 1, most);
    if (-low >= lower_) {
      const std::int64_t first = std::max(-high, std::int64_t{lower_});
      add_block(first, -low - first + 1, most);
    }
  }
}

std::uint64_t DivisibleValues::choices(std::int64_t d) const {
  if (d == 0) return values();
  return multiples(d < 0 ? -d : d).count;
}

DivisibleValues::Multiples DivisibleValues::multiples(std::int64_t m) const {
  return m <= kTabulated ? small_[m] : count_multiples(m);
}

DivisibleValues::Multiples DivisibleValues::count_multiples(std::int64_t m) const {
  const std::int64_t below = (-std::int64_t{lower_}) / m;
  return {static_cast<std::uint64_t>(upper_ / m + below + 1), -below};
}

// One draw picks the block, the value in it and the chance of keeping it:
// within a block of weight size * most, r / most is uniform over its values
// and r % most uniform over [0, most), each apart from the other.
std::int32_t DivisibleValues::direction_value(RandomSource& random, bool nonzero) const {
  // The block of 0 comes first; leaving it out leaves out its share.
  const std::uint64_t skipped = nonzero ? blocks_[0].weight : 0;
  for (;;) {
    const std::uint64_t r = skipped + random_below(random, total_ - skipped);
    // The last block whose share of [0, total_) starts at or below r.
    std::size_t low = nonzero ? 1 : 0;
    std::size_t high = block_count_ - 1;
    while (low < high) {
      const std::size_t middle = (low + high + 1) / 2;
      if (blocks_[middle].before <= r) {
        low = middle;
      } else {
        high = middle - 1;
      }
    }
    const Block& block = blocks_[low];
    const std::uint64_t within = r - block.before;
    const std::int64_t d = block.first + static_cast<std::int64_t>(within / block.most);
    if (within % block.most < choices(d)) return static_cast<std::int32_t>(d);
  }
}

std::int32_t DivisibleValues::base_value(RandomSource& random, std::int64_t d) const {
  if (d == 0) {
    return static_cast<std::int32_t>(lower_ +
                                     static_cast<std::int64_t>(random_below(random, values())));
  }
  const std::int64_t m = d < 0 ? -d : d;
  const Multiples choices = multiples(m);
  return static_cast<std::int32_t>(
      (choices.lowest + static_cast<std::int64_t>(random_below(random, choices.count))) * m);
}

std::int64_t DivisibleValues::largest_factor() const {
  return std::max(std::int64_t{upper_}, -std::int64_t{lower_});
}

std::uint64_t DivisibleValues::values() const {
  return static_cast<std::uint64_t>(std::int64_t{upper_} - lower_ + 1);
}

void DivisibleValues::add_block(std::int64_t first, std::int64_t size, std::uint64_t most) {
  const std::uint64_t weight = static_cast<std::uint64_t>(size) * most;
  blocks_[block_count_++] = {first, size, most, weight, total_};
  total_ += weight;
}

namespace {

// What a try fixes about an axis k before drawing values.
enum class AxisRule {
  Free,
  Point,     // b_k != 0
  Parallel,  // b_k = 0, a_k != 0
  InPlane,   // a_k = b_k = 0
  NoPoint,   // b_k = 0
};

AxisRule rule_for(PlaneOutcome outcome) {
  switch (outcome) {
    case PlaneOutcome::SinglePoint:
      return AxisRule::Point;
    case PlaneOutcome::NoIntersection:
      return AxisRule::Parallel;
    case PlaneOutcome::LiesInPlane:
      break;
  }
  return AxisRule::InPlane;
}

AxisRule rule_for(SelectionMode mode) {
  switch (mode) {
    case SelectionMode::NoSolutions:
      return AxisRule::Parallel;
    case SelectionMode::InfiniteSolutions:
      return AxisRule::InPlane;
    case SelectionMode::NoOrInfinite:
      return AxisRule::NoPoint;
    case SelectionMode::Unrestricted:
      break;
  }
  return AxisRule::Free;
}

// Whether the axis's values keep the rule.
bool keeps_rule(AxisRule rule, std::int32_t a_k, std::int32_t b_k) {
  switch (rule) {
    case AxisRule::Free:
      return true;
    case AxisRule::Point:
      return b_k != 0;
    case AxisRule::Parallel:
      return b_k == 0 && a_k != 0;
    case AxisRule::InPlane:
      return a_k == 0 && b_k == 0;
    case AxisRule::NoPoint:
      return b_k == 0;
  }
  return true;
}

// Sets the values that the rule fixes; false when the others break it.
bool apply_rule(AxisRule rule, std::int32_t& a_k, std::int32_t& b_k) {
  if (rule == AxisRule::Parallel || rule == AxisRule::InPlane || rule == AxisRule::NoPoint) {
    b_k = 0;
  }
  if (rule == AxisRule::InPlane) a_k = 0;
  return keeps_rule(rule, a_k, b_k);
}

// Values under the rules, drawn as DivisibleValues explains.
bool divisible_values(const DivisibleValues& divisible, const std::array<AxisRule, 3>& rules,
                      RandomSource& random, std::int32_t lower, std::int32_t upper,
                      WholeLine* line) {
  // g first, so that each d_k can turn the try down as soon as it is drawn.
  const std::int64_t g = 1 + static_cast<std::int64_t>(random_below(
                                 random, static_cast<std::uint64_t>(divisible.largest_factor())));
  std::array<std::int64_t, 3> d{};
  for (int k = 0; k < 3; ++k) {
    if (rules[k] == AxisRule::Free || rules[k] == AxisRule::Point) {
      d[k] = divisible.direction_value(random, rules[k] == AxisRule::Point);
    }
    const std::int64_t b = g * d[k];
    if (b < lower || b > upper) return false;
    line->b[k] = static_cast<std::int32_t>(b);
  }
  if (std::gcd(std::gcd(d[0], d[1]), d[2]) != 1) return false;
  for (int k = 0; k < 3; ++k) {
    line->a[k] = divisible.base_value(random, d[k]);
    if (!apply_rule(rules[k], line->a[k], line->b[k])) return false;
  }
  return true;
}

// Six uniform values under the rules.
bool uniform_values(const std::array<AxisRule, 3>& rules, RandomSource& random, std::int32_t lower,
                    std::int32_t upper, WholeLine* line) {
  std::array<std::int32_t, 6> values;
  random_values_between(random, lower, upper, values.data(), 6);
  *line = {{values[0], values[1], values[2]}, {values[3], values[4], values[5]}};
  for (int k = 0; k < 3; ++k) {
    if (!apply_rule(rules[k], line->a[k], line->b[k])) return false;
  }
  return true;
}

}  // namespace

Proposal proposal_for(SelectionMode mode, const DivisibleValues* divisible) {
  Proposal proposal;
  proposal.divisible = divisible;
  proposal.mode = mode;
  if (mode != SelectionMode::Unrestricted) proposal.kind = Proposal::Kind::Filter;
  return proposal;
}

Proposal proposal_for(const OutcomePattern& pattern, const DivisibleValues* divisible) {
  Proposal proposal;
  proposal.divisible = divisible;
  proposal.kind = Proposal::Kind::Pattern;
  proposal.pattern = pattern;
  return proposal;
}

bool propose(const Proposal& proposal, RandomSource& random, std::int32_t lower, std::int32_t upper,
             WholeLine* line) {
  std::array<AxisRule, 3> rules = {AxisRule::Free, AxisRule::Free, AxisRule::Free};
  int first = 0;
  if (proposal.kind == Proposal::Kind::Filter) {
    first = static_cast<int>(random_below(random, 3));
    rules[first] = rule_for(proposal.mode);
  }
  if (proposal.kind == Proposal::Kind::Pattern) {
    for (std::size_t p = 0; p < kPlanes.size(); ++p) {
      rules[kPlanes[p].normal_axis] = rule_for(proposal.pattern[p]);
    }
  }
  const bool made = proposal.divisible != nullptr
                        ? divisible_values(*proposal.divisible, rules, random, lower, upper, line)
                        : uniform_values(rules, random, lower, upper, line);
  if (!made) return false;
  if (proposal.kind != Proposal::Kind::Filter) return true;
  for (int j = 0; j < first; ++j) {
    if (keeps_rule(rules[first], line->a[j], line->b[j])) return false;
  }
  return true;
}

}  // namespace spurpunkte::sheet
