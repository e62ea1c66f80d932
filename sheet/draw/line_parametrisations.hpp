// The ways to write one line as x = a + r*b with every value within the
// bounds: base points a on the line whose three values are pairwise
// different, and directions b along it: d and -d for the line's direction d
// without a common factor, or, when the conditions allow any direction,
// every multiple k*d with k != 0.
//
// A line has as many parametrisations as base points times directions. The
// draw keeps each line with a chance inverse to that number, which makes
// every line equally likely however many ways it has.
//
// They are ordered: base points by their place along d, with d's first
// non-zero value positive, and directions by k ascending. The lattice points
// on the line are a + t*d for whole t; those within the bounds form a range
// of t, and at most three of them (one for each pair of axes) have a
// repeated value.
//
// Exact for all 32-bit values: every t of that range, and every k, keeps
// each product within the bounds, so 64-bit arithmetic holds every step.
#pragma once

#include <cstdint>

#include "sheet/draw/exercise_conditions.hpp"
#include "sheet/draw/random_source.hpp"
#include "sheet/draw/whole_line.hpp"

namespace spurpunkte::sheet {

struct Parametrisations {
  std::uint64_t base_points = 0;
  std::uint64_t directions = 0;
};

// For a line with a non-zero direction; its base point may be any lattice
// point of the line.
Parametrisations count_parametrisations(const WholeLine& line,
                                        const ExerciseConditions& conditions);

// The parametrisation of `line`'s line with base point number `base_point`
// and direction number `direction`, each below its count.
WholeLine parametrisation_at(const WholeLine& line, const ExerciseConditions& conditions,
                             std::uint64_t base_point, std::uint64_t direction);

// The line written as one of its parametrisations, each equally likely:
// two draws, one for the base point and one for the direction.
WholeLine random_parametrisation(const WholeLine& line, const ExerciseConditions& conditions,
                                 RandomSource& random);

// Whether `line`'s direction is direction 0 of its line; the base point
// plays no part.
bool is_first_direction(const WholeLine& line, const ExerciseConditions& conditions);

// Whether the base point of `line`, one of its line's parametrisations, is
// base point 0 of its line. With first directions, picks one
// parametrisation of each line.
bool is_first_base_point(const WholeLine& line, const ExerciseConditions& conditions);

}  // namespace spurpunkte::sheet
