/*
 * Checks how parse_sheet_options turns a list of arguments into SheetOptions or into a German
 * error of one line, and that sheet_option_table and sheet_usage agree with what the parser takes.
 * Two tables carry most cases: kFormCases pairs arguments with the options they must give,
 * kErrorCases with the exact message they must cause. Other tests take their arguments from the
 * filter, format and option tables themselves, so a row added there is tested without a change
 * here. Each case parses into SheetOptions of its own, so cases do not depend on one another or on
 * their order.
 */
#include "sheet/options.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "sheet/draw/filters.hpp"
#include "sheet/draw/plane_filters.hpp"
#include "sheet/render/text_width.hpp"
#include "tests/sheet/printers.hpp"

namespace spurpunkte::sheet {
namespace {

// Every field, so that a failing comparison shows what differs.
std::string describe(const SheetOptions& o) {
  // ReadsEveryForm compares this text and not the options themselves: a field added to
  // SheetOptions but not written here could be parsed wrongly while the test still passes.
  std::ostringstream text;
  // An unset seed prints none and a set one its digits, so no seed and --seed=0 give different
  // texts. Enumerators are cast to int and show up as numbers in a failure; the format shows its
  // name from format_info.
  text << "action " << static_cast<int>(o.action) << ", seed "
       << (o.seed ? std::to_string(*o.seed) : "none") << ", conditions ";
  // PrintTo is GoogleTest's hook for printing a value. It is called by hand here because this text
  // is put together outside GoogleTest's own printing; it writes to the same stream, so the
  // conditions land between the seed and the topic.
  PrintTo(o.conditions, &text);
  text << ", topic " << static_cast<int>(o.topic) << ", plane filter "
       << static_cast<int>(o.plane_filter) << ", count " << o.count << ", groups " << o.groups
       << ", part " << static_cast<int>(o.part)
       << (o.worked_steps ? ", worked steps" : ", results alone") << ", format "
       << format_info(o.format).name << ", output \"" << o.output_path << "\", points " << o.points
       << (o.separate_files ? ", separate files" : "") << ", title \"" << o.title << "\", room "
       << o.room_cm << (o.drawing_task ? ", drawing" : "");
  return text.str();
}

// Starts from default options and applies one change, so a row of kFormCases states just what its
// arguments alter: -n 7 expects count 7 and the default in every other field. If a default
// changes, the rows follow it. The parameter is a plain function pointer, so the lambdas passed in
// must not capture anything.
SheetOptions with(void (*change)(SheetOptions&)) {
  SheetOptions options;
  change(options);
  return options;
}

// The views point into string literals, which live as long as the program, so a row may keep them
// without owning the text. The expected value is a full set of options, not only the fields the
// arguments name.
struct FormCase {
  std::vector<std::string_view> arguments;
  SheetOptions expected;
};

// GoogleTest finds this overload by the namespace of its argument, so it has to stay in the same
// namespace as FormCase. Without it a failing row would be shown as raw bytes instead of as the
// arguments that were parsed.
void PrintTo(const FormCase& c, std::ostream* out) {
  print_arguments(c.arguments, out);
}

// The arguments start after the program's name: the first row is an empty list and gives the
// defaults. The rows run through each option's spellings: value attached or separate, long names
// with = or a space, upper and lower case, and umlauts written as one character, as letter plus
// combining mark, or as ue. Where a row expects plain SheetOptions{}, the arguments spell out a
// default, as --gruppen 1 does.
const FormCase kFormCases[] = {
    {{}, SheetOptions{}},
    {{"-n", "7"}, with([](SheetOptions& o) { o.count = 7; })},
    {{"-n12"}, with([](SheetOptions& o) { o.count = 12; })},
    {{"--anzahl=1000"}, with([](SheetOptions& o) { o.count = 1000; })},
    {{"--anzahl", "+3"}, with([](SheetOptions& o) { o.count = 3; })},
    {{"--seed=12"}, with([](SheetOptions& o) { o.seed = 12; })},
    {{"-s5"}, with([](SheetOptions& o) { o.seed = 5; })},
    {{"-s", "+9007199254740991"}, with([](SheetOptions& o) { o.seed = kMaxSeed; })},
    {{"--von", "-3", "--bis=4"}, with([](SheetOptions& o) {
       // The braces replace the conditions as a whole, in the order lower, upper, mode, fractions,
       // so mode and fractions have to be restated although the arguments leave them alone. The
       // value -3 after --von also shows that a leading minus is read as a number and not as an
       // option.
       o.conditions = {-3, 4, SelectionMode::Unrestricted, false};
     })},
    {{"--von", "+5", "--bis", "+7"}, with([](SheetOptions& o) {
       // A plus sign is accepted and dropped. Both bounds are given because the upper one is 5 by
       // default: --von 7 alone would lie above it and be refused.
       o.conditions = {5, 7, SelectionMode::Unrestricted, false};
     })},
    {{"--von", "-2147483648", "--bis", "2147483647"}, with([](SheetOptions& o) {
       // Both ends of the 32-bit range are allowed for lines, the default topic, even without
       // --brueche; planes have a narrower range in that case. One step further on either side is
       // an error in kErrorCases.
       o.conditions = {INT32_MIN, INT32_MAX, SelectionMode::Unrestricted, false};
     })},
    {{"-f", "unendlich"},
     with([](SheetOptions& o) { o.conditions.mode = SelectionMode::InfiniteSolutions; })},
    {{"-f3"}, with([](SheetOptions& o) { o.conditions.mode = SelectionMode::NoOrInfinite; })},
    {{"--filter", "Keine"},
     with([](SheetOptions& o) { o.conditions.mode = SelectionMode::NoSolutions; })},
    {{"--filter=KEINE-ODER-UNENDLICH"},
     with([](SheetOptions& o) { o.conditions.mode = SelectionMode::NoOrInfinite; })},
    {{"--brueche"}, with([](SheetOptions& o) { o.conditions.fractions = true; })},
    {{"--Br\u00fcche"}, with([](SheetOptions& o) { o.conditions.fractions = true; })},
    {{"--BR\u00dcCHE"}, with([](SheetOptions& o) { o.conditions.fractions = true; })},
    {{"--bru\u0308che"}, with([](SheetOptions& o) { o.conditions.fractions = true; })},
    {{"--ungekuerzt"}, with([](SheetOptions& o) { o.conditions.unreduced = true; })},
    {{"--Ungek\u00fcrzt", "--brueche"}, with([](SheetOptions& o) {
       // The two switches set separate fields, and neither undoes the other, although both concern
       // how numbers are drawn or shown under conditions.
       o.conditions.unreduced = true;
       o.conditions.fractions = true;
     })},
    {{"--format", "json"}, with([](SheetOptions& o) { o.format = SheetFormat::Json; })},
    {{"--format=LaTeX"}, with([](SheetOptions& o) { o.format = SheetFormat::Latex; })},
    {{"--FORMAT", "Html"}, with([](SheetOptions& o) { o.format = SheetFormat::Html; })},
    {{"-oBlatt.TXT"}, with([](SheetOptions& o) { o.output_path = "Blatt.TXT"; })},
    // "-" is standard output.
    {{"--Ausgabe", "-"}, SheetOptions{}},
    {{"-o", "-", "--format", "latex"},
     with([](SheetOptions& o) { o.format = SheetFormat::Latex; })},
    {{"-o", "./-"}, with([](SheetOptions& o) { o.output_path = "./-"; })},
    // The extension names the format, in any letter case, where --format
    // does not; an unknown one, or none, leaves it as it is.
    {{"-o", "blatt.json"}, with([](SheetOptions& o) {
       // Without --format the extension decides: .json gives Json although the default is text.
       o.output_path = "blatt.json";
       o.format = SheetFormat::Json;
     })},
    {{"-o", "Arbeit.TeX"}, with([](SheetOptions& o) {
       // The letter case is ignored only to find the format. The path itself stays Arbeit.TeX,
       // since it names the file to be written.
       o.output_path = "Arbeit.TeX";
       o.format = SheetFormat::Latex;
     })},
    {{"-o", "ordner.d/blatt.htm"}, with([](SheetOptions& o) {
       // Only a dot in the last part of the path counts, so ordner.d has no say here. The
       // extension .htm selects Html, while --format htm is an error with a hint: extensions and
       // format names are separate lists.
       o.output_path = "ordner.d/blatt.htm";
       o.format = SheetFormat::Html;
     })},
    {{"--ausgabe=quiz.XML"}, with([](SheetOptions& o) {
       // Moodle's extension is xml, not the format's name, so this row would fail if extensions
       // were matched against the names that --format takes.
       o.output_path = "quiz.XML";
       o.format = SheetFormat::Moodle;
     })},
    {{"--format", "html", "-o", "blatt.html"}, with([](SheetOptions& o) {
       // Naming the format twice is fine as long as both agree. A contradiction, such as --format
       // latex with blatt.html, is refused in kErrorCases.
       o.output_path = "blatt.html";
       o.format = SheetFormat::Html;
     })},
    {{"-o", "blatt.md", "--format", "html"}, with([](SheetOptions& o) {
       // An extension that belongs to no format cannot contradict --format, so html stands. The
       // option comes after -o here, so the path must not settle the format before all arguments
       // are read.
       o.output_path = "blatt.md";
       o.format = SheetFormat::Html;
     })},
    {{"-o", "blatt.md"}, with([](SheetOptions& o) { o.output_path = "blatt.md"; })},
    {{"-o", "ordner.tex/blatt"}, with([](SheetOptions& o) { o.output_path = "ordner.tex/blatt"; })},
    {{"-o", ".tex"}, with([](SheetOptions& o) { o.output_path = ".tex"; })},
    {{"--getrennt", "-o", "arbeit.tex"}, with([](SheetOptions& o) {
       // --getrennt stands before the file name it needs and before the extension that makes the
       // format Latex. Whether both fit can therefore be judged only once the last argument has
       // been read.
       o.output_path = "arbeit.tex";
       o.format = SheetFormat::Latex;
       o.separate_files = true;
     })},
    {{"-N", "4", "-S", "2"}, with([](SheetOptions& o) {
       // Short names are matched without regard to case too: -N is -n and -S is -s.
       o.count = 4;
       o.seed = 2;
     })},
    {{"--hilfe"}, with([](SheetOptions& o) { o.action = SheetAction::ShowHelp; })},
    {{"-h"}, with([](SheetOptions& o) { o.action = SheetAction::ShowHelp; })},
    {{"--help"}, with([](SheetOptions& o) { o.action = SheetAction::ShowHelp; })},
    {{"--Version"}, with([](SheetOptions& o) { o.action = SheetAction::ShowVersion; })},
    // Help and version need no sensible bounds.
    {{"--von", "3", "--bis", "1", "--hilfe"}, with([](SheetOptions& o) {
       // The bounds are stored as read, 3 and 1; what --hilfe switches off is the check of their
       // order. It comes last here, so that check has to wait for the end of the arguments. The
       // table test below relies on this when it tries range ends one at a time.
       o.action = SheetAction::ShowHelp;
       o.conditions.lower = 3;
       o.conditions.upper = 1;
     })},
    {{"-n", "2", "--"}, with([](SheetOptions& o) { o.count = 2; })},
    {{"--gruppen", "6"}, with([](SheetOptions& o) { o.groups = 6; })},
    {{"--Gruppen=+2"}, with([](SheetOptions& o) { o.groups = 2; })},
    {{"--gruppen", "1"}, SheetOptions{}},
    {{"--teil", "aufgaben", "-s", "7"}, with([](SheetOptions& o) {
       // One part alone is accepted because a seed comes with it; without one, --teil aufgaben is
       // an error, since the other part could not be made to match later.
       o.part = SheetPart::Exercises;
       o.seed = 7;
     })},
    {{"--TEIL=L\u00f6sungen", "--seed=0"}, with([](SheetOptions& o) {
       // Seed 0 counts as a seed. The rule for --teil has to ask whether a seed was given, not
       // whether it differs from 0, or this row would be refused.
       o.part = SheetPart::Key;
       o.seed = 0;
     })},
    {{"--teil", "Beide"}, SheetOptions{}},
    {{"--ohne-rechenweg"}, with([](SheetOptions& o) { o.worked_steps = false; })},
    {{"--Ohne-Rechenweg", "--teil", "loesungen", "--format", "latex", "-s", "3"},
     with([](SheetOptions& o) {
       // Four options that depend on one another in one call: leaving out the steps and choosing a
       // part both need a format with an answer key, which latex has, and the part needs the seed,
       // which comes last.
       o.worked_steps = false;
       o.part = SheetPart::Key;
       o.format = SheetFormat::Latex;
       o.seed = 3;
     })},
    {{"--punkte", "4"}, with([](SheetOptions& o) { o.points = 4; })},
    {{"--Punkte=+100", "--format", "json"}, with([](SheetOptions& o) {
       // 100 is the most points allowed. Json takes any number from 1 to 100; the rule about
       // multiples of 3 holds for Moodle alone.
       o.points = 100;
       o.format = SheetFormat::Json;
     })},
    // Moodle shares a question's points equally among the three planes.
    {{"--format", "moodle", "--punkte", "12"}, with([](SheetOptions& o) {
       // 12 passes both Moodle rules: it is divisible by 3 and at least 9, which gives each plane
       // 4 points, enough for one on each of its 3 parts. 10 fails the first rule and 6 the
       // second, as kErrorCases shows.
       o.points = 12;
       o.format = SheetFormat::Moodle;
     })},
    // A class test.
    {{"--titel", "1. Schulaufgabe"}, with([](SheetOptions& o) { o.title = "1. Schulaufgabe"; })},
    {{"--Titel=Stegreifaufgabe \u201eVektoren\u201c & <Ebenen> 100%"}, with([](SheetOptions& o) {
       // Quotation marks, &, <, > and % come through unchanged. The options hold the title as
       // typed, not yet escaped for any format, so whoever writes it into LaTeX or HTML has to
       // escape it there.
       o.title = "Stegreifaufgabe \u201eVektoren\u201c & <Ebenen> 100%";
     })},
    {{"--titel", " Hausaufgabe ", "--format", "json"}, with([](SheetOptions& o) {
       // Blanks around a title are kept, not trimmed. A title of nothing but blanks is refused all
       // the same.
       o.title = " Hausaufgabe ";
       o.format = SheetFormat::Json;
     })},
    {{"--titel", "Pr\u00fcfung \u201e\u211d\u00b3\u201c \u2264 \u20ac", "--format", "latex"},
     with([](SheetOptions& o) {
       // Being outside ASCII does not rule a character out for LaTeX: these can be set, while two
       // others in kErrorCases cannot. Only the latex format asks this question.
       o.title = "Pr\u00fcfung \u201e\u211d\u00b3\u201c \u2264 \u20ac";
       o.format = SheetFormat::Latex;
     })},
    {{"--punkte", "4"}, with([](SheetOptions& o) { o.points = 4; })},
    {{"--Punkte=99", "--format", "moodle"}, with([](SheetOptions& o) {
       // 99 is the largest number of points Moodle can take: 3 times 33, and the next multiple of
       // 3 would pass the limit of 100.
       o.points = 99;
       o.format = SheetFormat::Moodle;
     })},
    {{"--platz", "1"}, with([](SheetOptions& o) { o.room_cm = 1; })},
    {{"--platz=20", "--zeichnen", "--format", "html"}, with([](SheetOptions& o) {
       // 20 is the upper end of the range in centimetres. Room and drawing task go with html here;
       // json and moodle refuse them.
       o.room_cm = 20;
       o.drawing_task = true;
       o.format = SheetFormat::Html;
     })},
    // The key and its steps belong to the formats that have one; the others
    // take the defaults, which are every part with every step.
    {{"--format", "json", "--teil", "beide", "--gruppen", "3"}, with([](SheetOptions& o) {
       // Spelling out the default part is no error in a format without a key, and it needs no seed
       // either. The refusals in kErrorCases depend on the value chosen, not on the mere presence
       // of --teil.
       o.format = SheetFormat::Json;
       o.groups = 3;
     })},
    {{"--thema", "ebenen"}, with([](SheetOptions& o) { o.topic = Topic::Planes; })},
    {{"--thema=Geraden", "-f", "2"},
     with([](SheetOptions& o) { o.conditions.mode = SelectionMode::InfiniteSolutions; })},
    // A filter is read by the topic, wherever that stands.
    {{"-f", "parallel", "--THEMA", "Ebenen"}, with([](SheetOptions& o) {
       // parallel is not a filter of lines, so reading it at once under the default topic would
       // fail. The word has to be kept until the topic is known.
       o.topic = Topic::Planes;
       o.plane_filter = PlaneFilter::ParallelToAxis;
     })},
    {{"--thema", "ebenen", "--filter=URSPRUNG", "-f", "alle"}, with([](SheetOptions& o) {
       // Given twice, the later filter wins: URSPRUNG is replaced by alle. That All shows up in
       // the options also tells the two apart from the default, which the help gives as allgemein.
       o.topic = Topic::Planes;
       o.plane_filter = PlaneFilter::All;
     })},
    // Planes without fractions reach 10^6, with them every 32-bit value.
    {{"--thema", "ebenen", "--von", "-1000000", "--bis", "1000000"}, with([](SheetOptions& o) {
       // The bounds are typed out in the arguments but named in the expected value, so a change of
       // kMaxWholePlaneBound makes this row fail and points to the messages in kErrorCases that
       // spell out the same limit.
       o.topic = Topic::Planes;
       o.conditions = {-kMaxWholePlaneBound, kMaxWholePlaneBound, SelectionMode::Unrestricted,
                       false};
     })},
    {{"--thema", "ebenen", "--brueche", "--von", "-2147483648"}, with([](SheetOptions& o) {
       // With --brueche the limit of 10^6 no longer applies, so the least 32-bit value passes.
       // --bis is missing, hence the default 5 as upper bound.
       o.topic = Topic::Planes;
       o.conditions = {INT32_MIN, 5, SelectionMode::Unrestricted, true};
     })},
};

// A row that is not accepted ends the whole test, because ASSERT_TRUE returns from it; the rows
// after it are then not tried. A row that is accepted with wrong options only records a failure,
// and the loop goes on.
TEST(SheetOptions, ReadsEveryForm) {
  for (const FormCase& c : kFormCases) {
    // Adds the row's arguments, printed by PrintTo above, to each failure in this pass. The rows
    // have no names, so this is what tells them apart.
    SCOPED_TRACE(testing::PrintToString(c));
    SheetOptions options;
    options.count = 99;  // starts from the defaults, whatever it held
    std::string error;
    ASSERT_TRUE(parse_sheet_options(c.arguments, &options, &error)) << error;
    EXPECT_EQ(describe(options), describe(c.expected));
  }
}

// Goes through the tables the filters and formats are defined in, by the names given there, so
// that no row can be listed without being understood by the parser.
TEST(SheetOptions, ReadsEveryFilterAndFormatOfTheTables) {
  for (const PlaneFilterInfo& filter : kPlaneFilters) {
    // Planes have filters of their own, so the topic has to be given with each. The line filters
    // below do without it, as lines are the default.
    const std::vector<std::string_view> arguments = {"--thema", "ebenen", "--filter", filter.name};
    SheetOptions options;
    std::string error;
    ASSERT_TRUE(parse_sheet_options(arguments, &options, &error)) << filter.name << ": " << error;
    EXPECT_EQ(options.plane_filter, filter.filter) << filter.name;
    // Compares addresses, not contents: plane_filter_info has to return the very row of
    // kPlaneFilters. Two rows with the same filter value would fail here, since the lookup can
    // return only one of them. The loop variable must be a reference for this, as a copy would
    // have another address.
    EXPECT_EQ(&plane_filter_info(filter.filter), &filter) << filter.name;
  }
  for (const FilterInfo& filter : kFilters) {
    // Each filter of lines can be given by name or by its digit. The digit is a single char with
    // no terminating zero, hence the view with an explicit length of 1; it points into the table's
    // row and stays valid while the parser runs.
    for (const std::string_view value : {filter.name, std::string_view(&filter.digit, 1)}) {
      const std::vector<std::string_view> arguments = {"--filter", value};
      SheetOptions options;
      std::string error;
      ASSERT_TRUE(parse_sheet_options(arguments, &options, &error)) << value << ": " << error;
      EXPECT_EQ(options.conditions.mode, filter.mode) << value;
    }
  }
  // No output path is given, so nothing but --format can set the format here.
  for (const FormatInfo& format : kFormats) {
    const std::vector<std::string_view> arguments = {"--format", format.name};
    SheetOptions options;
    std::string error;
    ASSERT_TRUE(parse_sheet_options(arguments, &options, &error)) << format.name << ": " << error;
    EXPECT_EQ(options.format, format.format) << format.name;
  }
}

// The message is the complete text expected, not an excerpt, so any change of wording in the
// parser has to be repeated in the rows that show it.
struct ErrorCase {
  std::vector<std::string_view> arguments;
  const char* message;
};

// Leaves out the message, since a failed comparison already prints both the expected and the
// actual one.
void PrintTo(const ErrorCase& c, std::ostream* out) {
  print_arguments(c.arguments, out);
}

// Where a row breaks several rules, its message also fixes which one is reported: moodle with
// --teil and --ohne-rechenweg names --teil. Lengths are counted in characters: the long title has
// 82, although Ä, ß and Ü take two bytes each in UTF-8. In the first LaTeX row only U+263A is
// named, so the check mark before it can be set. The literal with \xfc is split in two because a
// hex escape would otherwise swallow the following f as another digit.
const ErrorCase kErrorCases[] = {
    {{"--farbe"}, "unbekannte Option \u201e--farbe\u201c (Hilfe: spurpunkte-blatt --hilfe)"},
    {{"--farbe=rot"}, "unbekannte Option \u201e--farbe\u201c (Hilfe: spurpunkte-blatt --hilfe)"},
    {{"-x"}, "unbekannte Option \u201e-x\u201c (Hilfe: spurpunkte-blatt --hilfe)"},
    {{"-hx"}, "unbekannte Option \u201e-hx\u201c (Hilfe: spurpunkte-blatt --hilfe)"},
    {{"blatt.txt"},
     "unerwartetes Argument \u201eblatt.txt\u201c (Hilfe: spurpunkte-blatt --hilfe)"},
    {{"--", "-n"}, "unerwartetes Argument \u201e-n\u201c (Hilfe: spurpunkte-blatt --hilfe)"},
    // The nearest name as a hint, within two edits.
    {{"--bruche"}, "unbekannte Option \u201e--bruche\u201c (meinten Sie \u201e--brueche\u201c?)"},
    {{"--Br\u00fcch"},
     "unbekannte Option \u201e--Br\u00fcch\u201c (meinten Sie \u201e--brueche\u201c?)"},
    {{"--vom", "3"}, "unbekannte Option \u201e--vom\u201c (meinten Sie \u201e--von\u201c?)"},
    {{"--bsi=3"}, "unbekannte Option \u201e--bsi\u201c (meinten Sie \u201e--bis\u201c?)"},
    {{"--anzhal", "3"},
     "unbekannte Option \u201e--anzhal\u201c (meinten Sie \u201e--anzahl\u201c?)"},
    {{"--hilfee"}, "unbekannte Option \u201e--hilfee\u201c (meinten Sie \u201e--hilfe\u201c?)"},
    {{"--x"}, "unbekannte Option \u201e--x\u201c (Hilfe: spurpunkte-blatt --hilfe)"},
    {{"--anz"}, "unbekannte Option \u201e--anz\u201c (Hilfe: spurpunkte-blatt --hilfe)"},
    {{"-f", "kiene"},
     "\u201e-f\u201c: unbekannter Filter \u201ekiene\u201c (meinten Sie \u201ekeine\u201c?)"},
    {{"-f", "Unendlch"},
     "\u201e-f\u201c: unbekannter Filter \u201eUnendlch\u201c (meinten Sie "
     "\u201eunendlich\u201c?)"},
    {{"-f", "manche"},
     "\u201e-f\u201c: unbekannter Filter \u201emanche\u201c (keine, unendlich, "
     "keine-oder-unendlich, alle oder 1 bis 4)"},
    {{"--filter", "5"},
     "\u201e--filter\u201c: unbekannter Filter \u201e5\u201c (keine, unendlich, "
     "keine-oder-unendlich, alle oder 1 bis 4)"},
    {{"--format", "pdf"},
     "\u201e--format\u201c: unbekanntes Format \u201epdf\u201c (text, json, latex, html oder "
     "moodle)"},
    {{"--format", "htm"},
     "\u201e--format\u201c: unbekanntes Format \u201ehtm\u201c (meinten Sie \u201ehtml\u201c?)"},
    // A file extension points to its format.
    {{"--format", "tex"},
     "\u201e--format\u201c: unbekanntes Format \u201etex\u201c (meinten Sie \u201elatex\u201c?)"},
    {{"--format", "TXT"},
     "\u201e--format\u201c: unbekanntes Format \u201eTXT\u201c (meinten Sie \u201etext\u201c?)"},
    // Names as the option's table spells them, however they were typed.
    {{"--brueche=ja"}, "\u201e--brueche\u201c nimmt keinen Wert"},
    {{"--Br\u00fcche=ja"}, "\u201e--brueche\u201c nimmt keinen Wert"},
    {{"--anzahl"}, "\u201e--anzahl\u201c braucht einen Wert"},
    {{"--ANZAHL"}, "\u201e--anzahl\u201c braucht einen Wert"},
    {{"-N"}, "\u201e-n\u201c braucht einen Wert"},
    {{"-o", ""}, "\u201e-o\u201c braucht einen Dateinamen"},
    {{"--ausgabe="}, "\u201e--ausgabe\u201c braucht einen Dateinamen"},
    // Numbers.
    {{"-n", "zehn"}, "\u201e-n\u201c erwartet eine ganze Zahl, nicht \u201ezehn\u201c"},
    {{"-n", "+"}, "\u201e-n\u201c erwartet eine ganze Zahl, nicht \u201e+\u201c"},
    {{"-n", "+-3"}, "\u201e-n\u201c erwartet eine ganze Zahl, nicht \u201e+-3\u201c"},
    {{"-n", " 3"}, "\u201e-n\u201c erwartet eine ganze Zahl, nicht \u201e 3\u201c"},
    {{"-n", "0"},
     "\u201e-n\u201c: die Anzahl muss zwischen 1 und 1000 liegen, nicht \u201e0\u201c"},
    {{"--anzahl=1001"},
     "\u201e--anzahl\u201c: die Anzahl muss zwischen 1 und 1000 liegen, nicht \u201e1001\u201c"},
    {{"-n", "99999999999999999999"},
     "\u201e-n\u201c: die Anzahl muss zwischen 1 und 1000 liegen, nicht "
     "\u201e99999999999999999999\u201c"},
    {{"-n", "-99999999999999999999"},
     "\u201e-n\u201c: die Anzahl muss zwischen 1 und 1000 liegen, nicht "
     "\u201e-99999999999999999999\u201c"},
    {{"--von", "2147483648"},
     "\u201e--von\u201c: \u201e2147483648\u201c liegt au\u00dferhalb von -2147483648 bis "
     "2147483647"},
    {{"--bis", "-2147483649"},
     "\u201e--bis\u201c: \u201e-2147483649\u201c liegt au\u00dferhalb von -2147483648 bis "
     "2147483647"},
    {{"--bis", "5x"}, "\u201e--bis\u201c erwartet eine ganze Zahl, nicht \u201e5x\u201c"},
    {{"--von", "3", "--bis", "2"}, "\u201e--von\u201c (3) liegt \u00fcber \u201e--bis\u201c (2)"},
    {{"--von", "+3", "--bis", "-2"},
     "\u201e--von\u201c (3) liegt \u00fcber \u201e--bis\u201c (-2)"},
    {{"--seed", "-1"},
     "\u201e--seed\u201c erwartet eine ganze Zahl von 0 bis 9007199254740991, nicht "
     "\u201e-1\u201c"},
    {{"--seed", "9007199254740992"},
     "\u201e--seed\u201c erwartet eine ganze Zahl von 0 bis 9007199254740991, nicht "
     "\u201e9007199254740992\u201c"},
    {{"-s", "99999999999999999999"},
     "\u201e-s\u201c erwartet eine ganze Zahl von 0 bis 9007199254740991, nicht "
     "\u201e99999999999999999999\u201c"},
    {{"--gruppen", "0"},
     "\u201e--gruppen\u201c: die Anzahl der Gruppen muss zwischen 1 und 6 liegen, nicht "
     "\u201e0\u201c"},
    {{"--Gruppen=7"},
     "\u201e--gruppen\u201c: die Anzahl der Gruppen muss zwischen 1 und 6 liegen, nicht "
     "\u201e7\u201c"},
    {{"--gruppen", "99999999999"},
     "\u201e--gruppen\u201c: die Anzahl der Gruppen muss zwischen 1 und 6 liegen, nicht "
     "\u201e99999999999\u201c"},
    {{"--gruppen", "B"}, "\u201e--gruppen\u201c erwartet eine ganze Zahl, nicht \u201eB\u201c"},
    {{"--gruppen"}, "\u201e--gruppen\u201c braucht einen Wert"},
    {{"--teil", "alles"},
     "\u201e--teil\u201c: unbekannter Teil \u201ealles\u201c (aufgaben, loesungen oder beide)"},
    {{"--teil", "loesung"},
     "\u201e--teil\u201c: unbekannter Teil \u201eloesung\u201c (meinten Sie "
     "\u201eloesungen\u201c?)"},
    {{"--teil", "Aufgabe"},
     "\u201e--teil\u201c: unbekannter Teil \u201eAufgabe\u201c (meinten Sie "
     "\u201eaufgaben\u201c?)"},
    {{"--ohne-rechenweg=ja"}, "\u201e--ohne-rechenweg\u201c nimmt keinen Wert"},
    {{"--ohne-rechnweg"},
     "unbekannte Option \u201e--ohne-rechnweg\u201c (meinten Sie \u201e--ohne-rechenweg\u201c?)"},
    // A part alone belongs to its other part only by its seed.
    {{"--teil", "aufgaben"},
     "\u201e--teil aufgaben\u201c ohne \u201e--seed\u201c zieht ein neues Blatt, zu dem kein "
     "anderer Teil passt; \u201e--getrennt -o DATEI\u201c schreibt beide Teile aus einer "
     "Ziehung, oder mit demselben \u201e--seed S\u201c passen zwei Aufrufe zusammen"},
    {{"--teil=L\u00f6sungen", "-o", "l.tex"},
     "\u201e--teil loesungen\u201c ohne \u201e--seed\u201c zieht ein neues Blatt, zu dem kein "
     "anderer Teil passt; \u201e--getrennt -o DATEI\u201c schreibt beide Teile aus einer "
     "Ziehung, oder mit demselben \u201e--seed S\u201c passen zwei Aufrufe zusammen"},
    // Both parts to two files need the files' name.
    {{"--getrennt"},
     "\u201e--getrennt\u201c schreibt zwei Dateien und braucht \u201e-o DATEI\u201c: die "
     "Aufgaben kommen nach DATEI, die L\u00f6sungen nach DATEI mit \u201e-loesungen\u201c vor "
     "der Endung"},
    {{"--getrennt", "-o", "-"},
     "\u201e--getrennt\u201c schreibt zwei Dateien und braucht \u201e-o DATEI\u201c, nicht die "
     "Standardausgabe: die Aufgaben kommen nach DATEI, die L\u00f6sungen nach DATEI mit "
     "\u201e-loesungen\u201c vor der Endung"},
    {{"--getrennt", "-o", "a.txt", "--teil", "aufgaben", "-s", "1"},
     "\u201e--getrennt\u201c schreibt schon beide Teile, jeden in seine Datei; \u201e--teil\u201c "
     "weglassen"},
    {{"--getrennt", "-o", "a.json"},
     "\u201e--getrennt\u201c gilt nur f\u00fcr die Formate text, latex und html, nicht f\u00fcr "
     "json"},
    {{"--getrennt=ja"}, "\u201e--getrennt\u201c nimmt keinen Wert"},
    // A file name that contradicts --format, and a PDF: what to do instead.
    {{"--format", "latex", "-o", "blatt.html"},
     "\u201e--format latex\u201c passt nicht zu \u201eblatt.html\u201c, dessen Endung das Format "
     "html hat; \u201e--format\u201c weglassen oder die Datei \u201eblatt.tex\u201c nennen"},
    {{"-o", "a/Blatt.TXT", "--format=HTML"},
     "\u201e--format html\u201c passt nicht zu \u201ea/Blatt.TXT\u201c, dessen Endung das Format "
     "text hat; \u201e--format\u201c weglassen oder die Datei \u201ea/Blatt.html\u201c nennen"},
    {{"--format", "latex", "-o", "blatt.pdf"},
     "\u201e-o\u201c: spurpunkte-blatt schreibt kein PDF; f\u00fcr ein PDF \u201e-o "
     "blatt.tex\u201c schreiben und mit \u201epdflatex blatt.tex\u201c setzen, oder \u201e-o "
     "blatt.html\u201c im Browser \u00f6ffnen und als PDF drucken"},
    {{"--ausgabe", "Arbeit.PDF"},
     "\u201e--ausgabe\u201c: spurpunkte-blatt schreibt kein PDF; f\u00fcr ein PDF \u201e-o "
     "Arbeit.tex\u201c schreiben und mit \u201epdflatex Arbeit.tex\u201c setzen, oder \u201e-o "
     "Arbeit.html\u201c im Browser \u00f6ffnen und als PDF drucken"},
    // Parts and steps where a format has no answer key: refused, not ignored.
    {{"--teil", "aufgaben", "-o", "blatt.json"},
     "\u201e--teil\u201c gilt nur f\u00fcr die Formate text, latex und html, nicht f\u00fcr json"},
    {{"--format", "moodle", "--teil", "loesungen", "--ohne-rechenweg"},
     "\u201e--teil\u201c gilt nur f\u00fcr die Formate text, latex und html, nicht f\u00fcr "
     "moodle"},
    {{"--ohne-rechenweg", "--format", "json"},
     "\u201e--ohne-rechenweg\u201c gilt nur f\u00fcr die Formate text, latex und html, nicht "
     "f\u00fcr json"},
    {{"--punkte", "0"},
     "\u201e--punkte\u201c: die Punktzahl muss zwischen 1 und 100 liegen, nicht \u201e0\u201c"},
    {{"--punkte=101"},
     "\u201e--punkte\u201c: die Punktzahl muss zwischen 1 und 100 liegen, nicht \u201e101\u201c"},
    {{"--punkte", "2,5"}, "\u201e--punkte\u201c erwartet eine ganze Zahl, nicht \u201e2,5\u201c"},
    {{"--format", "moodle", "--punkte", "10"},
     "\u201e--punkte\u201c: in Moodle z\u00e4hlt jede Koordinatenebene gleich viel und jeder ihrer "
     "3 Teile "
     "mindestens einen Punkt; die Punktzahl muss daher durch 3 teilbar und mindestens 9 sein, "
     "nicht \u201e10\u201c"},
    {{"--punkte", "6", "--format", "moodle"},
     "\u201e--punkte\u201c: in Moodle z\u00e4hlt jede Koordinatenebene gleich viel und jeder ihrer "
     "3 Teile "
     "mindestens einen Punkt; die Punktzahl muss daher durch 3 teilbar und mindestens 9 sein, "
     "nicht \u201e6\u201c"},
    // Dashes from a word processor, and the minus sign the sheets print.
    {{"\u2013n", "5"}, "unbekannte Option \u201e\u2013n\u201c (meinten Sie \u201e-n\u201c?)"},
    {{"\u2014anzahl=5"},
     "unbekannte Option \u201e\u2014anzahl=5\u201c (meinten Sie \u201e--anzahl=5\u201c?)"},
    {{"\u2013\u2013Br\u00fcche"},
     "unbekannte Option \u201e\u2013\u2013Br\u00fcche\u201c (meinten Sie "
     "\u201e--Br\u00fcche\u201c?)"},
    {{"-\u2013von", "3"},
     "unbekannte Option \u201e-\u2013von\u201c (meinten Sie \u201e--von\u201c?)"},
    {{"\u2013s7"}, "unbekannte Option \u201e\u2013s7\u201c (meinten Sie \u201e-s7\u201c?)"},
    {{"\u2013x"}, "unerwartetes Argument \u201e\u2013x\u201c (Hilfe: spurpunkte-blatt --hilfe)"},
    {{"--von", "\u22123"},
     "\u201e--von\u201c erwartet eine ganze Zahl, nicht \u201e\u22123\u201c (meinten Sie "
     "\u201e-3\u201c?)"},
    {{"--bis=\u20135"},
     "\u201e--bis\u201c erwartet eine ganze Zahl, nicht \u201e\u20135\u201c (meinten Sie "
     "\u201e-5\u201c?)"},
    {{"--von", "\u2212x"}, "\u201e--von\u201c erwartet eine ganze Zahl, nicht \u201e\u2212x\u201c"},
    {{"-n", "\u22125"}, "\u201e-n\u201c erwartet eine ganze Zahl, nicht \u201e\u22125\u201c"},
    // The title: one line of UTF-8 that the format can set.
    {{"--titel", "1.\nSchulaufgabe"},
     "\u201e--titel\u201c: der Titel muss eine Zeile ohne Steuerzeichen sein, nicht "
     "\u201e1.\\nSchulaufgabe\u201c"},
    {{"--titel=a\tb"},
     "\u201e--titel\u201c: der Titel muss eine Zeile ohne Steuerzeichen sein, nicht "
     "\u201ea\\tb\u201c"},
    {{"--titel", "a\u2028b"},
     "\u201e--titel\u201c: der Titel muss eine Zeile ohne Steuerzeichen sein, nicht "
     "\u201ea\\u2028b\u201c"},
    {{"--titel", "a\u0085b"},
     "\u201e--titel\u201c: der Titel muss eine Zeile ohne Steuerzeichen sein, nicht "
     "\u201ea\\u0085b\u201c"},
    {{"--titel", "a\x7f"},
     "\u201e--titel\u201c: der Titel muss eine Zeile ohne Steuerzeichen sein, nicht "
     "\u201ea\\x7f\u201c"},
    {{"--titel",
      "Pr\xfc"
      "fung"},
     "\u201e--titel\u201c erwartet Text in UTF-8, nicht \u201ePr\\xfcfung\u201c"},
    {{"--titel", ""}, "\u201e--titel\u201c braucht einen Text"},
    {{"--titel", "   "}, "\u201e--titel\u201c braucht einen Text"},
    {{"--titel"}, "\u201e--titel\u201c braucht einen Wert"},
    {{"--titel",
      "\u00c4ußerst lange \u00dcberschrift einer Schulaufgabe, die nicht mehr auf eine "
      "Zeile passt!"},
     "\u201e--titel\u201c: der Titel darf h\u00f6chstens 80 Zeichen lang sein, nicht 82"},
    {{"--format", "latex", "--titel", "\u2713 Test \u263a"},
     "\u201e--titel\u201c: LaTeX kann das Zeichen \u201e\u263a\u201c nicht setzen (--format "
     "html kann es)"},
    {{"--titel", "\u00de", "--format", "latex"},
     "\u201e--titel\u201c: LaTeX kann das Zeichen \u201e\u00de\u201c nicht setzen (--format "
     "html kann es)"},
    // Room and the drawing task.
    {{"--platz", "0"},
     "\u201e--platz\u201c: der Platz in Zentimetern muss zwischen 1 und 20 liegen, nicht "
     "\u201e0\u201c"},
    {{"--platz", "21"},
     "\u201e--platz\u201c: der Platz in Zentimetern muss zwischen 1 und 20 liegen, nicht "
     "\u201e21\u201c"},
    {{"--platz", "5cm"}, "\u201e--platz\u201c erwartet eine ganze Zahl, nicht \u201e5cm\u201c"},
    {{"--zeichnen=ja"}, "\u201e--zeichnen\u201c nimmt keinen Wert"},
    {{"--platz", "3", "--format", "json"},
     "\u201e--platz\u201c gilt nur f\u00fcr die Formate text, latex und html, nicht f\u00fcr json"},
    {{"--format", "moodle", "--zeichnen"},
     "\u201e--zeichnen\u201c gilt nur f\u00fcr die Formate text, latex und html, nicht f\u00fcr "
     "moodle"},
    // Control characters in what is echoed are escaped: one line, always.
    {{"--format", "x\nspurpunkte-blatt: ok"},
     "\u201e--format\u201c: unbekanntes Format \u201ex\\nspurpunkte-blatt: ok\u201c (text, json, "
     "latex, html oder moodle)"},
    {{"--farbe\x1b[31m"},
     "unbekannte Option \u201e--farbe\\x1b[31m\u201c (Hilfe: spurpunkte-blatt --hilfe)"},
    {{"x\r\t"}, "unerwartetes Argument \u201ex\\r\\t\u201c (Hilfe: spurpunkte-blatt --hilfe)"},
    {{"--thema", "kreise"},
     "\u201e--thema\u201c: unbekanntes Thema \u201ekreise\u201c (geraden oder ebenen)"},
    {{"--thema", "ebnen"},
     "\u201e--thema\u201c: unbekanntes Thema \u201eebnen\u201c (meinten Sie \u201eebenen\u201c?)"},
    // The filters of lines are none of planes, and the other way round.
    {{"--thema", "ebenen", "-f", "keine"},
     "\u201e-f\u201c: unbekannter Filter f\u00fcr Ebenen \u201ekeine\u201c (allgemein, parallel, "
     "ursprung oder alle)"},
    {{"-f", "2", "--thema", "ebenen"},
     "\u201e-f\u201c: unbekannter Filter f\u00fcr Ebenen \u201e2\u201c (allgemein, parallel, "
     "ursprung oder alle)"},
    {{"-f", "allgemein"},
     "\u201e-f\u201c: unbekannter Filter \u201eallgemein\u201c (keine, unendlich, "
     "keine-oder-unendlich, alle oder 1 bis 4)"},
    {{"--thema", "ebenen", "--filter", "urprung"},
     "\u201e--filter\u201c: unbekannter Filter f\u00fcr Ebenen \u201eurprung\u201c (meinten Sie "
     "\u201eursprung\u201c?)"},
    {{"--ungekuerzt", "--thema", "ebenen"},
     "\u201e--ungekuerzt\u201c gilt nur f\u00fcr Geraden; die Richtungsvektoren der Spurgeraden "
     "von Ebenen sind immer gek\u00fcrzt"},
    {{"--thema", "ebenen", "--bis", "1000001"},
     "\u201e--von\u201c und \u201e--bis\u201c liegen f\u00fcr Ebenen ohne \u201e--brueche\u201c "
     "zwischen -1000000 und 1000000, nicht von -5 bis 1000001"},
    // So are characters that show nothing or turn the writing direction.
    {{"--von\u202e5-"},
     "unbekannte Option \u201e--von\\u202e5-\u201c (Hilfe: spurpunkte-blatt --hilfe)"},
    {{"-f", "keine\u200b"},
     "\u201e-f\u201c: unbekannter Filter \u201ekeine\\u200b\u201c (keine, unendlich, "
     "keine-oder-unendlich, alle oder 1 bis 4)"},
};

// Both checks are EXPECT, so a row that fails does not hide the ones after it, and a wrongly
// accepted row also shows whatever the error string holds. The options are not looked at: after a
// refusal, no caller should count on their contents.
TEST(SheetOptions, NamesTheProblemAndTheOptionOnOneLine) {
  for (const ErrorCase& c : kErrorCases) {
    SCOPED_TRACE(testing::PrintToString(c));
    SheetOptions options;
    std::string error;
    EXPECT_FALSE(parse_sheet_options(c.arguments, &options, &error));
    // error is a std::string, so this compares the characters and not the pointer in c.message.
    EXPECT_EQ(error, c.message);
  }
}

// The web page builds its form from this table: every default spelled out
// must read back as the defaults, each range end must be taken and one past
// it refused.
TEST(SheetOptionTable, SpellsOutTheDefaultsAndRangesTheParserKeeps) {
  // Owns the strings that the last part of the test views. The loop collects every option that has
  // a default, as name and value in turn, to be parsed together in a single call.
  std::vector<std::string> spelled;
  for (const SheetOptionInfo& info : sheet_option_table()) {
    SCOPED_TRACE(std::string(info.long_name));
    const std::string option = "--" + std::string(info.long_name);
    // A range has both ends or none. This makes the later look at least alone enough to know that
    // most is there as well.
    ASSERT_EQ(info.least.empty(), info.most.empty());
    // A switch has no value to spell out and no range to try; its default is simply being absent.
    if (!info.takes_value) {
      EXPECT_EQ(info.standard, "");
      continue;
    }
    // An option that takes a value but has no default is left out, since there is nothing to write
    // that would mean the same as not giving it.
    if (!info.standard.empty()) spelled.insert(spelled.end(), {option, info.standard});
    // Options whose values are words have no ends to try; their words are tested by the tables
    // above.
    if (info.least.empty()) continue;
    for (const std::string& end : {info.least, info.most}) {
      // With --hilfe the rules between options are not applied. Otherwise an end could fail for a
      // reason that is not its own: --von 2147483647 alone would lie above the default --bis of 5.
      // An option's own range is still checked, as the refusals below require.
      const std::vector<std::string_view> taken = {option, end, "--hilfe"};
      SheetOptions options;
      std::string error;
      EXPECT_TRUE(parse_sheet_options(taken, &options, &error)) << end << ": " << error;
    }
    // One past each end, in decimal text: the least is never below -2^31.
    const auto beyond = [](const std::string& end, int step) {
      // stoll gives a 64-bit value, so stepping past a 32-bit end does not overflow: 2147483647
      // becomes 2147483648, which int could not hold.
      return std::to_string(std::stoll(end) + step);
    };
    // The step points away from the range at both ends: a least of 1 is tried as 0, a most of 1000
    // as 1001. With the loop above this pins each limit exactly, so a table that is too narrow
    // fails as surely as one that is too wide.
    for (const std::string& past : {beyond(info.least, -1), beyond(info.most, 1)}) {
      // --hilfe stays in the list, so the refusal must come from the value itself and not from a
      // conflict with another option.
      const std::vector<std::string_view> refused = {option, past, "--hilfe"};
      SheetOptions options;
      std::string error;
      EXPECT_FALSE(parse_sheet_options(refused, &options, &error)) << past;
    }
  }
  // Made only after the loop has ended: while spelled still grows, it may move its strings, and
  // views taken earlier would be left dangling.
  const std::vector<std::string_view> arguments(spelled.begin(), spelled.end());
  SheetOptions options;
  std::string error;
  ASSERT_TRUE(parse_sheet_options(arguments, &options, &error)) << error;
  // All defaults in one call must amount to no arguments at all. A default that is wrong in the
  // table, or that the parser refuses in this company, shows up here.
  EXPECT_EQ(describe(options), describe(SheetOptions{}));
  // Eight options with two arguments each, 16 in all. Without this count the comparison above
  // would also pass if the table lost its defaults, because an empty list gives the default
  // options too. An option that gains or loses a default needs the number and the list changed.
  EXPECT_EQ(arguments.size(), 2U * 8U) << "count, von, bis, thema, filter, gruppen, teil, format";
}

// The help's lines for the filters and the formats are made from their
// tables; these are their bytes.
TEST(SheetUsage, ListsTheFiltersAndFormatsOfTheTables) {
  // Kept in a variable because each check below searches the same text and prints all of it on
  // failure.
  const std::string usage = sheet_usage();
  // find returns npos if the passage is missing, and a single different blank or line break is
  // enough for that. The passage thus fixes the order of the filters and the column at which their
  // descriptions begin.
  EXPECT_NE(usage.find("  -f, --filter F     keine: mindestens eine Ebene ohne Spurpunkt\n"
                       "                     unendlich: g liegt in einer Koordinatenebene\n"
                       "                     keine-oder-unendlich: eines von beiden\n"
                       "                     alle: ohne Bedingung (Vorgabe); 1 bis 4 wie im "
                       "Men\u00fc\n"),
            std::string::npos)
      << usage;
  // Starts with the last word of the passage above and ends with the start of the next option. So
  // the filters of planes must follow those of lines directly, and no line can slip in before
  // --brueche unnoticed.
  EXPECT_NE(usage.find("Men\u00fc\n"
                       "                     mit --thema ebenen:\n"
                       "                     allgemein: drei Spurpunkte und ihr Spurdreieck "
                       "(Vorgabe)\n"
                       "                     parallel: parallel zu einer Koordinatenachse\n"
                       "                     ursprung: durch den Ursprung\n"
                       "                     alle: jede Ebene gleich wahrscheinlich; ohne "
                       "--brueche\n"
                       "                     geht etwa die H\u00e4lfte durch den Ursprung\n"
                       "      --brueche "),
            std::string::npos)
      << usage;
  // The line break in front and the start of --ausgabe at the end enclose the whole entry, so an
  // additional line for --format would be noticed as well.
  EXPECT_NE(
      usage.find("\n      --format F     text (Vorgabe), json, latex (f\u00fcr pdflatex), html "
                 "oder\n"
                 "                     moodle (Moodle-XML, sich selbst bewertende Fragen); "
                 "latex\n"
                 "                     und html mit einer Skizze zu jeder L\u00f6sung\n"
                 "  -o, --ausgabe"),
      std::string::npos)
      << usage;
}

// Terminals and man's default show 80 columns; the help leaves the last free.
TEST(SheetUsage, KeepsEveryLineWithin79Characters) {
  // Has to outlive the loop, since each line is a view into this string and not a copy.
  const std::string usage = sheet_usage();
  std::size_t start = 0;
  while (start < usage.size()) {
    const std::size_t end = usage.find('\n', start);
    const std::string_view line = std::string_view(usage).substr(start, end - start);
    // Measures with text_width and not with line.size(): the ü in Menü is one character but two
    // bytes in UTF-8, so counting bytes would reject lines that fit.
    EXPECT_LE(text_width(line), 79u) << line;
    start = end + 1;
  }
}

}  // namespace
}  // namespace spurpunkte::sheet
