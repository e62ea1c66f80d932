/*
 * Turns a seed into four words of state and draws 64-bit numbers from them, which the other
 * functions reduce to a range by multiplying or by masking, drawing again where a result would be
 * biased. The caller owns the state and each draw advances it, so the number and order of draws
 * are part of what a seed yields.
 */
#include "sheet/draw/random_source.hpp"

#include <bit>

namespace spurpunkte::sheet {
namespace {

std::uint64_t split_mix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27U)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31U);
}

// k must lie between 1 and 63, as a shift by 64 is undefined.
std::uint64_t rotate_left(std::uint64_t x, unsigned k) {
  return (x << k) | (x >> (64U - k));
}

}  // namespace

RandomSource seeded_random_source(std::uint64_t seed) {
  RandomSource source;
  // Each call advances seed, here a local copy, so the four words come from different states.
  for (std::uint64_t& word : source.state) word = split_mix(seed);
  return source;
}

std::uint64_t next_random(RandomSource& source) {
  std::array<std::uint64_t, 4>& s = source.state;
  const std::uint64_t result = rotate_left(s[1] * 5, 7) * 9;
  const std::uint64_t t = s[1] << 17U;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = rotate_left(s[3], 45);
  return result;
}

// The high word of x * bound is uniform over [0, bound) once the low words
// below (2^64 mod bound) are drawn again.
std::uint64_t random_below(RandomSource& source, std::uint64_t bound) {
  WideNumber product = wide_product(next_random(source), bound);
  if (product.low < bound) {
    // Unsigned wrap makes 0 - bound equal 2^64 - bound, whose remainder is 2^64 mod bound. It is
    // below bound, so the division can wait until low is too.
    const std::uint64_t threshold = (0 - bound) % bound;
    while (product.low < threshold) product = wide_product(next_random(source), bound);
  }
  return product.high;
}

// Numbers of the bound's bit width, drawn again until one lies below it:
// fewer than two draws of two words on average.
WideNumber random_below(RandomSource& source, const WideNumber& bound) {
  if (bound.high == 0) return {0, random_below(source, bound.low)};
  const int width = static_cast<int>(std::bit_width(bound.high));
  // Only the high word is masked: a bound with high = 5 has width 3 and mask 7.
  const std::uint64_t mask = width == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << width) - 1;
  for (;;) {
    // Braces evaluate from left to right, so the high word is drawn first.
    const WideNumber x{next_random(source) & mask, next_random(source)};
    if (x < bound) return x;
  }
}

namespace {

// The 32-bit form of the reduction in random_below, for spans up to 2^32.
struct HalfDraws {
  RandomSource& source;
  std::uint64_t word = 0;
  bool high_half_left = false;

  std::uint32_t next() {
    if (high_half_left) {
      high_half_left = false;
      return static_cast<std::uint32_t>(word >> 32U);
    }
    word = next_random(source);
    high_half_left = true;
    return static_cast<std::uint32_t>(word);
  }
};

std::uint32_t half_below(HalfDraws& draws, std::uint64_t span) {
  // Every 32-bit value is in range already, so there is nothing to reduce.
  if (span == (std::uint64_t{1} << 32U)) return draws.next();
  std::uint64_t product = std::uint64_t{draws.next()} * span;
  if (static_cast<std::uint32_t>(product) < span) {
    const auto threshold = static_cast<std::uint32_t>((std::uint64_t{1} << 32U) % span);
    while (static_cast<std::uint32_t>(product) < threshold) {
      product = std::uint64_t{draws.next()} * span;
    }
  }
  return static_cast<std::uint32_t>(product >> 32U);
}

}  // namespace

void random_values_between(RandomSource& source, std::int32_t lower, std::int32_t upper,
                           std::int32_t* values, int count) {
  const std::uint64_t span = static_cast<std::uint64_t>(std::int64_t{upper} - lower) + 1;
  // Lives for one call: with an odd number of halves used, the last high half is dropped.
  HalfDraws draws{source};
  for (int i = 0; i < count; ++i) {
    // Added in 64 bits, since the offset can exceed the 32-bit signed range when the span is wide.
    values[i] = static_cast<std::int32_t>(lower + std::int64_t{half_below(draws, span)});
  }
}

}  // namespace spurpunkte::sheet
