// Whole-number division rounded down and up, exact for every pair of 64-bit
// values but a zero divisor and INT64_MIN / -1; C++'s own division rounds
// toward zero.
#pragma once

#include <cstdint>

namespace spurpunkte::sheet {

inline std::int64_t floor_div(std::int64_t n, std::int64_t d) {
  const std::int64_t q = n / d;
  return n % d != 0 && (n < 0) != (d < 0) ? q - 1 : q;
}

inline std::int64_t ceil_div(std::int64_t n, std::int64_t d) {
  const std::int64_t q = n / d;
  return n % d != 0 && (n < 0) == (d < 0) ? q + 1 : q;
}

}  // namespace spurpunkte::sheet
