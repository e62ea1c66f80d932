#include "sheet/compose.hpp"

#include <random>
#include <vector>

#include "sheet/draw/plane_draw.hpp"
#include "sheet/draw/sampler.hpp"
#include "sheet/file_names.hpp"
#include "sheet/options.hpp"
#include "sheet/render/content.hpp"
#include "sheet/render/wording.hpp"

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

std::string plane_impossibility_text(PlaneImpossibility why, const PlaneConditions& c) {
  const std::string lower = std::to_string(c.lower);
  const std::string upper = std::to_string(c.upper);
  switch (why) {
    case PlaneImpossibility::NoPositiveValue:
      return "der erste Koeffizient einer Ebenengleichung ist positiv, und mit den Werten von " +
             lower + " bis " + upper + " gibt es keinen; es gibt keine solche Ebene";
    case PlaneImpossibility::FilterNeedsZero:
      return "der Filter braucht den Wert 0, der nicht zwischen " + lower + " und " + upper +
             " liegt; es gibt keine solche Ebene";
    case PlaneImpossibility::PointsNeedZero:
      return "jeder Spurpunkt einer Ebene hat zwei Koordinaten 0, die nicht zwischen " + lower +
             " und " + upper +
             " liegen; es gibt keine solche Ebene (mit --brueche sind Spurpunkte au\u00dferhalb "
             "der Grenzen erlaubt)";
    case PlaneImpossibility::BoundsTooWide:
      return plane_bounds_text();
    case PlaneImpossibility::None:
      break;
  }
  return "es gibt keine solche Ebene";
}

// What a draw short of lines or planes says: `plural` names them, `found`
// were drawn of `asked` in `groups` groups.
std::string shortage_text(DrawOutcome outcome, std::string_view plural, std::size_t found,
                          std::int64_t asked, int groups, int count) {
  const std::string noun(plural);
  if (outcome == DrawOutcome::AllThereAre) {
    if (groups > 1) {
      return "es gibt zu wenige solche " + noun + " f\u00fcr " + std::to_string(groups) +
             " Gruppen mit je " + std::to_string(count) +
             " gleich schweren Aufgaben. Kein Blatt geschrieben; weniger Aufgaben, weniger "
             "Gruppen oder andere Grenzen helfen.";
    }
    return "es gibt nur " + std::to_string(found) + " solche " + noun +
           "; das Blatt enth\u00e4lt alle.";
  }
  return "passende " + noun + " sind zu selten; nach " + std::to_string(kMaxSampleTries) +
         " Versuchen nur " + std::to_string(found) + " von " + std::to_string(asked) +
         " gefunden. Kein Blatt geschrieben; weniger Aufgaben, " +
         (groups > 1 ? "weniger Gruppen, " : "") + "andere Grenzen oder --brueche helfen.";
}

}  // namespace

std::string draw_message(const Draw& draw, const ExerciseConditions& conditions, int count) {
  switch (draw.outcome) {
    case DrawOutcome::Impossible:
      return impossibility_text(draw.impossibility, conditions);
    case DrawOutcome::TooRare:
    case DrawOutcome::AllThereAre:
      return shortage_text(draw.outcome, topic_info(Topic::Lines).plural, draw.lines.size(), count,
                           1, count);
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
    case DrawOutcome::TooRare: {
      std::size_t found = 0;
      for (const std::vector<WholeLine>& group : draw.groups) found += group.size();
      return shortage_text(draw.outcome, topic_info(Topic::Lines).plural, found,
                           std::int64_t{groups} * count, groups, count);
    }
    case DrawOutcome::Complete:
      break;
  }
  return "";
}

std::string plane_draw_message(const PlaneGroupDraw& draw, const PlaneConditions& conditions,
                               int count) {
  const int groups = static_cast<int>(draw.groups.size());
  std::size_t found = 0;
  for (const std::vector<WholePlane>& group : draw.groups) found += group.size();
  switch (draw.outcome) {
    case DrawOutcome::Impossible:
      return plane_impossibility_text(draw.impossibility, conditions);
    case DrawOutcome::AllThereAre:
    case DrawOutcome::TooRare:
      return shortage_text(draw.outcome, topic_info(Topic::Planes).plural, found,
                           std::int64_t{groups} * count, groups, count);
    case DrawOutcome::Complete:
      break;
  }
  return "";
}

namespace {

// The sheet of planes the options ask for; false, with the run's messages
// and status set, when there is none.
bool compose_plane_sheet(const SheetOptions& options, std::uint64_t seed, RandomSource& random,
                         Sheet* sheet, SheetRunResult* result) {
  const PlaneConditions conditions = plane_conditions(options);
  const PlaneGroupDraw draw = draw_plane_groups(conditions, options.groups, options.count, random);
  const std::string message = plane_draw_message(draw, conditions, options.count);
  if (!message.empty()) result->messages = "spurpunkte-blatt: " + message + "\n";
  // One group short of planes is a sheet of all there are; several are none.
  const bool all_of_one = options.groups == 1 && draw.outcome == DrawOutcome::AllThereAre;
  if (draw.outcome != DrawOutcome::Complete && !all_of_one) {
    result->status = kExitNoSheet;
    return false;
  }
  *sheet = make_plane_sheet(seed, conditions, draw.groups);
  return true;
}

}  // namespace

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
  if (options.topic == Topic::Planes) {
    if (!compose_plane_sheet(options, seed, random, &sheet, &result)) return result;
  } else if (options.groups == 1) {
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
  result.group_count = static_cast<int>(sheet.groups.size());
  result.exercise_count = static_cast<int>(sheet.groups[0].exercises.size());
  sheet.worked_steps = options.worked_steps;
  sheet.points = options.points;
  const auto render = format_info(options.format).render;
  result.output_path = options.output_path;
  if (options.separate_files) {
    sheet.part = SheetPart::Exercises;
    result.output = render(sheet);
    sheet.part = SheetPart::Key;
    result.key_output = render(sheet);
    result.key_path = key_file_name(options.output_path);
    return result;
  }
  sheet.part = options.part;
  result.output = render(sheet);
  return result;
}

}  // namespace spurpunkte::sheet
