// The German sentences that every format of a sheet shares. Each format
// spells numbers, subscripts and formulas in its own way (spelling.hpp) and
// passes that spelling in; the words around them are written only here.
#pragma once

#include <string>
#include <string_view>

#include "sheet/render/content.hpp"
#include "sheet/render/spelling.hpp"
#include "sheet/sketch/sketch.hpp"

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
    "Spurpunkte, Spurgeraden von Ebenen \u2013 Arbeitsblatt";

// The drawing each task asks for with --zeichnen.
inline constexpr std::string_view kDrawingTask =
    "Zeichnen Sie g und ihre Spurpunkte in ein Schr\u00e4gbild.";
inline constexpr std::string_view kPlaneDrawingTask =
    "Zeichnen Sie E mit ihren Spurpunkten und Spurgeraden in ein Schr\u00e4gbild.";

// The topics, one row each: what --thema takes, its words in the help, and
// the words a sheet of that topic uses.
struct TopicInfo {
  Topic topic;
  std::string_view name;      // what --thema takes, and the JSON's "thema"
  std::string_view help;      // in the help text
  std::string_view title;     // of every document
  std::string_view task;      // above the exercises
  std::string_view drawing;   // under each exercise with --zeichnen
  std::string_view plural;    // in messages: "es gibt nur 15 solche Geraden"
  std::string_view category;  // the Moodle question bank's folder
};

inline constexpr TopicInfo kTopics[] = {
    {Topic::Lines, "geraden", "Spurpunkte von Geraden mit den Koordinatenebenen", kTitle, kTask,
     kDrawingTask, "Geraden", "Spurpunkte"},
    {Topic::Planes, "ebenen",
     "Spurpunkte von Ebenen mit den Koordinatenachsen und ihre Spurgeraden", kPlaneTitle,
     kPlaneTask, kPlaneDrawingTask, "Ebenen", "Spurpunkte von Ebenen"},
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

// The teacher's title, or the topic's own. The words are the user's: each
// format escapes them.
inline std::string_view sheet_title(const Sheet& sheet) {
  return sheet.title.empty() ? topic_info(sheet.topic).title : std::string_view(sheet.title);
}

// "Lösungen", with several groups "Lösungen – Gruppe A"; with a title of the
// teacher's "Lösungen: 1. Schulaufgabe – Gruppe A". Holds the user's words.
std::string key_heading(const Sheet& sheet, const SheetGroup& group);

// What heads every printed page of a part, before the page's number within
// the part, so that a shuffled stack can be sorted: "Gruppe B, Seite" (then
// "1"), "Lösungen – Gruppe B, Seite"; with one group "Seite" and
// "Lösungen, Seite".
std::string running_head(const SheetGroup& group, bool key);

// Bewertungseinheiten: "(4 BE)" beside a task, "Gesamt: 40 BE" for a group.
std::string points_words(int points);
std::string total_points_words(const Sheet& sheet, const SheetGroup& group);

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

// What a sketch shows, in words for a screen reader: "Schrägbild mit den
// Achsen x1, x2 und x3 von −5 bis 5, Striche im Abstand 1; die Gerade g mit
// den Spurpunkten S12(−1 | −4 | 0) und S23(0 | −4 | −1). S13 liegt außerhalb
// der Skizze." The empty one for a student names its axes alone.
std::string sketch_description(const SheetExercise& exercise, const Sketch& sketch,
                               SketchShows shows);

// The same for a plane's sketch: "...; die Spurgeraden der Ebene E mit den
// Spurpunkten S1(2 | 0 | 0), S2(0 | −4 | 0) und S3(0 | 0 | 1)."
std::string plane_sketch_description(const SheetExercise& exercise, const Sketch& sketch);

// "S23 liegt außerhalb der Skizze", for the point named "S23"
std::string outside_words(std::string_view point_name, const Spelling& spelling);

}  // namespace spurpunkte::sheet
