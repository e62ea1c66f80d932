/*
 * Turns the command line into SheetOptions and describes the same options in the help text and in
 * a table. parse_sheet_options finds each argument's row in kOptions and passes its value to
 * apply, which checks it alone; filters wait until the topic is known. Checks that need several
 * options at once follow, in an order that matters, because the file extension may still set the
 * format that later checks read. The first problem puts a German message into *error and ends the
 * parse. The help functions and sheet_option_table take limits and defaults from the same
 * constants and default-constructed structs that the parser uses.
 */
#include "sheet/options.hpp"

#include <charconv>
#include <limits>
#include <span>
#include <vector>

#include "sheet/draw/filters.hpp"
#include "sheet/draw/plane_filters.hpp"
#include "sheet/file_names.hpp"
#include "sheet/quoted.hpp"
#include "sheet/render/latex_text.hpp"
#include "sheet/render/moodle.hpp"
#include "sheet/render/text_width.hpp"
#include "sheet/render/utf8.hpp"
#include "sheet/render/wording.hpp"
#include "sheet/typed_names.hpp"

namespace spurpunkte::sheet {
namespace {

// One value per meaning, not per spelling: "hilfe" and "help" share Help. A new value needs a row
// in kOptions and a case in apply, whose last line otherwise accepts the option without any
// effect, and a decision in sheet_option_table.
enum class Option {
  Count,
  Seed,
  Lower,
  Upper,
  Filter,
  Fractions,
  Unreduced,
  Groups,
  Part,
  NoWorkedSteps,
  Points,
  SeparateFiles,
  Format,
  Output,
  Title,
  Room,
  DrawingTask,
  Help,
  Version,
  Topic
};

// long_name is compared with the result of folded_name, so it has to be written in the form that
// function returns. takes_value decides whether the parser uses up the next argument.
struct OptionName {
  std::string_view long_name;
  char short_name;  // 0: none
  Option option;
  bool takes_value;
};

// The order here is also the order of the rows in sheet_option_table.
constexpr OptionName kOptions[] = {
    {"anzahl", 'n', Option::Count, true},
    {"seed", 's', Option::Seed, true},
    {"von", 0, Option::Lower, true},
    {"bis", 0, Option::Upper, true},
    {"filter", 'f', Option::Filter, true},
    {"brueche", 0, Option::Fractions, false},
    {"ungekuerzt", 0, Option::Unreduced, false},
    {"gruppen", 0, Option::Groups, true},
    {"teil", 0, Option::Part, true},
    {"ohne-rechenweg", 0, Option::NoWorkedSteps, false},
    {"punkte", 0, Option::Points, true},
    {"getrennt", 0, Option::SeparateFiles, false},
    {"format", 0, Option::Format, true},
    {"ausgabe", 'o', Option::Output, true},
    {"titel", 0, Option::Title, true},
    {"platz", 0, Option::Room, true},
    {"zeichnen", 0, Option::DrawingTask, false},
    {"hilfe", 'h', Option::Help, false},
    {"help", 0, Option::Help, false},
    {"version", 0, Option::Version, false},
    {"thema", 0, Option::Topic, true},
};

constexpr std::string_view kHelpPointer = " (Hilfe: spurpunkte-blatt --hilfe)";

const OptionName* find_long(std::string_view folded) {
  for (const OptionName& o : kOptions) {
    if (o.long_name == folded) return &o;
  }
  return nullptr;
}

// The view over the single char needs no terminator. Rows without a short name are skipped, so
// their 0 never matches a typed NUL character.
const OptionName* find_short(std::string_view folded) {
  for (const OptionName& o : kOptions) {
    if (o.short_name != 0 && std::string_view(&o.short_name, 1) == folded) return &o;
  }
  return nullptr;
}

// "a, b, c oder d"
std::string listed(const std::vector<std::string>& items, std::string_view last_joint) {
  // The last joint goes before the last item only: "a", "b", "c" with " oder " give "a, b oder c",
  // and "a", "b" give "a oder b". One item stands alone, and no items give an empty text.
  std::string text;
  for (std::size_t n = 0; n < items.size(); ++n) {
    if (n > 0) text += n + 1 == items.size() ? std::string(last_joint) : ", ";
    text += items[n];
  }
  return text;
}

// The prefix puts back what was cut off before the name was looked up: "--" for long options,
// nothing for the names of values.
std::string hint_text(const NameHint& hint, std::string_view prefix) {
  return " (meinten Sie " + quoted(std::string(prefix) + std::string(hint.suggestion)) + "?)";
}

// " (meinten Sie „keine“?)", or when nothing is near, " (keine, alle oder ...)".
std::string hint_or_list(const NameHint& hint, const std::vector<std::string>& known) {
  return hint.suggestion.empty() ? " (" + listed(known, " oder ") + ")" : hint_text(hint, "");
}

// "1 bis 4": the filters' digits in the menu.
std::string menu_digits() {
  // Takes the first and the last row's digit, so the rows of kFilters must stay in the order of
  // their digits, without a gap, for the range to be true.
  return std::string(1, kFilters[0].digit) + " bis " +
         std::string(1, kFilters[std::size(kFilters) - 1].digit);
}

// Kept apart so that a message can tell text that is no number from a number that is too large for
// its type.
enum class NumberText { Whole, NotWhole, OutOfRange };

// A whole number in decimal, with '-' or '+' in front or neither.
template <typename Integer>
NumberText read_whole(std::string_view text, Integer* value) {
  // std::from_chars takes no '+', so it is removed here. The digit must follow at once, or "+-3"
  // would be read as -3.
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.empty() || text[0] < '0' || text[0] > '9') return NumberText::NotWhole;
  }
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, *value);
  // Tested before the range, because from_chars also runs to the end of the digits when the number
  // is too large: twenty nines and an "x" are NotWhole, twenty nines alone OutOfRange for 64 bits.
  // For an unsigned Integer a '-' stops it at the first character, so "-1" is NotWhole too.
  if (text.empty() || stop != end) return NumberText::NotWhole;
  if (error == std::errc::result_out_of_range) return NumberText::OutOfRange;
  return error == std::errc() ? NumberText::Whole : NumberText::NotWhole;
}

