// Whole-number output of doubles, as the report shows every value.
//
// Rounds to the nearest whole number with halves away from zero ("%.0f" would
// round them to even). A negative value that rounds to zero prints "-0"; a
// zero of either sign prints "0". Below 1e17 in magnitude the digits are exact;
// from 1e17 on, the first 17 significant digits are kept, rounded at the 17th
// with halves away from zero, and the rest are zeros.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "console/packed_text.hpp"

namespace spurpunkte {

// Enough for a sign and the 309 digits of the largest double.
inline constexpr std::size_t kMaxWholeChars = 320;

namespace whole_format_detail {

// Small values are nearly every value a report holds; their texts are copied
// from a table as one 8-byte store. The table is indexed by the doubled value
// truncated, h = trunc(2v) (doubling is exact), since rounding |v| half away
// from zero gives (|h| + 1) / 2 in integers; its first entry is "-0", the text
// of every v in (-0.5, 0).
inline constexpr int kSmallLimit = 999;
inline constexpr int kMaxHalves = 2 * kSmallLimit - 1;  // trunc(2v) for |v| < kSmallLimit
inline constexpr std::size_t kMinusZeroIndex = 0;

using SmallTexts = std::array<PackedText<8>, 2 * kMaxHalves + 2>;

constexpr std::size_t small_text_index(int halves) {
  const int index = halves + kMaxHalves + 1;  // 1 to 2 * kMaxHalves + 1
  return static_cast<std::size_t>(index);
}

constexpr SmallTexts make_small_texts() {
  SmallTexts table{};
  pack_text("-0", table[kMinusZeroIndex]);
  for (int halves = -kMaxHalves; halves <= kMaxHalves; ++halves) {
    std::array<char, 4> digits{};
    std::size_t size = 0;
    int magnitude = ((halves < 0 ? -halves : halves) + 1) / 2;
    if (halves < 0) digits[size++] = '-';
    const std::size_t count = magnitude >= 100 ? 3 : magnitude >= 10 ? 2 : 1;
    for (std::size_t d = count; d-- > 0;) {
      digits[size + d] = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    }
    size += count;
    pack_text(std::string_view(digits.data(), size), table[small_text_index(halves)]);
  }
  return table;
}

inline constexpr SmallTexts kSmallTexts = make_small_texts();

// Every value outside the table, and nan and inf.
char* write_large_whole(char* out, double value);

}  // namespace whole_format_detail

// Writes the text at `out`, which has room for kMaxWholeChars, and returns its
// end. The room past the end may be overwritten. The table's range is inline,
// as the report writers call this for nearly every number.
inline char* write_whole(char* out, double value) {
  using namespace whole_format_detail;
  if (value > -kSmallLimit && value < kSmallLimit) {
    const int halves = static_cast<int>(value * 2.0);
    const std::size_t index =
        halves == 0 && value < 0.0 ? kMinusZeroIndex : small_text_index(halves);
    return put_packed(out, kSmallTexts[index]);
  }
  return write_large_whole(out, value);
}

}  // namespace spurpunkte
