// The printed pages of the HTML sheet. A browser prints the same head on
// every page of a table, but it cannot number a part's pages, and printing
// with no page margin (so that no browser adds its own head and foot) leaves
// the margins to the sheet. So the sheet lays out its pages itself: it
// estimates how tall each piece prints, on the safe side, and puts pieces on
// a page while they fit; each page then becomes a table whose head carries
// the page's name and whose head and foot keep the margins, even on a page
// that still overflows onto the next.
//
// Widths are estimated in em of DejaVu Sans, the first font the sheet asks
// for and wider than its fallbacks (Arial, Liberation Sans, Helvetica).
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace spurpunkte::sheet {

// Around a run that the page keeps on one line (white-space:nowrap), in texts
// given to wrapped_lines.
inline constexpr char kRunOpen = '\x01';
inline constexpr char kRunClose = '\x02';

// The estimated width of UTF-8 text, in em; at least the true width in
// DejaVu Sans for the characters the sheets print.
double text_em(std::string_view text);

// The lines that `text` fills at `width_em`, broken at spaces outside the
// runs between kRunOpen and kRunClose. A word or run wider than the line
// takes a line of its own, which it runs over.
int wrapped_lines(std::string_view text, double width_em);

// Pieces of the given printed heights, in order, on pages that hold
// `page_mm` each; the first page has `first_used_mm` of it taken already.
// Returns the index of each page's first piece (the first page may hold none
// but what was there); a piece taller than a page gets a page of its own.
std::vector<std::size_t> page_starts(std::span<const double> heights_mm, double page_mm,
                                     double first_used_mm);

}  // namespace spurpunkte::sheet
