#include "sheet/quoted.hpp"

#include <gtest/gtest.h>

namespace spurpunkte::sheet {
namespace {

struct QuotedCase {
  std::string_view text;
  const char* shown;  // between „ and “
};

void PrintTo(const QuotedCase& c, std::ostream* out) {
  *out << testing::PrintToString(std::string(c.text));
}

const QuotedCase kQuotedCases[] = {
    {"", ""},
    {"blatt.txt", "blatt.txt"},
    {"Br\u00fcche \u201e\u201c \u2013 \U0001F600", "Br\u00fcche \u201e\u201c \u2013 \U0001F600"},
    {"a\nb", "a\\nb"},
    {"\t\r", "\\t\\r"},
    {std::string_view("a\0b", 3), "a\\x00b"},
    {"\x1b[31mrot", "\\x1b[31mrot"},
    {"\x7f", "\\x7f"},
    // C1 controls, written as UTF-8, act on terminals too.
    {"\u0085\u009b", "\\u0085\\u009b"},
    {"\u00a0", "\u00a0"},
    // Bytes that are not UTF-8: lone, cut short, overlong, a surrogate, beyond U+10FFFF.
    {"\xff", "\\xff"},
    {"\x80x", "\\x80x"},
    {"\xc3", "\\xc3"},
    {"\xe2\x80", "\\xe2\\x80"},
    {"\xc0\xaf", "\\xc0\\xaf"},
    {"\xe0\x80\xaf", "\\xe0\\x80\\xaf"},
    {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
    {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
};

TEST(Quoted, EscapesWhatIsNotPrintableText) {
  for (const QuotedCase& c : kQuotedCases) {
    EXPECT_EQ(quoted(c.text), "\u201e" + std::string(c.shown) + "\u201c")
        << testing::PrintToString(c);
  }
}

}  // namespace
}  // namespace spurpunkte::sheet
