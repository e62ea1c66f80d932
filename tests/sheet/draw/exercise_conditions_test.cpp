/*
 * Checks the two judgements on exercise conditions: accept_sheet_line for a single line, and
 * prove_impossible for conditions that no line can meet. Both tests walk through tables, and most
 * rows change one thing against a neighbour, so a failure points to the rule concerned.
 */
#include "sheet/draw/exercise_conditions.hpp"

#include <gtest/gtest.h>

#include "tests/sheet/printers.hpp"

namespace spurpunkte::sheet {
namespace {

struct AcceptCase {
  WholeLine line;
  ExerciseConditions conditions;
  bool accepted;
};

// These two differ only in the last flag, which admits directions with a common factor; both want
// whole trace points from -5 to 5.
constexpr ExerciseConditions kWhole{-5, 5, SelectionMode::Unrestricted, false, false};
constexpr ExerciseConditions kUnreduced{-5, 5, SelectionMode::Unrestricted, false, true};

// In the second 32-bit row the common factor is 2^31, one more than an int32_t can hold. The line
// refused for its trace points meets x1x2 at t = -3, in (2 | -7 | 0).
const AcceptCase kAcceptCases[] = {
    {{{1, 2, 3}, {1, 1, 1}}, kWhole, true},
    // A common factor: only unreduced; either sign of a reduced one.
    {{{1, 2, 3}, {2, 2, 2}}, kWhole, false},
    {{{1, 2, 3}, {2, 2, 2}}, kUnreduced, true},
    {{{1, 2, 3}, {-1, -1, -1}}, kWhole, true},
    {{{1, -2, 3}, {0, -4, 0}}, kWhole, false},
    {{{1, -2, 3}, {0, -1, 0}}, kWhole, true},
    // The 32-bit extremes: the factor of -2^31 and 2^31 - 1 is 1.
    {{{1, 2, 3}, {INT32_MIN, INT32_MAX, 0}},
     {INT32_MIN, INT32_MAX, SelectionMode::Unrestricted, true, false},
     true},
    {{{1, 2, 3}, {INT32_MIN, INT32_MIN, 0}},
     {INT32_MIN, INT32_MAX, SelectionMode::Unrestricted, true, false},
     false},
    // The other conditions as before: a repeated value, no direction, a
    // trace point outside, the filter.
    {{{1, 1, 3}, {1, 1, 1}}, kUnreduced, false},
    {{{1, 2, 3}, {0, 0, 0}}, kUnreduced, false},
    {{{5, 2, 3}, {1, 3, 1}}, kWhole, false},
    {{{1, 2, 3}, {1, 1, 1}}, {-5, 5, SelectionMode::NoSolutions, false, false}, false},
};

TEST(AcceptSheetLine, WantsReducedDirectionsUnlessAnyAreAllowed) {
  for (const AcceptCase& c : kAcceptCases) {
    EXPECT_EQ(accept_sheet_line(c.line, c.conditions), c.accepted)
        << testing::PrintToString(c.line) << " " << testing::PrintToString(c.conditions);
  }
}

struct ImpossibleCase {
  ExerciseConditions conditions;
  Impossibility why;
};

// Three different values are needed for a, hence TooFewValues. A parallel or contained line needs
// a zero in b, and a whole trace point has a zero coordinate that must lie within the bounds. For
// -9 to -1 without fractions both zero reasons hold, and the filter's is the one expected.
TEST(ProveImpossible, SaysWhenNoLineCanExist) {
  const ImpossibleCase cases[] = {
      {{3, 3, SelectionMode::Unrestricted, true}, Impossibility::TooFewValues},
      {{-1, 0, SelectionMode::Unrestricted, true}, Impossibility::TooFewValues},
      {{1, 9, SelectionMode::InfiniteSolutions, true}, Impossibility::FilterNeedsZero},
      {{-9, -1, SelectionMode::NoSolutions, false}, Impossibility::FilterNeedsZero},
      {{1, 2000000000, SelectionMode::NoOrInfinite, true}, Impossibility::FilterNeedsZero},
      {{1, 9, SelectionMode::Unrestricted, false}, Impossibility::PointsNeedZero},
      // Lines exist: reduced directions need no more values.
      {{1, 3, SelectionMode::Unrestricted, true}, Impossibility::None},
      {{-1, 1, SelectionMode::InfiniteSolutions, false}, Impossibility::None},
  };
  for (const ImpossibleCase& c : cases) {
    EXPECT_EQ(prove_impossible(c.conditions), c.why) << testing::PrintToString(c.conditions);
  }
}

}  // namespace
}  // namespace spurpunkte::sheet
