#include "sheet/render/sheet_code.hpp"

#include <array>

#include "sheet/render/sha256.hpp"

namespace spurpunkte::sheet {
namespace {

// Names what is hashed, so that this code shares nothing with another use
// of SHA-256 on the same eight bytes.
constexpr std::string_view kPurpose = "spurpunkte-blatt Blattcode ";

}  // namespace

std::string sheet_code(std::uint64_t seed) {
  std::array<std::uint8_t, kPurpose.size() + 8> message{};
  for (std::size_t i = 0; i < kPurpose.size(); ++i) {
    message[i] = static_cast<std::uint8_t>(kPurpose[i]);
  }
  for (std::size_t i = 0; i < 8; ++i) {
    message[kPurpose.size() + i] = static_cast<std::uint8_t>(seed >> (56U - 8U * i));
  }
  Sha256Digest digest = sha256(message);
  for (int round = 1; round < kSheetCodeRounds; ++round) digest = sha256(digest);

  // The digest's first 40 bits, 5 at a time from the top.
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < kSheetCodeBits / 8; ++i) bits = bits << 8U | digest[i];
  std::string code(kSheetCodeLength, ' ');
  for (std::size_t i = 0; i < kSheetCodeLength; ++i) {
    const int shift = kSheetCodeBits - kSheetCodeBitsPerCharacter * static_cast<int>(i + 1);
    code[i] = kSheetCodeAlphabet[(bits >> static_cast<unsigned>(shift)) & 0x1FU];
  }
  return code;
}

}  // namespace spurpunkte::sheet
