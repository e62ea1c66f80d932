/*
 * Reads answers and bounds one character at a time. The two readers share in.inside_bound_line:
 * read_bound sets it when it stops within a line, and the next read_answer_char then drops the
 * rest of that line, so that what follows a bound is not taken for an answer.
 */
#include "console/answer_reader.hpp"

#include <limits>

namespace spurpunkte {
namespace {

void skip_rest_of_line(InputSource& in) {
  for (;;) {
    const int c = take_char(in);
    if (c == '\n' || c == kEndOfInput) return;
  }
}

bool is_bound_space(int c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

bool is_digit(int c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::optional<char> read_answer_char(InputSource& in) {
  if (in.inside_bound_line) {
    in.inside_bound_line = false;
    skip_rest_of_line(in);
  }
  const int c = take_char(in);
  if (c == kEndOfInput) return std::nullopt;
  // After '\n' the line is already finished; skipping here would swallow the next answer.
  if (c != '\n') skip_rest_of_line(in);
  return static_cast<char>(c);
}

std::int32_t read_bound(InputSource& in, std::int32_t current) {
  in.inside_bound_line = false;
  int c = peek_raw(in);
  while (is_bound_space(c)) {
    take_char(in);
    c = peek_raw(in);
  }
  if (c == kEndOfInput) return current;
  in.inside_bound_line = true;

  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    take_char(in);
    c = peek_raw(in);
  }
  // Every digit is consumed however many there are; the magnitude stops
  // growing once it is past any 32-bit value, so it never overflows.
  constexpr std::int64_t kPastRange = std::int64_t{1} << 32;
  std::int64_t magnitude = 0;
  bool any_digit = false;
  while (is_digit(c)) {
    any_digit = true;
    // The last step starts at 4294967295 at most and gives 42949672959, well within 64 bits.
    if (magnitude < kPastRange) magnitude = magnitude * 10 + (c - '0');
    take_char(in);
    c = peek_raw(in);
  }
  if (c == kEndOfInput) in.inside_bound_line = false;
  if (!any_digit) return current;
  // Negated in 64 bits, so -2147483648 is accepted while 2147483648 yields `current`.
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    return current;
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace spurpunkte
