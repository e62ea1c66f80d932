#include "sheet/draw/exercise_shape.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "sheet/draw/exact_trace.hpp"
#include "tests/sheet/draw/all_lines.hpp"
#include "tests/sheet/printers.hpp"

namespace spurpunkte::sheet {
namespace {

constexpr PlaneOutcome kPoint = PlaneOutcome::SinglePoint;
constexpr PlaneOutcome kNone = PlaneOutcome::NoIntersection;
constexpr PlaneOutcome kIn = PlaneOutcome::LiesInPlane;

struct ShapeCase {
  WholeLine line;
  ExerciseShape shape;
};

constexpr ShapeCase kShapeCases[] = {
    // Three different points.
    {{{1, 2, 3}, {1, 1, 2}}, {{kPoint, kPoint, kPoint}, TraceCoincidence::None, false}},
    // Seed 1412 drew it beside a line of three different points: all three are the origin.
    {{{-1, -4, -5}, {-1, -4, -5}}, {{kPoint, kPoint, kPoint}, TraceCoincidence::AllInOne, true}},
    // Meets the x3 axis in (0 | 0 | 1): S13 = S23.
    {{{1, 2, 3}, {1, 2, 2}}, {{kPoint, kPoint, kPoint}, TraceCoincidence::TwoInOne, false}},
    // Meets the x1 axis in (-1 | 0 | 0): S12 = S13.
    {{{0, 1, 2}, {1, 1, 2}}, {{kPoint, kPoint, kPoint}, TraceCoincidence::TwoInOne, false}},
    // Parallel to x1x2 at x3 = 3, through (0 | 0 | 3) on the x3 axis.
    {{{1, 2, 3}, {1, 2, 0}}, {{kNone, kPoint, kPoint}, TraceCoincidence::TwoInOne, false}},
    {{{1, 2, 3}, {1, 1, 0}}, {{kNone, kPoint, kPoint}, TraceCoincidence::None, false}},
    // In x1x2 through the origin: both its points are the origin.
    {{{1, 2, 0}, {-2, -4, 0}}, {{kIn, kPoint, kPoint}, TraceCoincidence::TwoInOne, true}},
    {{{1, 2, 0}, {1, 1, 0}}, {{kIn, kPoint, kPoint}, TraceCoincidence::None, false}},
    // One point alone coincides with nothing.
    {{{1, 2, 3}, {0, 0, 5}}, {{kPoint, kNone, kNone}, TraceCoincidence::None, false}},
    {{{0, 2, 3}, {0, 0, -1}}, {{kPoint, kNone, kIn}, TraceCoincidence::None, false}},
    // The extremes of 32-bit values, where every product needs 64 bits.
    {{{INT32_MIN, INT32_MIN + 1, INT32_MAX}, {INT32_MIN, INT32_MIN, INT32_MIN}},
     {{kPoint, kPoint, kPoint}, TraceCoincidence::None, false}},
    {{{INT32_MIN, 0, INT32_MAX}, {INT32_MIN, 0, INT32_MAX}},
     {{kPoint, kIn, kPoint}, TraceCoincidence::TwoInOne, true}},
    {{{INT32_MIN, 0, INT32_MAX}, {INT32_MIN, 0, INT32_MIN}},
     {{kPoint, kIn, kPoint}, TraceCoincidence::None, false}},
    {{{INT32_MAX, -INT32_MAX, 1}, {INT32_MAX, -INT32_MAX, 1}},
     {{kPoint, kPoint, kPoint}, TraceCoincidence::AllInOne, true}},
};

TEST(ExerciseShape, SaysWhichTracePointsCoincideAndWhetherTheOriginIsOnTheLine) {
  for (const ShapeCase& c : kShapeCases) {
    const ExerciseShape shape = exercise_shape(c.line);
    EXPECT_EQ(shape.outcomes, c.shape.outcomes) << testing::PrintToString(c.line);
    EXPECT_EQ(shape.coincidence, c.shape.coincidence) << testing::PrintToString(c.line);
    EXPECT_EQ(shape.through_origin, c.shape.through_origin) << testing::PrintToString(c.line);
  }
}

// The shape from the exact trace points themselves: how many single points
// share a place, and the origin among the line's points. For every line of
// narrow bounds, with fractions, and every way of writing it.
TEST(ExerciseShape, AgreesWithTheExactTracePointsForEveryLine) {
  const ExerciseConditions conditions{-3, 3, SelectionMode::Unrestricted, true, true};
  for (const auto& [key, tally] : all_lines(conditions)) {
    for (const WholeLine& line : tally.parametrisations) {
      const ExactTracePoints trace = exact_trace_points(line);
      std::vector<std::array<Fraction, 3>> places;
      int singles = 0;
      for (const ExactPlane& plane : trace) {
        if (plane.outcome != PlaneOutcome::SinglePoint) continue;
        ++singles;
        if (std::find(places.begin(), places.end(), plane.point) == places.end()) {
          places.push_back(plane.point);
        }
      }
      const int shared = singles - static_cast<int>(places.size());
      const TraceCoincidence expected = shared == 0   ? TraceCoincidence::None
                                        : shared == 1 ? TraceCoincidence::TwoInOne
                                                      : TraceCoincidence::AllInOne;
      const ExerciseShape shape = exercise_shape(line);
      ASSERT_EQ(shape.coincidence, expected) << testing::PrintToString(line);
      ASSERT_EQ(shape.through_origin, key[3] == 0 && key[4] == 0 && key[5] == 0)
          << testing::PrintToString(line);
      ASSERT_EQ(shape, tally.shape) << "one shape for all ways of writing a line";
    }
  }
}

TEST(ExerciseShape, NumbersEveryShapeApart) {
  std::set<std::size_t> seen;
  for (std::size_t pattern = 0; pattern < 27; ++pattern) {
    for (int coincidence = 0; coincidence < 3; ++coincidence) {
      for (const bool origin : {false, true}) {
        ExerciseShape shape;
        for (std::size_t p = 0, rest = pattern; p < 3; ++p, rest /= 3) {
          shape.outcomes[p] = static_cast<PlaneOutcome>(rest % 3);
        }
        shape.coincidence = static_cast<TraceCoincidence>(coincidence);
        shape.through_origin = origin;
        const std::size_t index = shape_index(shape);
        EXPECT_LT(index, kShapeCount);
        EXPECT_TRUE(seen.insert(index).second) << index;
      }
    }
  }
}

}  // namespace
}  // namespace spurpunkte::sheet
