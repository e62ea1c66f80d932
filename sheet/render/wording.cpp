/*
 * Builds the German captions, headings, answers and sketch descriptions by joining fixed words
 * with values from the sheet. Captions and answers go through the Spelling passed in, which
 * decides how numbers and formulas look, while the sketch descriptions take none and fix their
 * own. Both sketch descriptions share one helper for the axes and one for the points drawn or left
 * out. Titles and group names are joined in as they stand, without escaping.
 */
#include "sheet/render/wording.hpp"

#include <vector>

namespace spurpunkte::sheet {

std::string sheet_caption(const Sheet& sheet, const Spelling& spelling) {
  // Each bound is wrapped as mathematics by itself, as a fraction over 1, so that the German words
  // around it stay plain text.
  const auto bound = [&](std::int32_t value) {
    return in_math(spelling.number({value, 1}), spelling);
  };
  return code_words(sheet) + ", " + seed_words(sheet) + ", Werte von " +
         bound(sheet.conditions.lower) + " bis " + bound(sheet.conditions.upper) + ", Filter " +
         std::string(sheet_filter_name(sheet)) + " (" +
         std::string(sheet_filter_description(sheet)) + "), " +
         (sheet.conditions.fractions ? "Spurpunkte auch mit Br\u00fcchen"
                                     : "Spurpunkte ganzzahlig") +
         (sheet.conditions.unreduced ? ", Richtungsvektoren ungek\u00fcrzt" : "");
}

std::string key_caption(const Sheet& sheet, const SheetGroup& group, const Spelling& spelling) {
  std::string caption = sheet_caption(sheet, spelling);
  // An empty group name marks a sheet without separate groups, so the caption then ends as the
  // sheet's own does.
  if (!group.name.empty()) {
    caption += "; " + group.name + " von " + std::to_string(sheet.groups.size());
  }
  return caption;
}

std::string key_heading(const Sheet& sheet, const SheetGroup& group) {
  std::string heading(kKeyHeading);
  if (!sheet.title.empty()) heading += ": " + sheet.title;
  if (!group.name.empty()) heading += " \u2013 " + group.name;
  return heading;
}

std::string running_head(const SheetGroup& group, bool key) {
  std::string head = key ? std::string(kKeyHeading) : "";
  if (!group.name.empty()) head += (key ? " \u2013 " : "") + group.name;
  // The comma is added only after some words, so a students' part without a group name gets plain
  // "Seite" and no leading comma.
  if (!head.empty()) head += ", ";
  return head + "Seite";
}

std::string points_words(int points) {
  return "(" + std::to_string(points) + " BE)";
}

std::string total_points_words(const Sheet& sheet, const SheetGroup& group) {
  // Widened to 64 bits before multiplying, so that the product is not computed in int.
  const std::int64_t total =
      std::int64_t{sheet.points} * static_cast<std::int64_t>(group.exercises.size());
  return "Gesamt: " + std::to_string(total) + " BE";
}

std::string plane_solution(const PlaneDescription& plane, const ExactPlane& exact,
                           const Spelling& spelling) {
  const std::string name = in_math(plane_formula(plane, spelling), spelling);
  const std::string label = name + "-Ebene: ";
  switch (exact.outcome) {
    case PlaneOutcome::NoIntersection:
      return label + "kein Spurpunkt (g ist parallel zur " + name + "-Ebene)";
    case PlaneOutcome::LiesInPlane:
      return label + "unendlich viele (g liegt in der " + name + "-Ebene)";
    case PlaneOutcome::SinglePoint:
      break;
  }
  // Only a single point gets this far, so exact.point is not read for the other two outcomes. The
  // point's own name, such as S12, already tells the plane, so the label is put in front only
  // where the spelling asks for it.
  return (spelling.label_every_plane ? label : std::string()) +
         in_math(point_with_coordinates(plane, exact.point, spelling), spelling);
}

namespace {

// "a, b und c"
std::string joined(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t n = 0; n < items.size(); ++n) {
    // The last item is tested first: two items give "a und b", three give "a, b und c", and one
    // gets no separator.
    if (n > 0) text += n + 1 == items.size() ? " und " : ", ";
    text += items[n];
  }
  return text;
}

// "Schrägbild mit den Achsen x1, x2 und x3 von −5 bis 5, Striche im Abstand
// 1", the empty one "Leeres Schrägbild ...".
std::string axes_words(const Sketch& sketch, SketchShows shows) {
  // The range and the step are whole numbers held in doubles, below 2^63.
  const auto whole = [](double value) {
    return html_number({static_cast<std::int64_t>(value), 1});
  };
  std::string text = shows == SketchShows::AxesOnly ? "Leeres Schr\u00e4gbild" : "Schr\u00e4gbild";
  return text + " mit den Achsen x1, x2 und x3 von " + whole(-sketch.range) + " bis " +
         whole(sketch.range) + ", Striche im Abstand " + whole(sketch.tick_step);
}

// " mit den Spurpunkten A und B.", then each point left out: " S13 liegt
// außerhalb der Skizze."
std::string shown_points_words(const std::vector<std::string>& points, const Sketch& sketch) {
  std::string text;
  if (!points.empty()) {
    text += points.size() == 1 ? " mit dem Spurpunkt " : " mit den Spurpunkten ";
    text += joined(points);
  }
  // Added even without points, so that the sentence still ends: "; die Gerade g."
  text += ".";
  for (const std::string_view name : sketch.outside) {
    text += " " + outside_words(name, kSpokenSpelling) + ".";
  }
  return text;
}

}  // namespace

std::string sketch_description(const SheetExercise& exercise, const Sketch& sketch,
                               SketchShows shows) {
  std::string text = axes_words(sketch, shows);
  // Returns before any point is read, so the empty sketch's text gives away neither the drawn
  // points nor those outside.
  if (shows == SketchShows::AxesOnly) return text + ".";
  std::vector<std::string> points;
  for (const SketchPoint& point : sketch.points) {
    // One index serves both kPlanes and exercise.trace, so their orders must agree. The
    // coordinates come from the exact trace, not from the drawing.
    const std::size_t p = plane_index(point.plane);
    points.push_back(point_with_coordinates(kPlanes[p], exercise.trace[p].point, kSpokenSpelling));
  }
  return text + "; die Gerade g" + shown_points_words(points, sketch);
}

std::string plane_sketch_description(const SheetExercise& exercise, const Sketch& sketch) {
  std::vector<std::string> points;
  for (const SketchPoint& point : sketch.points) {
    for (const AxisDescription& axis : kAxes) {
      // A drawn point is matched to its axis by name, and a name that no axis has adds nothing to
      // the text.
      if (axis.point_name != point.name) continue;
      const AxisPoint& exact =
          exercise.plane_traces.axis_points[static_cast<std::size_t>(axis.axis)];
      points.push_back(named_point(std::string(point.name), exact.point, kSpokenSpelling));
    }
  }
  return axes_words(sketch, SketchShows::Solution) + "; die Spurgeraden der Ebene E" +
         shown_points_words(points, sketch);
}

std::string outside_words(std::string_view point_name, const Spelling& spelling) {
  // Drops the leading letter, so "S23" passes "23" as the subscript. The name must not be empty,
  // or substr throws std::out_of_range.
  return in_math(spelling.subscript("S", point_name.substr(1)), spelling) +
         " liegt au\u00dferhalb der Skizze";
}

}  // namespace spurpunkte::sheet
