// How wide a UTF-8 text stands in a monospaced line: one column a character,
// not a byte ("–", "·" and "⇒" take one each). Every character these sheets
// print is one column wide.
#pragma once

#include <cstddef>
#include <string_view>

namespace spurpunkte::sheet {

inline std::size_t text_width(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    // Continuation bytes (10xxxxxx) belong to the character before them.
    if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) ++count;
  }
  return count;
}

}  // namespace spurpunkte::sheet