// A count from 1 to `most`; `what` names it in the message: "die Anzahl".
bool apply_count(int* count, int most, std::string_view what, const std::string& name,
                 std::string_view value, std::string* error) {
  // Read wider than int, so that a number beyond int still reaches the range test and gets the
  // message about the range.
  long long read_count = 0;
  const NumberText read = read_whole(value, &read_count);
  if (read == NumberText::NotWhole) {
    *error = name + " erwartet eine ganze Zahl, nicht " + quoted(value);
    return false;
  }
  // A number too large even for long long gets the same message as one just outside: for groups,
  // "0", "7" and a number of thirty digits are all told "zwischen 1 und 6". *count changes only
  // after this test, and the cast is exact since `most` is an int.
  if (read == NumberText::OutOfRange || read_count < 1 || read_count > most) {
    *error = name + ": " + std::string(what) + " muss zwischen 1 und " + std::to_string(most) +
             " liegen, nicht " + quoted(value);
    return false;
  }
  *count = static_cast<int>(read_count);
  return true;
}

// One message serves every failure, as it names the whole range. The seed is read unsigned, which
// refuses negative numbers. Once set, options->seed also tells check_parts that the sheet can be
// drawn again.
bool apply_seed(SheetOptions* options, const std::string& name, std::string_view value,
                std::string* error) {
  std::uint64_t seed = 0;
  if (read_whole(value, &seed) != NumberText::Whole || seed > kMaxSeed) {
    *error = name + " erwartet eine ganze Zahl von 0 bis " + std::to_string(kMaxSeed) + ", nicht " +
             quoted(value);
    return false;
  }
  options->seed = seed;
  return true;
}

// " (meinten Sie „-3“?)" for a bound typed with the minus sign the sheets
// print, or with a dash; empty for anything else.
std::string minus_hint(std::string_view value) {
  // The same text after ascii_dashes means that no dash was replaced, so the dash was not the
  // problem. Reading the new text as a 32-bit number makes sure that the value suggested is one
  // that apply_bound would take.
  const std::string ascii = ascii_dashes(value);
  std::int32_t bound = 0;
  if (ascii == value || read_whole(std::string_view(ascii), &bound) != NumberText::Whole) return "";
  return hint_text({ascii, 0}, "");
}

bool apply_bound(std::int32_t* bound, const std::string& name, std::string_view value,
                 std::string* error) {
  // Reads straight into the option. from_chars stores the 3 of "3x" before the rest is found to be
  // no number, so the bound may have changed even when this returns false.
  switch (read_whole(value, bound)) {
    case NumberText::Whole:
      return true;
    case NumberText::NotWhole:
      *error = name + " erwartet eine ganze Zahl, nicht " + quoted(value) + minus_hint(value);
      return false;
    case NumberText::OutOfRange:
      // Shares the message below the switch: "3000000000" is a whole number, but above 2147483647.
      break;
  }
  using Limits = std::numeric_limits<std::int32_t>;
  *error = name + ": " + quoted(value) + " liegt au\u00dferhalb von " +
           std::to_string(Limits::min()) + " bis " + std::to_string(Limits::max());
  return false;
}

// The filters of planes; their names alone, no digits.
bool apply_plane_filter(SheetOptions* options, const std::string& name, std::string_view value,
                        std::string* error) {
  // A match returns at once. The hint and the list of names are built along the way and used only
  // when the loop ends without one.
  const std::string folded = folded_name(value);
  NameHint hint;
  std::vector<std::string> known;
  for (const PlaneFilterInfo& filter : kPlaneFilters) {
    if (folded == filter.name) {
      options->plane_filter = filter.filter;
      return true;
    }
    offer_name(hint, folded, filter.name, filter.name);
    known.emplace_back(filter.name);
  }
  *error =
      name + ": unbekannter Filter f\u00fcr Ebenen " + quoted(value) + hint_or_list(hint, known);
  return false;
}

// Of the sheet's topic, which may come later on the command line.
bool apply_filter(SheetOptions* options, const std::string& name, std::string_view value,
                  std::string* error) {
  // Reads options->topic, so it gives the right answer only once the topic is final;
  // parse_sheet_options calls it after its loop over the arguments.
  if (options->topic == Topic::Planes) return apply_plane_filter(options, name, value, error);
  const std::string folded = folded_name(value);
  NameHint hint;
  std::vector<std::string> known;
  for (const FilterInfo& filter : kFilters) {
    // The name is compared in its folded form, the menu's digit with the text exactly as typed.
    if (folded == filter.name || value == std::string_view(&filter.digit, 1)) {
      options->conditions.mode = filter.mode;
      return true;
    }
    offer_name(hint, folded, filter.name, filter.name);
    known.emplace_back(filter.name);
  }
  // The digits join the list as one last entry, so the message ends in " oder 1 bis 4" when the
  // rows carry those digits.
  known.push_back(menu_digits());
  *error = name + ": unbekannter Filter " + quoted(value) + hint_or_list(hint, known);
  return false;
}

// The row of `rows` that `value` names, in any spelling folded_name accepts,
// or else nullptr with *hint and *known filled for the message. `also` is a
// second spelling of a row that is offered as a hint (a file extension).
template <typename Row>
const Row* named_row(std::span<const Row> rows, std::string_view value, NameHint* hint,
                     std::vector<std::string>* known,
                     std::string_view (*also)(const Row&) = nullptr) {
  // Compares folded names only. `also` never selects a row: "tex" as a format is refused, but it
  // is offered to the hint under the name "latex". Tables whose rows have no second spelling leave
  // `also` out.
  const std::string folded = folded_name(value);
  for (const Row& row : rows) {
    if (folded == row.name) return &row;
    offer_name(*hint, folded, row.name, row.name);
    if (also != nullptr) offer_name(*hint, folded, also(row), row.name);
    known->emplace_back(row.name);
  }
  return nullptr;
}

