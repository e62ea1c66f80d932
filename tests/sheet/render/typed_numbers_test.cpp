#include "sheet/render/typed_numbers.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace spurpunkte::sheet {
namespace {

struct DecimalCase {
  Fraction value;
  int decimals;
  const char* text;
};

constexpr DecimalCase kDecimalCases[] = {
    {{3, 1}, 0, "3"},
    {{-7, 2}, 0, "-4"},
    {{-1, 3}, 0, "0"},
    {{1, 3}, 6, "0.333333"},
    {{2, 3}, 6, "0.666667"},
    {{-5, 4}, 6, "-1.25"},
    // Halves of the last place round away from zero.
    {{1, 8}, 2, "0.13"},
    {{-1, 8}, 2, "-0.13"},
    // Rounding that carries into the whole part, and a tiny negative value.
    {{1999999, 2000000}, 6, "1"},
    {{-1999999, 2000000}, 6, "-1"},
    {{-1, 2147483648}, 6, "0"},
    {{4294967295, 2147483648}, 6, "2"},
    {{2147483647, 2147483648}, 9, "1"},
    {{1073741823, 2147483648}, 9, "0.5"},
    {{INT64_MAX, 2}, 6, "4611686018427387903.5"},
};

TEST(DecimalText, RoundsExactlyHalfAwayFromZero) {
  for (const DecimalCase& c : kDecimalCases) {
    EXPECT_EQ(decimal_text(c.value, c.decimals), c.text)
        << c.value.numerator << "/" << c.value.denominator << " to " << c.decimals;
  }
}

struct SpellingCase {
  Fraction value;
  bool fractions;
  std::vector<std::string> spellings;
};

const SpellingCase kSpellingCases[] = {
    // Whole numbers on a sheet without fractions: as they are, minus either way.
    {{4, 1}, false, {"4"}},
    {{0, 1}, false, {"0"}},
    {{-11, 1}, false, {"-11", "\u221211"}},
    // With fractions, a whole number may carry places.
    {{3, 1}, true, {"3", "3,0", "3.0", "3,00", "3.00"}},
    {{-2, 1},
     true,
     {"-2", "\u22122", "-2,0", "-2.0", "\u22122,0", "\u22122.0", "-2,00", "-2.00", "\u22122,00",
      "\u22122.00"}},
    // Two places, comma or point; the fraction itself.
    {{1, 3}, true, {"0,33", "0.33", "1/3"}},
    {{-2, 3}, true, {"-0,67", "-0.67", "\u22120,67", "\u22120.67", "-2/3", "\u22122/3"}},
    {{5, 2}, true, {"2,5", "2.5", "2,50", "2.50", "5/2"}},
    // Halfway: both roundings, and the exact decimal.
    {{1, 8}, true, {"0,13", "0.13", "0,12", "0.12", "0,125", "0.125", "1/8"}},
    {{-1, 40},
     true,
     {"-0,03", "-0.03", "\u22120,03", "\u22120.03", "-0,02", "-0.02", "\u22120,02", "\u22120.02",
      "-0,025", "-0.025", "\u22120,025", "\u22120.025", "-1/40", "\u22121/40"}},
    // Rounding up to a whole number.
    {{1999, 1000}, true, {"2", "2,0", "2.0", "2,00", "2.00", "1,999", "1.999", "1999/1000"}},
    // Rounding to zero: typed without a sign too, and the sign may stay.
    {{-1, 300},
     true,
     {"0", "-0", "\u22120", "0,0", "0.0", "-0,0", "-0.0", "\u22120,0", "\u22120.0", "0,00", "0.00",
      "-0,00", "-0.00", "\u22120,00", "\u22120.00", "-1/300", "\u22121/300"}},
    // An exact decimal of more than six places is typed rounded.
    {{1, 128}, true, {"0,01", "0.01", "1/128"}},
    {{1, 64}, true, {"0,02", "0.02", "0,015625", "0.015625", "1/64"}},
    // Denominators up to 2^31 and the largest numerators: no overflow on the
    // way to the hundredths.
    {{INT64_MAX, 2147483648},
     true,
     {"4294967296", "4294967296,0", "4294967296.0", "4294967296,00", "4294967296.00",
      "9223372036854775807/2147483648"}},
};

TEST(TypedSpellings, ListEveryWayAStudentTypesTheKeyWithTheKeysOwnFirst) {
  for (const SpellingCase& c : kSpellingCases) {
    EXPECT_EQ(typed_spellings(c.value, c.fractions), c.spellings)
        << c.value.numerator << "/" << c.value.denominator << (c.fractions ? " fractions" : "");
  }
}

}  // namespace
}  // namespace spurpunkte::sheet
