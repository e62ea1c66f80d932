// The sheet code: eight letters and digits that the students' part and the
// key of a sheet both show, so that a stack of papers can be matched to its
// key, and from which the sheet cannot be made again.
//
// The code is a one-way function of the seed with fewer bits than a seed:
// the first 40 bits of SHA-256 applied kSheetCodeRounds times to the seed,
// written with 32 characters (5 bits each) that cannot be mistaken for one
// another: no 0 and O, no 1, I and l. A drawn seed has 53 bits, so about
// 2^13 = 8192 drawn seeds share each code, and finding them takes hashing
// every one of the 2^53 seeds: 2^53 * 2^12 = 2^65 SHA-256 blocks, years
// for a graphics card. A seed a teacher chose small (--seed 7) is found by
// trying the few small seeds; only a drawn seed is hidden.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace spurpunkte::sheet {

inline constexpr std::string_view kSheetCodeAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
inline constexpr std::size_t kSheetCodeLength = 8;
inline constexpr int kSheetCodeBitsPerCharacter = 5;
inline constexpr int kSheetCodeBits = kSheetCodeBitsPerCharacter * int{kSheetCodeLength};
inline constexpr int kSheetCodeRounds = 1 << 12;
static_assert(kSheetCodeAlphabet.size() == std::size_t{1} << kSheetCodeBitsPerCharacter);
static_assert(kSheetCodeBits == 40);

// "K7QM4XRT": the same for the same seed, here and in the web page.
std::string sheet_code(std::uint64_t seed);

}  // namespace spurpunkte::sheet
