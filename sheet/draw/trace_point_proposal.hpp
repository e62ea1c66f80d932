// One try of the sampled draw without fractions: a line whose trace points
// are whole and within the bounds, made from its first trace point, so that
// every such line comes from exactly one outcome of the try and all lines
// come with the same chance.
//
// Let d be the line's direction without a common factor, N the axes on
// which d is not zero, k the first of them, and d_k > 0. The line meets the
// plane x_k = 0 in S, and its lattice points are S + t*d for whole t; each
// trace point is one of them, so S_i = u_i * d_i for whole u_i on the other
// axes i of N (u_k = 0), and the trace point on x_i = 0 is S - u_i*d. Its
// coordinate on an axis l of N is (u_l - u_i) * d_l; on an axis off N it is
// the line's constant value c there, 0 where a plane holds the line. A line
// is the tuple (d, u, c) whose coordinates all lie within the bounds.
//
// A try picks the outcome pattern, the largest |d_i| as m from 1 to
// R = max(-lower, upper), d uniform among the directions with that largest
// value, each u_i uniform with |u_i| <= 2R/m (R/m when N has two axes: no
// tuple within the bounds has a larger one) and each c uniform among the
// values its plane allows. The tuples of a level m are kept with a chance in
// proportion to their number, against a bound of that number for all m, and
// a pattern is picked by its number of tuples under that bound over all
// levels (a 128-bit number): each tuple comes with the same chance. The try
// then turns down tuples outside the bounds, with a common factor or without
// a base point of three different values.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "sheet/draw/exercise_conditions.hpp"
#include "sheet/draw/exercise_shape.hpp"
#include "sheet/draw/random_source.hpp"
#include "sheet/draw/whole_line.hpp"
#include "sheet/draw/wide_number.hpp"

namespace spurpunkte::sheet {

struct TracePointProposal {
  ExerciseConditions conditions;
  std::int64_t reach = 0;  // R
  // The patterns the filter takes, with their numbers of tuples.
  std::array<OutcomePattern, 27> patterns{};
  std::array<WideNumber, 27> tuples{};
  std::size_t pattern_count = 0;
  WideNumber all_tuples;
};

// For conditions without fractions whose bounds hold 0 and two more values.
TracePointProposal trace_point_proposal(const ExerciseConditions& conditions);

// False when the try made no line; otherwise *line is one that the
// conditions accept, written as one of its parametrisations, each equally
// likely. Among the lines of the filter's patterns, or of `pattern`.
bool propose_trace_point_line(const TracePointProposal& proposal, RandomSource& random,
                              WholeLine* line);
bool propose_trace_point_line(const TracePointProposal& proposal, const OutcomePattern& pattern,
                              RandomSource& random, WholeLine* line);

}  // namespace spurpunkte::sheet
