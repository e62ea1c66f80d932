/*
 * Tests the console dialogue from the typed answers to the closing prompt, with input and output
 * held in strings. print_exercise is compared with reports written out by hand, and the dialogue
 * tests then build their own expected output through report_of, so they rest on that table.
 * read_settings is checked alone for the bounds and filter it derives. The remaining tests run the
 * dialogue as a whole or step by step: settings first, then the exercises with a pause after each,
 * then the count and a last pause.
 */
#include "console/generator_run.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "console/exercise_report.hpp"

namespace spurpunkte {
namespace {

const std::string kIntroduction =
    "Dies ist ein A U F G A B E N - G E N E R A T O R (Aufgaben-Erstellungsprogramm)\n"
    "fuer Aufgaben der folgenden Form:\n"
    "\n"
    "Die Gerade g mit der Parameterform:\n"
    "x1= ? + t * ?\n"
    "x2= ? + t * ?\n"
    "x3= ? + t * ?\n"
    "schneidet (maximal) alle 3 Koordinatenebenen \n"
    "Wie lauten die Schnittpunkte ?\n"
    "Alle gegebenen und gesuchten Werte sind \"schoene\", ganze Zahlen\n"
    "d.h. liegen zwischen den Grenzen -5 und 5\n"
    "Wollen Sie die Grenzen aendern (j/n)?\n";
// Expected only when the first answer is a lower-case j; the default runs go from the introduction
// straight to the menu.
const std::string kBoundPrompts = "untere Grenze eingeben\nobere Grenze eingeben\n";
const std::string kMenu =
    "Wollen Sie nur Aufgaben mit keinen Loesungen (1)\n"
    "Wollen Sie nur Aufgaben mit unendlich vielen Loesungen (2)\n"
    "Wollen Sie nur Aufgaben mit unendlich vielen bzw. keinen Loesungen (3)\n"
    "Sie wollen keine Anforderungen an die Aufgaben stellen  (4)\n"
    "Geben Sie 1 oder 2 oder 3 ein\n";
const std::string kPleaseWait = "Bitte warten ........\n\n";
const std::string kEndPrompt = "\n\nBitte Programm beenden mit ENTER\n";

// Output beyond keep bytes is not stored, which lets a test look at the start of a long run
// without holding all of it. The default, npos, sets no limit. There is no flush here, so the
// tests also depend on run_dialogue having flushed before it returns.
std::string run_in_memory(const std::string& input, std::size_t keep = std::string::npos) {
  std::string output;
  OutputSink out = output_to_string(&output, keep);
  InputSource in = input_from_bytes(input);
  run_dialogue(in, out);
  return output;
}

std::string report_of(const Line& line) {
  std::string text;
  OutputSink out = output_to_string(&text);
  print_exercise(out, line, intersect_planes(line));
  // The text is complete only after the flush, so this has to come before the return.
  flush_output(out);
  return text;
}

std::size_t count_of(const std::string& text, const std::string& piece) {
  std::size_t count = 0;
  // The search resumes one byte after the last match, so overlapping matches count too: "aa"
  // occurs twice in "aaa". The pieces searched for below cannot overlap themselves.
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
    ++count;
  return count;
}

struct ReportCase {
  Line line;
  const char* text;
};

void PrintTo(const ReportCase& c, std::ostream* os) {
  *os << "a = (" << c.line.a.x1 << ", " << c.line.a.x2 << ", " << c.line.a.x3 << "), b = ("
      << c.line.b.x1 << ", " << c.line.b.x2 << ", " << c.line.b.x3 << ")";
}

// A point of intersection comes from solving one coordinate for zero and inserting r into the
// others. In the first case x3 = -3 - 5r is zero at r = -3/5, which gives x1 = -5 + 3 = -2 and x2
// = -4 + 3 = -1, hence S12(-2 | -1 | 0). In the second, x3 = 3 + 2r is zero at r = -3/2, so x1 =
// -0.5 and x2 = 0.5 are printed as -1 and 1.
const ReportCase kReportCases[] = {
    {{{-5, -4, -3}, {-5, -5, -5}},
     "Die Gerade mit der Parameterform:\n(g):\n"
     "x1= -5 + r*-5\nx2= -4 + r*-5\nx3= -3 + r*-5\n"
     "haben mit den Koordinatenachsen folgende Schnittpunkte\n"
     "Schnittpunkt mit der x1-x2-Ebene: S12(-2 | -1 | 0)\n"
     "Schnittpunkt mit der x1-x3-Ebene: S13(-1 | 0 | 1)\n"
     "Schnittpunkt mit der x2-x3-Ebene: S23(0 | 1 | 2)\n"
     "Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n"},
    // Fractions rounded: -0.5 away from zero, -1/3 to "-0", 2/7 to "0".
    {{{1, 2, 3}, {1, 1, 2}},
     "Die Gerade mit der Parameterform:\n(g):\n"
     "x1= 1 + r*1\nx2= 2 + r*1\nx3= 3 + r*2\n"
     "haben mit den Koordinatenachsen folgende Schnittpunkte\n"
     "Schnittpunkt mit der x1-x2-Ebene: S12(-1 | 1 | 0)\n"
     "Schnittpunkt mit der x1-x3-Ebene: S13(-1 | 0 | -1)\n"
     "Schnittpunkt mit der x2-x3-Ebene: S23(0 | 1 | 1)\n"
     "Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n"},
    {{{1, 2, 3}, {3, 7, 1}},
     "Die Gerade mit der Parameterform:\n(g):\n"
     "x1= 1 + r*3\nx2= 2 + r*7\nx3= 3 + r*1\n"
     "haben mit den Koordinatenachsen folgende Schnittpunkte\n"
     "Schnittpunkt mit der x1-x2-Ebene: S12(-8 | -19 | 0)\n"
     "Schnittpunkt mit der x1-x3-Ebene: S13(0 | 0 | 3)\n"
     "Schnittpunkt mit der x2-x3-Ebene: S23(0 | -0 | 3)\n"
     "Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n"},
    // g in each plane in turn.
    {{{1, 2, 0}, {1, 1, 0}},
     "Die Gerade mit der Parameterform:\n(g):\n"
     "x1= 1 + r*1\nx2= 2 + r*1\nx3= 0 + r*0\n"
     "haben mit den Koordinatenachsen folgende Schnittpunkte\n"
     "Es gibt unendlich viele Schnittpunkte mit der x1-x2-Ebene\n"
     "weil g in der x1-x2-Ebene liegt !\n"
     "Schnittpunkt mit der x1-x3-Ebene: S13(-1 | 0 | 0)\n"
     "Schnittpunkt mit der x2-x3-Ebene: S23(0 | 1 | 0)\n"
     "Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n"},
    {{{1, 0, 2}, {1, 0, 1}},
     "Die Gerade mit der Parameterform:\n(g):\n"
     "x1= 1 + r*1\nx2= 0 + r*0\nx3= 2 + r*1\n"
     "haben mit den Koordinatenachsen folgende Schnittpunkte\n"
     "Schnittpunkt mit der x1-x2-Ebene: S12(-1 | 0 | 0)\n"
     "Es gibt unendlich viele Schnittpunkte mit der x1-x3-Ebene\n"
     "weil g in der x1-x3-Ebene liegt !\n"
     "Schnittpunkt mit der x2-x3-Ebene: S23(0 | 0 | 1)\n"
     "Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n"},
    {{{0, 1, 2}, {0, 1, 1}},
     "Die Gerade mit der Parameterform:\n(g):\n"
     "x1= 0 + r*0\nx2= 1 + r*1\nx3= 2 + r*1\n"
     "haben mit den Koordinatenachsen folgende Schnittpunkte\n"
     "Schnittpunkt mit der x1-x2-Ebene: S12(0 | -1 | 0)\n"
     "Schnittpunkt mit der x1-x3-Ebene: S13(0 | 0 | 1)\n"
     "Es gibt unendlich viele Schnittpunkte mit der x2-x3-Ebene\n"
     "weil g in der x2-x3-Ebene liegt !\n"
     "Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n"},
    // Parallel to planes.
    {{{1, 2, 3}, {0, 0, 1}},
     "Die Gerade mit der Parameterform:\n(g):\n"
     "x1= 1 + r*0\nx2= 2 + r*0\nx3= 3 + r*1\n"
     "haben mit den Koordinatenachsen folgende Schnittpunkte\n"
     "Schnittpunkt mit der x1-x2-Ebene: S12(1 | 2 | 0)\n"
     "Es gibt keine Schnittpunkte mit der x1-x3-Ebene:\n"
     "Es gibt keine Schnittpunkte mit der x2-x3-Ebene:\n"
     "Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n"},
    {{{1, 2, 3}, {0, 1, 0}},
     "Die Gerade mit der Parameterform:\n(g):\n"
     "x1= 1 + r*0\nx2= 2 + r*1\nx3= 3 + r*0\n"
     "haben mit den Koordinatenachsen folgende Schnittpunkte\n"
     "Es gibt keine Schnittpunkte mit der x1-x2-Ebene:\n"
     "Schnittpunkt mit der x1-x3-Ebene: S13(1 | 0 | 3)\n"
     "Es gibt keine Schnittpunkte mit der x2-x3-Ebene:\n"
     "Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n"},
    // The widest values: 32-bit bounds give products near 2^62, printed with
    // 17 significant digits (...04256 rounds up, ...87904 down).
    {{{1, 2, -2147483648}, {2147483647, -2147483648, 1}},
     "Die Gerade mit der Parameterform:\n(g):\n"
     "x1= 1 + r*2147483647\nx2= 2 + r*-2147483648\nx3= -2147483648 + r*1\n"
     "haben mit den Koordinatenachsen folgende Schnittpunkte\n"
     "Schnittpunkt mit der x1-x2-Ebene: S12(4611686016279904300 | -4611686018427387900 | 0)\n"
     "Schnittpunkt mit der x1-x3-Ebene: S13(3 | 0 | -2147483648)\n"
     "Schnittpunkt mit der x2-x3-Ebene: S23(0 | 3 | -2147483648)\n"
     "Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n"},
};

TEST(PrintExercise, WritesTheReportOfEachOutcome) {
  for (const ReportCase& c : kReportCases) {
    // The comparison is byte for byte, so the sign in "-0" and the two line ends after the last
    // sentence count as well.
    EXPECT_EQ(report_of(c.line), c.text) << testing::PrintToString(c);
  }
}

struct SettingsCase {
  std::string input;
  GeneratorSettings expected;
};

constexpr SelectionMode kNo = SelectionMode::NoSolutions;
constexpr SelectionMode kInf = SelectionMode::InfiniteSolutions;
constexpr SelectionMode kEither = SelectionMode::NoOrInfinite;
constexpr SelectionMode kAll = SelectionMode::Unrestricted;

// Only the first character of the first line decides about the bounds, so "ja" opens them while
// "J" and a CR before the j do not. A blank line is a complete menu answer: in "n\n\n1\n" it
// selects the unrestricted filter and the 1 stays unread. Bounds may share a line, and the rest of
// that line is dropped: "3 5 2" gives 3 and 5, and the menu answer comes from the next line. An
// unreadable bound keeps its default, and reversed bounds such as 7 and -7 are not swapped.
const SettingsCase kSettingsCases[] = {
    {"n\n1\n", {-5, 5, kNo}},
    {"n\n2\n", {-5, 5, kInf}},
    {"n\n3\n", {-5, 5, kEither}},
    {"n\n4\n", {-5, 5, kAll}},
    {"n\nx\n", {-5, 5, kAll}},
    {"n\n\n1\n", {-5, 5, kAll}},
    {"j\n1\n3\n2\n", {1, 3, kInf}},
    {"ja\n0\n2\n3\n", {0, 2, kEither}},
    {"J\n1\n", {-5, 5, kNo}},
    {"y\n2\n", {-5, 5, kInf}},
    {"\rj\n1\n", {-5, 5, kNo}},
    {"j\n1 3\n1\n", {1, 3, kNo}},
    {"j\n3 5 2\n1\n", {3, 5, kNo}},
    {"j\nabc\n2\n", {-5, 5, kInf}},
    {"j\n-\n+\n1\n", {-5, 5, kNo}},
    {"j\n99999999999\n4\n2\n", {-5, 4, kInf}},
    {"j\r\n-2\r\n2\r\n1\r\n", {-2, 2, kNo}},
    {"j\n\n\n  7\n\n-7\n3\n", {7, -7, kEither}},
    // End of input at each step.
    {"", {-5, 5, kAll}},
    {"j", {-5, 5, kAll}},
    {"j\n7", {7, 5, kAll}},
    {"j\n7\n", {7, 5, kAll}},
    {"j\n7\n8", {7, 8, kAll}},
    {"n\n", {-5, 5, kAll}},
};

TEST(ReadSettings, TakesBoundsAndFilterFromTheAnswers) {
  for (const SettingsCase& c : kSettingsCases) {
    std::string output;
    // read_settings prints its prompts here, but this test compares only the settings.
    OutputSink out = output_to_string(&output);
    InputSource in = input_from_bytes(c.input);
    const GeneratorSettings got = read_settings(in, out);
    const std::string name = testing::PrintToString(c.input);
    EXPECT_EQ(got.lower, c.expected.lower) << name;
    EXPECT_EQ(got.upper, c.expected.upper) << name;
    EXPECT_EQ(got.mode, c.expected.mode) << name;
  }
}

TEST(RunDialogue, GoesStraightToTheCountWhenNoLineFits) {
  std::string empty_run = kIntroduction;
  empty_run += kBoundPrompts;
  empty_run += kMenu;
  empty_run += kPleaseWait;
  empty_run += "Anzahl Aufgaben = 0\n";
  empty_run += kEndPrompt;
  // None of these bounds offers three different values for a base point: 3..3 has one, 5..-5 is
  // empty and 3..4 has two. The last input also ends before the menu answer, which leaves the
  // unrestricted filter.
  for (const char* input : {"j\n3\n3\n4\n", "j\n5\n-5\n1\n", "j\n3\n4\n"}) {
    EXPECT_EQ(run_in_memory(input), empty_run) << input;
  }
  // Without a zero within the bounds, only the unrestricted filter finds lines.
  for (const char* input : {"j\n1\n3\n1\n", "j\n1\n3\n2\n", "j\n1\n3\n3\n"}) {
    EXPECT_EQ(run_in_memory(input), empty_run) << input;
  }
}

TEST(RunDialogue, PrintsEveryAcceptedLineInOrderThenTheCount) {
  // The input ends with the menu answer, so all the pauses meet the end of input. They return at
  // once and the run still has to reach its count.
  const std::string output = run_in_memory("j\n1 3\n4\n");
  const std::string head = kIntroduction + kBoundPrompts + kMenu + kPleaseWait;
  // An assertion rather than an expectation, because substr throws when its start lies beyond the
  // end of a too short output.
  ASSERT_EQ(output.substr(0, head.size()), head);
  // The third direction coordinate changes fastest, so the second report differs from the first
  // only in x3.
  const std::string first = report_of({{1, 2, 3}, {1, 1, 1}});
  const std::string second = report_of({{1, 2, 3}, {1, 1, 2}});
  EXPECT_EQ(output.substr(head.size(), first.size() + second.size()), first + second);
  const std::string last = report_of({{3, 2, 1}, {3, 3, 3}});
  const std::string tail = last + "Anzahl Aufgaben = 162\n" + kEndPrompt;
  EXPECT_EQ(output.substr(output.size() - tail.size()), tail);
  // The base points are the 6 orderings of 1, 2, 3, each with 3 * 3 * 3 = 27 directions: 6 * 27 =
  // 162. Base points that repeat a value, such as (1, 1, 2), would come first in the order if they
  // were accepted.
  EXPECT_EQ(count_of(output, "Die Gerade mit der Parameterform:\n"), 162u);
}

TEST(RunDialogue, StartsTheDefaultRunWithTheFirstTwoLines) {
  const std::string head = kIntroduction + kMenu + kPleaseWait;
  const std::string first = report_of({{-5, -4, -3}, {-5, -5, -5}});
  const std::string second = report_of({{-5, -4, -3}, {-5, -5, -4}});
  const std::string expected = head + first + second;
  // The limit equals the expected length, so the comparison covers the head and two whole reports
  // and ignores what follows.
  EXPECT_EQ(run_in_memory("n\n4\n", expected.size()), expected);
  // Empty input has to produce the same bytes: without a j the bounds stay -5 and 5, and without a
  // menu answer the filter is unrestricted.
  EXPECT_EQ(run_in_memory("", expected.size()), expected);
}

TEST(RunDialogue, FindsEveryLineInAPlaneWithTheDefaultBounds) {
  const std::string output = run_in_memory("n\n2\n");
  const std::string head = kIntroduction + kMenu + kPleaseWait;
  // With x1 and x2 starting at -5 and -4, neither is zero, so the line can lie only in the
  // x1-x2-plane. That needs 0 for both the third base coordinate and the third direction
  // coordinate.
  const std::string first =
      "Die Gerade mit der Parameterform:\n(g):\n"
      "x1= -5 + r*-5\nx2= -4 + r*-5\nx3= 0 + r*0\n"
      "haben mit den Koordinatenachsen folgende Schnittpunkte\n"
      "Es gibt unendlich viele Schnittpunkte mit der x1-x2-Ebene\n"
      "weil g in der x1-x2-Ebene liegt !\n"
      "Schnittpunkt mit der x1-x3-Ebene: S13(-1 | 0 | 0)\n"
      "Schnittpunkt mit der x2-x3-Ebene: S23(0 | 1 | 0)\n"
      "Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n";
  EXPECT_EQ(output.substr(0, head.size() + first.size()), head + first);
  // For each of the 3 planes one base coordinate and its direction are zero. The other two base
  // coordinates are different nonzero values, 10 * 9 = 90 pairs, and their directions are any of
  // 11 * 11 pairs except (0, 0), which is 120. Together 3 * 90 * 120 = 32400.
  const std::string tail = "Anzahl Aufgaben = 32400\n" + kEndPrompt;
  EXPECT_EQ(output.substr(output.size() - tail.size()), tail);
  EXPECT_EQ(count_of(output, "Weitere Aufgabe mit Loesung"), 32400u);
  // A line lying in two planes would print this sentence twice and raise this total above the
  // number of exercises.
  EXPECT_EQ(count_of(output, "liegt !\n"), 32400u);
}

TEST(RunDialogue, PausesTakeOneCharacterEach) {
  // Bounds 1..3 give 162 exercises, so 162 pauses. Each takes one character,
  // a line end included, CR LF as one: 50 lines "abc\n" are 200 characters and
  // leave 38; 60 lines "ab\r\n" are 180 characters and leave 18 (24 bytes).
  struct PauseCase {
    std::string typed;
    std::size_t bytes_left;
  };
  std::string letters;
  std::string crlf;
  for (int i = 0; i < 50; ++i) letters += "abc\n";
  for (int i = 0; i < 60; ++i) crlf += "ab\r\n";
  for (const PauseCase& c : {PauseCase{letters, 38}, PauseCase{crlf, 24}}) {
    std::string output;
    OutputSink out = output_to_string(&output);
    const std::string input = "j\n1\n3\n4\n" + c.typed;
    InputSource in = input_from_bytes(input);
    const GeneratorSettings settings = read_settings(in, out);
    // Reading the settings must stop exactly behind the menu line; a byte too many or too few
    // would shift the pause counts below.
    EXPECT_EQ(std::string(in.next, in.end), c.typed);
    EXPECT_EQ(generate_exercises(settings, in, out), 162);
    EXPECT_EQ(static_cast<std::size_t>(in.end - in.next), c.bytes_left);
    finish_run(162, in, out);  // the last pause takes one more
    // One character is one byte in both cases here: 162 characters end after the b of an "abc\n"
    // line, so c is next, and at a line start of the "ab\r\n" text, so a is next.
    EXPECT_EQ(static_cast<std::size_t>(in.end - in.next), c.bytes_left - 1);
    EXPECT_FALSE(in.at_end);
  }
}

}  // namespace
}  // namespace spurpunkte