bool apply_format(SheetOptions* options, const std::string& name, std::string_view value,
                  std::string* error) {
  NameHint hint;
  std::vector<std::string> known;
  // Row is named explicitly because a template cannot deduce it from an array that still has to
  // become a span. The lambda captures nothing and so converts to the function pointer.
  const FormatInfo* format = named_row<FormatInfo>(
      kFormats, value, &hint, &known, [](const FormatInfo& row) { return row.extension; });
  if (format == nullptr) {
    *error = name + ": unbekanntes Format " + quoted(value) + hint_or_list(hint, known);
    return false;
  }
  options->format = format->format;
  return true;
}

bool apply_topic(SheetOptions* options, const std::string& name, std::string_view value,
                 std::string* error) {
  NameHint hint;
  std::vector<std::string> known;
  const TopicInfo* topic = named_row<TopicInfo>(kTopics, value, &hint, &known);
  if (topic == nullptr) {
    *error = name + ": unbekanntes Thema " + quoted(value) + hint_or_list(hint, known);
    return false;
  }
  options->topic = topic->topic;
  return true;
}

bool apply_part(SheetOptions* options, const std::string& name, std::string_view value,
                std::string* error) {
  NameHint hint;
  std::vector<std::string> known;
  const PartName* part = named_row<PartName>(kParts, value, &hint, &known);
  if (part == nullptr) {
    *error = name + ": unbekannter Teil " + quoted(value) + hint_or_list(hint, known);
    return false;
  }
  options->part = part->part;
  return true;
}

// The title as the teacher typed it: one line of at most kMaxTitleCharacters
// characters of UTF-8, not only spaces.
bool apply_title(SheetOptions* options, const std::string& name, std::string_view value,
                 std::string* error) {
  // Counts characters, not bytes: a title of five letters with one umlaut has six bytes but counts
  // as 5. The loop's header counts, and its body moves on by the character's length.
  std::size_t characters = 0;
  for (std::size_t at = 0; at < value.size(); ++characters) {
    const Utf8Character c = utf8_character(value, at);
    // A length of 0 marks bytes that are not UTF-8. Returning here is also what keeps the loop
    // from standing still.
    if (c.length == 0) {
      *error = name + " erwartet Text in UTF-8, nicht " + quoted(value);
      return false;
    }
    if (control_character(c.code)) {
      *error = name + ": der Titel muss eine Zeile ohne Steuerzeichen sein, nicht " + quoted(value);
      return false;
    }
    at += c.length;
  }
  // Catches the empty title too, since find_first_not_of then finds nothing.
  if (value.find_first_not_of(' ') == std::string_view::npos) {
    *error = name + " braucht einen Text";
    return false;
  }
  // Tested after the loop, so that the message can give the title's full length.
  if (characters > kMaxTitleCharacters) {
    *error = name + ": der Titel darf h\u00f6chstens " + std::to_string(kMaxTitleCharacters) +
             " Zeichen lang sein, nicht " + std::to_string(characters);
    return false;
  }
  options->title = std::string(value);
  return true;
}

// Applies one option's value; `name` is the option as messages show it.
bool apply(SheetOptions* options, const OptionName& o, std::string_view name_shown,
           std::string_view value, std::string* error) {
  // An option given twice is applied twice, so the last value stands. Options that take no value
  // arrive with an empty one, which their cases ignore; they only set a flag, and no option clears
  // it again.
  const std::string name = quoted(name_shown);
  switch (o.option) {
    case Option::Count:
      return apply_count(&options->count, kMaxExercises, "die Anzahl", name, value, error);
    case Option::Seed:
      return apply_seed(options, name, value, error);
    case Option::Lower:
      return apply_bound(&options->conditions.lower, name, value, error);
    case Option::Upper:
      return apply_bound(&options->conditions.upper, name, value, error);
    case Option::Filter:
      // Read once the topic is known, after every other option.
      return true;
    case Option::Topic:
      return apply_topic(options, name, value, error);
    case Option::Format:
      return apply_format(options, name, value, error);
    case Option::Output:
      // An empty path stands for standard output in SheetOptions. Without this test "--ausgabe="
      // would write there, although only "-" is meant to ask for it.
      if (value.empty()) {
        *error = name + " braucht einen Dateinamen";
        return false;
      }
      options->output_path = value == "-" ? "" : std::string(value);
      return true;
    case Option::Fractions:
      options->conditions.fractions = true;
      return true;
    case Option::Unreduced:
      options->conditions.unreduced = true;
      return true;
    case Option::Groups:
      return apply_count(&options->groups, kMaxGroups, "die Anzahl der Gruppen", name, value,
                         error);
    case Option::Part:
      return apply_part(options, name, value, error);
    case Option::NoWorkedSteps:
      options->worked_steps = false;
      return true;
    case Option::Points:
      return apply_count(&options->points, kMaxPoints, "die Punktzahl", name, value, error);
    case Option::SeparateFiles:
      options->separate_files = true;
      return true;
    case Option::Title:
      return apply_title(options, name, value, error);
    case Option::Room:
      return apply_count(&options->room_cm, kMaxRoomCm, "der Platz in Zentimetern", name, value,
                         error);
    case Option::DrawingTask:
      options->drawing_task = true;
      return true;
    // Only notes the wish: the remaining arguments are still read, so a mistake after --hilfe is
    // reported, and of --hilfe and --version the later one wins.
    case Option::Help:
      options->action = SheetAction::ShowHelp;
      return true;
    case Option::Version:
      options->action = SheetAction::ShowVersion;
      return true;
  }
  return true;
}

