// Coordinates for drawings: a fixed number of decimals, the same text on
// every platform (no locale), and no "-0" for values that round to zero.
#pragma once

#include <array>
#include <charconv>
#include <string>

namespace spurpunkte::sheet {

inline std::string fixed_decimal(double value, int decimals) {
  std::array<char, 48> digits;
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                    std::chars_format::fixed, decimals);
  std::string text(digits.data(), static_cast<std::size_t>(result.ptr - digits.data()));
  if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-') text.erase(0, 1);
  return text;
}

}  // namespace spurpunkte::sheet
