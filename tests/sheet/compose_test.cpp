#include "sheet/compose.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "sheet/formats.hpp"
#include "tests/sheet/printers.hpp"

namespace spurpunkte::sheet {
namespace {

struct DrawMessageCase {
  DrawOutcome outcome;
  Impossibility impossibility;
  ExerciseConditions conditions;
  std::vector<std::size_t> found;  // lines in each group
  int count;
  const char* message;
};

void PrintTo(const DrawMessageCase& c, std::ostream* out) {
  *out << "outcome " << static_cast<int>(c.outcome) << ", impossibility "
       << static_cast<int>(c.impossibility) << ", conditions ";
  PrintTo(c.conditions, out);
  *out << ", " << c.found.size() << " groups of " << c.count;
}

const DrawMessageCase kDrawMessageCases[] = {
    {DrawOutcome::Complete, Impossibility::None, {}, {10}, 10, ""},
    {DrawOutcome::Complete, Impossibility::None, {}, {3, 3}, 3, ""},
    {DrawOutcome::AllThereAre,
     Impossibility::None,
     {},
     {36},
     100,
     "es gibt nur 36 solche Geraden; das Blatt enth\u00e4lt alle."},
    {DrawOutcome::AllThereAre,
     Impossibility::None,
     {},
     {10, 5, 0},
     10,
     "es gibt zu wenige solche Geraden f\u00fcr 3 Gruppen mit je 10 gleich schweren Aufgaben. "
     "Kein Blatt geschrieben; weniger Aufgaben, weniger Gruppen oder andere Grenzen helfen."},
    {DrawOutcome::TooRare,
     Impossibility::None,
     {},
     {1},
     10,
     "passende Geraden sind zu selten; nach 20000000 Versuchen nur 1 von 10 gefunden. Kein "
     "Blatt geschrieben; weniger Aufgaben, andere Grenzen oder --brueche helfen."},
    {DrawOutcome::TooRare,
     Impossibility::None,
     {},
     {4, 1},
     5,
     "passende Geraden sind zu selten; nach 20000000 Versuchen nur 5 von 10 gefunden. Kein "
     "Blatt geschrieben; weniger Aufgaben, weniger Gruppen, andere Grenzen oder --brueche "
     "helfen."},
    {DrawOutcome::Impossible,
     Impossibility::TooFewValues,
     {1, 2},
     {0},
     10,
     "mit den Werten von 1 bis 2 hat kein Aufpunkt drei verschiedene Koordinaten; es gibt keine "
     "solche Gerade"},
    {DrawOutcome::Impossible,
     Impossibility::FilterNeedsZero,
     {-5, -1},
     {0, 0},
     10,
     "der Filter braucht den Wert 0, der nicht zwischen -5 und -1 liegt; es gibt keine solche "
     "Gerade"},
    {DrawOutcome::Impossible,
     Impossibility::PointsNeedZero,
     {1, 3},
     {0},
     10,
     "jeder Spurpunkt hat eine Koordinate 0, die nicht zwischen 1 und 3 liegt; es gibt keine "
     "solche Gerade (mit --brueche sind Spurpunkte au\u00dferhalb der Grenzen erlaubt)"},
};

TEST(DrawMessage, SaysInGermanWhatTheDrawGave) {
  for (const DrawMessageCase& c : kDrawMessageCases) {
    GroupDraw draw;
    draw.outcome = c.outcome;
    draw.impossibility = c.impossibility;
    for (const std::size_t found : c.found) draw.groups.emplace_back(found);
    EXPECT_EQ(draw_message(draw, c.conditions, c.count), c.message) << testing::PrintToString(c);
  }
}

// Several groups make a sheet only when every group is complete.
TEST(ComposeSheet, WritesNoSheetOfIncompleteGroups) {
  const SheetRunResult result =
      compose_sheet({{"-s", "1", "-n", "40", "--gruppen", "2", "--von", "-1", "--bis", "1", "-f",
                      "unendlich", "--format", "json"}});
  EXPECT_EQ(result.status, kExitNoSheet);
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(result.messages.rfind("spurpunkte-blatt: es gibt zu wenige solche Geraden f", 0), 0u)
      << result.messages;
}

// Every row renders its own format; the names and extensions tell them apart.
TEST(Formats, EachRowIsItsOwnFormat) {
  std::set<std::string_view> names;
  std::set<std::string_view> extensions;
  std::set<std::string> documents;
  for (const FormatInfo& format : kFormats) {
    names.insert(format.name);
    extensions.insert(format.extension);
    EXPECT_FALSE(format.extension.empty()) << format.name;
    EXPECT_EQ(&format_info(format.format), &format) << format.name;
    const std::string name(format.name);
    const SheetRunResult result = compose_sheet({{"-s", "3", "-n", "2", "--format", name}});
    EXPECT_EQ(result.status, kExitSheet) << format.name;
    documents.insert(result.output);
  }
  EXPECT_EQ(names.size(), std::size(kFormats));
  EXPECT_EQ(extensions.size(), std::size(kFormats));
  EXPECT_EQ(documents.size(), std::size(kFormats));
}

}  // namespace
}  // namespace spurpunkte::sheet
