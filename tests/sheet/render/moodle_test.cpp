#include "sheet/render/moodle.hpp"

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

struct EscapeCase {
  std::string_view text;
  const char* xml;
  const char* cdata;
  const char* cloze;
};

constexpr EscapeCase kEscapeCases[] = {
    {"S12(1 | 2)", "S12(1 | 2)", "<![CDATA[S12(1 | 2)]]>", "S12(1 | 2)"},
    {"a & b < c > d", "a &amp; b &lt; c &gt; d", "<![CDATA[a & b < c > d]]>", "a & b < c > d"},
    {"{1:NM:=2}", "{1:NM:=2}", "<![CDATA[{1:NM:=2}]]>", "{1:NM:=2&#125;"},
    {"a~b#c\\d", "a~b#c\\d", "<![CDATA[a~b#c\\d]]>", "a&#126;b&#35;c&#92;d"},
    {"x]]>y]]>", "x]]&gt;y]]&gt;", "<![CDATA[x]]]]><![CDATA[>y]]]]><![CDATA[>]]>", "x]]>y]]>"},
};

TEST(MoodleEscapes, KeepEachReservedCharacterOutOfItsSyntax) {
  for (const EscapeCase& c : kEscapeCases) {
    EXPECT_EQ(xml_text(c.text), c.xml) << c.text;
    EXPECT_EQ(cdata(c.text), c.cdata) << c.text;
    EXPECT_EQ(cloze_text(c.text), c.cloze) << c.text;
  }
}

}  // namespace
}  // namespace spurpunkte::sheet
