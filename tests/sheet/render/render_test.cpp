// The layout that each format's document takes from its sheet.
#include "sheet/render/render.hpp"

#include <gtest/gtest.h>

#include <string>

#include "sheet/formats.hpp"
#include "tests/sheet/printers.hpp"

namespace spurpunkte::sheet {
namespace {

struct ColumnsCase {
  SheetFormat format;
  WholeLine line;
  bool two_columns;
};

// What starts the exercises' two columns.
std::string two_column_mark(SheetFormat format) {
  return format == SheetFormat::Html ? "<ol class=\"aufgaben zweispaltig\">"
                                     : "\\begin{multicols}{2}";
}

// Numbers of four characters, "-999" (the widest of --von -999 --bis 999),
// still fit two columns; "-1000" takes the whole width, in both print formats.
const ColumnsCase kColumnsCases[] = {
    {SheetFormat::Html, {{-999, 999, 1}, {1, -1, 2}}, true},
    {SheetFormat::Html, {{-1000, 999, 1}, {1, -1, 2}}, false},
    {SheetFormat::Latex, {{-999, 999, 1}, {1, -1, 2}}, true},
    {SheetFormat::Latex, {{-1000, 999, 1}, {1, -1, 2}}, false},
};

TEST(Render, SetsExercisesInTwoColumnsWhileTheirNumbersFit) {
  for (const ColumnsCase& c : kColumnsCases) {
    const Sheet sheet = make_sheet(1, {-1000, 1000, SelectionMode::Unrestricted, true}, {c.line});
    const std::string document = format_info(c.format).render(sheet);
    EXPECT_EQ(document.find(two_column_mark(c.format)) != std::string::npos, c.two_columns)
        << format_info(c.format).name << ", " << testing::PrintToString(c.line);
  }
}

// Browsers print a page's title in their head: a key alone is titled as one.
struct TitleCase {
  SheetPart part;
  std::string title;
  const char* expected;
};

const TitleCase kTitleCases[] = {
    {SheetPart::Both, "", "<title>Spurpunkte von Geraden \u2013 Arbeitsblatt</title>"},
    {SheetPart::Exercises, "", "<title>Spurpunkte von Geraden \u2013 Arbeitsblatt</title>"},
    {SheetPart::Key, "", "<title>L\u00f6sungen</title>"},
    {SheetPart::Key, "1. Schulaufgabe", "<title>L\u00f6sungen: 1. Schulaufgabe</title>"},
    {SheetPart::Exercises, "1. Schulaufgabe", "<title>1. Schulaufgabe</title>"},
};

TEST(Render, TitlesAnHtmlKeyAloneAsTheKey) {
  for (const TitleCase& c : kTitleCases) {
    Sheet sheet = make_sheet(1, {}, {{{1, -4, -2}, {-2, 0, 2}}});
    sheet.part = c.part;
    sheet.title = c.title;
    EXPECT_NE(render_html(sheet).find(c.expected), std::string::npos) << c.expected;
  }
}

}  // namespace
}  // namespace spurpunkte::sheet
