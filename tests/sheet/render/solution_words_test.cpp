// The answers of every format: the same words, each in its format's spelling.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "sheet/formats.hpp"
#include "sheet/render/render.hpp"
#include "tests/sheet/printers.hpp"

namespace spurpunkte::sheet {
namespace {

// Both tables name these exercises by number and quote their values, so the order and the
// coordinates of the lines must stay. In the second, -4 - 5r = 0 gives r = -4/5 and S13(-1 | 0 |
// 0). In the third, r = -2 gives S13(-1 | 0 | -197) and r = -1 gives S23(0 | 1 | -97), which is
// why both are reported as outside the sketch.
Sheet sheet_of(bool worked_steps) {
  Sheet sheet = make_sheet(1, {},
                           {
                               // S12 with a fraction, no S13, S23.
                               {{1, 2, 3}, {4, 0, -8}},
                               // In the x1x2 plane, S13 negative, S23.
                               {{-5, -4, 0}, {-5, -5, 0}},
                               // S13 and S23 far off the sketch.
                               {{1, 2, 3}, {1, 1, 100}},
                           });
  // The flag is the only difference between the sheets of the two tests; the lines and the seed
  // are the same, so a change in the answers comes from the flag.
  sheet.worked_steps = worked_steps;
  return sheet;
}

struct AnswerCase {
  SheetFormat format;
  // Matched as one unbroken piece of the document, so a row also fixes the order of the answers,
  // the markup between them and the line breaks, though not where in the document the piece
  // stands.
  const char* answers;  // consecutive in the document
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay in the
// same namespace as AnswerCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* out) {
  *out << format_info(c.format).name << ": " << c.answers;
}

// The results alone (--ohne-rechenweg).
const AnswerCase kAnswerCases[] = {
    {SheetFormat::Text,
     "Aufgabe 1\n"
     "  x1x2-Ebene: S12(5/2 | 2 | 0)\n"
     "  x1x3-Ebene: kein Spurpunkt (g ist parallel zur x1x3-Ebene)\n"
     "  x2x3-Ebene: S23(0 | 2 | 5)\n"},
    {SheetFormat::Text,
     "Aufgabe 2\n"
     "  x1x2-Ebene: unendlich viele (g liegt in der x1x2-Ebene)\n"
     "  x1x3-Ebene: S13(-1 | 0 | 0)\n"},
    {SheetFormat::Json, "{\"ebene\": \"x1x2\", \"art\": \"unendlich\"}"},
    {SheetFormat::Latex,
     "$\\spurpunkt{S_{12}\\bigl(\\frac{5}{2} \\mid 2 \\mid 0\\bigr)}$\\par\n"
     "\\hangindent=1.5em\\hangafter=1 $x_1x_3$-Ebene: kein Spurpunkt (g ist parallel zur "
     "$x_1x_3$-Ebene)\\par\n"
     "\\hangindent=1.5em\\hangafter=1 $\\spurpunkt{S_{23}\\bigl(0 \\mid 2 \\mid 5\\bigr)}$\\par\n"},
    {SheetFormat::Latex,
     "$x_1x_2$-Ebene: unendlich viele (g liegt in der $x_1x_2$-Ebene)\\par\n"
     "\\hangindent=1.5em\\hangafter=1 $\\spurpunkt{S_{13}\\bigl(-1 \\mid 0 \\mid "
     "0\\bigr)}$\\par\n"},
    {SheetFormat::Latex,
     "\\emph{$S_{13}$ liegt au\u00dferhalb der Skizze.}\\par\n"
     "\\emph{$S_{23}$ liegt au\u00dferhalb der Skizze.}\\par\n"},
    {SheetFormat::Html,
     "<li><span class=\"formel\">S<sub>12</sub>(<span class=\"bruch\"><sup>5</sup>/<sub>2</sub>"
     "</span> | 2 | 0)</span></li>\n"
     "<li><span class=\"formel\">x<sub>1</sub>x<sub>3</sub></span>-Ebene: kein Spurpunkt (g ist "
     "parallel zur <span class=\"formel\">x<sub>1</sub>x<sub>3</sub></span>-Ebene)</li>\n"
     "<li><span class=\"formel\">S<sub>23</sub>(0 | 2 | 5)</span></li>\n"},
    {SheetFormat::Html,
     "<li><span class=\"formel\">x<sub>1</sub>x<sub>2</sub></span>-Ebene: unendlich viele (g "
     "liegt in der <span class=\"formel\">x<sub>1</sub>x<sub>2</sub></span>-Ebene)</li>\n"
     "<li><span class=\"formel\">S<sub>13</sub>(\u22121 | 0 | 0)</span></li>\n"},
    {SheetFormat::Html,
     "<li><em><span class=\"formel\">S<sub>13</sub></span> liegt au\u00dferhalb der "
     "Skizze.</em></li>\n"
     "<li><em><span class=\"formel\">S<sub>23</sub></span> liegt au\u00dferhalb der "
     "Skizze.</em></li>\n"},
};

// The worked steps, by hand: r solves a_k + b_k·r = 0, the point is a + r·b.
// JSON has no steps, only r beside each point.
const AnswerCase kWorkedCases[] = {
    {SheetFormat::Text,
     "Aufgabe 1\n"
     "  x3 = 0: 3 - 8r = 0 \u21d2 r = 3/8 in g: x1 = 1 + 4\u00b7(3/8) = 5/2, x2 = 2 \u21d2\n"
     "      S12(5/2 | 2 | 0)\n"
     "  x2 = 0: 2 + 0\u00b7r = 0 ist f\u00fcr kein r erf\u00fcllt \u21d2 kein Spurpunkt, g ist "
     "parallel\n"
     "      zur x1x3-Ebene\n"
     "  x1 = 0: 1 + 4r = 0 \u21d2 r = -1/4 in g: x2 = 2, x3 = 3 - 8\u00b7(-1/4) = 5 \u21d2\n"
     "      S23(0 | 2 | 5)\n"},
    // A formula that does not fit the rest of a line starts the next one.
    {SheetFormat::Text,
     "Aufgabe 3\n"
     "  x3 = 0: 3 + 100r = 0 \u21d2 r = -3/100 in g: x1 = 1 + (-3/100) = 97/100,\n"
     "      x2 = 2 + (-3/100) = 197/100 \u21d2 S12(97/100 | 197/100 | 0)\n"},
    {SheetFormat::Json,
     "{\"ebene\": \"x1x2\", \"art\": \"punkt\", \"punkt\": [\"5/2\",\"2\",\"0\"], \"r\": \"3/8\"}, "
     "{\"ebene\": \"x1x3\", \"art\": \"keiner\"}, "
     "{\"ebene\": \"x2x3\", \"art\": \"punkt\", \"punkt\": [\"0\",\"2\",\"5\"], \"r\": \"-1/4\"}"},
    {SheetFormat::Latex,
     "$x_3 = 0\\mathpunct{:} 3 - 8r = 0 \\Rightarrow r = \\frac{3}{8}$ in $g$: "
     "$x_1 = 1 + 4\\cdot \\frac{3}{8} = \\frac{5}{2}$, $x_2 = 2$ "
     "$\\Rightarrow \\spurpunkt{S_{12}\\bigl(\\frac{5}{2} \\mid 2 \\mid 0\\bigr)}$\\par\n"
     "\\hangindent=1.5em\\hangafter=1 $x_2 = 0\\mathpunct{:} 2 + 0\\cdot r = 0$ ist f\u00fcr kein "
     "$r$ erf\u00fcllt $\\Rightarrow$ kein Spurpunkt, g ist parallel zur $x_1x_3$-Ebene\\par\n"},
    {SheetFormat::Latex,
     "$x_3 = 0\\mathpunct{:} 0 + 0\\cdot r = 0$ gilt f\u00fcr jedes $r$ $\\Rightarrow$ g liegt in "
     "der $x_1x_2$-Ebene\\par\n"},
    {SheetFormat::Html,
     "<li><span class=\"formel\">x<sub>1</sub> = 0: 1 + 4r = 0 \u21d2 r = \u2212<span "
     "class=\"bruch\"><sup>1</sup>/<sub>4</sub></span></span> in <span class=\"formel\">g</span>: "
     "<span class=\"formel\">x<sub>2</sub> = 2</span>, <span class=\"formel\">x<sub>3</sub> = 3 "
     "\u2212 8\u00b7(\u2212<span class=\"bruch\"><sup>1</sup>/<sub>4</sub></span>) = 5</span> "
     "<span class=\"formel\">\u21d2 S<sub>23</sub>(0 | 2 | 5)</span></li>\n"},
    {SheetFormat::Html,
     "<li><span class=\"formel\">x<sub>2</sub> = 0: 2 + 0\u00b7r = 0</span> ist f\u00fcr kein "
     "<span class=\"formel\">r</span> erf\u00fcllt <span class=\"formel\">\u21d2</span> kein "
     "Spurpunkt, g ist parallel zur <span class=\"formel\">x<sub>1</sub>x<sub>3</sub></span>-Ebene"
     "</li>\n"},
    {SheetFormat::Html,
     "<li><em><span class=\"formel\">S<sub>13</sub></span> liegt au\u00dferhalb der "
     "Skizze.</em></li>\n"
     "<li><em><span class=\"formel\">S<sub>23</sub></span> liegt au\u00dferhalb der "
     "Skizze.</em></li>\n"},
};

TEST(Solutions, AreTheSameWordsInEveryFormat) {
  const Sheet results = sheet_of(false);
  for (const AnswerCase& c : kAnswerCases) {
    // The table's format picks the renderer, so one loop serves all formats and a further row
    // needs no new code. The sheet is shared and const; each row renders it afresh.
    const std::string document = format_info(c.format).render(results);
    // A failed search yields nothing but npos, so the message carries the whole document, in which
    // the nearly matching passage can be found.
    EXPECT_NE(document.find(c.answers), std::string::npos) << testing::PrintToString(c) << "\nin\n"
                                                           << document;
  }
}

TEST(Solutions, ShowEachPlanesWorkedStep) {
  // The spellings differ where r is put in. For r = 3/8 text needs brackets, 4·(3/8), while
  // LaTeX's stacked fraction goes without; HTML's row shows brackets around the negative -1/4. A
  // factor of 1 is left out: in exercise 3 the text has x1 = 1 + (-3/100) = 97/100. The remark
  // about points outside the sketch is expected here as well as among the bare results.
  const Sheet worked = sheet_of(true);
  for (const AnswerCase& c : kWorkedCases) {
    const std::string document = format_info(c.format).render(worked);
    EXPECT_NE(document.find(c.answers), std::string::npos) << testing::PrintToString(c) << "\nin\n"
                                                           << document;
  }
}

// Points of 32-bit lines have fractions of 19 and 10 digits: the text key
// still keeps every line within 80 characters.
TEST(Solutions, KeepTextLinesWithinEightyCharacters) {
  // Both settings are needed because they break lines at different places: worked steps put long
  // formulas before the point, the results only the plane's name.
  for (const bool worked : {true, false}) {
    // The coordinates sit at the ends of the 32-bit range, where the points' fractions get
    // longest. For the first line S12 has x1 = 2147483647 * 4294967291 / 2147483645, whose
    // numerator 9223372021822390277 is just below 2^63.
    Sheet sheet = make_sheet(
        1, {INT32_MIN, INT32_MAX, SelectionMode::Unrestricted, true},
        {{{2147483647, -2147483647, 2147483646}, {-2147483647, 2147483646, 2147483645}},
         {{INT32_MIN, INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX - 1, INT32_MAX - 2}}});
    sheet.worked_steps = worked;
    const std::string text = render_text(sheet);
    std::size_t letters = 0;
    std::size_t longest = 0;
    for (const char c : text) {
      if (c == '\n') {
        longest = std::max(longest, letters);
        letters = 0;
      } else if (c != '\f' && (static_cast<unsigned char>(c) & 0xC0U) != 0x80U) {
        ++letters;
      }
    }
    // The bound is nearly reached: S12 with its two long fractions takes 73 characters, which
    // makes 79 behind the six spaces that indent a continued line.
    EXPECT_LE(longest, 80u) << text;
    // A limit on the length alone would also hold if the point were broken or cut short. Finding
    // it whole shows that no line break falls at the spaces inside its brackets and that no digit
    // is lost.
    EXPECT_NE(text.find("9223372021822390277/2147483645 | -9223372019674906631/2147483645 | 0)"),
              std::string::npos)
        << text;
  }
}

}  // namespace
}  // namespace spurpunkte::sheet
