/*
 * Decides which lines may stand on a sheet and draws the requested number of different ones.
 * draw_lines first rules out conditions that cannot be met, then either lists the accepted lines
 * and picks from them or tries random ones; both ways use accept_sheet_line as the test. The
 * outcome in Draw tells the caller whether a short list is all there is or just what was found.
 */
#include "sheet/sampler.hpp"

#include <array>
#include <set>
#include <utility>

#include "sheet/exact_trace.hpp"

namespace spurpunkte::sheet {

bool accept_sheet_line(const WholeLine& line, const ExerciseConditions& conditions) {
  const Line geometric = to_line(line);
  // The cheap conditions first: most candidates fail one of them.
  if (!direction_usable(geometric.b) || !base_point_usable(geometric.a)) return false;
  // Skipped when fractions are allowed, since points may then be fractional or lie outside the
  // bounds.
  if (!conditions.fractions && !trace_points_nice(line, conditions.lower, conditions.upper)) {
    return false;
  }
  return accept_exercise(geometric, intersect_planes(geometric), conditions.mode);
}

// None does not promise success, only that no obstacle was found. The order of the tests decides
// the reason given: 5 to 6 is reported as TooFewValues although 0 is missing too. 64-bit
// arithmetic holds the widest range, 4294967296 values.
Impossibility prove_impossible(const ExerciseConditions& conditions) {
  const std::int64_t values = std::int64_t{conditions.upper} - conditions.lower + 1;
  if (values < 3) return Impossibility::TooFewValues;
  const bool zero_inside = conditions.lower <= 0 && 0 <= conditions.upper;
  if (zero_inside) return Impossibility::None;
  // Without a zero value every plane is met in a single point.
  if (conditions.mode != SelectionMode::Unrestricted) return Impossibility::FilterNeedsZero;
  if (!conditions.fractions) return Impossibility::PointsNeedZero;
  return Impossibility::None;
}

namespace {

// 64-bit loop values, so that an upper bound of INT32_MAX ends the loops.
std::vector<WholeLine> all_accepted(const ExerciseConditions& conditions) {
  std::vector<WholeLine> lines;
  const std::int64_t lo = conditions.lower;
  const std::int64_t hi = conditions.upper;
  const auto v = [](std::int64_t value) { return static_cast<std::int32_t>(value); };
  for (std::int64_t a1 = lo; a1 <= hi; ++a1) {
    for (std::int64_t a2 = lo; a2 <= hi; ++a2) {
      for (std::int64_t a3 = lo; a3 <= hi; ++a3) {
        // Dropping bases with equal coordinates before the inner loops saves work: 12 values leave
        // 12·11·10 = 1320 of 1728 bases, each with 1728 directions to test.
        if (a1 == a2 || a1 == a3 || a2 == a3) continue;
        for (std::int64_t b1 = lo; b1 <= hi; ++b1) {
          for (std::int64_t b2 = lo; b2 <= hi; ++b2) {
            for (std::int64_t b3 = lo; b3 <= hi; ++b3) {
              const WholeLine line{{v(a1), v(a2), v(a3)}, {v(b1), v(b2), v(b3)}};
              if (accept_sheet_line(line, conditions)) lines.push_back(line);
            }
          }
        }
      }
    }
  }
  return lines;
}

Draw pick_from(std::vector<WholeLine> accepted, int count, RandomSource& random) {
  Draw draw;
  const std::size_t wanted = static_cast<std::size_t>(count);
  const std::size_t taken = accepted.size() < wanted ? accepted.size() : wanted;
  for (std::size_t i = 0; i < taken; ++i) {
    // Position i is filled from the part not yet picked, so no entry is taken twice. The bound is
    // at least 1, since i stays below the size.
    const std::size_t j = i + random_below(random, accepted.size() - i);
    std::swap(accepted[i], accepted[j]);
  }
  accepted.resize(taken);
  draw.lines = std::move(accepted);
  draw.outcome = taken < wanted ? DrawOutcome::AllThereAre : DrawOutcome::Complete;
  return draw;
}

Draw sample(const ExerciseConditions& conditions, int count, RandomSource& random,
            std::int64_t max_tries) {
  Draw draw;
  std::set<WholeLine> drawn;
  const std::int32_t lo = conditions.lower;
  const std::int32_t hi = conditions.upper;
  // The count is checked before the limit, so a sheet completed on the last allowed try is still
  // Complete.
  for (std::int64_t tries = 0; std::cmp_less(drawn.size(), count); ++tries) {
    if (tries == max_tries) {
      draw.outcome = DrawOutcome::TooRare;
      break;
    }
    std::array<std::int32_t, 6> values;
    random_values_between(random, lo, hi, values.data(), 6);
    const WholeLine line{{values[0], values[1], values[2]}, {values[3], values[4], values[5]}};
    if (!accept_sheet_line(line, conditions)) continue;
    // A repeated line is refused by the set and costs a try. The vector keeps the order of
    // drawing, which the sorted set would lose.
    if (drawn.insert(line).second) draw.lines.push_back(line);
  }
  return draw;
}

}  // namespace

Draw draw_lines(const ExerciseConditions& conditions, int count, RandomSource& random,
                DrawStrategy strategy, std::int64_t max_tries) {
  const Impossibility impossibility = prove_impossible(conditions);
  if (impossibility != Impossibility::None) {
    Draw draw;
    draw.outcome = DrawOutcome::Impossible;
    draw.impossibility = impossibility;
    return draw;
  }
  const std::int64_t values = std::int64_t{conditions.upper} - conditions.lower + 1;
  // -5 to 5 has 11 values and is enumerated; -6 to 6 has 13 and is sampled.
  if (strategy == DrawStrategy::Automatic) {
    strategy = values <= kMaxEnumeratedValues ? DrawStrategy::Enumerate : DrawStrategy::Sample;
  }
  if (strategy == DrawStrategy::Enumerate) {
    return pick_from(all_accepted(conditions), count, random);
  }
  return sample(conditions, count, random, max_tries);
}

}  // namespace spurpunkte::sheet