// "text, latex und html": the formats with a students' part and a key.
std::string formats_with_parts() {
  // Built from the `parts` flag of kFormats, so the messages and the help follow the table when a
  // format is added.
  std::vector<std::string> names;
  for (const FormatInfo& format : kFormats) {
    if (format.parts) names.emplace_back(format.name);
  }
  return listed(names, " und ");
}

// What an argument typed with a word processor's dash stands for: "-n" for
// "–n", "--anzahl=3" for "—anzahl=3" or "––anzahl=3"; empty when its leading
// dashes are all ASCII or it names no option.
std::string meant_option(std::string_view argument) {
  const std::string ascii = ascii_dashes(argument);
  // The number of leading dashes after the replacement. 0 means an ordinary word, npos an argument
  // of dashes alone. Equal beginnings mean that the dashes were ASCII from the start, which leaves
  // the argument to the normal parsing.
  const std::size_t dashes = ascii.find_first_not_of('-');
  if (dashes == 0 || dashes == std::string::npos ||
      argument.substr(0, dashes) == ascii.substr(0, dashes)) {
    return "";
  }
  const std::string_view body = std::string_view(ascii).substr(dashes);
  // Long names come first. Otherwise "filter" typed after a long dash would match the short "f"
  // and suggest "-filter", which means -f with the value "ilter". The number of dashes typed does
  // not matter: one long dash before "anzahl=3" gives "--anzahl=3".
  if (find_long(folded_name(body.substr(0, body.find('=')))) != nullptr) {
    return "--" + std::string(body);
  }
  if (find_short(folded_name(body.substr(0, 1))) != nullptr) return "-" + std::string(body);
  return "";
}

// The format that --ausgabe's extension names, where --format does not;
// an extension that contradicts --format, and a PDF, are refused with what
// to do instead. Other extensions leave the format as it is.
bool apply_file_format(SheetOptions* options, bool format_named, const std::string& output_shown,
                       std::string* error) {
  const std::string& path = options->output_path;
  const std::string_view extension = file_extension(path);
  // Has to come before the table lookup. No row has the extension "pdf", so it would pass as an
  // unknown one, and a file with that ending would be written in some other format.
  if (folded_name(extension) == "pdf") {
    *error = quoted(output_shown) + ": spurpunkte-blatt schreibt kein PDF; f\u00fcr ein PDF " +
             quoted("-o " + with_extension(path, format_info(SheetFormat::Latex).extension)) +
             " schreiben und mit " +
             quoted("pdflatex " + with_extension(path, format_info(SheetFormat::Latex).extension)) +
             " setzen, oder " +
             quoted("-o " + with_extension(path, format_info(SheetFormat::Html).extension)) +
             " im Browser \u00f6ffnen und als PDF drucken";
    return false;
  }
  const FormatInfo* named = format_of_extension(extension);
  // Covers names without an extension and the empty path of standard output as well.
  if (named == nullptr) return true;
  // options->format holds a default even when --format was not typed, so its value alone cannot
  // show a contradiction; format_named can.
  if (!format_named) {
    options->format = named->format;
    return true;
  }
  if (named->format == options->format) return true;
  // For "--format html -o arbeit.tex" the message offers both ways out: leave --format away, or
  // write to "arbeit.html".
  const FormatInfo& given = format_info(options->format);
  *error = quoted("--format " + std::string(given.name)) + " passt nicht zu " + quoted(path) +
           ", dessen Endung das Format " + std::string(named->name) + " hat; " +
           quoted("--format") + " weglassen oder die Datei " +
           quoted(with_extension(path, given.extension)) + " nennen";
  return false;
}

// --teil, --ohne-rechenweg and --getrennt where they apply, and a part alone
// only where its other part can be made to match it.
bool check_parts(const SheetOptions& options, bool output_given, std::string* error) {
  // Needs the final format, so it runs after apply_file_format: "-o blatt.json" rules out --teil
  // just as "--format json" does.
  if (!format_info(options.format).parts) {
    // Finds the options by values that differ from the defaults, and names only the first in this
    // order. A room of 0 means not given, since apply_count takes nothing below 1. An option typed
    // with its default value goes unnoticed here, as it changes nothing.
    const char* const needless = options.part != SheetPart::Both ? "--teil"
                                 : !options.worked_steps         ? "--ohne-rechenweg"
                                 : options.separate_files        ? "--getrennt"
                                 : options.room_cm != 0          ? "--platz"
                                 : options.drawing_task          ? "--zeichnen"
                                                                 : nullptr;
    if (needless != nullptr) {
      *error = quoted(needless) + " gilt nur f\u00fcr die Formate " + formats_with_parts() +
               ", nicht f\u00fcr " + std::string(format_info(options.format).name);
      return false;
    }
  }
  // The path is empty both without -o and with "-o -"; output_given only adds the words about
  // standard output in the second case.
  if (options.separate_files && options.output_path.empty()) {
    *error = quoted("--getrennt") + " schreibt zwei Dateien und braucht " + quoted("-o DATEI") +
             (output_given ? ", nicht die Standardausgabe" : "") +
             ": die Aufgaben kommen nach DATEI, die L\u00f6sungen nach DATEI mit " +
             quoted(kKeyFileSuffix) + " vor der Endung";
    return false;
  }
  if (options.separate_files && options.part != SheetPart::Both) {
    *error = quoted("--getrennt") + " schreibt schon beide Teile, jeden in seine Datei; " +
             quoted("--teil") + " weglassen";
    return false;
  }
  // Without a seed each call draws a new sheet, so the other part could not be made later. Both
  // parts together need no seed, as they come from one draw.
  if (options.part != SheetPart::Both && !options.seed) {
    // apply_part took options.part from a row of kParts, so the loop finds one and the pointer is
    // set before it is used below.
    const PartName* part = nullptr;
    for (const PartName& row : kParts) {
      if (row.part == options.part) part = &row;
    }
    *error = quoted("--teil " + std::string(part->name)) + " ohne " + quoted("--seed") +
             " zieht ein neues Blatt, zu dem kein anderer Teil passt; " +
             quoted("--getrennt -o DATEI") +
             " schreibt beide Teile aus einer Ziehung, oder mit demselben " + quoted("--seed S") +
             " passen zwei Aufrufe zusammen";
    return false;
  }
  return true;
}

