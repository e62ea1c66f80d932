/*
 * Checks the helpers that bring typed names into a comparable spelling and pick a near match for a
 * mistyped one. The folding, dash and distance tests each walk a table, so a new case is just a
 * new row. The last test feeds one hint several offers in turn, so the order of its calls matters.
 */
#include "sheet/typed_names.hpp"

#include <gtest/gtest.h>

namespace spurpunkte::sheet {
namespace {

struct FoldCase {
  std::string_view typed;
  std::string_view folded;
};

const FoldCase kFoldCases[] = {
    {"brueche", "brueche"},
    {"BRUECHE", "brueche"},
    {"Br\u00fcche", "brueche"},
    {"BR\u00dcCHE", "brueche"},
    {"bru\u0308che", "brueche"},
    {"\u00c4\u00e4\u00d6\u00f6\u00df\u1e9e", "aeaeoeoessss"},
    {"LaTeX", "latex"},
    {"keine-oder-unendlich", "keine-oder-unendlich"},
    // Other letters and bytes stay as they are.
    {"\u00e9\u00c9", "\u00e9\u00c9"},
    {"\xff", "\xff"},
};

TEST(FoldedName, LowersCaseAndSpellsUmlautsInAscii) {
  for (const FoldCase& c : kFoldCases) {
    EXPECT_EQ(folded_name(c.typed), c.folded) << c.typed;
  }
}

// Reuses FoldCase; here `folded` holds the text expected after dash replacement, with letter case
// untouched by the rows.
const FoldCase kDashCases[] = {
    {"\u2013n", "-n"},
    {"\u2014anzahl", "-anzahl"},
    {"\u2013\u2013von=\u22123", "--von=-3"},
    {"\u22125", "-5"},
    {"\u2010\u2011\u2012\u2015\ufe58\ufe63\uff0d", "-------"},
    {"-n", "-n"},
    // Other characters, a broken sequence and a lone lead byte stay.
    {"\u2016\u00b7\u2022", "\u2016\u00b7\u2022"},
    {"\xe2\x80", "\xe2\x80"},
};

TEST(AsciiDashes, SpellsEveryDashAsAHyphenMinus) {
  for (const FoldCase& c : kDashCases) {
    EXPECT_EQ(ascii_dashes(c.typed), c.folded) << c.typed;
  }
}

struct DistanceCase {
  std::string_view a;
  std::string_view b;
  std::size_t distance;
};

// A swap of neighbours costs one edit, as in "bsi" to "bis". "ca" to "abc" is 3, not 2: swapping
// to "ac" and then inserting "b" between the swapped letters does not count.
const DistanceCase kDistanceCases[] = {
    {"", "", 0},         {"", "von", 3},          {"von", "von", 0},        {"vom", "von", 1},
    {"bsi", "bis", 1},   {"anzhal", "anzahl", 1}, {"bruche", "brueche", 1}, {"kiene", "keine", 1},
    {"tex", "latex", 2}, {"ca", "abc", 3},        {"farbe", "format", 4},
};

TEST(EditDistance, CountsEditsAndSwapsOfNeighbours) {
  for (const DistanceCase& c : kDistanceCases) {
    // Both orders are checked because the distance must be symmetric.
    EXPECT_EQ(edit_distance(c.a, c.b), c.distance) << c.a << " / " << c.b;
    EXPECT_EQ(edit_distance(c.b, c.a), c.distance) << c.b << " / " << c.a;
  }
}

TEST(OfferName, KeepsTheNearestAndTheFirstOfEqualOnes) {
  NameHint hint;
  // All four letters differ, too far to be suggested, so the hint stays empty.
  offer_name(hint, "hilf", "seed", "seed");
  EXPECT_EQ(hint.suggestion, "");
  offer_name(hint, "hilf", "help", "help");  // two edits
  EXPECT_EQ(hint.suggestion, "help");
  offer_name(hint, "hilf", "hilfe", "hilfe");  // one
  EXPECT_EQ(hint.suggestion, "hilfe");
  offer_name(hint, "hilf", "hilft", "hilft");  // one as well: the first stays
  EXPECT_EQ(hint.suggestion, "hilfe");
  // The third argument is compared and the fourth is suggested: "hilf" matches at distance 0,
  // whereas "hilf!" would only tie at one edit.
  offer_name(hint, "hilf", "hilf", "hilf!");
  EXPECT_EQ(hint.suggestion, "hilf!");
  // Two edits from a three-letter name are too many.
  NameHint short_name;
  offer_name(short_name, "v", "von", "von");
  EXPECT_EQ(short_name.suggestion, "");
}

}  // namespace
}  // namespace spurpunkte::sheet
