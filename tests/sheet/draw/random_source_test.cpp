#include "sheet/draw/random_source.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace spurpunkte::sheet {
namespace {

// Reference values of SplitMix64-seeded xoshiro256**, worked out apart from
// this code: a sheet's seed must mean the same numbers everywhere.
struct StreamCase {
  std::uint64_t seed;
  std::array<std::uint64_t, 3> first;
};

constexpr StreamCase kStreams[] = {
    {0, {0x99ec5f36cb75f2b4, 0xbf6e1f784956452a, 0x1a5f849d4933e6e0}},
    {42, {0x15780b2e0c2ec716, 0x6104d9866d113a7e, 0xae17533239e499a1}},
    {9007199254740991, {0x38daf29b1ebbe041, 0xdb282e495b1b8379, 0x1b5b097bad6154c0}},
};

TEST(RandomSource, GivesTheReferenceStreamForASeed) {
  for (const StreamCase& c : kStreams) {
    RandomSource source = seeded_random_source(c.seed);
    for (const std::uint64_t expected : c.first) EXPECT_EQ(next_random(source), expected) << c.seed;
  }
}

TEST(RandomSource, ReducesToARangeAsTheReferenceDoes) {
  RandomSource source = seeded_random_source(42);
  for (const std::uint64_t expected : {83, 378, 680, 924, 991}) {
    EXPECT_EQ(random_below(source, 1000), expected);
  }
  RandomSource wide = seeded_random_source(42);
  EXPECT_EQ(random_below(wide, ~std::uint64_t{0}), 1546998764402558741u);
  EXPECT_EQ(random_below(wide, ~std::uint64_t{0}), 6990951692964543101u);

  RandomSource halves = seeded_random_source(7);
  std::array<std::int32_t, 6> small{};
  random_values_between(halves, -5, 5, small.data(), 6);
  EXPECT_EQ(small, (std::array<std::int32_t, 6>{-2, 2, -2, -2, 1, 4}));
  std::array<std::int32_t, 4> full{};
  random_values_between(halves, INT32_MIN, INT32_MAX, full.data(), 4);
  EXPECT_EQ(full, (std::array<std::int32_t, 4>{-1635749312, 2066298995, -28048616, 2108228844}));
}

// Chi-square over 11 and over 3 cells with a fixed seed, so it cannot flake;
// the limits are the 0.1% points of 10 and 2 degrees of freedom.
TEST(RandomSource, SpreadsEvenlyOverARange) {
  for (const auto& [lower, upper, limit] : {std::tuple{-5, 5, 29.59}, std::tuple{0, 2, 13.82}}) {
    RandomSource source = seeded_random_source(2024);
    const int cells = upper - lower + 1;
    std::vector<int> seen(static_cast<std::size_t>(cells), 0);
    constexpr int kDraws = 110000;
    for (int i = 0; i < kDraws; ++i) {
      std::int32_t value = 0;
      random_values_between(source, lower, upper, &value, 1);
      ASSERT_GE(value, lower);
      ASSERT_LE(value, upper);
      ++seen[static_cast<std::size_t>(value - lower)];
    }
    const double expected = static_cast<double>(kDraws) / cells;
    double chi_square = 0;
    for (const int count : seen) chi_square += (count - expected) * (count - expected) / expected;
    EXPECT_LT(chi_square, limit) << lower << ".." << upper;
  }
}

// A reduction that skips its rejection step is biased where the range does
// not divide 2^32 (or 2^64): for a span of 3 * 2^30 (or a bound of 3 * 2^62)
// the high word is floor(3x / 4), and values that are multiples of 3 from the
// bottom of the range then come up half the time instead of a third. 30000
// draws with a fixed seed: a third within 0.012, eight standard deviations.
TEST(RandomSource, DrawsAgainInsteadOfFavouringTheLowValues) {
  constexpr int kDraws = 30000;
  RandomSource halves = seeded_random_source(16);
  constexpr std::int32_t kLower = INT32_MIN;
  constexpr std::int32_t kUpper = (1 << 30) - 1;
  int multiples = 0;
  for (int i = 0; i < kDraws; ++i) {
    std::int32_t value = 0;
    random_values_between(halves, kLower, kUpper, &value, 1);
    if ((std::int64_t{value} - kLower) % 3 == 0) ++multiples;
  }
  EXPECT_NEAR(static_cast<double>(multiples) / kDraws, 1.0 / 3, 0.012) << "32-bit";

  RandomSource words = seeded_random_source(16);
  constexpr std::uint64_t kBound = 3 * (std::uint64_t{1} << 62U);
  multiples = 0;
  for (int i = 0; i < kDraws; ++i) {
    const std::uint64_t value = random_below(words, kBound);
    ASSERT_LT(value, kBound);
    if (value % 3 == 0) ++multiples;
  }
  EXPECT_NEAR(static_cast<double>(multiples) / kDraws, 1.0 / 3, 0.012) << "64-bit";
}

}  // namespace
}  // namespace spurpunkte::sheet