std::string unknown_long_option(std::string_view typed_name) {
  const std::string folded = folded_name(typed_name);
  NameHint hint;
  // Every long name is offered and the hint keeps at most one suggestion; when it stays empty, the
  // message points to the help instead.
  for (const OptionName& o : kOptions) offer_name(hint, folded, o.long_name, o.long_name);
  const std::string text = "unbekannte Option " + quoted("--" + std::string(typed_name));
  return text + (hint.suggestion.empty() ? std::string(kHelpPointer) : hint_text(hint, "--"));
}

}  // namespace

// Resets *options to the defaults, then reads the arguments once from left to right, then makes
// the checks that need the whole command line. On false, *error holds the message and *options
// whatever had been read by then, so it must not be used. On true, *error is left as it was.
bool parse_sheet_options(std::span<const std::string_view> arguments, SheetOptions* options,
                         std::string* error) {
  *options = SheetOptions{};
  bool options_ended = false;
  // Holds a filter until the topic is known. `value` is a view into the arguments, which have to
  // outlive the call; `shown` is a copy, because its source is local to one turn of the loop.
  struct FilterValue {
    std::string shown;
    std::string_view value;
  };
  std::vector<FilterValue> filters;
  bool format_named = false;
  bool output_given = false;  // also as "-o -"
  std::string output_shown;   // "-o" or "--ausgabe"
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string_view argument = arguments[at];
    // Must come before the test for '-': an argument that starts with a word processor's dash does
    // not begin with that byte, and would be called unexpected without any suggestion.
    if (const std::string meant = options_ended ? "" : meant_option(argument); !meant.empty()) {
      *error = "unbekannte Option " + quoted(argument) + hint_text({meant, 0}, "");
      return false;
    }
    // The program takes no arguments besides options, so whatever follows "--" is refused here, as
    // is a single "-" that is not the value of -o.
    if (options_ended || argument.size() < 2 || argument[0] != '-') {
      *error = "unerwartetes Argument " + quoted(argument) + std::string(kHelpPointer);
      return false;
    }
    // Must come before the long names, where "--" would be looked up as an option with an empty
    // name.
    if (argument == "--") {
      options_ended = true;
      continue;
    }
    const OptionName* option = nullptr;
    std::string shown;
    // An empty optional means that no value was typed, which differs from an empty value:
    // "--titel" goes on to take the next argument, while "--titel=" hands apply an empty text.
    std::optional<std::string_view> value;
    if (argument[1] == '-') {
      std::string_view name = argument.substr(2);
      // Cuts at the first '=', so that a value may hold more of them: "--titel=a=b" sets the title
      // "a=b".
      const std::size_t equals = name.find('=');
      if (equals != std::string_view::npos) {
        value = name.substr(equals + 1);
        name = name.substr(0, equals);
      }
      option = find_long(folded_name(name));
      if (option == nullptr) {
        *error = unknown_long_option(name);
        return false;
      }
      // The table's spelling, not the typed one, so the messages show the name that the help
      // lists.
      shown = "--" + std::string(option->long_name);
      if (!option->takes_value && value) {
        *error = quoted(shown) + " nimmt keinen Wert";
        return false;
      }
    } else {
      // Short options are not bundled: what follows the letter is its value, as in "-n5", and
      // "-hn" is refused because -h takes none. An '=' would belong to the value, so "-n=5" fails
      // as a number.
      option = find_short(folded_name(argument.substr(1, 1)));
      const bool attached = argument.size() > 2;
      if (option == nullptr || (attached && !option->takes_value)) {
        *error = "unbekannte Option " + quoted(attached ? argument : argument.substr(0, 2)) +
                 std::string(kHelpPointer);
        return false;
      }
      shown = std::string{'-', option->short_name};
      if (attached) value = argument.substr(2);
    }
    if (option->takes_value && !value) {
      if (at + 1 == arguments.size()) {
        *error = quoted(shown) + " braucht einen Wert";
        return false;
      }
      // Takes the next argument whatever it looks like, which is what lets "--von -3" work. It
      // also means that "-o --teil" writes to a file named "--teil". The extra step keeps the
      // value from being read as an option in the next turn.
      value = arguments[++at];
    }
    // Filter takes a value, so *value is set by now. apply does nothing for this option; the loop
    // after this one does the work.
    if (option->option == Option::Filter) filters.push_back({shown, *value});
    if (!apply(options, *option, shown, value.value_or(""), error)) return false;
    if (option->option == Option::Format) format_named = true;
    if (option->option == Option::Output) {
      output_shown = shown;
      output_given = true;
    }
  }
  // The topic is final now, so "--filter" before "--thema ebenen" is looked up among the plane
  // filters all the same. Each filter typed is checked, and the last one stands.
  for (const FilterValue& filter : filters) {
    if (!apply_filter(options, quoted(filter.shown), filter.value, error)) return false;
  }
  // Help and version need no consistent sheet: "--hilfe --von 5 --bis 1" still shows the help.
  // Mistakes within a single option, an unknown filter among them, were refused before this.
  if (options->action != SheetAction::MakeSheet) return true;
  // Equal bounds pass; whether any exercise exists within them is not decided here.
  if (options->conditions.lower > options->conditions.upper) {
    *error = "\u201e--von\u201c (" + std::to_string(options->conditions.lower) +
             ") liegt \u00fcber \u201e--bis\u201c (" + std::to_string(options->conditions.upper) +
             ")";
    return false;
  }
  if (options->topic == Topic::Planes && options->conditions.unreduced) {
    *error =
        "\u201e--ungekuerzt\u201c gilt nur f\u00fcr Geraden; die Richtungsvektoren der "
        "Spurgeraden von Ebenen sind immer gek\u00fcrzt";
    return false;
  }
  // Only bounds that are too wide count as a wrong call. Any other reason why no plane can exist
  // passes, and for lines the result has no effect.
  if (prove_planes_impossible(plane_conditions(*options)) == PlaneImpossibility::BoundsTooWide &&
      options->topic == Topic::Planes) {
    *error = plane_bounds_text() + ", nicht von " + std::to_string(options->conditions.lower) +
             " bis " + std::to_string(options->conditions.upper);
    return false;
  }
  // May change options->format from the file's extension, so it has to stay ahead of check_parts
  // and of the Moodle and LaTeX checks, which all read the format.
  if (!apply_file_format(options, format_named, output_shown, error)) return false;
  if (!check_parts(*options, output_given, error)) return false;
  // Only the yes or no is used here; the marks themselves are thrown away.
  MoodleMarks marks;
  if (options->format == SheetFormat::Moodle && !moodle_marks(options->points, &marks)) {
    *error =
        "\u201e--punkte\u201c: in Moodle z\u00e4hlt jede Koordinatenebene gleich viel und jeder "
        "ihrer " +
        std::to_string(kMoodleParts) +
        " Teile mindestens einen Punkt; die Punktzahl muss daher durch " +
        std::to_string(kMoodlePlanes) + " teilbar und mindestens " +
        std::to_string(kMinMoodlePoints) + " sein, nicht " +
        quoted(std::to_string(options->points));
    return false;
  }
  std::string character;
  // apply_title cannot test this, because the format may come later on the command line or from
  // the file's extension. `character` receives the one that the message names.
  if (options->format == SheetFormat::Latex && !latex_can_set(options->title, &character)) {
    *error = "\u201e--titel\u201c: LaTeX kann das Zeichen " + quoted(character) +
             " nicht setzen (--format html kann es)";
    return false;
  }
  return true;
}

