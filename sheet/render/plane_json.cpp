/*
 * Builds the JSON list by appending to one caller-owned string, so nothing is parsed or reordered
 * afterwards. Each exercise becomes an object whose plane coefficients are bare numbers, followed
 * by its axis points and then its trace lines. The helpers for a single axis or plane choose the
 * kind first and add coordinates only where a single point or a line exists. Those coordinates go
 * through one shared array writer.
 */
#include "sheet/render/plane_json.hpp"

#include <array>

namespace spurpunkte::sheet {
namespace {

// Fraction texts hold only digits, '-' and '/': nothing to escape.
template <typename Value, typename Text>
void append_strings(std::string& out, const std::array<Value, 3>& values, Text text) {
  // The separators carry the quotes: the first value is preceded by [" and each later one by ",",
  // so 3, 0, 0 becomes ["3","0","0"].
  for (std::size_t i = 0; i < values.size(); ++i) {
    out += i == 0 ? "[\"" : "\",\"";
    out += text(values[i]);
  }
  out += "\"]";
}

void append_axis_point(std::string& out, const AxisDescription& axis, const AxisPoint& point) {
  out += "{\"achse\": \"" + std::string(axis.name) + "\", \"art\": ";
  // The two cases without a single point close the object and return, so the coordinates are read
  // only for a point.
  switch (point.meeting) {
    case AxisMeeting::None:
      out += "\"keiner\"}";
      return;
    case AxisMeeting::WholeAxis:
      out += "\"achse\"}";
      return;
    case AxisMeeting::Point:
      break;
  }
  out += "\"punkt\", \"punkt\": ";
  append_strings(out, point.point, fraction_text);
  out += "}";
}

void append_trace_line(std::string& out, const PlaneDescription& plane, const TraceLine& line) {
  out += "{\"ebene\": \"" + std::string(plane.name) + "\", \"art\": ";
  switch (line.meeting) {
    case PlaneMeeting::None:
      out += "\"keine\"}";
      return;
    case PlaneMeeting::WholePlane:
      out += "\"ebene\"}";
      return;
    case PlaneMeeting::Line:
      break;
  }
  out += "\"gerade\", \"aufpunkt\": ";
  append_strings(out, line.base, fraction_text);
  out += ", \"richtung\": ";
  // Direction components are integers, not fractions, hence the separate conversion; they still
  // become strings like the base point's.
  append_strings(out, line.direction, [](std::int64_t v) { return std::to_string(v); });
  out += "}";
}

}  // namespace

void append_plane_exercises_json(std::string& out, const std::vector<SheetExercise>& exercises) {
  out += "[";
  for (std::size_t n = 0; n < exercises.size(); ++n) {
    const SheetExercise& exercise = exercises[n];
    const WholePlane& plane = exercise.plane;
    if (n > 0) out += ", ";
    out += "{\"ebene\": {\"a\": " + std::to_string(plane.normal[0]) +
           ", \"b\": " + std::to_string(plane.normal[1]) +
           ", \"c\": " + std::to_string(plane.normal[2]) + ", \"d\": " + std::to_string(plane.d) +
           "}, \"achsenpunkte\": [";
    for (const AxisDescription& axis : kAxes) {
      // The comma depends on the axis number, not the loop position, so kAxes must start with axis
      // 0 for the list to be valid JSON. The planes below rely on plane_index 0 coming first in
      // the same way.
      if (axis.axis > 0) out += ", ";
      append_axis_point(out, axis,
                        exercise.plane_traces.axis_points[static_cast<std::size_t>(axis.axis)]);
    }
    out += "], \"spurgeraden\": [";
    for (const PlaneDescription& description : kPlanes) {
      const std::size_t p = plane_index(description.plane);
      if (p > 0) out += ", ";
      append_trace_line(out, description, exercise.plane_traces.trace_lines[p]);
    }
    out += "]}";
  }
  out += "]";
}

}  // namespace spurpunkte::sheet
