/*
 * Decodes the character at one position: the lead byte fixes the length and the first payload
 * bits, and each continuation byte adds six more. Malformed or cut-off input gives length 0, so a
 * caller must test for that before stepping on by the length.
 */
#include "sheet/render/utf8.hpp"

namespace spurpunkte::sheet {
namespace {

bool continuation(std::string_view text, std::size_t at) {
  return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0U) == 0x80U;
}

}  // namespace

Utf8Character utf8_character(std::string_view text, std::size_t at) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  char32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1FU;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0FU;
    // E0 followed by a byte below A0 would be overlong; ED followed by one above 9F would be a
    // surrogate.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07U;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {};
  }
  if (at + 1 >= text.size()) return {};
  const unsigned char second = static_cast<unsigned char>(text[at + 1]);
  if (second < low || second > high) return {};
  for (std::size_t i = 1; i < length; ++i) {
    if (!continuation(text, at + i)) return {};
    // E2 80 93 gives 0x2, then 0x80, then 0x2013.
    code = (code << 6U) | (static_cast<unsigned char>(text[at + i]) & 0x3FU);
  }
  return {code, length};
}

}  // namespace spurpunkte::sheet
