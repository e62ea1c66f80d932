// The three ways the dialogue reads its input: an answer to a question, a
// bound, and the pause after each exercise.
#pragma once

#include <cstdint>
#include <optional>

#include "console/input_source.hpp"

namespace spurpunkte {

// The first character of the next line, or nothing at end of input. The rest
// of that line is discarded; for an empty line the answer is '\n' itself.
// Directly after a bound, the rest of the bound's line is skipped first.
std::optional<char> read_answer_char(InputSource& in);

// Skips white space, then reads an optional sign and the digits after it. The
// first other character stays unread. Without digits, or with a value outside
// the 32-bit range, the result is `current`.
std::int32_t read_bound(InputSource& in, std::int32_t current);

// Takes one character, a line end included; returns at once at end of input.
inline void wait_for_key(InputSource& in) {
  in.inside_bound_line = false;
  if (!in.at_end) take_char(in);
}

}  // namespace spurpunkte
