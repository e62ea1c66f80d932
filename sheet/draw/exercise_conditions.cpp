#include "sheet/draw/exercise_conditions.hpp"

#include <numeric>

#include "sheet/draw/exact_trace.hpp"

namespace spurpunkte::sheet {

std::int64_t direction_divisor(const WholeLine& line) {
  // 64-bit: the magnitude of -2^31 does not fit 32 bits.
  return std::gcd(std::gcd(std::int64_t{line.b[0]}, std::int64_t{line.b[1]}),
                  std::int64_t{line.b[2]});
}

bool accept_sheet_line(const WholeLine& line, const ExerciseConditions& conditions) {
  const Line geometric = to_line(line);
  // The cheap conditions first: most candidates fail one of them.
  if (!direction_usable(geometric.b) || !base_point_usable(geometric.a)) return false;
  if (!conditions.unreduced && direction_divisor(line) != 1) return false;
  if (!conditions.fractions && !trace_points_nice(line, conditions.lower, conditions.upper)) {
    return false;
  }
  return accept_exercise(geometric, intersect_planes(geometric), conditions.mode);
}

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

}  // namespace spurpunkte::sheet
