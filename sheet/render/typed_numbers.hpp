// The ways a student types a coordinate into a quiz's text field, for a quiz
// that compares what is typed as text, so that every one of them can be
// accepted as it is.
//
// A whole number is typed as it is, a negative one with '-' or with the
// minus sign "−" (U+2212) that the question itself shows. A number that is
// not whole is typed as a decimal rounded to two places (both roundings where
// it lies exactly halfway), with trailing zeros or without, with a decimal
// comma or a point; as its exact decimal where that ends within six places;
// or as a fraction "5/4". Where a rounded decimal reads zero, it is also
// typed without a sign.
#pragma once

#include <string>
#include <vector>

#include "sheet/draw/exact_trace.hpp"

namespace spurpunkte::sheet {

// Every spelling, each once; the first is the one an answer key shows: with
// a decimal comma, '-' and no trailing zeros ("-1,25", "0,33", "-4").
// `fractions`: the sheet has fractions, so a whole number may also be typed
// with two decimal places ("3,00").
std::vector<std::string> typed_spellings(const Fraction& value, bool fractions);

// The decimal value of `value` rounded half away from zero to `decimals`
// places, trailing zeros dropped: "-1.25", "0.333333", "3". Exact for every
// fraction of 64-bit integers with a denominator up to 2^31.
std::string decimal_text(const Fraction& value, int decimals);

}  // namespace spurpunkte::sheet
