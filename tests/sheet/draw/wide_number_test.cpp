#include "sheet/draw/wide_number.hpp"

#include <gtest/gtest.h>

#include <cstdint>

#include "sheet/draw/random_source.hpp"

namespace spurpunkte::sheet {
namespace {

constexpr std::uint64_t kMax = ~std::uint64_t{0};

struct ProductCase {
  std::uint64_t x;
  std::uint64_t y;
  WideNumber product;
};

constexpr ProductCase kProducts[] = {
    {0, kMax, {0, 0}},
    {kMax, 1, {0, kMax}},
    {kMax, kMax, {kMax - 1, 1}},
    {std::uint64_t{1} << 32, std::uint64_t{1} << 32, {1, 0}},
    {0xffffffffULL, 0xffffffffULL, {0, 0xfffffffe00000001ULL}},
};

TEST(WideNumber, MultipliesAddsAndSubtractsExactly) {
  for (const ProductCase& c : kProducts) {
    EXPECT_EQ(wide_product(c.x, c.y), c.product) << c.x << " * " << c.y;
    EXPECT_EQ(wide_product(WideNumber{0, c.x}, c.y), c.product) << c.x << " * " << c.y;
  }
  // (2^64 + 3) * 5 and back.
  EXPECT_EQ(wide_product(WideNumber{1, 3}, 5), (WideNumber{5, 15}));
  EXPECT_EQ((WideNumber{0, kMax} + WideNumber{0, 1}), (WideNumber{1, 0}));
  EXPECT_EQ((WideNumber{1, 0} - WideNumber{0, 1}), (WideNumber{0, kMax}));
  EXPECT_LT((WideNumber{0, kMax}), (WideNumber{1, 0}));
}

// Below a bound of 2^64 + 2^63: every number below it, the upper third as
// often as the three thirds, seeded and so the same everywhere.
TEST(WideNumber, DrawsUniformlyBelowAWideBound) {
  const WideNumber bound{1, std::uint64_t{1} << 63};
  RandomSource source = seeded_random_source(7);
  int high = 0;
  constexpr int kDraws = 30000;
  for (int n = 0; n < kDraws; ++n) {
    const WideNumber x = random_below(source, bound);
    ASSERT_LT(x, bound);
    if (x.high == 1) ++high;
  }
  // A third of the draws have high word 1; four standard deviations.
  EXPECT_NEAR(high, kDraws / 3.0, 4 * 82);
  RandomSource narrow = seeded_random_source(7);
  RandomSource plain = seeded_random_source(7);
  EXPECT_EQ(random_below(narrow, WideNumber{0, 1000}).low, random_below(plain, 1000));
}

}  // namespace
}  // namespace spurpunkte::sheet
