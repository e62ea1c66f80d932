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

}  // namespace
}  // namespace spurpunkte::sheet
