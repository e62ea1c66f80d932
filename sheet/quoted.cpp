/*
 * Walks the text once from left to right and copies or escapes one unit per step: a single byte,
 * or a whole UTF-8 sequence when sequence_length accepts one at that place. A rejected byte is
 * escaped alone and the walk goes on at the very next byte. So a broken sequence costs only its
 * own bytes, and valid text after it is kept.
 */
#include "sheet/quoted.hpp"

namespace spurpunkte::sheet {
namespace {

constexpr char kHex[] = "0123456789abcdef";

std::string hex_escape(unsigned char byte) {
  return {'\\', 'x', kHex[byte >> 4U], kHex[byte & 0xFU]};
}

bool continuation(std::string_view text, std::size_t at) {
  return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0U) == 0x80U;
}

// The length of the valid UTF-8 sequence that starts at `at`, or 0: no
// overlong forms, no surrogates, nothing beyond U+10FFFF.
std::size_t sequence_length(std::string_view text, std::size_t at) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  // The second byte's range is narrowed for four leads: E0 80 and F0 80 would begin overlong
  // forms, ED A0 a surrogate, and F4 90 a value beyond U+10FFFF. Later bytes need only the form
  // 10xxxxxx.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + 1 >= text.size()) return 0;
  const unsigned char second = static_cast<unsigned char>(text[at + 1]);
  if (second < low || second > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!continuation(text, at + i)) return 0;
  }
  return length;
}

}  // namespace

std::string quoted(std::string_view text) {
  std::string out = "\u201e";
  for (std::size_t at = 0; at < text.size();) {
    const unsigned char byte = static_cast<unsigned char>(text[at]);
    if (byte >= 0x20 && byte < 0x7F) {
      out += text[at++];
    } else if (byte == '\n') {
      out += "\\n";
      ++at;
    } else if (byte == '\t') {
      out += "\\t";
      ++at;
    } else if (byte == '\r') {
      out += "\\r";
      ++at;
    } else if (const std::size_t length = byte < 0x80 ? 0 : sequence_length(text, at);
               length == 0) {
      // Other ASCII controls, and bytes that do not start a UTF-8 sequence.
      out += hex_escape(byte);
      ++at;
    } else if (byte == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0) {
      // U+0080 to U+009F: the C1 control characters.
      out += "\\u00";
      out += hex_escape(static_cast<unsigned char>(text[at + 1])).substr(2);
      at += 2;
    } else {
      out += text.substr(at, length);
      at += length;
    }
  }
  out += "\u201c";
  return out;
}

}  // namespace spurpunkte::sheet
