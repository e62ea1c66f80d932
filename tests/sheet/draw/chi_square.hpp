// The limit a chi-square statistic of a uniformity test stays below.
#pragma once

#include <cmath>
#include <cstddef>

namespace spurpunkte::sheet {

// The 0.1% point of chi-square with `degrees` degrees of freedom
// (Wilson-Hilferty), loose enough that a fixed seed never flakes.
inline double chi_square_limit(std::size_t degrees) {
  const auto k = static_cast<double>(degrees);
  const double c = 1 - 2 / (9 * k) + 3.09 * std::sqrt(2 / (9 * k));
  return k * c * c * c;
}

}  // namespace spurpunkte::sheet
