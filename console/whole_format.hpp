// Whole-number output of doubles, as the report shows every value.
//
// Rounds to the nearest whole number with halves away from zero ("%.0f" would
// round them to even). A negative value that rounds to zero prints "-0"; a
// zero of either sign prints "0". Below 1e17 in magnitude the digits are exact;
// from 1e17 on, the first 17 significant digits are kept, rounded at the 17th
// with halves away from zero, and the rest are zeros.
#pragma once

#include <cstddef>
#include <string>

namespace spurpunkte {

// Enough for a sign and the 309 digits of the largest double.
inline constexpr std::size_t kMaxWholeChars = 320;

// Writes the text at `out`, which has room for kMaxWholeChars, and returns its
// end. The room past the end may be overwritten.
char* write_whole(char* out, double value);

std::string format_whole(double value);

}  // namespace spurpunkte
