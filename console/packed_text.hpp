// A short text packed for copying in one piece: at most Size - 1 characters,
// its length in the last byte. put_packed stores all Size bytes at once and
// advances by the length, so the destination needs Size bytes of room and the
// bytes past the text's end are scratch.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace spurpunkte {

template <std::size_t Size>
struct PackedText {
  static_assert(Size >= 2 && Size <= 256, "the length must fit the last byte");
  static constexpr std::size_t kMaxChars = Size - 1;
  std::array<char, Size> bytes{};

  constexpr std::size_t size() const { return static_cast<unsigned char>(bytes[Size - 1]); }
  constexpr std::string_view text() const { return {bytes.data(), size()}; }
};

// False, leaving `packed` as it was, when the text is too long.
template <std::size_t Size>
constexpr bool pack_text(std::string_view text, PackedText<Size>& packed) {
  if (text.size() > PackedText<Size>::kMaxChars) return false;
  PackedText<Size> result;
  for (std::size_t i = 0; i < text.size(); ++i) result.bytes[i] = text[i];
  result.bytes[Size - 1] = static_cast<char>(text.size());
  packed = result;
  return true;
}

template <std::size_t Size>
inline char* put_packed(char* out, const PackedText<Size>& text) {
  std::memcpy(out, text.bytes.data(), Size);
  return out + text.size();
}

}  // namespace spurpunkte
