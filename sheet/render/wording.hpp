// The German sentences that every format of a sheet shares. Each format
// spells numbers, subscripts and formulas in its own way (spelling.hpp) and
// passes that spelling in; the words around them are written only here.
#pragma once

#include <string>
#include <string_view>

#include "sheet/render/content.hpp"
#include "sheet/render/spelling.hpp"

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

// What the students' part shows of where it came from, and the key too, so
// that papers and key can be matched: "Blattcode K7QM4XRT". Nothing in it
// makes the sheet again.
inline std::string code_words(const Sheet& sheet) {
  return "Blattcode " + sheet.code;
}

// What makes the sheet again, for the teacher's files alone: "Startwert 2026".
inline std::string seed_words(const Sheet& sheet) {
  return "Startwert " + std::to_string(sheet.seed);
}

// "Lösungen", with several groups "Lösungen – Gruppe A".
inline std::string key_heading(const SheetGroup& group) {
  return std::string(kKeyHeading) + (group.name.empty() ? "" : " \u2013 " + group.name);
}

// "Blattcode K7QM4XRT, Startwert 2026, Werte von -5 bis 5, Filter alle (alle
// Arten), Spurpunkte ganzzahlig", the two bounds as numbers in the format's
// mathematics; with unreduced directions ", Richtungsvektoren ungekürzt"
// after it.
std::string sheet_caption(const Sheet& sheet, const Spelling& spelling);

// The caption of a group's answer key: the sheet's, and with several groups
// which of them it is: "..., Spurpunkte ganzzahlig; Gruppe B von 3".
std::string key_caption(const Sheet& sheet, const SheetGroup& group, const Spelling& spelling);

// One plane's answer:
//   "S12(1 | -2 | 0)"
//   "x1x3-Ebene: kein Spurpunkt (g ist parallel zur x1x3-Ebene)"
//   "x2x3-Ebene: unendlich viele (g liegt in der x2x3-Ebene)"
std::string plane_solution(const PlaneDescription& plane, const ExactPlane& exact,
                           const Spelling& spelling);

// "S23 liegt außerhalb der Skizze", for the point named "S23"
std::string outside_words(std::string_view point_name, const Spelling& spelling);

}  // namespace spurpunkte::sheet
