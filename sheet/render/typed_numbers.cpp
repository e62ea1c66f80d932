#include "sheet/render/typed_numbers.hpp"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace spurpunkte::sheet {
namespace {

// A decimal longer than this is no longer typed exactly; its rounding is.
constexpr int kExactPlaces = 6;
constexpr std::string_view kMinusSign = "\u2212";

std::uint64_t magnitude(const Fraction& value) {
  return value.numerator < 0 ? 0 - static_cast<std::uint64_t>(value.numerator)
                             : static_cast<std::uint64_t>(value.numerator);
}

// The places after the point of a reduced fraction whose decimal ends, or 0
// when it does not end within kExactPlaces.
int exact_places(std::int64_t denominator) {
  for (int places = 0; places <= kExactPlaces; ++places) {
    if (denominator == 1) return places;
    if (denominator % 10 == 0) {
      denominator /= 10;
    } else if (denominator % 2 == 0) {
      denominator /= 2;
    } else if (denominator % 5 == 0) {
      denominator /= 5;
    } else {
      return 0;
    }
  }
  return 0;
}

// An unsigned number as typed with a point; `zero`: it reads zero.
struct Form {
  std::string text;
  bool zero;
};

// whole + hundredths / 100 as "3", "3.5" and "3.50", or "3", "3.0" and
// "3.00" for a whole number.
void add_two_places(std::uint64_t whole, std::uint64_t hundredths, std::vector<Form>& forms) {
  const bool zero = whole == 0 && hundredths == 0;
  const std::string head = std::to_string(whole);
  const char tens = static_cast<char>('0' + hundredths / 10);
  const char units = static_cast<char>('0' + hundredths % 10);
  if (hundredths == 0) forms.push_back({head, zero});
  if (units == '0') forms.push_back({head + "." + tens, zero});
  forms.push_back({head + "." + tens + units, zero});
}

std::vector<Form> unsigned_forms(const Fraction& value, bool fractions) {
  const std::uint64_t size = magnitude(value);
  const auto denominator = static_cast<std::uint64_t>(value.denominator);
  std::vector<Form> forms;
  if (denominator == 1) {
    if (fractions) {
      add_two_places(size, 0, forms);
    } else {
      forms.push_back({std::to_string(size), size == 0});
    }
    return forms;
  }
  const std::uint64_t whole = size / denominator;
  // remainder < 2^31: a hundred times it stays far below 2^64.
  const std::uint64_t scaled = size % denominator * 100;
  const std::uint64_t down = scaled / denominator;
  const std::uint64_t left = scaled % denominator;
  const auto add_rounded = [&](std::uint64_t hundredths) {
    if (hundredths == 100) {
      add_two_places(whole + 1, 0, forms);
    } else {
      add_two_places(whole, hundredths, forms);
    }
  };
  if (2 * left >= denominator) add_rounded(down + 1);
  if (2 * left <= denominator) add_rounded(down);
  if (const int places = exact_places(value.denominator); places > 2) {
    // size < 2^63: the numerator of a trace point is never -2^63.
    const Fraction positive = {static_cast<std::int64_t>(size), value.denominator};
    forms.push_back({decimal_text(positive, places), false});
  }
  forms.push_back({std::to_string(size) + "/" + std::to_string(denominator), false});
  return forms;
}

void add_once(std::vector<std::string>& spellings, std::string spelling) {
  if (std::find(spellings.begin(), spellings.end(), spelling) == spellings.end()) {
    spellings.push_back(std::move(spelling));
  }
}

}  // namespace

std::vector<std::string> typed_spellings(const Fraction& value, bool fractions) {
  const bool negative = value.numerator < 0;
  std::vector<std::string> spellings;
  for (const Form& form : unsigned_forms(value, fractions)) {
    // A rounding that reads zero is typed without a sign first.
    std::vector<std::string_view> signs;
    if (!negative || form.zero) signs.emplace_back("");
    if (negative) {
      signs.emplace_back("-");
      signs.emplace_back(kMinusSign);
    }
    for (const std::string_view sign : signs) {
      std::string comma = std::string(sign) + form.text;
      std::replace(comma.begin(), comma.end(), '.', ',');
      add_once(spellings, comma);
      add_once(spellings, std::string(sign) + form.text);
    }
  }
  return spellings;
}

std::string decimal_text(const Fraction& value, int decimals) {
  const bool negative = value.numerator < 0;
  const std::uint64_t size = magnitude(value);
  const auto denominator = static_cast<std::uint64_t>(value.denominator);
  std::uint64_t scale = 1;
  for (int d = 0; d < decimals; ++d) scale *= 10;
  std::uint64_t whole = size / denominator;
  // remainder < 2^31 and scale <= 10^9: twice their product stays below 2^63.
  const std::uint64_t remainder = size % denominator;
  std::uint64_t places = (2 * remainder * scale + denominator) / (2 * denominator);
  if (places == scale) {
    ++whole;
    places = 0;
  }
  std::string text = (negative && (whole != 0 || places != 0)) ? "-" : "";
  text += std::to_string(whole);
  if (places == 0) return text;
  std::string digits = std::to_string(places);
  digits.insert(0, static_cast<std::size_t>(decimals) - digits.size(), '0');
  digits.erase(digits.find_last_not_of('0') + 1);
  return text + "." + digits;
}

}  // namespace spurpunkte::sheet
