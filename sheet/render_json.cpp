/*
 * Writes a sheet as one line of JSON by plain string appending: the seed and conditions first,
 * then each exercise with its two vectors and one entry per coordinate plane. Nothing is escaped,
 * so the plane and filter names must hold no quote or backslash.
 */
#include <string>

#include "sheet/render.hpp"

namespace spurpunkte::sheet {
namespace {

// The opening bracket comes with the first element, which works because the array has three: 1,
// -2, 3 gives [1,-2,3].
void append_numbers(std::string& out, const std::array<std::int32_t, 3>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    out += i == 0 ? '[' : ',';
    out += std::to_string(values[i]);
  }
  out += ']';
}

// Fraction texts hold only digits, '-' and '/': nothing to escape.
void append_plane(std::string& out, const PlaneDescription& description, const ExactPlane& plane) {
  out += "{\"ebene\": \"" + std::string(description.name) + "\", \"art\": ";
  // Two cases close the object and return, so a point is read and written for SinglePoint alone.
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
  // Coordinates are strings because JSON has no fractions among its numbers.
  out += "\"punkt\", \"punkt\": [\"" + fraction_text(plane.point[0]) + "\",\"" +
         fraction_text(plane.point[1]) + "\",\"" + fraction_text(plane.point[2]) + "\"]}";
}

}  // namespace

std::string render_json(const Sheet& sheet) {
  std::string out = "{\"seed\": " + std::to_string(sheet.seed) +
                    ", \"von\": " + std::to_string(sheet.conditions.lower) +
                    ", \"bis\": " + std::to_string(sheet.conditions.upper) + ", \"filter\": \"" +
                    std::string(filter_name(sheet.conditions.mode)) +
                    "\", \"brueche\": " + (sheet.conditions.fractions ? "true" : "false") +
                    ", \"aufgaben\": [";
  for (std::size_t n = 0; n < sheet.exercises.size(); ++n) {
    const SheetExercise& exercise = sheet.exercises[n];
    if (n > 0) out += ", ";
    out += "{\"a\": ";
    append_numbers(out, exercise.line.a);
    out += ", \"b\": ";
    append_numbers(out, exercise.line.b);
    out += ", \"spurpunkte\": [";
    // Empty before the first plane and a comma before the later ones, so no comma trails.
    const char* separator = "";
    for (const PlaneDescription& plane : kPlanes) {
      out += separator;
      separator = ", ";
      append_plane(out, plane, exercise.trace[plane_index(plane.plane)]);
    }
    out += "]}";
  }
  out += "]}\n";
  return out;
}

}  // namespace spurpunkte::sheet
