/*
 * Turns the command line into a result made of status, messages, output text and output path.
 * Options are parsed first, then a seed is settled, lines are drawn with it, solved by make_sheet
 * and handed to the renderer of the chosen format. A failure returns early with a status and a
 * message and no document, so the caller can tell from the result alone what to write.
 */
#include "sheet/sheet_compose.hpp"

#include <random>
#include <vector>

#include "sheet/render.hpp"
#include "sheet/sampler.hpp"
#include "sheet/sheet_content.hpp"
#include "sheet/sheet_options.hpp"

#ifndef SPURPUNKTE_VERSION
// Used when the build defines no version; a definition has to be a string to fit the concatenation
// below.
#define SPURPUNKTE_VERSION "unbekannt"
#endif

namespace spurpunkte::sheet {
namespace {

std::uint64_t fresh_seed() {
  std::random_device device;
  const std::uint64_t high = device();
  const std::uint64_t low = device();
  // kMaxSeed works as a bit mask. The usage text gives it as 9007199254740991, which is 2^53 - 1,
  // so the low 53 of the 64 random bits are kept and a seed drawn here is one that --seed accepts.
  return ((high << 32U) | low) & kMaxSeed;
}

std::string impossibility_text(Impossibility why, const ExerciseConditions& c) {
  const std::string bounds = std::to_string(c.lower) + " bis " + std::to_string(c.upper);
  // There is no default case, so that compilers can warn when a new reason has no text here.
  switch (why) {
    case Impossibility::TooFewValues:
      return "mit den Werten von " + bounds +
             " hat kein Aufpunkt drei verschiedene Koordinaten; es gibt keine solche Gerade";
    case Impossibility::FilterNeedsZero:
      return "der Filter braucht den Wert 0, der nicht zwischen " + bounds +
             " liegt; es gibt keine solche Gerade";
    case Impossibility::PointsNeedZero:
      return "jeder Spurpunkt hat eine Koordinate 0, die nicht zwischen " + bounds +
             " liegt; es gibt keine solche Gerade (mit --brueche sind Spurpunkte au\u00dferhalb "
             "der Grenzen erlaubt)";
    case Impossibility::None:
      break;
  }
  return "es gibt keine solche Gerade";
}

}  // namespace

SheetRunResult compose_sheet(std::span<const std::string_view> arguments) {
  SheetRunResult result;
  const ParsedOptions parsed = parse_sheet_options(arguments);
  if (!parsed.error.empty()) {
    result.status = kExitUsage;
    result.messages = parsed.error + "\n";
    return result;
  }
  const SheetOptions& options = parsed.options;
  // Help and version return before a seed is drawn and leave output_path unset, even when
  // --ausgabe was given.
  if (options.action == SheetAction::ShowHelp) {
    result.output = std::string(sheet_usage());
    return result;
  }
  if (options.action == SheetAction::ShowVersion) {
    result.output = std::string("spurpunkte-blatt ") + SPURPUNKTE_VERSION + "\n";
    return result;
  }

  // Drawn only when none is given: value_or would draw it every time.
  const std::uint64_t seed = options.seed ? *options.seed : fresh_seed();
  RandomSource random = seeded_random_source(seed);
  const Draw draw = draw_lines(options.conditions, options.count, random);
  switch (draw.outcome) {
    case DrawOutcome::Impossible:
      result.status = kExitNoSheet;
      result.messages =
          "spurpunkte-blatt: " + impossibility_text(draw.impossibility, options.conditions) + "\n";
      return result;
    // Unlike with AllThereAre, the lines found are dropped, as more may exist. The message names
    // kMaxSampleTries, which is right only while draw_lines is called with its default limit.
    case DrawOutcome::TooRare:
      result.status = kExitNoSheet;
      result.messages = "spurpunkte-blatt: passende Geraden sind zu selten; nach " +
                        std::to_string(kMaxSampleTries) + " Versuchen sind erst " +
                        std::to_string(draw.lines.size()) + " von " +
                        std::to_string(options.count) +
                        " gefunden. Kein Blatt geschrieben; weniger Aufgaben, andere Grenzen "
                        "oder --brueche helfen.\n";
      return result;
    // A message alone: the status keeps its default and the sheet is still made.
    case DrawOutcome::AllThereAre:
      result.messages = "spurpunkte-blatt: es gibt nur " + std::to_string(draw.lines.size()) +
                        " solche Geraden; das Blatt enth\u00e4lt alle.\n";
      break;
    case DrawOutcome::Complete:
      break;
  }

  const Sheet sheet = make_sheet(seed, options.conditions, draw.lines);
  std::string document;
  switch (options.format) {
    case SheetFormat::Text:
      document = render_text(sheet);
      break;
    case SheetFormat::Json:
      document = render_json(sheet);
      break;
    case SheetFormat::Latex:
      document = render_latex(sheet);
      break;
    case SheetFormat::Html:
      document = render_html(sheet);
      break;
    case SheetFormat::Moodle:
      document = render_moodle(sheet);
      break;
  }
  result.output = std::move(document);
  result.output_path = options.output_path;
  return result;
}

}  // namespace spurpunkte::sheet
