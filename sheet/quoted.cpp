#include "sheet/quoted.hpp"

#include "sheet/render/utf8.hpp"

namespace spurpunkte::sheet {
namespace {

constexpr char kHex[] = "0123456789abcdef";

std::string hex_escape(unsigned char byte) {
  return {'\\', 'x', kHex[byte >> 4U], kHex[byte & 0xFU]};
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
    } else if (const Utf8Character c = byte < 0x80 ? Utf8Character{} : utf8_character(text, at);
               c.length == 0) {
      // Other ASCII controls, and bytes that do not start a UTF-8 sequence.
      out += hex_escape(byte);
      ++at;
    } else if (control_character(c.code) || invisible(c.code)) {
      // The C1 control characters, the line and paragraph separators, and
      // the invisible ones.
      out += code_point_escape(c.code);
      at += c.length;
    } else {
      out += text.substr(at, c.length);
      at += c.length;
    }
  }
  out += "\u201c";
  return out;
}

}  // namespace spurpunkte::sheet
