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

// The code point of the valid sequence of `length` bytes at `at`.
char32_t code_point(std::string_view text, std::size_t at, std::size_t length) {
  constexpr unsigned char kLeadBits[] = {0, 0, 0x1F, 0x0F, 0x07};
  char32_t point = static_cast<unsigned char>(text[at]) & kLeadBits[length];
  for (std::size_t i = 1; i < length; ++i) {
    point = point << 6U | (static_cast<unsigned char>(text[at + i]) & 0x3FU);
  }
  return point;
}

struct CodeRange {
  char32_t first, last;
};

// Characters that show nothing, or turn the text around them, yet are not
// controls: "--von\u202e5-" prints as "--von-5". The soft hyphen, the
// joiners and zero-width spaces, the marks and overrides of writing
// direction, the line and paragraph separators, the invisible operators, the
// byte order mark, the interlinear annotation marks and the tag characters.
constexpr CodeRange kInvisible[] = {
    {0x00AD, 0x00AD}, {0x034F, 0x034F},   {0x061C, 0x061C},   {0x115F, 0x1160},
    {0x17B4, 0x17B5}, {0x180B, 0x180F},   {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x206F}, {0x3164, 0x3164},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},
    {0xFFF9, 0xFFFB}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool invisible(char32_t point) {
  for (const CodeRange& range : kInvisible) {
    if (point >= range.first && point <= range.last) return true;
  }
  return false;
}

// "\u200b", or "\U000e0041" beyond U+FFFF.
std::string code_point_escape(char32_t point) {
  const bool wide = point > 0xFFFF;
  std::string escape = wide ? "\\U" : "\\u";
  for (int shift = wide ? 28 : 12; shift >= 0; shift -= 4) {
    escape += kHex[(point >> static_cast<unsigned>(shift)) & 0xFU];
  }
  return escape;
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
    } else if (const char32_t point = code_point(text, at, length);
               (point >= 0x80 && point < 0xA0) || invisible(point)) {
      // U+0080 to U+009F, the C1 control characters, and the invisible ones.
      out += code_point_escape(point);
      at += length;
    } else {
      out += text.substr(at, length);
      at += length;
    }
  }
  out += "\u201c";
  return out;
}

}  // namespace spurpunkte::sheet
