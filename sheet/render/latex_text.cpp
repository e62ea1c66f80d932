/*
 * Tells whether UTF-8 text can be set in LaTeX, and rewrites text so that its characters print as
 * themselves. Both functions walk the text with utf8_character and look up replacements with
 * spelled; only latex_can_set also consults kSetAsItIs. latex_text reports no failure: it drops
 * malformed bytes and copies characters it has no replacement for, so text from outside has to
 * pass latex_can_set first.
 */
#include "sheet/render/latex_text.hpp"

#include <algorithm>

#include "sheet/render/utf8.hpp"

namespace spurpunkte::sheet {
namespace {

// A macro spelled with letters ends in {} or stands between dollar signs, so that it does not
// swallow what follows: "a<b" becomes a\textless{}b, where \textlessb would be another macro.
struct LatexSpelling {
  char32_t code;
  std::string_view latex;
};

// Characters with a meaning of their own in LaTeX, those OT1 sets as other
// characters ("<" as "¡"), and those that inputenc's utf8 knows no way to
// set in OT1, drawn from what it has. Sorted by code.
constexpr LatexSpelling kSpelled[] = {
    {U'#', "\\#"},
    {U'$', "\\$"},
    {U'%', "\\%"},
    {U'&', "\\&"},
    {U'<', "\\textless{}"},
    {U'>', "\\textgreater{}"},
    {U'\\', "\\textbackslash{}"},
    {U'^', "\\^{}"},
    {U'_', "\\_"},
    {U'`', "\\`{}"},
    {U'{', "\\{"},
    {U'|', "\\textbar{}"},
    {U'}', "\\}"},
    {U'~', "\\~{}"},
    {U'\u00ab', "$\\ll$"},
    {U'\u00bb', "$\\gg$"},
    {U'\u03b1', "$\\alpha$"},
    {U'\u03b2', "$\\beta$"},
    {U'\u03b3', "$\\gamma$"},
    {U'\u03c0', "$\\pi$"},
    {U'\u201a', "{\\raisebox{-0.5em}{'}}"},
    {U'\u201e', "{\\raisebox{-0.5em}{''}}"},
    {U'\u2039', "$<$"},
    {U'\u203a', "$>$"},
    {U'\u211d', "$\\mathbb{R}$"},
    {U'\u21d2', "$\\Rightarrow$"},
    {U'\u21d4', "$\\Leftrightarrow$"},
    {U'\u2208', "$\\in$"},
    {U'\u221a', "$\\surd$"},
    {U'\u221e', "$\\infty$"},
    {U'\u2260', "$\\neq$"},
    {U'\u2264', "$\\leq$"},
    {U'\u2265', "$\\geq$"},
    {U'\u2713', "$\\checkmark$"},
};

// Beyond ASCII, what inputenc's utf8 sets in OT1 as it is, by code.
constexpr std::u32string_view kSetAsItIs =
    U"\u00a0\u00a1\u00a2\u00a3\u00a4\u00a5\u00a6\u00a7\u00a8\u00a9\u00aa\u00ac\u00ad\u00ae\u00af"
    U"\u00b0\u00b1\u00b2\u00b3\u00b4\u00b5\u00b6\u00b7\u00b8\u00b9\u00ba\u00bc\u00bd\u00be\u00bf"
    U"\u00c0\u00c1\u00c2\u00c3\u00c4\u00c5\u00c6\u00c7\u00c8\u00c9\u00ca\u00cb\u00cc\u00cd\u00ce"
    U"\u00cf\u00d1\u00d2\u00d3\u00d4\u00d5\u00d6\u00d7\u00d8\u00d9\u00da\u00db\u00dc\u00dd\u00df"
    U"\u00e0\u00e1\u00e2\u00e3\u00e4\u00e5\u00e6\u00e7\u00e8\u00e9\u00ea\u00eb\u00ec\u00ed\u00ee"
    U"\u00ef\u00f1\u00f2\u00f3\u00f4\u00f5\u00f6\u00f7\u00f8\u00f9\u00fa\u00fb\u00fc\u00fd\u00ff"
    U"\u010c\u010d\u011a\u011b\u011e\u011f\u0130\u0131\u0141\u0142\u0143\u0144\u0150\u0151\u0152"
    U"\u0153\u0158\u0159\u015a\u015b\u0160\u0161\u016e\u016f\u0170\u0171\u0178\u0179\u017a\u017b"
    U"\u017c\u017d\u017e\u0192\u02c6\u02dc\u2013\u2014\u2018\u2019\u201c\u201d\u2020\u2021\u2022"
    U"\u2026\u2030\u20ac\u2122\u2190\u2192";

// Returns a row of the static table, or null if the character needs no replacement or has none.
// The binary search relies on the table's order, so a new row must go in at its code's place.
const LatexSpelling* spelled(char32_t code) {
  const auto* const found =
      std::lower_bound(std::begin(kSpelled), std::end(kSpelled), code,
                       [](const LatexSpelling& row, char32_t c) { return row.code < c; });
  return found != std::end(kSpelled) && found->code == code ? found : nullptr;
}

}  // namespace

// Stops at the first character that cannot be set and stores it in *character, which is left
// untouched on success. Empty text passes.
bool latex_can_set(std::string_view text, std::string* character) {
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character c = utf8_character(text, at);
    // The length is tested first, so that the code of a malformed sequence is never looked up.
    // Control characters, tab and newline among them, are in neither table and fail. kSetAsItIs is
    // searched from end to end, so its order does not matter here.
    const bool settable =
        c.length > 0 && ((c.code >= 0x20 && c.code < 0x7F) || spelled(c.code) != nullptr ||
                         kSetAsItIs.find(c.code) != std::u32string_view::npos);
    // A malformed sequence has length 0, and the caller then gets its first byte rather than an
    // empty string.
    if (!settable) {
      *character = std::string(text.substr(at, std::max<std::size_t>(c.length, 1)));
      return false;
    }
    at += c.length;
  }
  return true;
}

// Replaces what has a row in kSpelled and parts hyphens: "5% -- a_b" becomes 5\% -{}- a\_b.
std::string latex_text(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character c = utf8_character(text, at);
    if (c.length == 0) {  // not UTF-8: left out
      ++at;
      continue;
    }
    // The hyphen has no row because its spelling depends on the next byte. In "---" the first two
    // hyphens each get {} and the last stays bare.
    if (const LatexSpelling* row = spelled(c.code)) {
      out += row->latex;
    } else if (c.code == U'-' && at + 1 < text.size() && text[at + 1] == '-') {
      // "--" would join into a dash.
      out += "-{}";
    } else {
      // Copies the character's own bytes, all c.length of them, so a multi-byte character stays
      // whole.
      out += text.substr(at, c.length);
    }
    at += c.length;
  }
  return out;
}

}  // namespace spurpunkte::sheet
