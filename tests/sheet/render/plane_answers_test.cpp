/*
 * Checks the written answers about a plane: its equation, where it meets the three axes, and its
 * line in each coordinate plane. Plain spelling is compared in full against tables worked by hand,
 * once with the steps and once with the results alone. LaTeX and HTML are then sampled on a few
 * planes, since a spelling passed as an argument changes the notation and not the words. The
 * answer functions take a whole exercise, which a helper builds from the plane.
 */
#include "sheet/render/plane_answers.hpp"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

#include "tests/sheet/draw/plane_testing.hpp"

namespace spurpunkte::sheet {
namespace {

// The traces are computed from the same plane that is stored beside them, so the two cannot
// disagree. No other member is set, which is enough for the answers tested here.
SheetExercise exercise_of(const WholePlane& plane) {
  SheetExercise exercise;
  exercise.plane = plane;
  exercise.plane_traces = exact_plane_traces(plane);
  return exercise;
}

// An equation and its expected plain spelling. The row with INT32_MIN matters because a sign is
// written apart from its digits: the magnitude 2147483648 does not fit a signed 32-bit integer, so
// negating the coefficient in that type would overflow.
struct EquationCase {
  WholePlane plane;
  const char* plain;
};

// Coefficients 1 and -1 lose their digit, zero ones their term.
constexpr EquationCase kEquationCases[] = {
    {{{2, 3, 6}, 6}, "E: 2x1 + 3x2 + 6x3 = 6"},
    {{{1, -1, 0}, -5}, "E: x1 - x2 = -5"},
    {{{0, 1, -3}, 0}, "E: x2 - 3x3 = 0"},
    {{{0, 0, 1}, 0}, "E: x3 = 0"},
    {{{INT32_MAX, INT32_MIN, -1}, INT32_MIN}, "E: 2147483647x1 - 2147483648x2 - x3 = -2147483648"},
};

TEST(PlaneEquation, WritesTheCoordinateForm) {
  for (const EquationCase& c : kEquationCases) {
    EXPECT_EQ(plane_equation(c.plane, kPlainPlaneSpelling), c.plain)
        << testing::PrintToString(c.plane);
  }
}

// Worked out by hand: two coordinates 0 and solved for the third; the
// plane's equation in each coordinate plane and its line.
struct AnswersCase {
  WholePlane plane;
  // Both arrays have the order of plane_answers: first the axes x1, x2, x3, then the planes x1x2,
  // x1x3, x2x3. The test compares by index, so a new row must keep it.
  std::array<const char*, 6> worked;
  std::array<const char*, 6> results;
};

// A trace line's direction is its two coefficients swapped, one of them negated, divided by their
// common factor, with the first nonzero entry positive: 2x1 + 6x3 = 6 gives 6 and -2, hence (3 | 0
// | -1). The start is a whole point where the row has one: 2x1 - x2 = 3 starts at (0 | -3 | 0) and
// not at (3/2 | 0 | 0). 2x1 + 4x3 = 3 has no whole solution, its left side being even, so s13
// starts at (3/2 | 0 | 0).
const AnswersCase kAnswersCases[] = {
    {{{2, 3, 6}, 6},
     {"x2 = x3 = 0: 2x1 = 6 \u21d2 x1 = 3 \u21d2 S1(3 | 0 | 0)",
      "x1 = x3 = 0: 3x2 = 6 \u21d2 x2 = 2 \u21d2 S2(0 | 2 | 0)",
      "x1 = x2 = 0: 6x3 = 6 \u21d2 x3 = 1 \u21d2 S3(0 | 0 | 1)",
      "x3 = 0: 2x1 + 3x2 = 6 \u21d2 s12: x = (3 | 0 | 0) + t\u00b7(3 | -2 | 0)",
      "x2 = 0: 2x1 + 6x3 = 6 \u21d2 s13: x = (3 | 0 | 0) + t\u00b7(3 | 0 | -1)",
      "x1 = 0: 3x2 + 6x3 = 6 \u21d2 s23: x = (0 | 2 | 0) + t\u00b7(0 | 2 | -1)"},
     {"S1(3 | 0 | 0)", "S2(0 | 2 | 0)", "S3(0 | 0 | 1)",
      "s12: x = (3 | 0 | 0) + t\u00b7(3 | -2 | 0)", "s13: x = (3 | 0 | 0) + t\u00b7(3 | 0 | -1)",
      "s23: x = (0 | 2 | 0) + t\u00b7(0 | 2 | -1)"}},
    // Fractions, a coefficient -1, and a trace line whose whole point lies
    // on neither axis.
    {{{2, -1, 4}, 3},
     {"x2 = x3 = 0: 2x1 = 3 \u21d2 x1 = 3/2 \u21d2 S1(3/2 | 0 | 0)",
      "x1 = x3 = 0: -x2 = 3 \u21d2 x2 = -3 \u21d2 S2(0 | -3 | 0)",
      "x1 = x2 = 0: 4x3 = 3 \u21d2 x3 = 3/4 \u21d2 S3(0 | 0 | 3/4)",
      "x3 = 0: 2x1 - x2 = 3 \u21d2 s12: x = (0 | -3 | 0) + t\u00b7(1 | 2 | 0)",
      "x2 = 0: 2x1 + 4x3 = 3 \u21d2 s13: x = (3/2 | 0 | 0) + t\u00b7(2 | 0 | -1)",
      "x1 = 0: -x2 + 4x3 = 3 \u21d2 s23: x = (0 | -3 | 0) + t\u00b7(0 | 4 | 1)"},
     {"S1(3/2 | 0 | 0)", "S2(0 | -3 | 0)", "S3(0 | 0 | 3/4)",
      "s12: x = (0 | -3 | 0) + t\u00b7(1 | 2 | 0)", "s13: x = (3/2 | 0 | 0) + t\u00b7(2 | 0 | -1)",
      "s23: x = (0 | -3 | 0) + t\u00b7(0 | 4 | 1)"}},
    // Parallel to the x1x2 plane: no point on x1 and x2, no trace line there.
    {{{0, 0, 1}, 2},
     {"x2 = x3 = 0: 0\u00b7x1 = 2 ist f\u00fcr kein x1 erf\u00fcllt \u21d2 kein Spurpunkt, E ist "
      "parallel zur x1-Achse",
      "x1 = x3 = 0: 0\u00b7x2 = 2 ist f\u00fcr kein x2 erf\u00fcllt \u21d2 kein Spurpunkt, E ist "
      "parallel zur x2-Achse",
      "x1 = x2 = 0: x3 = 2 \u21d2 S3(0 | 0 | 2)",
      "x3 = 0: 0\u00b7x1 + 0\u00b7x2 = 2 ist f\u00fcr keinen Punkt erf\u00fcllt \u21d2 keine "
      "Spurgerade, E ist parallel zur x1x2-Ebene",
      "x2 = 0: x3 = 2 \u21d2 s13: x = (0 | 0 | 2) + t\u00b7(1 | 0 | 0)",
      "x1 = 0: x3 = 2 \u21d2 s23: x = (0 | 0 | 2) + t\u00b7(0 | 1 | 0)"},
     {"x1-Achse: kein Spurpunkt (E ist parallel zur x1-Achse)",
      "x2-Achse: kein Spurpunkt (E ist parallel zur x2-Achse)", "S3(0 | 0 | 2)",
      "x1x2-Ebene: keine Spurgerade (E ist parallel zur x1x2-Ebene)",
      "s13: x = (0 | 0 | 2) + t\u00b7(1 | 0 | 0)", "s23: x = (0 | 0 | 2) + t\u00b7(0 | 1 | 0)"}},
    // The x2x3 plane itself.
    {{{1, 0, 0}, 0},
     {"x2 = x3 = 0: x1 = 0 \u21d2 S1(0 | 0 | 0)",
      "x1 = x3 = 0: 0\u00b7x2 = 0 gilt f\u00fcr jedes x2 \u21d2 die x2-Achse liegt in E",
      "x1 = x2 = 0: 0\u00b7x3 = 0 gilt f\u00fcr jedes x3 \u21d2 die x3-Achse liegt in E",
      "x3 = 0: x1 = 0 \u21d2 s12: x = (0 | 0 | 0) + t\u00b7(0 | 1 | 0)",
      "x2 = 0: x1 = 0 \u21d2 s13: x = (0 | 0 | 0) + t\u00b7(0 | 0 | 1)",
      "x1 = 0: 0\u00b7x2 + 0\u00b7x3 = 0 gilt f\u00fcr jeden Punkt \u21d2 E ist die x2x3-Ebene"},
     {"S1(0 | 0 | 0)", "x2-Achse: unendlich viele (die x2-Achse liegt in E)",
      "x3-Achse: unendlich viele (die x3-Achse liegt in E)",
      "s12: x = (0 | 0 | 0) + t\u00b7(0 | 1 | 0)", "s13: x = (0 | 0 | 0) + t\u00b7(0 | 0 | 1)",
      "x2x3-Ebene: E ist die x2x3-Ebene"}},
};

TEST(PlaneAnswers, SpellEachAnswerAsAStudentWritesIt) {
  for (const AnswersCase& c : kAnswersCases) {
    // The checks below print only an index, so the trace adds the plane to each failure message.
    SCOPED_TRACE(testing::PrintToString(c.plane));
    const SheetExercise exercise = exercise_of(c.plane);
    const std::vector<std::string> worked = plane_answers(exercise, true, kPlainPlaneSpelling);
    const std::vector<std::string> results = plane_answers(exercise, false, kPlainPlaneSpelling);
    // The loop reads six entries of both vectors, so a wrong size has to end the test before it
    // indexes past the end.
    ASSERT_EQ(worked.size(), 6u);
    ASSERT_EQ(results.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(worked[i], c.worked[i]) << i;
      EXPECT_EQ(results[i], c.results[i]) << i;
    }
  }
}

// The same words in LaTeX and HTML, each in its own notation.
TEST(PlaneAnswers, TakeEachFormatsNotation) {
  // This plane has a fraction, a coefficient -1 and a negative coordinate, so a few calls reach
  // the places where the notations differ.
  const SheetExercise exercise = exercise_of({{2, -1, 4}, 3});
  // \mathpunct sets the colon as punctuation; a bare colon in math mode is a relation and gets
  // space on both sides.
  EXPECT_EQ(plane_equation(exercise.plane, kLatexPlaneSpelling),
            "$E\\mathpunct{:} 2x_1 - x_2 + 4x_3 = 3$");
  EXPECT_EQ(axis_answer(exercise, kAxes[0], true, kLatexPlaneSpelling),
            "$x_2 = x_3 = 0\\mathpunct{:} 2x_1 = 3 \\Rightarrow x_1 = \\frac{3}{2} \\Rightarrow "
            "\\spurpunkt{S_1\\bigl(\\frac{3}{2} \\mid 0 \\mid 0\\bigr)}$");
  EXPECT_EQ(
      trace_answer(exercise, kPlanes[0], false, kLatexPlaneSpelling),
      "$\\spurpunkt{s_{12}\\mathpunct{:} \\vec{x} = \\begin{pmatrix}0\\\\-3\\\\0\\end{pmatrix} + "
      "t\\cdot \\begin{pmatrix}1\\\\2\\\\0\\end{pmatrix}}$");
  // HTML writes the minus sign U+2212, in the equation and in coordinates alike, where plain text
  // has an ASCII hyphen.
  EXPECT_EQ(plane_equation(exercise.plane, kHtmlPlaneSpelling),
            "E: 2x<sub>1</sub> \u2212 x<sub>2</sub> + 4x<sub>3</sub> = 3");
  EXPECT_EQ(trace_answer(exercise, kPlanes[0], false, kHtmlPlaneSpelling),
            "s<sub>12</sub>: x\u20d7 = (0 | \u22123 | 0) + t\u00b7(1 | 2 | 0)");
  // An answer made of words keeps them outside math mode in LaTeX: only the axis name stands
  // between dollar signs.
  const SheetExercise parallel = exercise_of({{0, 0, 1}, 2});
  EXPECT_EQ(axis_answer(parallel, kAxes[1], false, kLatexPlaneSpelling),
            "$x_2$-Achse: kein Spurpunkt (E ist parallel zur $x_2$-Achse)");
}

}  // namespace
}  // namespace spurpunkte::sheet