namespace {

constexpr std::size_t kHelpWidth = 79;
// As wide as heads like "  -f, --filter F     ", so that further lines begin under the first word.
// A longer head, such as that of --ausgabe, moves only its own first line to the right.
constexpr std::string_view kHelpIndent = "                     ";

// `head` and then the words of `text`, broken into lines of at most
// kHelpWidth letters, each further line indented under the first word.
std::string help_paragraph(std::string_view head, std::string_view text) {
  std::string out(head);
  // Widths come from text_width instead of size(), since an umlaut takes two bytes in UTF-8 but
  // one place on the screen.
  std::size_t column = text_width(head);
  bool line_start = true;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    // The 1 is the space before the word: at column 70 a word of 8 letters ends at 79 and stays,
    // one of 9 moves to the next line. At the start of a line no break is made, so a word wider
    // than the line is still written, and the text after the head always begins beside it.
    if (!line_start && column + 1 + text_width(word) > kHelpWidth) {
      out += '\n';
      out += kHelpIndent;
      column = kHelpIndent.size();
      line_start = true;
    }
    if (!line_start) {
      out += ' ';
      ++column;
    }
    out += word;
    column += text_width(word);
    line_start = false;
  }
  return out + "\n";
}

std::string filter_help() {
  // Read from a default-constructed struct, so that "(Vorgabe)" moves along when the default
  // changes.
  const SelectionMode default_mode = ExerciseConditions{}.mode;
  std::string out;
  for (std::size_t n = 0; n < std::size(kFilters); ++n) {
    const FilterInfo& filter = kFilters[n];
    out += n == 0 ? "  -f, --filter F     " : kHelpIndent;
    // These lines are not broken by help_paragraph, so a filter's name and help, with the
    // additions below, must fit a line by themselves.
    out += std::string(filter.name) + ": " + std::string(filter.help);
    if (filter.mode == default_mode) out += " (Vorgabe)";
    if (n + 1 == std::size(kFilters)) {
      out += "; " + menu_digits() + " wie im Men\u00fc";
    }
    out += '\n';
  }
  out += std::string(kHelpIndent) + "mit --thema ebenen:\n";
  for (const PlaneFilterInfo& filter : kPlaneFilters) {
    std::string text = std::string(filter.name) + ": " + std::string(filter.help);
    if (filter.filter == kDefaultPlaneFilter) text += " (Vorgabe)";
    // The indent serves as the head here, which puts the first line under the filters above it.
    out += help_paragraph(kHelpIndent, text);
  }
  return out;
}

// Joins the topics into one running paragraph and marks the one that a fresh SheetOptions holds.
std::string topic_help() {
  std::vector<std::string> topics;
  for (const TopicInfo& topic : kTopics) {
    std::string text = std::string(topic.name) + ": " + std::string(topic.help);
    if (topic.topic == SheetOptions{}.topic) text += " (Vorgabe)";
    topics.push_back(text);
  }
  return help_paragraph("      --thema T      ", listed(topics, ", "));
}

// "-o": where the sheet goes, and the extensions that name a format.
std::string output_help() {
  std::vector<std::string> extensions;
  for (const FormatInfo& format : kFormats) {
    // A row with two extensions reads ".html oder .htm html", one with a single extension ".tex
    // latex".
    std::string text = "." + std::string(format.extension);
    if (!format.other_extension.empty()) text += " oder ." + std::string(format.other_extension);
    extensions.push_back(text + " " + std::string(format.name));
  }
  return help_paragraph("  -o, --ausgabe DATEI  ",
                        "in DATEI schreiben statt auf die Standardausgabe (\u201e-\u201c); ohne "
                        "--format bestimmt die Endung das Format: " +
                            listed(extensions, ", "));
}

