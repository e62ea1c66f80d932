#include "sheet/render/html_pages.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace spurpunkte::sheet {
namespace {

TEST(TextEm, AddsDejaVuSansWidths) {
  EXPECT_DOUBLE_EQ(text_em("0"), 1303 / 2048.0);
  EXPECT_DOUBLE_EQ(text_em("x = 1"), (1212 + 651 + 1716 + 651 + 1303) / 2048.0);
  // The markers of a run take no room; the arrow of x⃗ sits on the x.
  EXPECT_DOUBLE_EQ(text_em("\x01x\u20d7\x02"), 1212 / 2048.0);
  EXPECT_DOUBLE_EQ(text_em("\u21d2\u2212"), 2 * 1716 / 2048.0);
  // Anything else counts wider than any letter.
  EXPECT_GT(text_em("\u4e2d"), text_em("W"));
}

struct WrapCase {
  std::string text;
  double width_em;
  int lines;
};

const WrapCase kWrapCases[] = {
    {"", 10, 0},
    {"aaaa", 10, 1},
    // "aaaa aaaa" is 2 * 2.451 + 0.318 = 5.22 em.
    {"aaaa aaaa", 5.3, 1},
    {"aaaa aaaa", 5.2, 2},
    // A run does not break at its spaces; a word wider than the line has one of its own.
    {"aaaa \x01"
     "aa aa aa\x02 aaaa",
     5.3, 3},
    {"aaaaaaaaaaaaaaaa a", 5.0, 2},
    {"a aaaaaaaaaaaaaaaa a", 5.0, 3},
};

TEST(WrappedLines, BreaksAtSpacesOutsideRuns) {
  for (const WrapCase& c : kWrapCases) {
    EXPECT_EQ(wrapped_lines(c.text, c.width_em), c.lines) << c.text << " at " << c.width_em;
  }
}

struct PageCase {
  std::vector<double> heights;
  double first_used;
  std::vector<std::size_t> starts;
};

const PageCase kPageCases[] = {
    {{}, 0, {0}},
    {{30, 30, 40}, 0, {0}},
    {{40, 40, 40}, 30, {0, 1}},
    // A head that leaves no room for the first piece keeps its page.
    {{90, 10}, 20, {0, 0}},
    // A piece taller than a page takes one of its own.
    {{10, 150, 10}, 0, {0, 1, 2}},
    {{50, 50, 50, 50, 50}, 0, {0, 2, 4}},
};

TEST(PageStarts, FillsEachPageWhileThePiecesFit) {
  for (const PageCase& c : kPageCases) {
    EXPECT_EQ(page_starts(c.heights, 100, c.first_used), c.starts)
        << c.heights.size() << " pieces after " << c.first_used;
  }
}

}  // namespace
}  // namespace spurpunkte::sheet
