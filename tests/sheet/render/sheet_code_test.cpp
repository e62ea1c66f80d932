#include "sheet/render/sheet_code.hpp"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace spurpunkte::sheet {
namespace {

TEST(SheetCode, IsEightCharactersOfTheAlphabet) {
  for (const std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{7}, std::uint64_t{2026},
                                   (std::uint64_t{1} << 53U) - 1, ~std::uint64_t{0}}) {
    const std::string code = sheet_code(seed);
    EXPECT_EQ(code.size(), kSheetCodeLength) << seed;
    EXPECT_EQ(code.find_first_not_of(kSheetCodeAlphabet), std::string::npos) << seed;
    EXPECT_EQ(code.find_first_of("0O1Il"), std::string::npos) << seed;
    EXPECT_EQ(sheet_code(seed), code) << seed;
  }
}

// Neighbouring seeds, as a teacher counts them, get unrelated codes: no
// two of them alike, and every place of the code takes many characters.
TEST(SheetCode, NeighbouringSeedsGetUnrelatedCodes) {
  constexpr int kSeeds = 200;
  std::set<std::string> codes;
  std::array<std::set<char>, kSheetCodeLength> at_place;
  for (std::uint64_t seed = 0; seed < kSeeds; ++seed) {
    const std::string code = sheet_code(seed);
    codes.insert(code);
    for (std::size_t i = 0; i < kSheetCodeLength; ++i) at_place[i].insert(code[i]);
  }
  EXPECT_EQ(codes.size(), std::size_t{kSeeds});
  // 200 even draws from 32 characters miss a given one with a chance of
  // 0.2 %; a pattern that fixed a bit would miss half of them.
  for (std::size_t i = 0; i < kSheetCodeLength; ++i) EXPECT_GE(at_place[i].size(), 28u) << i;
}

}  // namespace
}  // namespace spurpunkte::sheet