std::string format_help() {
  const SheetFormat default_format = SheetOptions{}.format;
  std::vector<std::string> names;
  std::vector<std::string> sketched;
  for (const FormatInfo& format : kFormats) {
    std::string name(format.name);
    if (format.format == default_format) name += " (Vorgabe)";
    // A format can carry both brackets, the mark of the default first and then the note from its
    // row.
    if (!format.note.empty()) name += " (" + std::string(format.note) + ")";
    names.push_back(name);
    if (format.sketches) sketched.emplace_back(format.name);
  }
  // The formats with a sketch are named once more after the list, from the `sketches` flag: with
  // the present rows "latex und html".
  std::string text = listed(names, " oder ");
  if (!sketched.empty()) {
    text += "; " + listed(sketched, " und ") + " mit einer Skizze zu jeder L\u00f6sung";
  }
  return help_paragraph("      --format F     ", text);
}

// How many exercises, from which seed, with which numbers.
std::string count_help() {
  // The defaults come from a fresh SheetOptions and the limits from the constants that apply
  // checks against, so the help cannot drift away from the parser.
  const SheetOptions defaults;
  return help_paragraph("  -n, --anzahl K     ", "so viele Aufgaben, 1 bis " +
                                                     std::to_string(kMaxExercises) + " (Vorgabe " +
                                                     std::to_string(defaults.count) + ")") +
         help_paragraph("  -s, --seed S       ",
                        "Startwert des Zufalls, 0 bis " + std::to_string(kMaxSeed) +
                            "; derselbe Startwert mit denselben Optionen ergibt dasselbe Blatt. "
                            "Nur der L\u00f6sungsteil nennt ihn, beide Teile einen Blattcode, "
                            "der ihn nicht verr\u00e4t") +
         help_paragraph("      --von N        ", "kleinster Wert der gegebenen Zahlen (Vorgabe " +
                                                     std::to_string(defaults.conditions.lower) +
                                                     ")") +
         help_paragraph("      --bis N        ",
                        "gr\u00f6\u00dfter Wert der gegebenen Zahlen (Vorgabe " +
                            std::to_string(defaults.conditions.upper) + ")");
}

// The groups, the parts and the steps: what a class needs of a sheet.
std::string class_help() {
  // The text below says that the first two rows of kParts need --seed. check_parts asks for one
  // with every part but Both, so Both must not move into those two rows.
  std::vector<std::string> parts;
  for (const PartName& part : kParts) {
    std::string text = std::string(part.name) + ": " + std::string(part.help);
    if (part.part == SheetOptions{}.part) text += " (Vorgabe)";
    parts.push_back(text);
  }
  // The example goes through the same functions that name the real files: "arbeit.tex" and, from
  // key_file_name, "arbeit-loesungen.tex".
  const std::string example = "arbeit." + std::string(format_info(SheetFormat::Latex).extension);
  return help_paragraph("      --gruppen N    ",
                        "N gleich schwere Fassungen (Gruppe A, B, ...), 1 bis " +
                            std::to_string(kMaxGroups) + " (Vorgabe " +
                            std::to_string(SheetOptions{}.groups) +
                            "), jede auf neuen Seiten; die i-ten Aufgaben aller "
                            "Gruppen haben in jeder Ebene dieselbe Art Spurpunkt, gleich viele "
                            "zusammenfallende Spurpunkte, und alle oder keine gehen durch den "
                            "Ursprung") +
         help_paragraph("      --teil T       ",
                        listed(parts, ", ") + "; f\u00fcr " + formats_with_parts() + "; " +
                            std::string(kParts[0].name) + " und " + std::string(kParts[1].name) +
                            " nur mit --seed, damit die Teile zusammenpassen") +
         help_paragraph("      --getrennt     ",
                        "mit -o DATEI beide Teile aus einer Ziehung: die Aufgaben nach DATEI, "
                        "die L\u00f6sungen nach DATEI mit " +
                            std::string(kKeyFileSuffix) + " vor der Endung (" + example + ", " +
                            key_file_name(example) + "); f\u00fcr " + formats_with_parts()) +
         help_paragraph("      --ohne-rechenweg  ",
                        "in den L\u00f6sungen nur die Ergebnisse, ohne Rechenweg; f\u00fcr " +
                            formats_with_parts());
}

// What makes a sheet a test paper.
std::string test_paper_help() {
  // Goes only with --platz and --zeichnen, which check_parts refuses for formats without parts;
  // --titel and --punkte are not limited in that way.
  const std::string for_parts = "; f\u00fcr " + formats_with_parts();
  return help_paragraph("      --titel TEXT   ",
                        "Titel beider Teile statt \u201e" + std::string(kTitle) +
                            "\u201c oder \u201e" + std::string(kPlaneTitle) +
                            "\u201c, eine Zeile von h\u00f6chstens " +
                            std::to_string(kMaxTitleCharacters) + " Zeichen") +
         help_paragraph("      --punkte N     ",
                        "N Bewertungseinheiten (BE) je Aufgabe, 1 bis " +
                            std::to_string(kMaxPoints) +
                            ", neben jeder Aufgabe, die Summe unter der letzten und in den "
                            "L\u00f6sungen; in Moodle die H\u00f6chstpunktzahl jeder Frage, "
                            "dort durch " +
                            std::to_string(kMoodlePlanes) + " teilbar und mindestens " +
                            std::to_string(kMinMoodlePoints) + " (Vorgabe in Moodle " +
                            std::to_string(kDefaultMoodlePoints) + ")") +
         help_paragraph("      --platz N      ", "N cm Rechenkaros unter jeder Aufgabe, 1 bis " +
                                                     std::to_string(kMaxRoomCm) +
                                                     " (im Text N Leerzeilen)" + for_parts) +
         help_paragraph("      --zeichnen     ",
                        "zu jeder Aufgabe \u201e" + std::string(kDrawingTask) +
                            "\u201c (bei Ebenen \u201e" + std::string(kPlaneDrawingTask) +
                            "\u201c) und ein leeres Koordinatensystem dazu (im Text nur der Satz)" +
                            for_parts);
}

}  // namespace

