/*
 * Checks how command-line arguments become sheet options, and which German message comes back when
 * they cannot. The parser returns options and an error text together; an empty error means
 * success, so the tests look at it before they rely on a full set of options. Error messages are
 * compared by their beginning only, which leaves the rest of the wording free to change.
 */
#include "sheet/sheet_options.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace spurpunkte::sheet {
namespace {

// Takes the list by value so that a test can write it in braces. The vector ends with this call,
// but the views in it point to string literals, which stay valid.
ParsedOptions parse(std::vector<std::string_view> arguments) {
  return parse_sheet_options(arguments);
}

TEST(SheetOptions, ReadsEveryOptionInEveryForm) {
  // Mixes short and long names, values after a space or an equals sign, and a flag without a
  // value. The -3 after --von must be read as its value and not as an option, despite the leading
  // dash.
  const ParsedOptions parsed =
      parse({"-n", "7", "--seed=12", "--von", "-3", "--bis=4", "-f", "unendlich", "--brueche",
             "--format", "json", "-o", "blatt.json"});
  ASSERT_EQ(parsed.error, "");
  const SheetOptions& o = parsed.options;
  EXPECT_EQ(o.count, 7);
  EXPECT_EQ(o.seed, 12u);
  EXPECT_EQ(o.conditions.lower, -3);
  EXPECT_EQ(o.conditions.upper, 4);
  EXPECT_EQ(o.conditions.mode, SelectionMode::InfiniteSolutions);
  EXPECT_TRUE(o.conditions.fractions);
  EXPECT_EQ(o.format, SheetFormat::Json);
  EXPECT_EQ(o.output_path, "blatt.json");

  // Short options may carry their value directly, as in -n12. A repeated option overrides the
  // earlier one, so --anzahl=1000 wins over 12, and a closing "--" with nothing after it is no
  // error.
  const ParsedOptions attached = parse({
      "-n12",
      "-s5",
      "-f3",
      "--anzahl=1000",
      "--",
  });
  ASSERT_EQ(attached.error, "");
  EXPECT_EQ(attached.options.count, 1000);
  EXPECT_EQ(attached.options.seed, 5u);
  EXPECT_EQ(attached.options.conditions.mode, SelectionMode::NoOrInfinite);

  const ParsedOptions defaults = parse({});
  ASSERT_EQ(defaults.error, "");
  EXPECT_EQ(defaults.options.count, 10);
  // A missing seed stays empty instead of becoming some number, so a caller can tell it from a
  // seed that was given.
  EXPECT_FALSE(defaults.options.seed.has_value());
  EXPECT_EQ(defaults.options.conditions.lower, -5);
  EXPECT_EQ(defaults.options.conditions.upper, 5);
  EXPECT_EQ(defaults.options.conditions.mode, SelectionMode::Unrestricted);
  EXPECT_FALSE(defaults.options.conditions.fractions);
  EXPECT_EQ(defaults.options.format, SheetFormat::Text);

  // Each filter can be given by digit or by word, and both spellings must lead to the same mode.
  for (const auto& [digit, mode] : {std::pair{"1", SelectionMode::NoSolutions},
                                    {"2", SelectionMode::InfiniteSolutions},
                                    {"keine", SelectionMode::NoSolutions},
                                    {"keine-oder-unendlich", SelectionMode::NoOrInfinite},
                                    {"4", SelectionMode::Unrestricted},
                                    {"alle", SelectionMode::Unrestricted}}) {
    EXPECT_EQ(parse({"--filter", digit}).options.conditions.mode, mode) << digit;
  }
  EXPECT_EQ(parse({"--hilfe"}).options.action, SheetAction::ShowHelp);
  EXPECT_EQ(parse({"-h"}).options.action, SheetAction::ShowHelp);
  EXPECT_EQ(parse({"--help"}).options.action, SheetAction::ShowHelp);
  EXPECT_EQ(parse({"--version"}).options.action, SheetAction::ShowVersion);
  // Both ends of the 32-bit range are accepted; 2147483648, one above, is among the errors below.
  EXPECT_EQ(parse({"--von", "-2147483648", "--bis", "2147483647"}).error, "");
}

// The message is the expected beginning of the error, not necessarily all of it.
struct ErrorCase {
  std::vector<std::string_view> arguments;
  const char* message;
};

TEST(SheetOptions, NamesTheProblemAndTheOption) {
  // Messages quote the option as it was typed, -n or --anzahl. After "--" even -n counts as a
  // plain argument and is called unexpected, not unknown. Numbers must be whole to their last
  // character, so 5x fails, and the seed 9007199254740992, which is 2^53, is already too large.
  const ErrorCase cases[] = {
      {{"--farbe"}, "spurpunkte-blatt: unbekannte Option \u201e--farbe\u201c"},
      {{"-x"}, "spurpunkte-blatt: unbekannte Option \u201e-x\u201c"},
      {{"blatt.txt"}, "spurpunkte-blatt: unerwartetes Argument \u201eblatt.txt\u201c"},
      {{"--", "-n"}, "spurpunkte-blatt: unerwartetes Argument \u201e-n\u201c"},
      {{"--anzahl"}, "spurpunkte-blatt: \u201e--anzahl\u201c braucht einen Wert"},
      {{"-n", "zehn"},
       "spurpunkte-blatt: \u201e-n\u201c erwartet eine ganze Zahl, nicht \u201ezehn\u201c"},
      {{"-n", "0"}, "spurpunkte-blatt: \u201e-n\u201c: die Anzahl muss zwischen 1 und 1000 liegen"},
      {{"--anzahl=1001"},
       "spurpunkte-blatt: \u201e--anzahl\u201c: die Anzahl muss zwischen 1 und 1000"},
      {{"--von", "2147483648"},
       "spurpunkte-blatt: \u201e--von\u201c: \u201e2147483648\u201c liegt au\u00dferhalb"},
      {{"--bis", "5x"}, "spurpunkte-blatt: \u201e--bis\u201c erwartet eine ganze Zahl"},
      {{"--von", "3", "--bis", "2"},
       "spurpunkte-blatt: \u201e--von\u201c (3) liegt \u00fcber \u201e--bis\u201c (2)"},
      {{"--seed", "-1"}, "spurpunkte-blatt: \u201e--seed\u201c erwartet eine ganze Zahl von 0 bis"},
      {{"--seed", "9007199254740992"}, "spurpunkte-blatt: \u201e--seed\u201c erwartet"},
      {{"-f", "manche"}, "spurpunkte-blatt: \u201e-f\u201c: unbekannter Filter \u201emanche\u201c"},
      {{"--format", "pdf"},
       "spurpunkte-blatt: \u201e--format\u201c: unbekanntes Format \u201epdf\u201c"},
      {{"--brueche=ja"}, "spurpunkte-blatt: \u201e--brueche\u201c nimmt keinen Wert"},
      {{"-o", ""}, "spurpunkte-blatt: \u201e-o\u201c braucht einen Dateinamen"},
  };
  for (const ErrorCase& c : cases) {
    const std::string error = parse(c.arguments).error;
    // rfind with position 0 can match only at the very start, which makes this a test for a
    // prefix.
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    // The parser returns a single line without its end; the newline belongs to the messages of
    // run_sheet.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace spurpunkte::sheet
