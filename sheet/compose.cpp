#include "sheet/compose.hpp"

#include <random>
#include <vector>

#include "sheet/draw/sampler.hpp"
#include "sheet/options.hpp"
#include "sheet/render/content.hpp"

#ifndef SPURPUNKTE_VERSION
#define SPURPUNKTE_VERSION "unbekannt"
#endif

namespace spurpunkte::sheet {
std::uint64_t fresh_seed() {
  std::random_device device;
  const std::uint64_t high = device();
  const std::uint64_t low = device();
  return ((high << 32U) | low) & kMaxSeed;
}

namespace {

std::string impossibility_text(Impossibility why, const ExerciseConditions& c) {
  const std::string lower = std::to_string(c.lower);
  const std::string upper = std::to_string(c.upper);
  switch (why) {
    case Impossibility::TooFewValues:
      return "mit den Werten von " + lower + " bis " + upper +
             " hat kein Aufpunkt drei verschiedene Koordinaten; es gibt keine solche Gerade";
    case Impossibility::FilterNeedsZero:
      return "der Filter braucht den Wert 0, der nicht zwischen " + lower + " und " + upper +
             " liegt; es gibt keine solche Gerade";
    case Impossibility::PointsNeedZero:
      return "jeder Spurpunkt hat eine Koordinate 0, die nicht zwischen " + lower + " und " +
             upper +
             " liegt; es gibt keine solche Gerade (mit --brueche sind Spurpunkte au\u00dferhalb "
             "der Grenzen erlaubt)";
    case Impossibility::None:
      break;
  }
  return "es gibt keine solche Gerade";
}

}  // namespace

std::string draw_message(const GroupDraw& draw, const ExerciseConditions& conditions, int count) {
  const std::size_t groups = draw.groups.size();
  std::size_t found = 0;
  for (const std::vector<WholeLine>& group : draw.groups) found += group.size();
  switch (draw.outcome) {
    case DrawOutcome::Impossible:
      return impossibility_text(draw.impossibility, conditions);
    case DrawOutcome::TooRare:
      return "passende Geraden sind zu selten; nach " + std::to_string(kMaxSampleTries) +
             " Versuchen nur " + std::to_string(found) + " von " +
             std::to_string(static_cast<std::int64_t>(groups) * count) +
             " gefunden. Kein Blatt geschrieben; weniger Aufgaben, " +
             (groups > 1 ? "weniger Gruppen, " : "") + "andere Grenzen oder --brueche helfen.";
    case DrawOutcome::AllThereAre:
      if (groups > 1) {
        return "es gibt zu wenige solche Geraden f\u00fcr " + std::to_string(groups) +
               " Gruppen mit je " + std::to_string(count) +
               " gleich schweren Aufgaben. Kein Blatt geschrieben; weniger Aufgaben, weniger "
               "Gruppen oder andere Grenzen helfen.";
      }
      return "es gibt nur " + std::to_string(found) +
             " solche Geraden; das Blatt enth\u00e4lt alle.";
    case DrawOutcome::Complete:
      break;
  }
  return "";
}

bool draw_makes_sheet(const GroupDraw& draw) {
  return draw.outcome == DrawOutcome::Complete ||
         (draw.outcome == DrawOutcome::AllThereAre && draw.groups.size() == 1);
}

SheetRunResult compose_sheet(std::span<const std::string_view> arguments) {
  SheetRunResult result;
  SheetOptions options;
  std::string error;
  if (!parse_sheet_options(arguments, &options, &error)) {
    result.status = kExitUsage;
    result.messages = "spurpunkte-blatt: " + error + "\n";
    return result;
  }
  if (options.action == SheetAction::ShowHelp) {
    result.output = sheet_usage();
    return result;
  }
  if (options.action == SheetAction::ShowVersion) {
    result.output = std::string("spurpunkte-blatt ") + SPURPUNKTE_VERSION + "\n";
    return result;
  }

  // Drawn only when none is given: value_or would draw it every time.
  const std::uint64_t seed = options.seed ? *options.seed : fresh_seed();
  RandomSource random = seeded_random_source(seed);
  const GroupDraw draw = draw_groups(options.conditions, options.groups, options.count, random);
  const std::string message = draw_message(draw, options.conditions, options.count);
  if (!message.empty()) result.messages = "spurpunkte-blatt: " + message + "\n";
  if (!draw_makes_sheet(draw)) {
    result.status = kExitNoSheet;
    return result;
  }
  Sheet sheet = make_group_sheet(seed, options.conditions, draw.groups);
  sheet.part = options.part;
  sheet.worked_steps = options.worked_steps;
  result.output = format_info(options.format).render(sheet);
  result.output_path = options.output_path;
  return result;
}

}  // namespace spurpunkte::sheet
