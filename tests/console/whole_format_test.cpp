#include "console/whole_format.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace spurpunkte {
namespace {

// What write_whole writes, as a string.
std::string format_whole(double value) {
  std::array<char, kMaxWholeChars> text;
  const char* const end = write_whole(text.data(), value);
  return std::string(text.data(), static_cast<std::size_t>(end - text.data()));
}

struct FormatCase {
  double value;
  const char* text;
};

constexpr FormatCase kFormatCases[] = {
    // Halves go away from zero, not to even.
    {0.5, "1"},
    {1.5, "2"},
    {2.5, "3"},
    {-0.5, "-1"},
    {-2.5, "-3"},
    {999.5, "1000"},
    {-999.5, "-1000"},
    {4503599627370495.5, "4503599627370496"},
    {0.49999999999999994, "0"},
    {-0.49999999999999994, "-0"},
    // The edges of the small-number table, whose texts it finds by the
    // doubled value.
    {998.5, "999"},
    {-998.5, "-999"},
    {998.49999999999989, "998"},
    {-998.49999999999989, "-998"},
    {998.99999999999989, "999"},
    {-998.99999999999989, "-999"},
    {1.0000000000000002, "1"},
    {-0.50000000000000011, "-1"},
    // Zeros and values that round to zero.
    {0.0, "0"},
    {-0.0, "0"},
    {0.25, "0"},
    {-0.25, "-0"},
    {-1.0 / 3.0, "-0"},
    {-4.9e-324, "-0"},
    // Whole numbers print exactly, in and beyond the small-number table.
    {-5.0, "-5"},
    {12.0, "12"},
    {999.0, "999"},
    {-999.0, "-999"},
    {1000.0, "1000"},
    {-1000.0, "-1000"},
    {2.0 / 3.0, "1"},
    {-7.0 / 3.0, "-2"},
    {2147483647.0, "2147483647"},
    {-2147483648.0, "-2147483648"},
    {1e16, "10000000000000000"},
    {99999999999999984.0, "99999999999999984"},
    {-99999999999999984.0, "-99999999999999984"},
    // From 1e17 on: 17 significant digits, rounded at the 17th, then zeros.
    {1e17, "100000000000000000"},
    {100000000000000016.0, "100000000000000020"},
    {-100000000000000016.0, "-100000000000000020"},
    {144115188075855872.0, "144115188075855870"},    // 2^57
    {1152921504606846976.0, "1152921504606847000"},  // 2^60
    {9223372036854775808.0, "9223372036854775800"},  // 2^63
    {-4611686014132420609.0, "-4611686014132420600"},
    {1e21, "1000000000000000000000"},
    {999999999999999868928.0, "999999999999999870000"},
    {std::numeric_limits<double>::infinity(), "inf"},
    {-std::numeric_limits<double>::infinity(), "-inf"},
};

TEST(FormatWhole, RoundsAndPrintsAsTheReportNeeds) {
  for (const FormatCase& c : kFormatCases) {
    EXPECT_EQ(format_whole(c.value), c.text) << std::hexfloat << c.value;
  }
}

TEST(FormatWhole, KeepsSeventeenDigitsOfTheLargestDouble) {
  const std::string text = format_whole(std::numeric_limits<double>::max());
  ASSERT_EQ(text.size(), 309u);
  EXPECT_EQ(text.substr(0, 17), "17976931348623157");
  EXPECT_EQ(text.find_first_not_of('0', 17), std::string::npos);
  EXPECT_EQ(format_whole(-std::numeric_limits<double>::max()), "-" + text);
}

TEST(FormatWhole, AgreesWithExactDecimalBelowTheCut) {
  // Every whole value of the given range and a spread of fractions: the text
  // is the integer nearest to the value, halves away from zero.
  for (int numerator = -3000; numerator <= 3000; ++numerator) {
    for (const int denominator : {1, 2, 3, 4, 7}) {
      const double value = static_cast<double>(numerator) / denominator;
      const double nearest = std::round(value);
      std::string expected = std::to_string(static_cast<long long>(nearest));
      if (nearest == 0.0 && value < 0.0) expected = "-0";
      EXPECT_EQ(format_whole(value), expected) << numerator << "/" << denominator;
    }
  }
}

}  // namespace
}  // namespace spurpunkte
