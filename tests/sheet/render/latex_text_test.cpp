/*
 * Checks two functions, each against its own table. latex_text has to return the exact LaTeX
 * source for a plain text; latex_can_set has to tell whether pdflatex can set a text and, if not,
 * hand back the first character that stops it. A failing row prints its input and the rows after
 * it still run.
 */
#include "sheet/render/latex_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace spurpunkte::sheet {
namespace {

struct EscapeCase {
  const char* text;
  const char* latex;
};

// The braces after \textbackslash end the command's name: a\b becomes a\textbackslash{}b, since
// \textbackslashb would be read as one unknown command.
constexpr EscapeCase kEscapeCases[] = {
    {"1. Schulaufgabe", "1. Schulaufgabe"},
    {"\u00c4u\u00dferst \u00fcbel \u2013 \u201cja\u201d",
     "\u00c4u\u00dferst \u00fcbel \u2013 \u201cja\u201d"},
    {"# $ % & _ { }", "\\# \\$ \\% \\& \\_ \\{ \\}"},
    {"a\\b", "a\\textbackslash{}b"},
    {"^~`", "\\^{}\\~{}\\`{}"},
    {"<x> | y", "\\textless{}x\\textgreater{} \\textbar{} y"},
    // "--" and "---" stay hyphens, not dashes.
    {"a--b---c", "a-{}-b-{}-{}-c"},
    // What OT1 lacks, drawn from what it has.
    {"\u201eVektoren\u201c", "{\\raisebox{-0.5em}{''}}Vektoren\u201c"},
    {"\u201aja\u2018", "{\\raisebox{-0.5em}{'}}ja\u2018"},
    {"\u00abx\u00bb", "$\\ll$x$\\gg$"},
    {"\u211d \u2264 \u221e \u2713", "$\\mathbb{R}$ $\\leq$ $\\infty$ $\\checkmark$"},
};

TEST(LatexText, EscapesWhatLatexWouldReadAsCommands) {
  for (const EscapeCase& c : kEscapeCases) EXPECT_EQ(latex_text(c.text), c.latex) << c.text;
}

struct SetCase {
  const char* text;
  const char* refused;  // the first character pdflatex cannot set; "" for none
};

constexpr SetCase kSetCases[] = {
    {"Pr\u00fcfung 100 \u20ac \u00bd \u00b2", ""},
    {"\u0141\u00f3d\u017a \u010desk\u00e9 \u0160kola", ""},
    {"\u201eKlausur\u201c \u00ab\u00bb \u21d2 \u2208", ""},
    {"Klausur \u263a", "\u263a"},
    {"\u00f0 und \u00fe", "\u00f0"},
    {"\u0105", "\u0105"},
    {"\u4e2d\u6587", "\u4e2d"},
    {"\U0001f600", "\U0001f600"},
    {"a\xff", "\xff"},
};

TEST(LatexText, KnowsWhatPdflatexCanSet) {
  for (const SetCase& c : kSetCases) {
    std::string character;
    EXPECT_EQ(latex_can_set(c.text, &character), std::string(c.refused).empty()) << c.text;
    // The character is compared only for refused texts. Of two refused characters in a row the
    // first is expected, and a stray byte \xff is expected back as that byte.
    if (*c.refused != '\0') {
      EXPECT_EQ(character, c.refused) << c.text;
    }
  }
}

}  // namespace
}  // namespace spurpunkte::sheet
