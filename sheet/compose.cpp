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

std::string draw_message(const Draw& draw, const ExerciseConditions& conditions, int count) {
  switch (draw.outcome) {
    case DrawOutcome::Impossible:
      return impossibility_text(draw.impossibility, conditions);
    case DrawOutcome::TooRare:
      return "passende Geraden sind zu selten; nach " + std::to_string(kMaxSampleTries) +
             " Versuchen nur " + std::to_string(draw.lines.size()) + " von " +
             std::to_string(count) +
             " gefunden. Kein Blatt geschrieben; weniger Aufgaben, andere Grenzen oder --brueche "
             "helfen.";
    case DrawOutcome::AllThereAre:
      return "es gibt nur " + std::to_string(draw.lines.size()) +
             " solche Geraden; das Blatt enth\u00e4lt alle.";
    case DrawOutcome::Complete:
      break;
  }
  return "";
}

std::string group_draw_message(const GroupDraw& draw, const ExerciseConditions& conditions,
                               int count) {
  const int groups = static_cast<int>(draw.groups.size());
  switch (draw.outcome) {
    case DrawOutcome::Impossible:
      return impossibility_text(draw.impossibility, conditions);
    case DrawOutcome::AllThereAre:
      return "es gibt zu wenige solche Geraden f\u00fcr " + std::to_string(groups) +
             " Gruppen mit je " + std::to_string(count) +
             " gleich schweren Aufgaben. Kein Blatt geschrieben; weniger Aufgaben, weniger "
             "Gruppen oder andere Grenzen helfen.";
    case DrawOutcome::TooRare: {
      std::size_t found = 0;
      for (const std::vector<WholeLine>& group : draw.groups) found += group.size();
      return "passende Geraden sind zu selten; nach " + std::to_string(kMaxSampleTries) +
             " Versuchen nur " + std::to_string(found) + " von " +
             std::to_string(std::int64_t{groups} * count) +
             " gefunden. Kein Blatt geschrieben; weniger Aufgaben, weniger Gruppen, andere "
             "Grenzen oder --brueche helfen.";
    }
    case DrawOutcome::Complete:
      break;
  }
  return "";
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
  Sheet sheet;
  if (options.groups == 1) {
    const Draw draw = draw_lines(options.conditions, options.count, random);
    const std::string message = draw_message(draw, options.conditions, options.count);
    if (!message.empty()) result.messages = "spurpunkte-blatt: " + message + "\n";
    if (draw.outcome == DrawOutcome::Impossible || draw.outcome == DrawOutcome::TooRare) {
      result.status = kExitNoSheet;
      return result;
    }
    sheet = make_sheet(seed, options.conditions, draw.lines);
  } else {
    const GroupDraw draw = draw_groups(options.conditions, options.groups, options.count, random);
    if (draw.outcome != DrawOutcome::Complete) {
      result.messages =
          "spurpunkte-blatt: " + group_draw_message(draw, options.conditions, options.count) + "\n";
      result.status = kExitNoSheet;
      return result;
    }
    sheet = make_group_sheet(seed, options.conditions, draw.groups);
  }
  sheet.title = options.title;
  sheet.room_cm = options.room_cm;
  sheet.drawing_task = options.drawing_task;
  sheet.part = options.part;
  sheet.worked_steps = options.worked_steps;
  sheet.points = options.points;
  result.output = format_info(options.format).render(sheet);
  result.output_path = options.output_path;
  return result;
}

}  // namespace spurpunkte::sheet
