/*
 * Makes one candidate line per call of propose. The proposal is turned into a rule for each axis,
 * six values are drawn, and the rules then overwrite some of them or reject the try. A rejected
 * try has still used up random numbers, and trying again is left to the caller. A filter also
 * rejects candidates that an earlier axis would have produced, so that none is counted twice.
 */
#include "sheet/draw/line_proposal.hpp"

namespace spurpunkte::sheet {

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
  // Besides checking the drawn axis, propose uses this to see whether an earlier axis meets the
  // same filter.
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
  // Overwriting keeps the chances equal: each line with b_k = 0 comes from the same number of
  // drawn b_k. The conditions that a value is not zero cannot be forced this way, so they reject
  // the try.
  if (rule == AxisRule::Parallel || rule == AxisRule::InPlane || rule == AxisRule::NoPoint) {
    b_k = 0;
  }
  if (rule == AxisRule::InPlane) a_k = 0;
  return keeps_rule(rule, a_k, b_k);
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

Proposal proposal_for(SelectionMode mode) {
  Proposal proposal;
  proposal.mode = mode;
  // Without a filter the kind stays Free, and propose draws no axis.
  if (mode != SelectionMode::Unrestricted) proposal.kind = Proposal::Kind::Filter;
  return proposal;
}

Proposal proposal_for(const OutcomePattern& pattern) {
  Proposal proposal;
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
      // The pattern follows the order of kPlanes while the rules go by axis, so each outcome is
      // moved to its plane's normal axis.
      rules[kPlanes[p].normal_axis] = rule_for(proposal.pattern[p]);
    }
  }
  if (!uniform_values(rules, random, lower, upper, line)) return false;
  if (proposal.kind != Proposal::Kind::Filter) return true;
  // For NoOrInfinite, a line with b = (0, 3, 0) meets the filter on axes 0 and 2. It is kept when
  // first is 0 and rejected when first is 2, so it counts once.
  for (int j = 0; j < first; ++j) {
    if (keeps_rule(rules[first], line->a[j], line->b[j])) return false;
  }
  return true;
}

}  // namespace spurpunkte::sheet
