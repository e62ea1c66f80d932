#include "console/whole_format.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace spurpunkte {
namespace {

char* write_integer(char* out, std::int64_t value) {
  return std::to_chars(out, out + kMaxWholeChars, value).ptr;
}

// 1e17 and above: every such double is a whole number, so its exact digits
// come from a fixed conversion without fraction; then the digit string is cut
// to 17 significant digits, rounding up when the first digit dropped is 5 or
// more (so halves go away from zero), and refilled with zeros.
char* write_large(char* out, double magnitude, bool negative) {
  if (negative) *out++ = '-';
  char* const digits = out;
  char* const end =
      std::to_chars(digits, digits + kMaxWholeChars - 1, magnitude, std::chars_format::fixed, 0)
          .ptr;
  constexpr std::ptrdiff_t kKept = 17;
  if (end - digits <= kKept) return end;
  const bool round_up = digits[kKept] >= '5';
  std::memset(digits + kKept, '0', static_cast<std::size_t>(end - digits - kKept));
  if (!round_up) return end;
  char* d = digits + kKept - 1;
  while (d >= digits && *d == '9') *d-- = '0';
  if (d >= digits) {
    ++*d;
    return end;
  }
  // All 17 digits were nines: the value gains a digit, "1" followed by zeros.
  digits[0] = '1';
  *end = '0';
  return end + 1;
}

}  // namespace

namespace whole_format_detail {

char* write_large_whole(char* out, double value) {
  if (std::isnan(value)) {
    std::memcpy(out, "nan", 3);
    return out + 3;
  }
  if (std::isinf(value)) {
    if (value < 0) *out++ = '-';
    std::memcpy(out, "inf", 3);
    return out + 3;
  }
  const bool negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  if (magnitude >= 1e17) return write_large(out, magnitude, negative);
  // std::round takes halves away from zero; the result is exact and below
  // 1e17, so it fits a 64-bit integer.
  const double rounded = std::round(magnitude);
  if (rounded == 0.0) {
    if (negative && magnitude != 0.0) *out++ = '-';
    *out++ = '0';
    return out;
  }
  if (negative) *out++ = '-';
  return write_integer(out, static_cast<std::int64_t>(rounded));
}

}  // namespace whole_format_detail

}  // namespace spurpunkte
