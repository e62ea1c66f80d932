#include "sheet/draw/exercise_shape.hpp"

#include <cstdint>

namespace spurpunkte::sheet {

OutcomePattern outcome_pattern(const WholeLine& line) {
  OutcomePattern pattern{};
  for (std::size_t p = 0; p < kPlanes.size(); ++p) {
    const int k = kPlanes[p].normal_axis;
    pattern[p] = plane_outcome(line.a[k], line.b[k]);
  }
  return pattern;
}

ExerciseShape exercise_shape(const WholeLine& line) {
  ExerciseShape shape;
  shape.outcomes = outcome_pattern(line);
  // The single points of the planes with normal axes j and k are one point
  // when their parameters -a_j / b_j and -a_k / b_k are equal. Each product
  // and each difference of two fits 64 bits.
  const auto product = [&](int i, int j) { return std::int64_t{line.a[i]} * line.b[j]; };
  int coinciding = 0;
  for (int j = 0; j < 3; ++j) {
    for (int k = j + 1; k < 3; ++k) {
      if (line.b[j] != 0 && line.b[k] != 0 && product(j, k) == product(k, j)) ++coinciding;
    }
  }
  // Two coinciding pairs share a point, so the third pair coincides too.
  shape.coincidence = coinciding == 0   ? TraceCoincidence::None
                      : coinciding == 1 ? TraceCoincidence::TwoInOne
                                        : TraceCoincidence::AllInOne;
  shape.through_origin = product(1, 2) == product(2, 1) && product(2, 0) == product(0, 2) &&
                         product(0, 1) == product(1, 0);
  return shape;
}

std::size_t shape_index(const ExerciseShape& shape) {
  std::size_t index = 0;
  for (const PlaneOutcome outcome : shape.outcomes)
    index = index * 3 + static_cast<std::size_t>(outcome);
  index = index * 3 + static_cast<std::size_t>(shape.coincidence);
  return index * 2 + (shape.through_origin ? 1 : 0);
}

}  // namespace spurpunkte::sheet
