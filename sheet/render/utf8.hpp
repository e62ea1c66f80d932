// Reading UTF-8 one character at a time, for the texts that users give.
#pragma once

#include <cstddef>
#include <string_view>

namespace spurpunkte::sheet {

struct Utf8Character {
  char32_t code = 0;
  std::size_t length = 0;  // bytes; 0: no valid sequence starts here
};

// The character whose valid UTF-8 sequence starts at text[at]: no overlong
// forms, no surrogates, nothing beyond U+10FFFF. `at` is below text.size().
Utf8Character utf8_character(std::string_view text, std::size_t at);

// C0 and C1 controls, DEL, and the line and paragraph separators.
constexpr bool control_character(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

}  // namespace spurpunkte::sheet