// Joins fixed text, whose lines are broken by hand, with the paragraphs that hold limits and
// defaults. Nothing here loops over kOptions, so a new option appears in the help only when its
// text is added to one of these pieces.
std::string sheet_usage() {
  return "Aufruf: spurpunkte-blatt [OPTIONEN]\n"
         "Erstellt ein Arbeitsblatt mit Aufgaben zu den Spurpunkten von Geraden\n"
         "und einem L\u00f6sungsteil. Jede passende Gerade ist gleich wahrscheinlich;\n"
         "keine kommt auf einem Blatt zweimal vor, auch nicht mit anderem Aufpunkt\n"
         "oder Richtungsvektor. Mit --thema ebenen geht es um die Spurpunkte und\n"
         "Spurgeraden von Ebenen; auch von ihnen ist jede gleich wahrscheinlich, und\n"
         "keine kommt zweimal vor.\n"
         "\n" +
         count_help() + topic_help() + filter_help() +
         "      --brueche      auch Spurpunkte mit Br\u00fcchen oder au\u00dferhalb der\n"
         "                     Grenzen; sonst sind alle Koordinaten ganze Zahlen\n"
         "                     zwischen --von und --bis\n"
         "      --ungekuerzt   auch Richtungsvektoren mit gemeinsamem Teiler wie\n"
         "                     (2, -4, 6); sonst sind sie gek\u00fcrzt\n" +
         class_help() + test_paper_help() + format_help() + output_help() +
         "  -h, --hilfe, --help  diese Hilfe\n"
         "      --version      die Version\n"
         "\n"
         "Exit-Status: 0 Blatt erstellt (bei zu wenigen m\u00f6glichen Geraden oder Ebenen\n"
         "mit allen), 1 keine, zu seltene oder f\u00fcr die Gruppen zu wenige passende\n"
         "Geraden oder Ebenen,\n"
         "2 falscher Aufruf oder Schreibfehler.\n";
}

// A clause without a full stop, because parse_sheet_options continues it with ", nicht von ... bis
// ...". One constant gives both ends, as the range is symmetric about 0.
std::string plane_bounds_text() {
  const std::string most = std::to_string(kMaxWholePlaneBound);
  return "\u201e--von\u201c und \u201e--bis\u201c liegen f\u00fcr Ebenen ohne "
         "\u201e--brueche\u201c "
         "zwischen -" +
         most + " und " + most;
}

// Carries over what the two topics share, the bounds and the fractions, and adds the plane filter.
// The mode and `unreduced` are left behind: they concern lines only, and the parser refuses
// `unreduced` for planes.
PlaneConditions plane_conditions(const SheetOptions& options) {
  return {options.conditions.lower, options.conditions.upper, options.plane_filter,
          options.conditions.fractions};
}

}  // namespace spurpunkte::sheet

namespace spurpunkte::sheet {

// Lists the options that shape a sheet, with default, smallest and largest value as text; an empty
// text means that there is none to state. --gruppen, for example, has "1" and "6" as its limits.
// The names are views into kOptions, which lasts as long as the program.
std::vector<SheetOptionInfo> sheet_option_table() {
  const SheetOptions standard;
  const std::string int32_least = std::to_string(std::numeric_limits<std::int32_t>::min());
  const std::string int32_most = std::to_string(std::numeric_limits<std::int32_t>::max());
  std::vector<SheetOptionInfo> table;
  for (const OptionName& o : kOptions) {
    SheetOptionInfo info{o.long_name, o.takes_value, "", "", ""};
    switch (o.option) {
      case Option::Count:
        info = {o.long_name, true, std::to_string(standard.count), "1",
                std::to_string(kMaxExercises)};
        break;
      case Option::Seed:
        // No default is given, since without --seed the option stays unset.
        info = {o.long_name, true, "", "0", std::to_string(kMaxSeed)};
        break;
      case Option::Lower:
        // The limits are those of the 32-bit number that apply_bound reads. The narrower range for
        // planes without --brueche depends on other options, so it is not stated here.
        info = {o.long_name, true, std::to_string(standard.conditions.lower), int32_least,
                int32_most};
        break;
      case Option::Upper:
        info = {o.long_name, true, std::to_string(standard.conditions.upper), int32_least,
                int32_most};
        break;
      case Option::Filter:
        // The default of the filter for lines; the plane filters have their own, which this row
        // does not show.
        info.standard = std::string(filter_name(standard.conditions.mode));
        break;
      case Option::Topic:
        info.standard = std::string(topic_info(standard.topic).name);
        break;
      case Option::Groups:
        info = {o.long_name, true, std::to_string(standard.groups), "1",
                std::to_string(kMaxGroups)};
        break;
      case Option::Part:
        // Leaves the default empty when no row of kParts matches the standard part.
        for (const PartName& part : kParts) {
          if (part.part == standard.part) info.standard = std::string(part.name);
        }
        break;
      case Option::Format:
        info.standard = std::string(format_info(standard.format).name);
        break;
      case Option::Points:
        info = {o.long_name, true, "", "1", std::to_string(kMaxPoints)};
        break;
      case Option::Room:
        info = {o.long_name, true, "", "1", std::to_string(kMaxRoomCm)};
        break;
      // These keep the row as it was started above: name and takes_value, with no default and no
      // limits.
      case Option::Title:
      case Option::Fractions:
      case Option::Unreduced:
      case Option::NoWorkedSteps:
      case Option::DrawingTask:
        break;
      case Option::Output:
      case Option::SeparateFiles:
      case Option::Help:
      case Option::Version:
        // Continues the loop over kOptions, not the switch, and so skips push_back: options about
        // files, help and version get no row.
        continue;
    }
    table.push_back(info);
  }
  return table;
}

}  // namespace spurpunkte::sheet
