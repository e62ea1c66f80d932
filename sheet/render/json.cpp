/*
 * Writes a sheet as one JSON object, built by appending to a single string, so the order of the
 * statements is the order of the fields. render_json writes the settings and then the exercises,
 * either directly or group by group, through append_exercises. That function hands sheets of
 * planes to append_plane_exercises_json and writes the others itself with append_numbers and
 * append_plane. Only the title is escaped.
 */
#include <string>

#include "sheet/render/plane_json.hpp"
#include "sheet/render/render.hpp"
#include "sheet/render/wording.hpp"

namespace spurpunkte::sheet {
namespace {

// A JSON string of `text`, which holds no control characters (the title's
// are refused): only '"' and '\\' need escaping.
std::string json_string(std::string_view text) {
  // The backslash goes in before the character it escapes, so a"b becomes "a\"b". Other bytes are
  // copied as they are, which keeps UTF-8 intact.
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// The opening bracket takes the place of the first comma: {1, -2, 3} becomes [1,-2,3]. This relies
// on the array never being empty, as its fixed size of three ensures.
void append_numbers(std::string& out, const std::array<std::int32_t, 3>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    out += i == 0 ? '[' : ',';
    out += std::to_string(values[i]);
  }
  out += ']';
}

// Fraction texts hold only digits, '-' and '/': nothing to escape.
void append_plane(std::string& out, const PlaneDescription& description, const ExactPlane& plane,
                  const SheetExercise& exercise) {
  // Leaves the object open after "art"; each outcome below writes its value and closes the object
  // itself.
  out += "{\"ebene\": \"" + std::string(description.name) + "\", \"art\": ";
  switch (plane.outcome) {
    case PlaneOutcome::NoIntersection:
      out += "\"keiner\"}";
      return;
    case PlaneOutcome::LiesInPlane:
      out += "\"unendlich\"}";
      return;
    case PlaneOutcome::SinglePoint:
      break;
  }
  // The point lies in the plane when the line's component along the plane's normal fits, so that
  // component of a and b alone settles r. Coordinates and r are written as strings, since a
  // fraction such as 1/2 is no JSON number.
  const auto k = static_cast<std::size_t>(description.normal_axis);
  out += "\"punkt\", \"punkt\": [\"" + fraction_text(plane.point[0]) + "\",\"" +
         fraction_text(plane.point[1]) + "\",\"" + fraction_text(plane.point[2]) +
         "\"], \"r\": \"" +
         fraction_text(exact_trace_parameter(exercise.line.a[k], exercise.line.b[k])) + "\"}";
}

void append_exercises(std::string& out, const Sheet& sheet,
                      const std::vector<SheetExercise>& exercises) {
  if (sheet.topic == Topic::Planes) {
    append_plane_exercises_json(out, exercises);
    return;
  }
  out += "[";
  for (std::size_t n = 0; n < exercises.size(); ++n) {
    const SheetExercise& exercise = exercises[n];
    if (n > 0) out += ", ";
    out += "{\"a\": ";
    append_numbers(out, exercise.line.a);
    out += ", \"b\": ";
    append_numbers(out, exercise.line.b);
    out += ", \"spurpunkte\": [";
    // Empty before the first plane and a comma from then on, so no comma leads or trails.
    const char* separator = "";
    for (const PlaneDescription& plane : kPlanes) {
      out += separator;
      separator = ", ";
      // The objects follow the order of kPlanes; plane_index finds the matching entry in trace,
      // whose own order therefore does not show.
      append_plane(out, plane, exercise.trace[plane_index(plane.plane)], exercise);
    }
    out += "]}";
  }
  out += "]";
}

}  // namespace

std::string render_json(const Sheet& sheet) {
  // The code holds only letters and digits: nothing to escape.
  std::string out =
      "{\"seed\": " + std::to_string(sheet.seed) + ", \"blattcode\": \"" + sheet.code + "\"";
  // Sheets of lines keep the fields they always had.
  if (sheet.topic != Topic::Lines) {
    out += ", \"thema\": \"" + std::string(topic_info(sheet.topic).name) + "\"";
  }
  // The conditional needs its parentheses, because + binds tighter than ?:.
  out += ", \"von\": " + std::to_string(sheet.conditions.lower) +
         ", \"bis\": " + std::to_string(sheet.conditions.upper) + ", \"filter\": \"" +
         std::string(sheet_filter_name(sheet)) +
         "\", \"brueche\": " + (sheet.conditions.fractions ? "true" : "false");
  // Planes have no directions to reduce.
  if (sheet.topic == Topic::Lines) {
    out += ", \"ungekuerzt\": ";
    out += sheet.conditions.unreduced ? "true" : "false";
  }
  // From here each optional field brings its own trailing comma. That is sound because "aufgaben"
  // or "gruppen" always follows.
  out += ", ";
  if (!sheet.title.empty()) out += "\"titel\": " + json_string(sheet.title) + ", ";
  // Zero points means that none are given, and the field is left out.
  if (sheet.points != 0) out += "\"punkte\": " + std::to_string(sheet.points) + ", ";
  // A single group is written without its name, its exercises directly in the sheet's object. Any
  // other number gives "gruppen", an empty array if there are no groups.
  if (sheet.groups.size() == 1) {
    out += "\"aufgaben\": ";
    append_exercises(out, sheet, sheet.groups[0].exercises);
  } else {
    // Group names are "Gruppe A" to "Gruppe F": nothing to escape.
    out += "\"gruppen\": [";
    for (std::size_t g = 0; g < sheet.groups.size(); ++g) {
      if (g > 0) out += ", ";
      out += "{\"name\": \"" + sheet.groups[g].name + "\", \"aufgaben\": ";
      append_exercises(out, sheet, sheet.groups[g].exercises);
      out += "}";
    }
    out += "]";
  }
  out += "}\n";
  return out;
}

}  // namespace spurpunkte::sheet
