// One try of the sampled draw with fractions: a candidate line of six
// values uniform within the bounds, with some of them fixed by a proposal.
// Every candidate that a proposal can make comes about with the same
// chance, so keeping the accepted ones is uniform over them. The try makes
// candidates where the accepted ones are, instead of among six free values:
//
// A filter fixes one plane first: an axis k chosen uniformly, b_k = 0, and
// a_k = 0 for "g in a plane" or a_k != 0 (by drawing again) for "no point".
// The candidate counts only when k is the first axis (x1 before x2 before x3)
// meeting the filter, so each candidate meeting it comes about in one way.
//
// Without fractions, trace_point_proposal.hpp makes the lines instead.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "geometry/line_planes.hpp"
#include "sheet/draw/exercise_shape.hpp"
#include "sheet/draw/random_source.hpp"
#include "sheet/draw/whole_line.hpp"

namespace spurpunkte::sheet {

struct Proposal {
  enum class Kind {
    Free,     // no value fixed
    Filter,   // one plane, chosen at random, meets the filter
    Pattern,  // every plane has the outcome in `pattern`
  };
  Kind kind = Kind::Free;
  SelectionMode mode = SelectionMode::Unrestricted;
  OutcomePattern pattern{};
};

// Candidates that meet the filter (all candidates when there is none).
Proposal proposal_for(SelectionMode mode);

// Candidates with this outcome pattern.
Proposal proposal_for(const OutcomePattern& pattern);

// False when the try made no candidate; *line is then to be ignored.
bool propose(const Proposal& proposal, RandomSource& random, std::int32_t lower, std::int32_t upper,
             WholeLine* line);

}  // namespace spurpunkte::sheet
