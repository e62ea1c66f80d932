#include "sheet/compose.hpp"

#include <random>
#include <string_view>
#include <vector>

#include "sheet/draw/sampler.hpp"
#include "sheet/file_names.hpp"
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

// "1 Aufgabe", "20 Aufgaben"; `adjective` before the noun, inflected for
// the dative: "20 gleich schweren Aufgaben".
std::string exercises_text(std::int64_t count, std::string_view adjective = "") {
  std::string text = std::to_string(count) + " ";
  if (!adjective.empty()) text += std::string(adjective) + " ";
  return text + (count == 1 ? "Aufgabe" : "Aufgaben");
}

std::string too_few_for_groups(const GroupDraw& draw, int count) {
  const int groups = static_cast<int>(draw.groups.size());
  std::string text = "es gibt zu wenige solche Geraden f\u00fcr " + std::to_string(groups) +
                     " Gruppen mit je " + exercises_text(count, "gleich schweren");
  std::vector<std::string> enough;
  if (draw.most_exercises >= 1) {
    enough.push_back("f\u00fcr " + std::to_string(groups) + " Gruppen mit je " +
                     exercises_text(draw.most_exercises));
  }
  if (draw.most_groups >= 2) {
    enough.push_back("f\u00fcr " + std::to_string(draw.most_groups) + " Gruppen mit je " +
                     exercises_text(count));
  }
  if (!enough.empty()) {
    text += "; sie reichen " + enough[0] + (enough.size() > 1 ? " oder " + enough[1] : "");
    return text + ". Kein Blatt geschrieben.";
  }
  text += draw.most_groups == 1 ? "; sie reichen nur f\u00fcr ein Blatt ohne Gruppen"
                                : "; sie reichen nicht f\u00fcr eine Aufgabe je Gruppe";
  return text + ". Kein Blatt geschrieben; andere Grenzen oder ein anderer Filter helfen.";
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
      return "es gibt nur " + std::to_string(found) +
             " solche Geraden; das Blatt enth\u00e4lt alle.";
    case DrawOutcome::TooFewForGroups:
      return too_few_for_groups(draw, count);
    case DrawOutcome::Complete:
      break;
  }
  return "";
}

bool draw_makes_sheet(const GroupDraw& draw) {
  return draw.outcome == DrawOutcome::Complete || draw.outcome == DrawOutcome::AllThereAre;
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
  result.group_count = static_cast<int>(sheet.groups.size());
  result.exercise_count = static_cast<int>(sheet.groups[0].exercises.size());
  sheet.worked_steps = options.worked_steps;
  sheet.points = options.points;
  sheet.title = options.title;
  sheet.room_cm = options.room_cm;
  sheet.drawing_task = options.drawing_task;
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
