/*
 * Turns command-line arguments into a rendered sheet held in memory. compose_sheet parses the
 * options, fixes a seed, draws lines or planes from the random source made with it, and hands the
 * accepted groups to a sheet that the chosen format renders. A usage error, a help or version
 * request, or a draw that yields no sheet ends the run earlier. The message helpers turn a draw's
 * outcome into German text; both topics pass through the same Shortage wording, so only their
 * reasons for impossibility differ.
 */
#include "sheet/compose.hpp"

#include <random>
#include <string_view>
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
// Joins two draws into 64 bits and masks them with kMaxSeed. Both halves are widened before the
// shift, because shifting a 32-bit value by 32 would be undefined.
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
    // Listed instead of a default label, so that a compiler can warn when a new reason has no
    // text; the general sentence below covers this case.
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

// "1 Aufgabe", "20 Aufgaben"; `adjective` before the noun, inflected for
// the dative: "20 gleich schweren Aufgaben".
std::string exercises_text(std::int64_t count, std::string_view adjective = "") {
  std::string text = std::to_string(count) + " ";
  if (!adjective.empty()) text += std::string(adjective) + " ";
  return text + (count == 1 ? "Aufgabe" : "Aufgaben");
}

// What a draw of `groups` groups of `count` exercises that is not complete
// says, whatever its topic: `plural` names what it draws.
struct Shortage {
  std::string_view plural;  // "Geraden"
  // shortage_text multiplies this by the exercises per group to get the total wanted, so groups
  // left unfilled have to be counted too.
  std::size_t groups;
  std::size_t found;
  // The most exercises each group could have if the number of groups stayed the same.
  int most_exercises;
  // The most groups there could be if the exercises per group stayed the same.
  int most_groups;
};

// Offers up to two ways out, each keeping one of the two numbers asked for. With 3 groups of 20,
// most_exercises 12 and most_groups 2, the text says that they suffice for 3 groups of 12 or for 2
// groups of 20.
std::string too_few_for_groups(const Shortage& draw, int count) {
  const auto groups = static_cast<int>(draw.groups);
  std::string text = "es gibt zu wenige solche " + std::string(draw.plural) + " f\u00fcr " +
                     std::to_string(groups) + " Gruppen mit je " +
                     exercises_text(count, "gleich schweren");
  std::vector<std::string> enough;
  if (draw.most_exercises >= 1) {
    enough.push_back("f\u00fcr " + std::to_string(groups) + " Gruppen mit je " +
                     exercises_text(draw.most_exercises));
  }
  // A single group is no grouping, so 1 is not offered here; it gets its own wording below, when
  // nothing else can be offered.
  if (draw.most_groups >= 2) {
    enough.push_back("f\u00fcr " + std::to_string(draw.most_groups) + " Gruppen mit je " +
                     exercises_text(count));
  }
  if (!enough.empty()) {
    text += "; sie reichen " + enough[0] + (enough.size() > 1 ? " oder " + enough[1] : "");
    return text + ". Kein Blatt geschrieben.";
  }
  // Reached only when not even one exercise per group is possible and fewer than two groups of the
  // wanted size are.
  text += draw.most_groups == 1 ? "; sie reichen nur f\u00fcr ein Blatt ohne Gruppen"
                                : "; sie reichen nicht f\u00fcr eine Aufgabe je Gruppe";
  return text + ". Kein Blatt geschrieben; andere Grenzen oder ein anderer Filter helfen.";
}

// The message of an outcome short of a complete draw; empty for Complete
// and Impossible, which say their own.
std::string shortage_text(DrawOutcome outcome, const Shortage& draw, int count) {
  const std::string plural(draw.plural);
  switch (outcome) {
    case DrawOutcome::TooRare:
      // With 2 groups of 20 and 31 found, this reports 31 of 40. The product is taken in 64 bits,
      // and fewer groups are suggested only if there is more than one.
      return "passende " + plural + " sind zu selten; nach " + std::to_string(kMaxSampleTries) +
             " Versuchen nur " + std::to_string(draw.found) + " von " +
             std::to_string(static_cast<std::int64_t>(draw.groups) * count) +
             " gefunden. Kein Blatt geschrieben; weniger Aufgaben, " +
             (draw.groups > 1 ? "weniger Gruppen, " : "") + "andere Grenzen oder --brueche helfen.";
    // The one message here that accompanies a written sheet; the others say that none was written.
    case DrawOutcome::AllThereAre:
      return "es gibt nur " + std::to_string(draw.found) + " solche " + plural +
             "; das Blatt enth\u00e4lt alle.";
    case DrawOutcome::TooFewForGroups:
      return too_few_for_groups(draw, count);
    case DrawOutcome::Impossible:
    case DrawOutcome::Complete:
      break;
  }
  return "";
}

