/*
 * Checks the escapes for XML text, CDATA sections and Cloze answers, and the split of a point
 * total into whole marks. The escape test sends each text through all three functions, so a row
 * shows side by side what each syntax reserves.
 */
#include "sheet/render/moodle.hpp"

#include <gtest/gtest.h>

namespace spurpunkte::sheet {
namespace {

struct EscapeCase {
  std::string_view text;
  const char* xml;
  const char* cdata;
  const char* cloze;
};

// A CDATA section ends at the first ]]>, so a text holding one is cut between ]] and > and goes on
// in a new section.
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

struct MarksCase {
  int points;
  bool fits;
  int choice;
  int coordinate;
};

// Each plane gets a third of the points, the drop-down about a third of that.
constexpr MarksCase kMarksCases[] = {
    {0, true, 1, 1},  {9, true, 1, 1},   {12, true, 2, 1},   {15, true, 1, 2},
    {18, true, 2, 2}, {21, true, 3, 2},  {99, true, 11, 11}, {3, false, 0, 0},
    {6, false, 0, 0}, {10, false, 0, 0}, {100, false, 0, 0}, {-9, false, 0, 0},
};

TEST(MoodleMarks, ShareThePointsEquallyAmongThePlanesInWholeMarks) {
  for (const MarksCase& c : kMarksCases) {
    MoodleMarks marks;
    ASSERT_EQ(moodle_marks(c.points, &marks), c.fits) << c.points;
    if (!c.fits) continue;
    EXPECT_EQ(marks.choice, c.choice) << c.points;
    EXPECT_EQ(marks.coordinate, c.coordinate) << c.points;
    // Row 15 gives each plane 5 marks, 1 + 2 * 2, and three planes make 15 again. A row of 0
    // points has to add up to the default total instead.
    const int points = c.points == 0 ? kDefaultMoodlePoints : c.points;
    EXPECT_EQ(kMoodlePlanes * (marks.choice + 2 * marks.coordinate), points) << c.points;
  }
}

}  // namespace
}  // namespace spurpunkte::sheet
