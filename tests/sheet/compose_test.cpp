/*
 * Checks the sheet composer from two ends. Draw results filled in by hand go straight into the
 * message functions, so that rare outcomes can be tested without drawing anything, and whole
 * command lines go through compose_sheet, whose result carries the status, documents, messages,
 * paths and counts compared here. Calls that name a seed with -s are taken to be repeatable. The
 * test of separate files depends on this: it reads the seed back out of the key and composes both
 * parts again. The tables are walked in plain loops, so the PrintTo overloads or streamed values
 * identify a failing row.
 */
#include "sheet/compose.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "sheet/formats.hpp"
#include "tests/sheet/printers.hpp"

namespace spurpunkte::sheet {
namespace {

// One hand-made draw and the exact German text it must give. The number of groups asked for is not
// a field of its own: it is the size of found, so a row for six groups needs six entries even
// where all are 0.
struct DrawMessageCase {
  DrawOutcome outcome;
  Impossibility impossibility;
  ExerciseConditions conditions;
  std::vector<std::size_t> found;  // lines in each group
  int count;
  // The largest number of exercises per group that would still work with the groups asked for; 0
  // means not even one, and the message then offers no smaller exercise count.
  int most_exercises;
  // The largest number of groups that would work with the exercises asked for. A value of 1 is
  // never worded as "1 group": it is left out when fewer exercises would do, and otherwise becomes
  // a sheet without groups.
  int most_groups;
  const char* message;
};

// GoogleTest finds this overload through the namespace of its argument, and testing::PrintToString
// in the failure text then uses it instead of a dump of the bytes.
void PrintTo(const DrawMessageCase& c, std::ostream* out) {
  *out << "outcome " << static_cast<int>(c.outcome) << ", impossibility "
       << static_cast<int>(c.impossibility) << ", conditions ";
  PrintTo(c.conditions, out);
  *out << ", " << c.found.size() << " groups of " << c.count << ", at most " << c.most_exercises
       << " exercises or " << c.most_groups << " groups";
}

// Totals in the messages run over all groups: found {4, 4} with count 5 reads "8 von 10", from 4 +
// 4 lines found and 2 * 5 wanted. The rows for too few lines cover the pairs of most_exercises and
// most_groups: 60 and 3 offers both ways out, 1 and 1 only fewer exercises, 0 and 1 a sheet
// without groups, and 0 and 0 neither. Singular and plural of "Aufgabe" are pinned along the way.
const DrawMessageCase kDrawMessageCases[] = {
    {DrawOutcome::Complete, Impossibility::None, {}, {10}, 10, 0, 0, ""},
    {DrawOutcome::Complete, Impossibility::None, {}, {3, 3}, 3, 0, 0, ""},
    {DrawOutcome::AllThereAre,
     Impossibility::None,
     {},
     {36},
     100,
     0,
     0,
     "es gibt nur 36 solche Geraden; das Blatt enth\u00e4lt alle."},
    {DrawOutcome::TooRare,
     Impossibility::None,
     {},
     {1},
     10,
     0,
     0,
     "passende Geraden sind zu selten; nach 20000000 Versuchen nur 1 von 10 gefunden. Kein "
     "Blatt geschrieben; weniger Aufgaben, andere Grenzen oder --brueche helfen."},
    {DrawOutcome::TooRare,
     Impossibility::None,
     {},
     {4, 4},
     5,
     0,
     0,
     "passende Geraden sind zu selten; nach 20000000 Versuchen nur 8 von 10 gefunden. Kein "
     "Blatt geschrieben; weniger Aufgaben, weniger Gruppen, andere Grenzen oder --brueche "
     "helfen."},
    // What is short: the exercises, the groups, or both, or the bounds.
    {DrawOutcome::TooFewForGroups,
     Impossibility::None,
     {},
     {0, 0, 0, 0, 0, 0},
     100,
     60,
     3,
     "es gibt zu wenige solche Geraden f\u00fcr 6 Gruppen mit je 100 gleich schweren Aufgaben; "
     "sie reichen f\u00fcr 6 Gruppen mit je 60 Aufgaben oder f\u00fcr 3 Gruppen mit je 100 "
     "Aufgaben. Kein Blatt geschrieben."},
    {DrawOutcome::TooFewForGroups,
     Impossibility::None,
     {},
     {0, 0, 0},
     10,
     1,
     1,
     "es gibt zu wenige solche Geraden f\u00fcr 3 Gruppen mit je 10 gleich schweren Aufgaben; "
     "sie reichen f\u00fcr 3 Gruppen mit je 1 Aufgabe. Kein Blatt geschrieben."},
    {DrawOutcome::TooFewForGroups,
     Impossibility::None,
     {},
     {0, 0},
     1,
     0,
     1,
     "es gibt zu wenige solche Geraden f\u00fcr 2 Gruppen mit je 1 gleich schweren Aufgabe; sie "
     "reichen nur f\u00fcr ein Blatt ohne Gruppen. Kein Blatt geschrieben; andere Grenzen oder "
     "ein anderer Filter helfen."},
    {DrawOutcome::TooFewForGroups,
     Impossibility::None,
     {},
     {0, 0},
     40,
     0,
     0,
     "es gibt zu wenige solche Geraden f\u00fcr 2 Gruppen mit je 40 gleich schweren Aufgaben; "
     "sie reichen nicht f\u00fcr eine Aufgabe je Gruppe. Kein Blatt geschrieben; andere Grenzen "
     "oder ein anderer Filter helfen."},
    {DrawOutcome::Impossible,
     Impossibility::TooFewValues,
     {1, 2},
     {0},
     10,
     0,
     0,
     "mit den Werten von 1 bis 2 hat kein Aufpunkt drei verschiedene Koordinaten; es gibt keine "
     "solche Gerade"},
    {DrawOutcome::Impossible,
     Impossibility::FilterNeedsZero,
     {-5, -1},
     {0, 0},
     10,
     0,
     0,
     "der Filter braucht den Wert 0, der nicht zwischen -5 und -1 liegt; es gibt keine solche "
     "Gerade"},
    {DrawOutcome::Impossible,
     Impossibility::PointsNeedZero,
     {1, 3},
     {0},
     10,
     0,
     0,
     "jeder Spurpunkt hat eine Koordinate 0, die nicht zwischen 1 und 3 liegt; es gibt keine "
     "solche Gerade (mit --brueche sind Spurpunkte au\u00dferhalb der Grenzen erlaubt)"},
};

TEST(DrawMessage, SaysInGermanWhatTheDrawGaveAndWhatIsShort) {
  for (const DrawMessageCase& c : kDrawMessageCases) {
    GroupDraw draw;
    draw.outcome = c.outcome;
    draw.impossibility = c.impossibility;
    draw.most_exercises = c.most_exercises;
    draw.most_groups = c.most_groups;
    // Only the size of a group matters to the message, so each group is built from a length and no
    // real line is put in.
    for (const std::size_t found : c.found) draw.groups.emplace_back(found);
    // The text is compared without the program name and line end, which appear only in the
    // messages of compose_sheet. Complete draws must give an empty string.
    EXPECT_EQ(draw_message(draw, c.conditions, c.count), c.message) << testing::PrintToString(c);
  }
}

// The counterpart for planes. The two limits stand last and have defaults, so that rows whose
// message does not depend on them can leave them out.
struct PlaneMessageCase {
  DrawOutcome outcome;
  PlaneImpossibility impossibility;
  PlaneConditions conditions;
  std::vector<std::size_t> found;  // planes in each group
  int count;
  const char* message;
  int most_exercises = 0;
  int most_groups = 0;
};

// The row with 7 and 1 shows that a limit of one group is not offered: two groups of 10 are
// refused, and only two groups of 7 are suggested.
const PlaneMessageCase kPlaneMessageCases[] = {
    {DrawOutcome::Complete, PlaneImpossibility::None, {}, {3}, 3, ""},
    {DrawOutcome::AllThereAre,
     PlaneImpossibility::None,
     {},
     {39},
     50,
     "es gibt nur 39 solche Ebenen; das Blatt enth\u00e4lt alle."},
    {DrawOutcome::TooFewForGroups,
     PlaneImpossibility::None,
     {},
     {0, 0},
     10,
     "es gibt zu wenige solche Ebenen f\u00fcr 2 Gruppen mit je 10 gleich schweren Aufgaben; sie "
     "reichen f\u00fcr 2 Gruppen mit je 7 Aufgaben. Kein Blatt geschrieben.",
     7,
     1},
    {DrawOutcome::TooRare,
     PlaneImpossibility::None,
     {},
     {2},
     10,
     "passende Ebenen sind zu selten; nach 20000000 Versuchen nur 2 von 10 gefunden. Kein Blatt "
     "geschrieben; weniger Aufgaben, andere Grenzen oder --brueche helfen."},
    {DrawOutcome::Impossible,
     PlaneImpossibility::NoPositiveValue,
     {-5, 0},
     {0},
     10,
     "der erste Koeffizient einer Ebenengleichung ist positiv, und mit den Werten von -5 bis 0 "
     "gibt es keinen; es gibt keine solche Ebene"},
    {DrawOutcome::Impossible,
     PlaneImpossibility::FilterNeedsZero,
     {1, 5, PlaneFilter::ThroughOrigin},
     {0},
     10,
     "der Filter braucht den Wert 0, der nicht zwischen 1 und 5 liegt; es gibt keine solche "
     "Ebene"},
    {DrawOutcome::Impossible,
     PlaneImpossibility::PointsNeedZero,
     {1, 5},
     {0},
     10,
     "jeder Spurpunkt einer Ebene hat zwei Koordinaten 0, die nicht zwischen 1 und 5 liegen; es "
     "gibt keine solche Ebene (mit --brueche sind Spurpunkte au\u00dferhalb der Grenzen "
     "erlaubt)"},
};

TEST(DrawMessage, SaysWhatADrawOfPlanesGave) {
  for (const PlaneMessageCase& c : kPlaneMessageCases) {
    PlaneGroupDraw draw;
    draw.outcome = c.outcome;
    draw.impossibility = c.impossibility;
    draw.most_exercises = c.most_exercises;
    draw.most_groups = c.most_groups;
    for (const std::size_t found : c.found) draw.groups.emplace_back(found);
    // Planes have a message function of their own, so the wording shared with lines has to be
    // pinned here a second time.
    EXPECT_EQ(plane_draw_message(draw, c.conditions, c.count), c.message)
        << static_cast<int>(c.outcome) << " " << static_cast<int>(c.impossibility);
  }
}

// A sheet of planes short of them holds all there are with one group, and
// is none with several; both say so.
TEST(ComposeSheet, WritesAllPlanesThereAreOnOneGroupOnly) {
  // The 39 can be checked by hand: of the 26 non-zero triples with entries from -1 to 1, 13 have a
  // positive leading entry, and each goes with 3 right-hand sides. Asking for 50 therefore runs
  // short, yet still gives a sheet and the sheet status, with the shortage only reported.
  const SheetRunResult all =
      compose_sheet({{"-s", "1", "-n", "50", "--thema", "ebenen", "-f", "alle", "--von", "-1",
                      "--bis", "1", "--format", "json"}});
  EXPECT_EQ(all.status, kExitSheet);
  EXPECT_EQ(all.messages,
            "spurpunkte-blatt: es gibt nur 39 solche Ebenen; das Blatt enth\u00e4lt alle.\n");
  EXPECT_NE(all.output.find("\"thema\": \"ebenen\""), std::string::npos);
  // Two groups of 20 need 40 planes, one more than the 39 there are, so the request fails by the
  // smallest margin.
  const SheetRunResult none =
      compose_sheet({{"-s", "1", "-n", "20", "--gruppen", "2", "--thema", "ebenen", "-f", "alle",
                      "--von", "-1", "--bis", "1"}});
  EXPECT_EQ(none.status, kExitNoSheet);
  EXPECT_EQ(none.output, "");
  // rfind with position 0 matches only at the very start, which makes this a test for a prefix.
  // The prefix ends inside "für", before the umlaut and the numbers that follow.
  EXPECT_EQ(none.messages.rfind("spurpunkte-blatt: es gibt zu wenige solche Ebenen f", 0), 0u)
      << none.messages;
}

// Several groups make a sheet only when every group is complete.
TEST(ComposeSheet, WritesNoSheetOfIncompleteGroups) {
  // Two groups of 40 need 80 lines, far more than the bounds -1 to 1 hold with this filter. The
  // output must stay empty, so that no partly filled group gets out.
  const SheetRunResult result =
      compose_sheet({{"-s", "1", "-n", "40", "--gruppen", "2", "--von", "-1", "--bis", "1", "-f",
                      "unendlich", "--format", "json"}});
  EXPECT_EQ(result.status, kExitNoSheet);
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(result.messages.rfind("spurpunkte-blatt: es gibt zu wenige solche Geraden f", 0), 0u)
      << result.messages;
}

// --getrennt: the two parts of one draw, each as --teil gives it with the
// seed that the key states.
TEST(ComposeSheet, SeparateFilesHoldThePartsOfOneDraw) {
  for (const std::string_view format : {"text", "latex", "html"}) {
    SCOPED_TRACE(format);
    // No seed is given, so the call picks one itself, and the key is the only place where this
    // test can learn it.
    const SheetRunResult both = compose_sheet(
        {{"-n", "3", "--gruppen", "2", "--getrennt", "-o", "arbeit", "--format", format}});
    ASSERT_EQ(both.status, kExitSheet) << both.messages;
    // The name given with -o is kept as it is, and the key's path is the same name with
    // "-loesungen" added.
    EXPECT_EQ(both.output_path, "arbeit");
    EXPECT_EQ(both.key_path, "arbeit-loesungen");
    const std::size_t at = both.key_output.find("Startwert ");
    // Must stop the test here: adding 10 to npos would wrap round to 9 and cut a meaningless seed
    // out of the key.
    ASSERT_NE(at, std::string::npos);
    // The 10 is the length of "Startwert ", and the seed runs up to the next comma. In "Startwert
    // 42," found at position 0, the comma is at 12, so 12 - 0 - 10 = 2 characters are taken from
    // position 10.
    const std::string seed =
        both.key_output.substr(at + 10, both.key_output.find(',', at) - at - 10);
    // Composes one part alone with the same count, groups and format. The seed must be passed on,
    // or this call would make a different draw and the comparison would mean nothing.
    const auto part = [&](std::string_view name) {
      return compose_sheet(
                 {{"-n", "3", "--gruppen", "2", "--format", format, "-s", seed, "--teil", name}})
          .output;
    };
    EXPECT_EQ(both.output, part("aufgaben"));
    EXPECT_EQ(both.key_output, part("loesungen"));
  }
}

// The counts of the sheet made, which the web page announces: fewer
// exercises where fewer lines exist, none without a sheet.
struct CountCase {
  // These are views, not copies; the table's rows are made from string literals, which live as
  // long as the program.
  std::vector<std::string_view> arguments;
  int group_count;
  // Counted per group, not over the whole sheet: two groups of three exercises give 3, not 6.
  int exercise_count;
};

void PrintTo(const CountCase& c, std::ostream* out) {
  print_arguments(c.arguments, out);
}

// The row asking for 1000 exercises expects 24, the number that exist, not the number requested.
// The last two rows make no sheet, one for a count of 0 and one for incomplete groups, and both
// counts must then be 0.
const CountCase kCountCases[] = {
    {{"-s", "1", "-n", "4"}, 1, 4},
    {{"-s", "1", "-n", "3", "--gruppen", "2", "--teil", "loesungen"}, 2, 3},
    {{"-s", "8", "-n", "1000", "--von", "0", "--bis", "2"}, 1, 24},
    {{"-s", "1", "-n", "0"}, 0, 0},
    {{"-s", "1", "-n", "40", "--gruppen", "2", "--von", "-1", "--bis", "1", "-f", "unendlich"},
     0,
     0},
};

TEST(ComposeSheet, CountsTheGroupsAndExercisesOfTheSheetMade) {
  for (const CountCase& c : kCountCases) {
    const SheetRunResult result = compose_sheet(c.arguments);
    EXPECT_EQ(result.group_count, c.group_count) << testing::PrintToString(c);
    EXPECT_EQ(result.exercise_count, c.exercise_count) << testing::PrintToString(c);
  }
}

// Class tests that exist are made, for every seed: group A takes only
// shapes with a line left for every group.
TEST(ComposeSheet, MakesEveryGroupSheetThatExists) {
  struct Call {
    std::vector<std::string_view> arguments;
    // The seeds tried run from 1 up to and including this number.
    std::uint64_t seeds;
  };
  // The last call is the heaviest, with 6 * 60 = 360 lines for a single sheet, and gets the fewest
  // seeds.
  const Call calls[] = {
      {{"-n", "10", "--gruppen", "6"}, 60},
      {{"-n", "20", "--gruppen", "6", "-f", "unendlich"}, 30},
      {{"--gruppen", "4", "-n", "10", "-f", "unendlich"}, 100},
      {{"-n", "60", "--gruppen", "6", "-f", "unendlich"}, 10},
  };
  for (const Call& call : calls) {
    for (std::uint64_t seed = 1; seed <= call.seeds; ++seed) {
      // Has to be a named string that outlives the call below, because the argument list holds
      // only a view of its characters.
      const std::string seed_text = std::to_string(seed);
      std::vector<std::string_view> arguments = {"-s", seed_text, "--format", "json"};
      arguments.insert(arguments.end(), call.arguments.begin(), call.arguments.end());
      const SheetRunResult result = compose_sheet(arguments);
      ASSERT_EQ(result.status, kExitSheet) << seed_text << ": " << result.messages;
      // A sheet can also succeed with a notice that it is short, so the status alone is not
      // enough; no message at all means that nothing was missing.
      ASSERT_EQ(result.messages, "");
    }
  }
  // Seed 53 of six groups of ten was once refused.
  EXPECT_EQ(compose_sheet({{"-s", "53", "-n", "10", "--gruppen", "6"}}).status, kExitSheet);
}

// Every row renders its own format; the names and extensions tell them apart.
TEST(Formats, EachRowIsItsOwnFormat) {
  std::set<std::string_view> names;
  std::set<std::string_view> extensions;
  std::set<std::string> documents;
  // Taken by reference because the lookups below are compared by address: they must return this
  // very row of the table, and a copy would never match.
  for (const FormatInfo& format : kFormats) {
    names.insert(format.name);
    extensions.insert(format.extension);
    // The second extension is optional; inserting an empty one would add an entry to the set and
    // upset the count at the end.
    if (!format.other_extension.empty()) extensions.insert(format.other_extension);
    EXPECT_FALSE(format.extension.empty()) << format.name;
    EXPECT_EQ(format_of_extension(format.extension), &format) << format.name;
    EXPECT_EQ(&format_info(format.format), &format) << format.name;
    const std::string name(format.name);
    // Seed and count are the same for every format, so two documents can differ only through the
    // format or the topic.
    const SheetRunResult result = compose_sheet({{"-s", "3", "-n", "2", "--format", name}});
    EXPECT_EQ(result.status, kExitSheet) << format.name;
    documents.insert(result.output);
    const SheetRunResult planes =
        compose_sheet({{"-s", "3", "-n", "2", "--thema", "ebenen", "--format", name}});
    EXPECT_EQ(planes.status, kExitSheet) << format.name;
    documents.insert(planes.output);
  }
  // A set drops duplicates, so each size reaches its expected value only if no two entries are
  // equal.
  EXPECT_EQ(names.size(), std::size(kFormats));
  EXPECT_EQ(extensions.size(), std::size(kFormats) + 1);  // html has "htm" too
  // One sheet of lines and one of planes per format, all different; a format that ignored the
  // topic or rendered like another would lower the number.
  EXPECT_EQ(documents.size(), 2 * std::size(kFormats));
}

}  // namespace
}  // namespace spurpunkte::sheet
