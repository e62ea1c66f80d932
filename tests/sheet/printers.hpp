// How GoogleTest prints the sheet's values, so that a failing table case
// shows its whole input.
#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "sheet/draw/exact_trace.hpp"
#include "sheet/draw/sampler.hpp"
#include "sheet/draw/whole_line.hpp"

namespace spurpunkte::sheet {

inline void PrintTo(const WholeLine& line, std::ostream* out) {
  *out << "a = (" << line.a[0] << ", " << line.a[1] << ", " << line.a[2] << "), b = (" << line.b[0]
       << ", " << line.b[1] << ", " << line.b[2] << ")";
}

inline void PrintTo(const Fraction& x, std::ostream* out) {
  *out << fraction_text(x);
}

inline void PrintTo(const ExerciseConditions& c, std::ostream* out) {
  *out << "{" << c.lower << ".." << c.upper << ", mode " << static_cast<int>(c.mode)
       << (c.fractions ? ", fractions" : "") << (c.unreduced ? ", unreduced}" : "}");
}

// The arguments of a command line, each in quotes.
inline void print_arguments(std::span<const std::string_view> arguments, std::ostream* out) {
  *out << "{";
  for (const std::string_view argument : arguments) *out << " \"" << argument << "\"";
  *out << " }";
}

}  // namespace spurpunkte::sheet
