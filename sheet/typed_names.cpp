/*
 * Brings typed text into a comparable form and finds the offered name nearest to it. Two functions
 * rewrite UTF-8 bytes from left to right with the help of a table. The hint grows as names are
 * offered one after another to the same NameHint, each measured by edit distance against input
 * that the caller has already folded. The suggestion in the hint is a view, so the text behind it
 * must outlive the hint.
 */
#include "sheet/typed_names.hpp"

#include <algorithm>
#include <vector>

namespace spurpunkte::sheet {
namespace {

struct Respelling {
  std::string_view typed;
  std::string_view folded;
};

// UTF-8, precomposed and decomposed (a vowel and U+0308).
constexpr Respelling kRespellings[] = {
    {"\u00e4", "ae"},  {"\u00c4", "ae"},  {"\u00f6", "oe"},  {"\u00d6", "oe"},  {"\u00fc", "ue"},
    {"\u00dc", "ue"},  {"\u00df", "ss"},  {"\u1e9e", "ss"},  {"a\u0308", "ae"}, {"A\u0308", "ae"},
    {"o\u0308", "oe"}, {"O\u0308", "oe"}, {"u\u0308", "ue"}, {"U\u0308", "ue"},
};

// U+2010 to U+2015, U+2212, U+FE58, U+FE63 and U+FF0D.
constexpr std::string_view kDashes[] = {
    "\u2010", "\u2011", "\u2012", "\u2013", "\u2014",
    "\u2015", "\u2212", "\ufe58", "\ufe63", "\uff0d",
};

}  // namespace

std::string ascii_dashes(std::string_view typed) {
  std::string ascii;
  ascii.reserve(typed.size());
  while (!typed.empty()) {
    const auto dash = std::find_if(std::begin(kDashes), std::end(kDashes),
                                   [&](std::string_view d) { return typed.starts_with(d); });
    if (dash != std::end(kDashes)) {
      ascii += '-';
      typed.remove_prefix(dash->size());
      continue;
    }
    ascii += typed.front();
    typed.remove_prefix(1);
  }
  return ascii;
}

std::string folded_name(std::string_view typed) {
  std::string folded;
  folded.reserve(typed.size());
  while (!typed.empty()) {
    // The table is tried before the ASCII branch because a decomposed umlaut begins with a plain
    // letter: "A" and U+0308 must become "ae" as one unit, not "a" followed by a stray mark.
    const auto respelling =
        std::find_if(std::begin(kRespellings), std::end(kRespellings),
                     [&](const Respelling& r) { return typed.starts_with(r.typed); });
    if (respelling != std::end(kRespellings)) {
      folded += respelling->folded;
      typed.remove_prefix(respelling->typed.size());
      continue;
    }
    const char c = typed.front();
    folded += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    typed.remove_prefix(1);
  }
  return folded;
}

std::size_t edit_distance(std::string_view a, std::string_view b) {
  // Three rows of the usual table: the one before the previous is needed
  // for swaps.
  std::vector<std::size_t> before(b.size() + 1);
  std::vector<std::size_t> previous(b.size() + 1);
  std::vector<std::size_t> current(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t substitution = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
      // A swap reaches two rows and two columns back. For "ab" and "ba" the other three ways give
      // 2 in the last cell, while before[0] + 1 gives 1.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        current[j] = std::min(current[j], before[j - 2] + 1);
      }
    }
    // Rotates the rows: current ends up with the oldest one, which the next round overwrites from
    // column 0 on.
    std::swap(before, previous);
    std::swap(previous, current);
  }
  return previous[b.size()];
}

void offer_name(NameHint& hint, std::string_view folded, std::string_view spelling,
                std::string_view suggestion) {
  // Lengths further apart than two edits can bridge need no table.
  const std::size_t longer = std::max(folded.size(), spelling.size());
  if (longer - std::min(folded.size(), spelling.size()) > 2) return;
  const std::size_t distance = edit_distance(folded, spelling);
  // Lengths count bytes of the spelling: three allow one edit, since 2 * 2 > 3, and four allow
  // two.
  if (distance > 2 || 2 * distance > spelling.size()) return;
  if (!hint.suggestion.empty() && hint.distance <= distance) return;
  hint = {suggestion, distance};
}

}  // namespace spurpunkte::sheet
