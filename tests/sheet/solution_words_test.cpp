// The answers of every format: the same words, each in its format's spelling.
#include <gtest/gtest.h>

#include "sheet/render.hpp"
#include "sheet/sheet_formats.hpp"
#include "tests/sheet/sheet_printers.hpp"

namespace spurpunkte::sheet {
namespace {

const Sheet kSheet = make_sheet(1, {},
                                {
                                    // S12 with a fraction, no S13, S23.
                                    {{1, 2, 3}, {4, 0, -8}},
                                    // In the x1x2 plane, S13 negative, S23.
                                    {{-5, -4, 0}, {-5, -5, 0}},
                                    // S13 and S23 far off the sketch.
                                    {{1, 2, 3}, {1, 1, 100}},
                                });

struct AnswerCase {
  SheetFormat format;
  // Matched byte for byte, including indentation, separators and line breaks. It may cover just
  // part of an exercise's answers, as the second Text case stops before S23.
  const char* answers;  // consecutive in the document
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AnswerCase; a failure then names the format and the wanted text.
void PrintTo(const AnswerCase& c, std::ostream* out) {
  *out << format_info(c.format).name << ": " << c.answers;
}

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
    {SheetFormat::Json,
     "{\"ebene\": \"x1x2\", \"art\": \"punkt\", \"punkt\": [\"5/2\",\"2\",\"0\"]}, "
     "{\"ebene\": \"x1x3\", \"art\": \"keiner\"}, "
     "{\"ebene\": \"x2x3\", \"art\": \"punkt\", \"punkt\": [\"0\",\"2\",\"5\"]}"},
    {SheetFormat::Json, "{\"ebene\": \"x1x2\", \"art\": \"unendlich\"}"},
    {SheetFormat::Latex,
     "$S_{12}\\left(\\frac{5}{2} \\mid 2 \\mid 0\\right)$\\\\[3pt]\n"
     "$x_1x_3$-Ebene: kein Spurpunkt (g ist parallel zur $x_1x_3$-Ebene)\\\\[3pt]\n"
     "$S_{23}\\left(0 \\mid 2 \\mid 5\\right)$\\\\[3pt]\n"},
    {SheetFormat::Latex,
     "$x_1x_2$-Ebene: unendlich viele (g liegt in der $x_1x_2$-Ebene)\\\\[3pt]\n"
     "$S_{13}\\left(-1 \\mid 0 \\mid 0\\right)$\\\\[3pt]\n"},
    {SheetFormat::Latex,
     "\\emph{$S_{13}$ liegt au\u00dferhalb der Skizze.}\\\\\n"
     "\\emph{$S_{23}$ liegt au\u00dferhalb der Skizze.}\\\\\n"},
    {SheetFormat::Html,
     "<li>S<sub>12</sub>(<span class=\"bruch\"><sup>5</sup>/<sub>2</sub></span> | 2 | 0)</li>\n"
     "<li>x<sub>1</sub>x<sub>3</sub>-Ebene: kein Spurpunkt (g ist parallel zur "
     "x<sub>1</sub>x<sub>3</sub>-Ebene)</li>\n"
     "<li>S<sub>23</sub>(0 | 2 | 5)</li>\n"},
    {SheetFormat::Html,
     "<li>x<sub>1</sub>x<sub>2</sub>-Ebene: unendlich viele (g liegt in der "
     "x<sub>1</sub>x<sub>2</sub>-Ebene)</li>\n"
     "<li>S<sub>13</sub>(\u22121 | 0 | 0)</li>\n"},
    {SheetFormat::Html,
     "<li><em>S<sub>13</sub> liegt au\u00dferhalb der Skizze.</em></li>\n"
     "<li><em>S<sub>23</sub> liegt au\u00dferhalb der Skizze.</em></li>\n"},
};

TEST(Solutions, AreTheSameWordsInEveryFormat) {
  for (const AnswerCase& c : kAnswerCases) {
    const std::string document = format_info(c.format).render(kSheet);
    // The search accepts a match anywhere in the document, so it does not tie the text to an
    // exercise. EXPECT lets the remaining cases run after a failure.
    EXPECT_NE(document.find(c.answers), std::string::npos) << testing::PrintToString(c) << "\nin\n"
                                                           << document;
  }
}

}  // namespace
}  // namespace spurpunkte::sheet
