#include "sheet/render/wording.hpp"

namespace spurpunkte::sheet {

std::string sheet_caption(const Sheet& sheet, const Spelling& spelling) {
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
  if (!group.name.empty()) {
    caption += "; " + group.name + " von " + std::to_string(sheet.groups.size());
  }
  return caption;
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
  return (spelling.label_every_plane ? label : std::string()) +
         in_math(point_with_coordinates(plane, exact.point, spelling), spelling);
}

std::string outside_words(std::string_view point_name, const Spelling& spelling) {
  return in_math(spelling.subscript("S", point_name.substr(1)), spelling) +
         " liegt au\u00dferhalb der Skizze";
}

}  // namespace spurpunkte::sheet
