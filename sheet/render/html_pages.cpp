/*
 * Estimates how wide text prints and how many lines it fills, and splits pieces of known height
 * over pages. text_em adds up advances that character_width looks up, and wrapped_lines measures
 * each word with text_em and fills lines greedily. page_starts measures no text: it needs heights
 * worked out beforehand. No function keeps state between calls.
 */
#include "sheet/render/html_pages.hpp"

#include <algorithm>

#include "sheet/render/utf8.hpp"

namespace spurpunkte::sheet {
namespace {

// DejaVu Sans's advance widths of ' ' to '~', in 1/2048 em.
constexpr int kAsciiWidths[] = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,  690,  799,  1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186, 569,  1995, 1298, 1253,
    1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716};
// character_width indexes the table with code - 0x20, so it needs a width for each code from 0x20
// to 0x7E: 'A' (0x41) is entry 33, 1401.
static_assert(std::size(kAsciiWidths) == 0x7F - 0x20);

struct CharacterWidth {
  char32_t code;
  int width;  // 1/2048 em
};

// The other characters the sheets print; by code.
constexpr CharacterWidth kOtherWidths[] = {
    {U'\u00b7', 651},  {U'\u00c4', 1401}, {U'\u00d6', 1612}, {U'\u00dc', 1499}, {U'\u00df', 1290},
    {U'\u00e4', 1255}, {U'\u00f6', 1253}, {U'\u00fc', 1298}, {U'\u2013', 1024}, {U'\u20d7', 0},
    {U'\u211d', 1622}, {U'\u21d2', 1716}, {U'\u2208', 1784}, {U'\u2212', 1716},
};

// Wider than every letter of Latin, Greek and Cyrillic in the font.
constexpr int kOtherWidth = 2200;

// The binary search needs kOtherWidths in ascending order of code. A code in neither table,
// control characters included, counts as kOtherWidth, so an unknown character makes the estimate
// too wide rather than too narrow.
int character_width(char32_t code) {
  if (code >= 0x20 && code < 0x7F) return kAsciiWidths[code - 0x20];
  if (code >= 0x0300 && code < 0x0370) return 0;  // combining marks
  const auto* const found =
      std::lower_bound(std::begin(kOtherWidths), std::end(kOtherWidths), code,
                       [](const CharacterWidth& row, char32_t c) { return row.code < c; });
  return found != std::end(kOtherWidths) && found->code == code ? found->width : kOtherWidth;
}

}  // namespace

// Sums whole 1/2048 em and divides once at the end, so no rounding builds up: "AB" is (1401 +
// 1405) / 2048, about 1.37 em.
double text_em(std::string_view text) {
  int width = 0;
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character c = utf8_character(text, at);
    // A byte that starts no character counts as the widest one, and stepping over it keeps the
    // loop moving.
    if (c.length == 0) {
      width += kOtherWidth;
      ++at;
      continue;
    }
    // The run marks print nothing, yet as control characters they would get kOtherWidth each.
    if (c.code != static_cast<char32_t>(kRunOpen) && c.code != static_cast<char32_t>(kRunClose)) {
      width += character_width(c.code);
    }
    at += c.length;
  }
  return width / 2048.0;
}

int wrapped_lines(std::string_view text, double width_em) {
  // The words: broken at spaces outside runs.
  std::vector<std::string_view> words;
  bool in_run = false;
  std::size_t start = 0;
  // Runs one step past the end, where a made-up space closes the last word. That word is only
  // stored outside a run, so each kRunOpen needs its kRunClose.
  for (std::size_t at = 0; at <= text.size(); ++at) {
    const char c = at < text.size() ? text[at] : ' ';
    if (c == kRunOpen) in_run = true;
    if (c == kRunClose) in_run = false;
    if (c == ' ' && !in_run) {
      // Leading, trailing and doubled spaces give empty words, which are dropped.
      if (at > start) words.push_back(text.substr(start, at - start));
      start = at + 1;
    }
  }
  const double space = text_em(" ");
  int lines = words.empty() ? 0 : 1;
  double used = 0.0;
  for (const std::string_view word : words) {
    const double width = text_em(word);
    // The first word of a line never breaks, however wide. At 10 em, words of 4, 4 and 4 em fill
    // two lines: two words and a space take about 8.3 em, and the third would pass 10.
    if (used > 0.0 && used + space + width > width_em) {
      ++lines;
      used = 0.0;
    }
    if (used > 0.0) used += space;
    // A word wider than the line does not break: it runs over its line.
    used = std::min(used + width, width_em);
  }
  return lines;
}

std::vector<std::size_t> page_starts(std::span<const double> heights_mm, double page_mm,
                                     double first_used_mm) {
  std::vector<std::size_t> starts = {0};
  double used = first_used_mm;
  for (std::size_t n = 0; n < heights_mm.size(); ++n) {
    // An empty page takes its piece whatever the height, or a piece that is too tall would open
    // pages without a piece. With 250 mm pages, 200 mm used and a first piece of 100 mm, the
    // result is {0, 0}: the first page holds no piece.
    if (used + heights_mm[n] > page_mm && used > 0.0) {
      starts.push_back(n);
      used = 0.0;
    }
    used += heights_mm[n];
  }
  return starts;
}

}  // namespace spurpunkte::sheet
