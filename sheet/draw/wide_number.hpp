// Unsigned 128-bit numbers in two 64-bit words, the same on every compiler:
// for the exact weights of the draw's choices where 64 bits overflow.
#pragma once

#include <compare>
#include <cstdint>

namespace spurpunkte::sheet {

struct WideNumber {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  // The order of the members makes this the order of the numbers.
  friend auto operator<=>(const WideNumber&, const WideNumber&) = default;
};

// The full product, from 32-bit halves.
WideNumber wide_product(std::uint64_t x, std::uint64_t y);

// x * y, which must stay below 2^128.
WideNumber wide_product(const WideNumber& x, std::uint64_t y);

// Sums below 2^128 and differences of a larger minus a smaller number.
WideNumber operator+(const WideNumber& x, const WideNumber& y);
WideNumber operator-(const WideNumber& x, const WideNumber& y);

}  // namespace spurpunkte::sheet
