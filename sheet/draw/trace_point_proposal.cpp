#include "sheet/draw/trace_point_proposal.hpp"

#include <algorithm>
#include <numeric>

#include "sheet/draw/exact_trace.hpp"
#include "sheet/draw/line_parametrisations.hpp"

namespace spurpunkte::sheet {
namespace {

using Vector = std::array<std::int64_t, 3>;

PlaneOutcome axis_outcome(const OutcomePattern& pattern, int axis) {
  for (std::size_t p = 0; p < kPlanes.size(); ++p) {
    if (kPlanes[p].normal_axis == axis) return pattern[p];
  }
  return PlaneOutcome::SinglePoint;
}

// The axes on which the direction is not zero, ascending.
struct SingleAxes {
  std::array<int, 3> axis{};
  int count = 0;
};

SingleAxes single_axes(const OutcomePattern& pattern) {
  SingleAxes single;
  for (int axis = 0; axis < 3; ++axis) {
    if (axis_outcome(pattern, axis) == PlaneOutcome::SinglePoint)
      single.axis[single.count++] = axis;
  }
  return single;
}

std::uint64_t value_count(const ExerciseConditions& conditions) {
  return static_cast<std::uint64_t>(std::int64_t{conditions.upper} - conditions.lower + 1);
}

// The values c an axis off N may take: all but 0 for a parallel plane.
std::uint64_t constant_choices(const ExerciseConditions& conditions, PlaneOutcome outcome) {
  return outcome == PlaneOutcome::NoIntersection ? value_count(conditions) - 1 : 1;
}

// The pattern's tuples under the bound: R levels of 300 R^2 with three
// axes in N, R levels of 12 R times the choices of c with two, and the
// choices of c alone with one (d is then a unit vector, m = 1).
WideNumber tuples_of(const TracePointProposal& proposal, const OutcomePattern& pattern) {
  const auto reach = static_cast<std::uint64_t>(proposal.reach);
  // At most (2^32 - 1)^2 with two axes off N.
  std::uint64_t constants = 1;
  for (int axis = 0; axis < 3; ++axis) {
    const PlaneOutcome outcome = axis_outcome(pattern, axis);
    if (outcome != PlaneOutcome::SinglePoint) {
      constants *= constant_choices(proposal.conditions, outcome);
    }
  }
  switch (single_axes(pattern).count) {
    case 3:
      return wide_product(reach * reach, 300 * reach);
    case 2:
      return wide_product(reach * reach, 12 * constants);
    case 1:
      return {0, constants};
  }
  return {};
}

bool one_chance(RandomSource& random, std::uint64_t kept, std::uint64_t of) {
  return random_below(random, of) < kept;
}

// Uniform in [-m, m] without 0.
std::int64_t non_zero_at(std::uint64_t index, std::int64_t m) {
  const std::int64_t value = static_cast<std::int64_t>(index) - m;
  return value >= 0 ? value + 1 : value;
}

std::int64_t non_zero_value(RandomSource& random, std::int64_t m) {
  return non_zero_at(random_below(random, static_cast<std::uint64_t>(2 * m)), m);
}

// Uniform in [-steps, steps].
std::int64_t step_count(RandomSource& random, std::int64_t steps) {
  return static_cast<std::int64_t>(
             random_below(random, static_cast<std::uint64_t>(2 * steps + 1))) -
         steps;
}

std::int64_t plus_or_minus(RandomSource& random, std::int64_t m) {
  return random_below(random, 2) == 0 ? -m : m;
}

// d on the axes of N with largest |d_i| = m and d_k > 0, uniform, and u;
// false when the level's tuples are not kept.
bool direction_and_steps(const SingleAxes& single, std::int64_t reach, RandomSource& random,
                         Vector* d, Vector* u) {
  const int k = single.axis[0];
  if (single.count == 1) {
    (*d)[k] = 1;
    return true;
  }
  const auto m =
      static_cast<std::int64_t>(1 + random_below(random, static_cast<std::uint64_t>(reach)));
  const auto um = static_cast<std::uint64_t>(m);
  const int i = single.axis[1];
  if (single.count == 2) {
    // 2m directions with d_k = m, 2(m - 1) with |d_i| = m > d_k.
    const std::uint64_t r = random_below(random, 4 * um - 2);
    if (r < 2 * um) {
      (*d)[k] = m;
      (*d)[i] = non_zero_at(r, m);
    } else {
      (*d)[k] = 1 + static_cast<std::int64_t>((r - 2 * um) / 2);
      (*d)[i] = (r - 2 * um) % 2 == 0 ? -m : m;
    }
    const std::int64_t steps = reach / m;
    (*u)[i] = step_count(random, steps);
    // (4m - 2) (2U + 1) tuples of a level, at most 4m * 3R.
    return one_chance(random, 4 * um - 2, 4 * um) &&
           one_chance(random, static_cast<std::uint64_t>((2 * steps + 1) * m),
                      static_cast<std::uint64_t>(3 * reach));
  }
  const int j = single.axis[2];
  // By the first axis whose |d| is m: 4m^2, 4m(m - 1) and 4(m - 1)^2
  // directions, 4 (3m^2 - 3m + 1) in all.
  const std::uint64_t r = random_below(random, 3 * um * um - 3 * um + 1);
  if (r < um * um) {
    (*d)[k] = m;
    (*d)[i] = non_zero_value(random, m);
    (*d)[j] = non_zero_value(random, m);
  } else if (r < 2 * um * um - um) {
    (*d)[k] = 1 + static_cast<std::int64_t>(random_below(random, um - 1));
    (*d)[i] = plus_or_minus(random, m);
    (*d)[j] = non_zero_value(random, m);
  } else {
    (*d)[k] = 1 + static_cast<std::int64_t>(random_below(random, um - 1));
    (*d)[i] = non_zero_value(random, m - 1);
    (*d)[j] = plus_or_minus(random, m);
  }
  const std::int64_t steps = 2 * reach / m;
  (*u)[i] = step_count(random, steps);
  (*u)[j] = step_count(random, steps);
  // 4 (3m^2 - 3m + 1) (2U + 1)^2 tuples of a level, at most 12m^2 (5R / m)^2.
  const auto width = static_cast<std::uint64_t>((2 * steps + 1) * m);
  const auto most = static_cast<std::uint64_t>(5 * reach);
  return one_chance(random, 3 * um * um - 3 * um + 1, 3 * um * um) &&
         one_chance(random, width, most) && one_chance(random, width, most);
}

bool within(const ExerciseConditions& conditions, std::int64_t value) {
  return conditions.lower <= value && value <= conditions.upper;
}

bool propose_in(const TracePointProposal& proposal, const OutcomePattern& pattern,
                RandomSource& random, WholeLine* line) {
  const ExerciseConditions& conditions = proposal.conditions;
  const SingleAxes single = single_axes(pattern);
  Vector d{};
  Vector u{};
  if (!direction_and_steps(single, proposal.reach, random, &d, &u)) return false;
  if (std::gcd(std::gcd(d[0], d[1]), d[2]) != 1) return false;
  Vector s{};
  for (int axis = 0; axis < 3; ++axis) {
    const PlaneOutcome outcome = axis_outcome(pattern, axis);
    if (outcome == PlaneOutcome::SinglePoint) {
      s[axis] = u[axis] * d[axis];
    } else if (outcome == PlaneOutcome::NoIntersection) {
      const auto index =
          static_cast<std::int64_t>(random_below(random, constant_choices(conditions, outcome)));
      const std::int64_t value = conditions.lower + index;
      s[axis] = value >= 0 ? value + 1 : value;
    }
    if (!within(conditions, s[axis])) return false;
  }
  // d or -d within the bounds, written as a line of 32-bit values.
  const bool ahead =
      std::all_of(d.begin(), d.end(), [&](std::int64_t x) { return within(conditions, x); });
  const bool back =
      std::all_of(d.begin(), d.end(), [&](std::int64_t x) { return within(conditions, -x); });
  if (!ahead && !back) return false;
  WholeLine found;
  for (int axis = 0; axis < 3; ++axis) {
    found.a[axis] = static_cast<std::int32_t>(s[axis]);
    found.b[axis] = static_cast<std::int32_t>(ahead ? d[axis] : -d[axis]);
  }
  if (!trace_points_nice(found, conditions.lower, conditions.upper)) return false;
  // Counted once: the same draws as random_parametrisation makes.
  const Parametrisations ways = count_parametrisations(found, conditions);
  if (ways.base_points == 0) return false;
  const std::uint64_t base_point = random_below(random, ways.base_points);
  *line = parametrisation_at(found, conditions, base_point, random_below(random, ways.directions));
  return true;
}

}  // namespace

TracePointProposal trace_point_proposal(const ExerciseConditions& conditions) {
  TracePointProposal proposal;
  proposal.conditions = conditions;
  proposal.reach = std::max(-std::int64_t{conditions.lower}, std::int64_t{conditions.upper});
  for (std::size_t index = 0; index < 27; ++index) {
    OutcomePattern pattern{};
    for (std::size_t p = 0, rest = index; p < pattern.size(); ++p, rest /= 3) {
      pattern[p] = static_cast<PlaneOutcome>(rest % 3);
    }
    if (single_axes(pattern).count == 0) continue;
    if (!outcomes_wanted(pattern[0], pattern[1], pattern[2], conditions.mode)) continue;
    proposal.patterns[proposal.pattern_count] = pattern;
    proposal.tuples[proposal.pattern_count] = tuples_of(proposal, pattern);
    proposal.all_tuples = proposal.all_tuples + proposal.tuples[proposal.pattern_count];
    ++proposal.pattern_count;
  }
  return proposal;
}

bool propose_trace_point_line(const TracePointProposal& proposal, RandomSource& random,
                              WholeLine* line) {
  WideNumber r = random_below(random, proposal.all_tuples);
  std::size_t p = 0;
  while (p + 1 < proposal.pattern_count && !(r < proposal.tuples[p])) {
    r = r - proposal.tuples[p];
    ++p;
  }
  return propose_in(proposal, proposal.patterns[p], random, line);
}

bool propose_trace_point_line(const TracePointProposal& proposal, const OutcomePattern& pattern,
                              RandomSource& random, WholeLine* line) {
  return propose_in(proposal, pattern, random, line);
}

}  // namespace spurpunkte::sheet
