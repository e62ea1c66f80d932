// The worksheet's own random numbers, so that a seed gives the same sheet on
// every platform and with every compiler: xoshiro256** seeded through
// SplitMix64, and an unbiased reduction to a range (Lemire's multiply-shift
// with rejection, or for 128-bit ranges rejection alone) built from 64-bit
// arithmetic alone.
#pragma once

#include <array>
#include <cstdint>

#include "sheet/draw/wide_number.hpp"

namespace spurpunkte::sheet {

struct RandomSource {
  std::array<std::uint64_t, 4> state{};
};

RandomSource seeded_random_source(std::uint64_t seed);

std::uint64_t next_random(RandomSource& source);

// Uniform in [0, bound); bound > 0.
std::uint64_t random_below(RandomSource& source, std::uint64_t bound);
WideNumber random_below(RandomSource& source, const WideNumber& bound);

// `count` values uniform in [lower, upper], two from each 64-bit draw (its
// low half first), each reduced without bias like random_below.
void random_values_between(RandomSource& source, std::int32_t lower, std::int32_t upper,
                           std::int32_t* values, int count);

}  // namespace spurpunkte::sheet
