/*
 * Schoolbook arithmetic on two 64-bit words: products are put together from 32-bit halves, and
 * sums and differences carry or borrow between the words.
 */
#include "sheet/draw/wide_number.hpp"

namespace spurpunkte::sheet {

WideNumber wide_product(std::uint64_t x, std::uint64_t y) {
  const std::uint64_t x_low = x & 0xffffffffULL;
  const std::uint64_t x_high = x >> 32U;
  const std::uint64_t y_low = y & 0xffffffffULL;
  const std::uint64_t y_high = y >> 32U;
  const std::uint64_t low_low = x_low * y_low;
  const std::uint64_t high_low = x_high * y_low;
  const std::uint64_t low_high = x_low * y_high;
  const std::uint64_t high_high = x_high * y_high;
  // Cannot overflow: at most (2^32 - 2) + (2^32 - 1) + (2^32 - 1)^2 = 2^64 - 2.
  const std::uint64_t middle = (low_low >> 32U) + (high_low & 0xffffffffULL) + low_high;
  return {high_high + (high_low >> 32U) + (middle >> 32U),
          (middle << 32U) | (low_low & 0xffffffffULL)};
}

WideNumber wide_product(const WideNumber& x, std::uint64_t y) {
  WideNumber product = wide_product(x.low, y);
  product.high += x.high * y;
  return product;
}

WideNumber operator+(const WideNumber& x, const WideNumber& y) {
  const std::uint64_t low = x.low + y.low;
  // A low word that wrapped is smaller than either summand, which shows the carry.
  return {x.high + y.high + (low < x.low ? 1 : 0), low};
}

WideNumber operator-(const WideNumber& x, const WideNumber& y) {
  return {x.high - y.high - (x.low < y.low ? 1 : 0), x.low - y.low};
}

}  // namespace spurpunkte::sheet