// A template because groups of lines and groups of planes are different types; it needs only that
// each group has a size().
template <typename Groups>
std::size_t found_in(const Groups& groups) {
  std::size_t found = 0;
  for (const auto& group : groups) found += group.size();
  return found;
}

}  // namespace

// Impossible must be handled first: shortage_text returns an empty string for it, and the run
// would then fail without giving a reason.
std::string draw_message(const GroupDraw& draw, const ExerciseConditions& conditions, int count) {
  if (draw.outcome == DrawOutcome::Impossible) {
    return impossibility_text(draw.impossibility, conditions);
  }
  return shortage_text(draw.outcome,
                       {topic_info(Topic::Lines).plural, draw.groups.size(), found_in(draw.groups),
                        draw.most_exercises, draw.most_groups},
                       count);
}

std::string plane_draw_message(const PlaneGroupDraw& draw, const PlaneConditions& conditions,
                               int count) {
  if (draw.outcome == DrawOutcome::Impossible) {
    return plane_impossibility_text(draw.impossibility, conditions);
  }
  return shortage_text(draw.outcome,
                       {topic_info(Topic::Planes).plural, draw.groups.size(), found_in(draw.groups),
                        draw.most_exercises, draw.most_groups},
                       count);
}

// Also accepts AllThereAre, whose message is not empty, so an empty message must not be used as
// the test for success.
bool draw_makes_sheet(DrawOutcome outcome) {
  return outcome == DrawOutcome::Complete || outcome == DrawOutcome::AllThereAre;
}

bool draw_makes_sheet(const GroupDraw& draw) {
  return draw_makes_sheet(draw.outcome);
}

SheetRunResult compose_sheet(std::span<const std::string_view> arguments) {
  // The status starts as kExitSheet, so the help, version and success paths never set it.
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
  // The draw takes its randomness from this source, and the same seed is passed on to the sheet
  // made from it.
  RandomSource random = seeded_random_source(seed);
  Sheet sheet;
  if (options.topic == Topic::Planes) {
    const PlaneConditions conditions = plane_conditions(options);
    const PlaneGroupDraw draw =
        draw_plane_groups(conditions, options.groups, options.count, random);
    const std::string message = plane_draw_message(draw, conditions, options.count);
    // Stored before the outcome is judged, since a sheet with fewer exercises than asked for
    // carries a message as well.
    if (!message.empty()) result.messages = "spurpunkte-blatt: " + message + "\n";
    if (!draw_makes_sheet(draw.outcome)) {
      result.status = kExitNoSheet;
      // Leaves the output, the paths and both counts at their defaults, so a caller has to look at
      // the status first.
      return result;
    }
    sheet = make_plane_sheet(seed, conditions, draw.groups);
  } else {
    const GroupDraw draw = draw_groups(options.conditions, options.groups, options.count, random);
    const std::string message = draw_message(draw, options.conditions, options.count);
    if (!message.empty()) result.messages = "spurpunkte-blatt: " + message + "\n";
    if (!draw_makes_sheet(draw)) {
      result.status = kExitNoSheet;
      return result;
    }
    sheet = make_group_sheet(seed, options.conditions, draw.groups);
  }
  result.group_count = static_cast<int>(sheet.groups.size());
  // Counted from the sheet, not the options: if 20 were asked for and only 7 exist, this is 7. The
  // first group stands for all, so the sheet must have at least one.
  result.exercise_count = static_cast<int>(sheet.groups[0].exercises.size());
  // Both topics meet here; these settings are not passed to the functions that make the sheet and
  // must be in place before it is rendered.
  sheet.worked_steps = options.worked_steps;
  sheet.points = options.points;
  sheet.title = options.title;
  sheet.room_cm = options.room_cm;
  sheet.drawing_task = options.drawing_task;
  const auto render = format_info(options.format).render;
  result.output_path = options.output_path;
  // Renders one sheet twice, changing only its part, so exercises and key come from the same draw.
  // options.part is not consulted in this mode.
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
