// How each format writes the mathematics of a solution: numbers, axis and
// point names, points and the signs of a worked step. The answers
// (wording.hpp) and the worked steps (worked_step.hpp) read the same
// spelling, so a format says once how it sets "S12(1 | -2 | 0)".
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "geometry/line_planes.hpp"
#include "sheet/draw/exact_trace.hpp"

namespace spurpunkte::sheet {

struct Spelling {
  // Around each run of mathematics among words: "$" in LaTeX, nothing elsewhere.
  std::string_view math_open;
  std::string_view math_close;
  // Inside a formula: x with index 1, S with index 12.
  std::string (*subscript)(std::string_view base, std::string_view index);
  // Inside a formula: one number with its sign, "-2", "-5/4".
  std::string (*number)(const Fraction& value);
  // Around a whole point, name and coordinates, where a line must not break inside it.
  std::string_view unbroken_open;
  std::string_view unbroken_close;
  std::string_view point_open;   // "("
  std::string_view separator;    // " | " between two coordinates
  std::string_view point_close;  // ")"
  // Around a negative number in a product, "2·(-1/2)", as tall as its fraction.
  std::string_view parenthesis_open;
  std::string_view parenthesis_close;
  // Fractions are written on the line, "3/5", so a product puts them in
  // parentheses too: "2·(3/5)".
  bool slashed_fractions;
  std::string_view minus;       // between two terms: "-" in "5 - r"
  std::string_view times;       // in "0·r"; LaTeX needs a trailing space: "\cdot "
  std::string_view implies;     // "⇒"
  std::string_view colon;       // after "x3 = 0"; in LaTeX punctuation, as ":" alone is a relation
  std::string_view element_of;  // "∈"
  std::string_view reals;       // "ℝ"
  // Every answer, a point's too, starts with "x1x2-Ebene: ", so that the
  // lines of plain text line up.
  bool label_every_plane;
};

// "x3", "x_3": one index after the base.
std::string joined_subscript(std::string_view base, std::string_view index);
std::string html_subscript(std::string_view base, std::string_view index);
std::string latex_subscript(std::string_view base, std::string_view index);

// "−5/4": the real minus sign U+2212, then the magnitude.
std::string html_number(const Fraction& value);
// A number in LaTeX's math mode: "-\frac{5}{4}", the sign before the fraction.
std::string latex_fraction(const Fraction& value);

// Characters any printer prints: "-", "·", "⇒", "x3", "S12".
inline constexpr Spelling kPlainSpelling = {
    .math_open = "",
    .math_close = "",
    .subscript = joined_subscript,
    .number = fraction_text,
    .unbroken_open = "",
    .unbroken_close = "",
    .point_open = "(",
    .separator = " | ",
    .point_close = ")",
    .parenthesis_open = "(",
    .parenthesis_close = ")",
    .slashed_fractions = true,
    .minus = "-",
    .times = "\u00b7",
    .implies = "\u21d2",
    .colon = ":",
    .element_of = "\u2208",
    .reals = "\u211d",
    .label_every_plane = true,
};

// HTML for a page or a learning platform: the minus sign U+2212, subscripts.
// The words hold neither '&' nor '<', so they need no escaping.
inline constexpr Spelling kHtmlSpelling = {
    .math_open = "",
    .math_close = "",
    .subscript = html_subscript,
    .number = html_number,
    .unbroken_open = "",
    .unbroken_close = "",
    .point_open = "(",
    .separator = " | ",
    .point_close = ")",
    .parenthesis_open = "(",
    .parenthesis_close = ")",
    .slashed_fractions = true,
    .minus = "\u2212",
    .times = "\u00b7",
    .implies = "\u21d2",
    .colon = ":",
    .element_of = "\u2208",
    .reals = "\u211d",
    .label_every_plane = false,
};

// LaTeX: each run of mathematics between "$", fractions as \frac, the
// point's parentheses as tall as its fractions (\bigl, not \left, so that a
// point wider than a line may still break after a coordinate). A point is
// the argument of \spurpunkt (kLatexPointMacro), which keeps it on one line
// wherever it fits one. The words hold none of LaTeX's special characters;
// umlauts go through inputenc.
inline constexpr Spelling kLatexSpelling = {
    .math_open = "$",
    .math_close = "$",
    .subscript = latex_subscript,
    .number = latex_fraction,
    .unbroken_open = "\\spurpunkt{",
    .unbroken_close = "}",
    .point_open = "\\bigl(",
    .separator = " \\mid ",
    .point_close = "\\bigr)",
    .parenthesis_open = "\\bigl(",
    .parenthesis_close = "\\bigr)",
    .slashed_fractions = false,
    .minus = "-",
    .times = "\\cdot ",
    .implies = "\\Rightarrow",
    .colon = "\\mathpunct{:}",
    .element_of = "\\in",
    .reals = "\\mathbb{R}",
    .label_every_plane = false,
};

// The definition of \spurpunkt for a LaTeX preamble: in math mode its
// argument as one unbreakable box, unless that is wider than a line that
// hangs by up to 2 em; then as it is, to break after a coordinate.
inline constexpr std::string_view kLatexPointMacro =
    "\\newcommand{\\spurpunkt}[1]{\\sbox0{$#1$}"
    "\\ifdim\\wd0>\\dimexpr\\linewidth-2em\\relax#1\\else\\usebox0\\fi}\n";

// Words a screen reader reads, and that the page measures: plain characters
// with the minus sign U+2212, "x1" and "S12" joined.
inline constexpr Spelling kSpokenSpelling = [] {
  Spelling spelling = kPlainSpelling;
  spelling.number = html_number;
  spelling.minus = "\u2212";
  return spelling;
}();

// `formula` as a run of mathematics among words.
std::string in_math(std::string_view formula, const Spelling& spelling);

// Inside a formula: the axis counted from 0, "x3" for 2.
std::string axis_formula(int axis, const Spelling& spelling);
// Inside a formula: "x1x2" and "S12".
std::string plane_formula(const PlaneDescription& plane, const Spelling& spelling);
std::string point_formula(const PlaneDescription& plane, const Spelling& spelling);
// Inside a formula: the plane's point with its coordinates, "S12(1 | -2 | 0)".
std::string point_with_coordinates(const PlaneDescription& plane,
                                   const std::array<Fraction, 3>& point, const Spelling& spelling);
// The same for a point of that name formula: "S1(3 | 0 | 0)".
std::string named_point(const std::string& name, const std::array<Fraction, 3>& point,
                        const Spelling& spelling);

}  // namespace spurpunkte::sheet
