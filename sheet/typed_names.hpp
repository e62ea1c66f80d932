// Names as teachers type them on the command line: in any letter case, with
// umlauts or with their ASCII spellings, and with small slips that deserve a
// hint rather than a bare "unknown".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace spurpunkte::sheet {

// The name in the form the tables use: ASCII letters in lower case, and
// ä, ö, ü, ß (upper case and decomposed forms too) as ae, oe, ue, ss. Other
// bytes stay as they are.
std::string folded_name(std::string_view typed);

// The text with every dash that word processors and the sheets themselves
// print (the en and em dash, the minus sign U+2212, hyphens and their
// small and full-width forms) as the ASCII '-' it stands for: "–n" as "-n",
// "−3" as "-3".
std::string ascii_dashes(std::string_view typed);

// The optimal string alignment distance: the fewest insertions, deletions,
// substitutions and swaps of neighbouring bytes that turn one into the other.
std::size_t edit_distance(std::string_view a, std::string_view b);

// The nearest of the names offered so far, for "meinten Sie ...?". A name
// is near enough at two edits or fewer, and at no more than half as many as it
// has letters, so that a short name is not suggested for anything at all.
struct NameHint {
  std::string_view suggestion;  // empty: none near enough
  std::size_t distance = 0;
};

// Offers `spelling` for the folded input; a nearer one than the hint's so
// far makes `suggestion` the hint. Of two as near, the first offered stays.
void offer_name(NameHint& hint, std::string_view folded, std::string_view spelling,
                std::string_view suggestion);

}  // namespace spurpunkte::sheet
