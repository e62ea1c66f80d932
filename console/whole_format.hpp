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
#include <string>
#include <string_view>

#include "console/packed_text.hpp"

namespace spurpunkte {

// Enough for a sign and the 309 digits of the largest double.
inline constexpr std::size_t kMaxWholeChars = 320;

namespace whole_format_detail {

// Small whole numbers are nearly every value a report holds; they are copied
// from a table as one 8-byte store.
inline constexpr int kSmallLimit = 999;

using SmallTexts = std::array<PackedText<8>, 2 * kSmallLimit + 1>;

constexpr SmallTexts make_small_texts() {
  SmallTexts table{};
  for (int value = -kSmallLimit; value <= kSmallLimit; ++value) {
    std::array<char, 4> digits{};
    std::size_t size = 0;
    int magnitude = value < 0 ? -value : value;
    if (value < 0) digits[size++] = '-';
    const std::size_t count = magnitude >= 100 ? 3 : magnitude >= 10 ? 2 : 1;
    for (std::size_t d = count; d-- > 0;) {
      digits[size + d] = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    }
    size += count;
    pack_text(std::string_view(digits.data(), size), table[value + kSmallLimit]);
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
  // Within the table, fractions included: the fraction v - trunc(v) is exact
  // there, and moves the whole part one away from zero from a half on.
  if (value > -kSmallLimit && value < kSmallLimit) {
    int whole = static_cast<int>(value);
    const double fraction = value - whole;
    whole += static_cast<int>(fraction >= 0.5) - static_cast<int>(fraction <= -0.5);
    if (whole == 0 && value < 0.0) {
      std::memcpy(out, "-0", 2);
      return out + 2;
    }
    return put_packed(out, kSmallTexts[static_cast<std::size_t>(whole + kSmallLimit)]);
  }
  return write_large_whole(out, value);
}

std::string format_whole(double value);

}  // namespace spurpunkte
