/*
 * Reads the command line into SheetOptions, or into one German error line. parse_sheet_options
 * splits each argument into an option and perhaps a value, looks the option up in kOptions and
 * lets apply check and store the value. The first error ends parsing. A repeated option overwrites
 * the earlier value, so the last one counts.
 */
#include "sheet/sheet_options.hpp"

#include <charconv>
#include <limits>

namespace spurpunkte::sheet {
namespace {

enum class Option { Count, Seed, Lower, Upper, Filter, Fractions, Format, Output, Help, Version };

// One row per spelling, so two rows can lead to the same option, as hilfe and help do. takes_value
// decides whether the parser may use the next argument as the value.
struct OptionName {
  std::string_view long_name;
  char short_name;  // 0: none
  Option option;
  bool takes_value;
};

constexpr OptionName kOptions[] = {
    {"anzahl", 'n', Option::Count, true},   {"seed", 's', Option::Seed, true},
    {"von", 0, Option::Lower, true},        {"bis", 0, Option::Upper, true},
    {"filter", 'f', Option::Filter, true},  {"brueche", 0, Option::Fractions, false},
    {"format", 0, Option::Format, true},    {"ausgabe", 'o', Option::Output, true},
    {"hilfe", 'h', Option::Help, false},    {"help", 0, Option::Help, false},
    {"version", 0, Option::Version, false},
};

// Names must match in full; a shortened one such as --anz is not found. The pointer stays valid,
// as kOptions lasts for the whole run.
const OptionName* find_long(std::string_view name) {
  for (const OptionName& o : kOptions) {
    if (o.long_name == name) return &o;
  }
  return nullptr;
}

const OptionName* find_short(char name) {
  for (const OptionName& o : kOptions) {
    // Without the test for 0, a zero character would match the first row that has no short name.
    if (o.short_name != 0 && o.short_name == name) return &o;
  }
  return nullptr;
}

std::string quoted(std::string_view text) {
  return "\u201e" + std::string(text) + "\u201c";
}

// Succeeds only if the whole text is one number that fits Integer: 12a stops early, a leading
// space fails at once, and a minus sign is refused for unsigned types, which keeps -1 out of the
// seed. A number too large and no number at all both give nullopt.
template <typename Integer>
std::optional<Integer> whole_number(std::string_view text) {
  Integer value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
  return value;
}

// Lets the caller explain a failed bound: 3000000000 is made of digits and so out of range, while
// abc is no number. A sign alone does not count as one.
bool is_digit_text(std::string_view text) {
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Applies one option's value; returns the error line, or an empty string.
std::string apply(SheetOptions& options, const OptionName& o, std::string_view shown,
                  std::string_view value) {
  const std::string name = quoted(shown);
  switch (o.option) {
    case Option::Count: {
      // Read wider than the int it ends in, so that 5000000000 gets the message about the range.
      // The cast comes after the check and cannot lose digits.
      const std::optional<long long> count = whole_number<long long>(value);
      if (!count) return name + " erwartet eine ganze Zahl, nicht " + quoted(value);
      if (*count < 1 || *count > kMaxExercises) {
        return name + ": die Anzahl muss zwischen 1 und 1000 liegen, nicht " + quoted(value);
      }
      options.count = static_cast<int>(*count);
      return "";
    }
    case Option::Seed: {
      const std::optional<std::uint64_t> seed = whole_number<std::uint64_t>(value);
      if (!seed || *seed > kMaxSeed) {
        return name + " erwartet eine ganze Zahl von 0 bis " + std::to_string(kMaxSeed) +
               ", nicht " + quoted(value);
      }
      options.seed = *seed;
      return "";
    }
    case Option::Lower:
    case Option::Upper: {
      const std::optional<std::int32_t> bound = whole_number<std::int32_t>(value);
      if (!bound) {
        if (!is_digit_text(value)) {
          return name + " erwartet eine ganze Zahl, nicht " + quoted(value);
        }
        return name + ": " + quoted(value) + " liegt au\u00dferhalb von -2147483648 bis 2147483647";
      }
      (o.option == Option::Lower ? options.conditions.lower : options.conditions.upper) = *bound;
      return "";
    }
    case Option::Filter: {
      constexpr std::pair<std::string_view, SelectionMode> kFilters[] = {
          {"keine", SelectionMode::NoSolutions},
          {"1", SelectionMode::NoSolutions},
          {"unendlich", SelectionMode::InfiniteSolutions},
          {"2", SelectionMode::InfiniteSolutions},
          {"keine-oder-unendlich", SelectionMode::NoOrInfinite},
          {"3", SelectionMode::NoOrInfinite},
          {"alle", SelectionMode::Unrestricted},
          {"4", SelectionMode::Unrestricted},
      };
      for (const auto& [filter, mode] : kFilters) {
        if (filter == value) {
          options.conditions.mode = mode;
          return "";
        }
      }
      return name + ": unbekannter Filter " + quoted(value) +
             " (keine, unendlich, keine-oder-unendlich, alle oder 1 bis 4)";
    }
    case Option::Format:
      if (value == "text") {
        options.format = SheetFormat::Text;
      } else if (value == "json") {
        options.format = SheetFormat::Json;
      } else if (value == "latex") {
        options.format = SheetFormat::Latex;
      } else if (value == "html") {
        options.format = SheetFormat::Html;
      } else if (value == "moodle") {
        options.format = SheetFormat::Moodle;
      } else {
        return name + ": unbekanntes Format " + quoted(value) +
               " (text, json, latex, html oder moodle)";
      }
      return "";
    case Option::Output:
      // An empty name can arrive through --ausgabe= with nothing after it.
      if (value.empty()) return name + " braucht einen Dateinamen";
      options.output_path = std::string(value);
      return "";
    case Option::Fractions:
      options.conditions.fractions = true;
      return "";
    case Option::Help:
      // Parsing goes on after help or version, so a later wrong option still ends in an error, and
      // the later of the two decides the action.
      options.action = SheetAction::ShowHelp;
      return "";
    case Option::Version:
      options.action = SheetAction::ShowVersion;
      return "";
  }
  return "";
}

}  // namespace

ParsedOptions parse_sheet_options(std::span<const std::string_view> arguments) {
  ParsedOptions parsed;
  SheetOptions& options = parsed.options;
  // The result still carries the options read so far, so a caller has to look at error first.
  const auto fail = [&](std::string message) {
    parsed.error = "spurpunkte-blatt: " + std::move(message);
    return parsed;
  };
  bool options_ended = false;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string_view argument = arguments[at];
    // Catches the empty argument and a lone -, which are too short for an option. No free
    // arguments are accepted, so after -- whatever follows is an error.
    if (options_ended || argument.size() < 2 || argument[0] != '-') {
      return fail("unerwartetes Argument " + quoted(argument) +
                  " (Hilfe: spurpunkte-blatt --hilfe)");
    }
    // Must come before the branch for long names, which would look up an empty name.
    if (argument == "--") {
      options_ended = true;
      continue;
    }
    const OptionName* option = nullptr;
    std::string_view shown;
    std::optional<std::string_view> value;
    if (argument[1] == '-') {
      std::string_view name = argument.substr(2);
      // --von=-3 splits into the name von and the value -3; equals is 3 within name, so shown
      // takes 3 + 2 characters, --von. Only the first = splits, so a file name may contain more.
      const std::size_t equals = name.find('=');
      if (equals != std::string_view::npos) {
        value = name.substr(equals + 1);
        name = name.substr(0, equals);
      }
      option = find_long(name);
      shown = argument.substr(0, equals == std::string_view::npos ? argument.size() : equals + 2);
      if (option != nullptr && !option->takes_value && value) {
        return fail(quoted(shown) + " nimmt keinen Wert");
      }
    } else {
      option = find_short(argument[1]);
      shown = argument.substr(0, 2);
      // The rest of a short option is its value: -n20 means 20. Flags cannot be bundled, so -hn is
      // refused.
      if (argument.size() > 2) {
        if (option != nullptr && !option->takes_value) {
          return fail("unbekannte Option " + quoted(argument) +
                      " (Hilfe: spurpunkte-blatt --hilfe)");
        }
        value = argument.substr(2);
      }
    }
    if (option == nullptr) {
      return fail("unbekannte Option " + quoted(shown) + " (Hilfe: spurpunkte-blatt --hilfe)");
    }
    if (option->takes_value && !value) {
      // The next argument is taken whatever it looks like, which allows --von -3 but also makes
      // --hilfe the file name in -o --hilfe.
      if (at + 1 == arguments.size()) return fail(quoted(shown) + " braucht einen Wert");
      value = arguments[++at];
    }
    std::string error = apply(options, *option, shown, value.value_or(""));
    if (!error.empty()) return fail(std::move(error));
  }
  // Checked after the loop since the options come in any order: with --von 10 --bis 20, the lower
  // bound stands above the default upper bound 5 until --bis is read. Equal bounds pass here and
  // are turned down later by prove_impossible.
  if (options.action == SheetAction::MakeSheet &&
      options.conditions.lower > options.conditions.upper) {
    return fail("\u201e--von\u201c (" + std::to_string(options.conditions.lower) +
                ") liegt \u00fcber \u201e--bis\u201c (" + std::to_string(options.conditions.upper) +
                ")");
  }
  return parsed;
}

// The defaults and limits are plain text here, so they have to be kept in step with SheetOptions,
// ExerciseConditions, kMaxExercises and kMaxSeed. The view refers to a literal, so it stays valid
// for the whole run.
std::string_view sheet_usage() {
  return "Aufruf: spurpunkte-blatt [OPTIONEN]\n"
         "Erstellt ein Arbeitsblatt mit Aufgaben zu den Spurpunkten von Geraden\n"
         "und einem L\u00f6sungsteil.\n"
         "\n"
         "  -n, --anzahl K     so viele Aufgaben, 1 bis 1000 (Vorgabe 10)\n"
         "  -s, --seed S       Startwert des Zufalls, 0 bis 9007199254740991; derselbe\n"
         "                     Startwert mit denselben Optionen ergibt dasselbe Blatt\n"
         "      --von N        kleinster Wert der gegebenen Zahlen (Vorgabe -5)\n"
         "      --bis N        gr\u00f6\u00dfter Wert der gegebenen Zahlen (Vorgabe 5)\n"
         "  -f, --filter F     keine: mindestens eine Ebene ohne Spurpunkt\n"
         "                     unendlich: g liegt in einer Koordinatenebene\n"
         "                     keine-oder-unendlich: eines von beiden\n"
         "                     alle: ohne Bedingung (Vorgabe); 1 bis 4 wie im Men\u00fc\n"
         "      --brueche      auch Spurpunkte mit Br\u00fcchen oder au\u00dferhalb der\n"
         "                     Grenzen; sonst sind alle Koordinaten ganze Zahlen\n"
         "                     zwischen --von und --bis\n"
         "      --format F     text (Vorgabe), json, latex (f\u00fcr pdflatex), html oder\n"
         "                     moodle (Moodle-XML, sich selbst bewertende Fragen);\n"
         "                     latex und html mit einer Skizze zu jeder L\u00f6sung\n"
         "  -o, --ausgabe DATEI  in DATEI schreiben statt auf die Standardausgabe\n"
         "  -h, --hilfe, --help  diese Hilfe\n"
         "      --version      die Version\n"
         "\n"
         "Exit-Status: 0 Blatt erstellt (bei zu wenigen m\u00f6glichen Geraden mit allen),\n"
         "1 keine oder zu seltene passende Geraden, 2 falscher Aufruf oder Schreibfehler.\n";
}

}  // namespace spurpunkte::sheet
