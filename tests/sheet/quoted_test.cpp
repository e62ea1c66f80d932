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
    // Characters that show nothing or turn the text around: a zero-width
    // space, the right-to-left override that shows "--von\u202e5-" as
    // "--von-5", isolates, a soft hyphen, a byte order mark, a line
    // separator, a tag character.
    {"--von\u200b", "--von\\u200b"},
    {"--von\u202e5-", "--von\\u202e5-"},
    {"\u2066x\u2069\u200d\u200e", "\\u2066x\\u2069\\u200d\\u200e"},
    {"\u00ad\ufeff\u2028\u2060", "\\u00ad\\ufeff\\u2028\\u2060"},
    {"\U000E0041", "\\U000e0041"},
    // Dashes, spaces and signs that are seen stay.
    {"\u2013\u2212\u202f\u2010", "\u2013\u2212\u202f\u2010"},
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
