// Moodle XML: one self-grading cloze question ("Lückentext", embedded
// answers) per exercise, for the import under Fragensammlung → Import →
// "Moodle-XML-Format".
//
// Each question has a row per plane: a drop-down for the kind of common
// points and two text fields for the point's own coordinates (the normal
// axis's 0 is printed). Every row has the same three parts, whatever its
// outcome, so their presence gives nothing away; where a plane has no single
// point the question asks for 0 in both fields, so every part counts and a
// student who has understood leaves nothing to fill with a dummy.
//
// The fields compare what is typed as text: each accepts every spelling of
// typed_spellings (decimal comma or point, '-' or "−", a fraction), whatever
// the language of the student's Moodle, which a numerical field would read
// by its own separators. Every text field of a file is as wide as the
// longest accepted spelling in it, through one answer worth nothing; a
// wrong choice in a drop-down earns a hint that is the same for every wrong
// choice of that plane; the worked steps are the general feedback alone.
// Two hints, the same in every question, give the interactive mode three
// tries.
//
// Every question of a file has the same maximum, every plane a third of it.
// With several groups each task position is a category of its own that holds
// the groups' variants of that task, for a quiz that draws one random
// question from each.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "sheet/render/content.hpp"

namespace spurpunkte::sheet {

// What each part of a plane's row is worth; the drop-down and the two
// coordinates of each of the three planes add up to the question's maximum.
struct MoodleMarks {
  int choice = 1;
  int coordinate = 1;
};

inline constexpr int kMoodleParts = 3;  // per plane: the drop-down, two coordinates
inline constexpr int kMoodlePlanes = static_cast<int>(kPlanes.size());
// A maximum that gives every part of every plane a whole mark at least.
inline constexpr int kMinMoodlePoints = kMoodleParts * kMoodlePlanes;
// The maximum without --punkte: a mark for each part.
inline constexpr int kDefaultMoodlePoints = kMinMoodlePoints;
static_assert(kDefaultMoodlePoints == 9);

// The marks of a question worth `points` (0: kDefaultMoodlePoints), each part
// about a third of its plane. False when the planes cannot share `points`
// equally in whole marks: it must be a multiple of kMoodlePlanes and at least
// kMinMoodlePoints.
bool moodle_marks(int points, MoodleMarks* marks);

// Text in XML character data: '&', '<' and '>' as entity references.
std::string xml_text(std::string_view text);

// A CDATA section holding `text` exactly; "]]>" is split over two sections.
std::string cdata(std::string_view text);

// Text inside a cloze answer or its feedback: '}', '~', '#' and '\' as
// numeric character references. Moodle splits a marker at those characters
// and decodes references afterwards; a backslash escape would show as "\~".
std::string cloze_text(std::string_view text);

}  // namespace spurpunkte::sheet
