#include "sheet/quoted.hpp"

#include "sheet/render/utf8.hpp"

namespace spurpunkte::sheet {
namespace {

constexpr char kHex[] = "0123456789abcdef";

std::string hex_escape(unsigned char byte) {
  return {'\\', 'x', kHex[byte >> 4U], kHex[byte & 0xFU]};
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
    } else if (const std::size_t length = byte < 0x80 ? 0 : utf8_character(text, at).length;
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
