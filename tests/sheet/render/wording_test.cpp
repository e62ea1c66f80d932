// The words around a sheet's parts: headings, page heads, points, and what
// a sketch shows for a screen reader.
#include "sheet/render/wording.hpp"

#include <gtest/gtest.h>

namespace spurpunkte::sheet {
namespace {

// The three expected texts belong to the last of the groups, so a count of 3 expects "Gruppe C"
// and a count of 2 "Gruppe B". With a single group no letter appears at all.
struct HeadingCase {
  std::string title;
  std::size_t groups;
  const char* key_heading;    // of the last group
  const char* students_head;  // of the last group's pages
  const char* key_head;
};

const HeadingCase kHeadingCases[] = {
    {"", 1, "L\u00f6sungen", "Seite", "L\u00f6sungen, Seite"},
    {"", 3, "L\u00f6sungen \u2013 Gruppe C", "Gruppe C, Seite",
     "L\u00f6sungen \u2013 Gruppe C, Seite"},
    {"1. Schulaufgabe", 1, "L\u00f6sungen: 1. Schulaufgabe", "Seite", "L\u00f6sungen, Seite"},
    {"1. Schulaufgabe", 2, "L\u00f6sungen: 1. Schulaufgabe \u2013 Gruppe B", "Gruppe B, Seite",
     "L\u00f6sungen \u2013 Gruppe B, Seite"},
};

TEST(Headings, NameTheTitleAndTheGroup) {
  for (const HeadingCase& c : kHeadingCases) {
    // The groups are built without exercises, since the headings depend on the title and the group
    // alone. The count must be at least 1, because back() below needs a group to return.
    Sheet sheet = make_group_sheet(1, {}, std::vector<std::vector<WholeLine>>(c.groups));
    sheet.title = c.title;
    const SheetGroup& group = sheet.groups.back();
    EXPECT_EQ(key_heading(sheet, group), c.key_heading) << c.title << ", " << c.groups;
    // Running heads take no sheet and so cannot show the title; the flag chooses between the
    // students' pages and the key's.
    EXPECT_EQ(running_head(group, false), c.students_head) << c.title << ", " << c.groups;
    EXPECT_EQ(running_head(group, true), c.key_head) << c.title << ", " << c.groups;
    // An untitled sheet falls back to kTitle, although its key heading simply leaves the title
    // out.
    EXPECT_EQ(sheet_title(sheet), c.title.empty() ? kTitle : c.title);
  }
}

TEST(Points, AreGivenPerTaskAndForTheGroup) {
  // The lines are all zeros because only their number counts: 12 tasks at 100 points give the 1200
  // of the total.
  Sheet sheet = make_sheet(1, {}, std::vector<WholeLine>(12));
  sheet.points = 100;
  EXPECT_EQ(points_words(sheet.points), "(100 BE)");
  EXPECT_EQ(total_points_words(sheet, sheet.groups[0]), "Gesamt: 1200 BE");
}

struct DescriptionCase {
  WholeLine line;
  SketchShows shows;
  const char* words;
};

// In the first case g is (1 - 2r, -4, -2 + 2r). Setting x3 = 0 gives r = 1 and S12(-1, -4, 0), x1
// = 0 gives r = 1/2 and S23(0, -4, -1), and x2 stays at -4, so the text has no S13.
const DescriptionCase kDescriptionCases[] = {
    {{{1, -4, -2}, {-2, 0, 2}},
     SketchShows::Solution,
     "Schr\u00e4gbild mit den Achsen x1, x2 und x3 von \u22125 bis 5, Striche im Abstand 1; die "
     "Gerade g mit den Spurpunkten S12(\u22121 | \u22124 | 0) und S23(0 | \u22124 | \u22121)."},
    // The empty one for a student gives nothing away but its size.
    {{{1, -4, -2}, {-2, 0, 2}},
     SketchShows::AxesOnly,
     "Leeres Schr\u00e4gbild mit den Achsen x1, x2 und x3 von \u22125 bis 5, Striche im "
     "Abstand 1."},
    // Fractions, and a point too far off to be drawn.
    {{{1, 2, 3}, {1, 1, 100}},
     SketchShows::Solution,
     "Schr\u00e4gbild mit den Achsen x1, x2 und x3 von \u22124 bis 4, Striche im Abstand 1; die "
     "Gerade g mit dem Spurpunkt S12(97/100 | 197/100 | 0). S13 liegt au\u00dferhalb der "
     "Skizze. S23 liegt au\u00dferhalb der Skizze."},
    {{{20, 30, -10}, {2, 3, 1}},
     SketchShows::Solution,
     "Schr\u00e4gbild mit den Achsen x1, x2 und x3 von \u221269 bis 69, Striche im Abstand 10; "
     "die Gerade g mit den Spurpunkten S12(40 | 60 | 0), S13(0 | 0 | \u221220) und "
     "S23(0 | 0 | \u221220)."},
};

TEST(SketchDescription, ListsTheAxesAndTheTracePointsInWords) {
  for (const DescriptionCase& c : kDescriptionCases) {
    // The sketch and its description share one exact trace, so the words name the same points that
    // the drawing places.
    const SheetExercise exercise{c.line, exact_trace_points(c.line)};
    const Sketch sketch = make_sketch(exercise.line, exercise.trace);
    EXPECT_EQ(sketch_description(exercise, sketch, c.shows), c.words)
        << c.line.a[0] << " " << c.line.a[1] << " " << c.line.a[2];
  }
}

}  // namespace
}  // namespace spurpunkte::sheet
