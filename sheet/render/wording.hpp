// The German sentences that every format of a sheet shares. Each format
// spells numbers, subscripts and formulas in its own way and passes that
// spelling in; the words around them are written only here.
#pragma once

#include <string>
#include <string_view>

#include "sheet/render/content.hpp"

namespace spurpunkte::sheet {

inline constexpr std::string_view kTask =
    "Bestimmen Sie die Spurpunkte der Geraden g mit den drei Koordinatenebenen.";
inline constexpr std::string_view kTitle = "Spurpunkte von Geraden \u2013 Arbeitsblatt";
inline constexpr std::string_view kKeyHeading = "L\u00f6sungen";
// The fields a student fills in at the top of the sheet.
inline constexpr std::string_view kStudentFields[] = {"Name", "Klasse", "Datum"};

inline constexpr std::string_view kPlaneTask =
    "Bestimmen Sie die Spurpunkte der Ebene E mit den drei Koordinatenachsen und ihre "
    "Spurgeraden in den drei Koordinatenebenen.";
inline constexpr std::string_view kPlaneTitle =
    "Spurpunkte und Spurgeraden von Ebenen \u2013 Arbeitsblatt";

// The topics, one row each: what --thema takes, its words in the help, and
// the words a sheet of that topic uses.
struct TopicInfo {
  Topic topic;
  std::string_view name;      // what --thema takes, and the JSON's "thema"
  std::string_view help;      // in the help text
  std::string_view title;     // of every document
  std::string_view task;      // above the exercises
  std::string_view plural;    // in messages: "es gibt nur 15 solche Geraden"
  std::string_view category;  // the Moodle question bank's folder
};

inline constexpr TopicInfo kTopics[] = {
    {Topic::Lines, "geraden", "Spurpunkte von Geraden mit den Koordinatenebenen", kTitle, kTask,
     "Geraden", "Spurpunkte"},
    {Topic::Planes, "ebenen",
     "Spurpunkte von Ebenen mit den Koordinatenachsen und ihre Spurgeraden", kPlaneTitle,
     kPlaneTask, "Ebenen", "Spurpunkte von Ebenen"},
};

// The row of `topic`; every topic has one.
inline const TopicInfo& topic_info(Topic topic) {
  for (const TopicInfo& row : kTopics) {
    if (row.topic == topic) return row;
  }
  return kTopics[0];
}

// The sheet's filter as --filter takes it, and in words.
inline std::string_view sheet_filter_name(const Sheet& sheet) {
  return sheet.topic == Topic::Planes ? plane_filter_info(sheet.plane_filter).name
                                      : filter_name(sheet.conditions.mode);
}

inline std::string_view sheet_filter_description(const Sheet& sheet) {
  return sheet.topic == Topic::Planes ? plane_filter_info(sheet.plane_filter).description
                                      : filter_description(sheet.conditions.mode);
}

// The one thing the students' part tells about how it was made, so that a
// teacher holding only it can make its key: "Startwert 2026".
inline std::string seed_words(const Sheet& sheet) {
  return "Startwert " + std::to_string(sheet.seed);
}

// "Lösungen", with several groups "Lösungen – Gruppe A".
inline std::string key_heading(const SheetGroup& group) {
  return std::string(kKeyHeading) + (group.name.empty() ? "" : " \u2013 " + group.name);
}

// "Startwert 2026, Werte von -5 bis 5, Filter alle (alle Arten), Spurpunkte
// ganzzahlig", with the two bounds as `spell` writes a number.
template <typename SpellNumber>
std::string sheet_caption(const Sheet& sheet, SpellNumber spell) {
  return "Startwert " + std::to_string(sheet.seed) + ", Werte von " +
         spell(sheet.conditions.lower) + " bis " + spell(sheet.conditions.upper) + ", Filter " +
         std::string(sheet_filter_name(sheet)) + " (" +
         std::string(sheet_filter_description(sheet)) + "), " +
         (sheet.conditions.fractions ? "Spurpunkte auch mit Br\u00fcchen"
                                     : "Spurpunkte ganzzahlig");
}

// The caption of a group's answer key: the sheet's, and with several groups
// which of them it is: "..., Spurpunkte ganzzahlig; Gruppe B von 3".
template <typename SpellNumber>
std::string key_caption(const Sheet& sheet, const SheetGroup& group, SpellNumber spell) {
  std::string caption = sheet_caption(sheet, spell);
  if (!group.name.empty()) {
    caption += "; " + group.name + " von " + std::to_string(sheet.groups.size());
  }
  return caption;
}

// How one format writes the pieces of a solution.
struct SolutionSpelling {
  // A formula among words: "$...$" in LaTeX, the formula itself elsewhere.
  std::string (*math)(const std::string& formula);
  // Inside a formula: x with index 1, S with index 12.
  std::string (*subscript)(std::string_view base, std::string_view index);
  // Inside a formula: one coordinate.
  std::string (*number)(const Fraction& value);
  // Inside a formula: around and between a point's coordinates.
  std::string_view open, separator, close;
  // Every answer, a point's too, starts with "x1x2-Ebene: ", so that the
  // lines of plain text line up.
  bool label_every_plane;
};

// The `math` of formats without a math mode.
std::string formula_as_it_is(const std::string& formula);

// "x1x2" and "S12" as formulas.
std::string plane_formula(const PlaneDescription& plane, const SolutionSpelling& spelling);
std::string point_formula(const PlaneDescription& plane, const SolutionSpelling& spelling);

// One plane's answer:
//   "S12(1 | -2 | 0)"
//   "x1x3-Ebene: kein Spurpunkt (g ist parallel zur x1x3-Ebene)"
//   "x2x3-Ebene: unendlich viele (g liegt in der x2x3-Ebene)"
std::string plane_solution(const PlaneDescription& plane, const ExactPlane& exact,
                           const SolutionSpelling& spelling);

// "S23 liegt außerhalb der Skizze", for the point named "S23"
std::string outside_words(std::string_view point_name, const SolutionSpelling& spelling);

}  // namespace spurpunkte::sheet
