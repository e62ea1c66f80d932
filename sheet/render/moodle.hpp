// Moodle XML: one self-grading cloze question ("Lückentext", embedded
// answers) per exercise, filed in a question category, for the import under
// Fragensammlung → Import → "Moodle-XML-Format".
//
// Each question has a row per plane: a drop-down for the kind of common
// points (exactly one choice right) and two number fields for the point's own
// coordinates (the normal axis's 0 is printed). Every row has the number
// fields, so their presence gives nothing away; where a plane has no single
// point they have weight 0 and accept any answer ("*"), so they cost no marks
// whether typed or left empty, and their feedback says why. Whole numbers are
// graded exactly; fractions as decimals with tolerance 0.005, so that the
// value rounded to two decimal places counts.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "sheet/draw/exact_trace.hpp"
#include "sheet/render/content.hpp"

namespace spurpunkte::sheet {

// Where a run of questions goes in the question bank and how they are named.
struct MoodleCategory {
  std::string path;         // "$course$/Spurpunkte/Startwert 2026"
  std::string label;        // closes each name: "Spurpunkte – Aufgabe 3 (Startwert 2026)"
  std::string description;  // how the questions were made, so they can be made again
};

// The category of a whole sheet.
MoodleCategory sheet_category(const Sheet& sheet);

// The category of one group: with several groups a subcategory of the
// sheet's, "$course$/Spurpunkte/Startwert 2026/Gruppe A", its questions named
// "... (Startwert 2026, Gruppe A)"; with one group the sheet's.
MoodleCategory group_category(const Sheet& sheet, const SheetGroup& group);

// The category question, then one cloze question per exercise, numbered from 1.
// `fractions`: answers may be fractions, so the questions ask for rounded decimals.
void append_moodle_questions(std::string& out, const MoodleCategory& category,
                             std::span<const SheetExercise> exercises, bool fractions,
                             Topic topic = Topic::Lines);

// The pieces of every question: the style of a table cell, the feedback of
// a right answer, a number field of weight 1 that takes `value` (whole
// numbers exactly, fractions as rounded decimals), and the cloze question
// named after its number, with its HTML text and general feedback.
inline constexpr std::string_view kQuestionCell = "padding:0.2em 0.8em 0.2em 0;text-align:left";
inline constexpr std::string_view kRightAnswer = "Richtig.";
std::string number_marker(const Fraction& value);
void append_cloze_question(std::string& out, const MoodleCategory& category, std::size_t number,
                           const std::string& text, const std::string& feedback);

// Text in XML character data: '&', '<' and '>' as entity references.
std::string xml_text(std::string_view text);

// A CDATA section holding `text` exactly; "]]>" is split over two sections.
std::string cdata(std::string_view text);

// Text inside a cloze answer or its feedback: '}', '~', '#' and '\' as
// numeric character references. Moodle splits a marker at those characters
// and decodes references afterwards; a backslash escape would show as "\~".
std::string cloze_text(std::string_view text);

// The decimal value of `value` rounded half away from zero to `decimals`
// places, trailing zeros dropped: "-1.25", "0.333333", "3". Exact for every
// fraction of 64-bit integers with a denominator up to 2^31.
std::string decimal_text(const Fraction& value, int decimals);

}  // namespace spurpunkte::sheet
