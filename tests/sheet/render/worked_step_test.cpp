#include "sheet/render/worked_step.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "sheet/draw/random_source.hpp"

namespace spurpunkte::sheet {
namespace {

std::string line_text(const WholeLine& line) {
  std::string text = "a =";
  for (const std::int32_t v : line.a) text += " " + std::to_string(v);
  text += ", b =";
  for (const std::int32_t v : line.b) text += " " + std::to_string(v);
  return text;
}

SheetExercise exercise_of(const WholeLine& line) {
  return {line, exact_trace_points(line)};
}

// Worked out by hand: insert the line into x_k = 0, solve for r, insert r
// into the other two coordinates.
struct StepCase {
  WholeLine line;
  std::array<const char*, 3> plain;
};

const StepCase kStepCases[] = {
    {{{1, -3, -2}, {-2, -1, 2}},
     {"x3 = 0: -2 + 2r = 0 \u21d2 r = 1 in g: x1 = 1 - 2\u00b71 = -1, x2 = -3 - 1 = -4 \u21d2 "
      "S12(-1 | -4 | 0)",
      "x2 = 0: -3 - r = 0 \u21d2 r = -3 in g: x1 = 1 - 2\u00b7(-3) = 7, x3 = -2 + 2\u00b7(-3) = "
      "-8 \u21d2 S13(7 | 0 | -8)",
      "x1 = 0: 1 - 2r = 0 \u21d2 r = 1/2 in g: x2 = -3 - 1/2 = -7/2, x3 = -2 + 2\u00b7(1/2) = -1 "
      "\u21d2 S23(0 | -7/2 | -1)"}},
    // A coordinate that r leaves alone is given as it is.
    {{{0, 3, -4}, {0, 0, 5}},
     {"x3 = 0: -4 + 5r = 0 \u21d2 r = 4/5 in g: x1 = 0, x2 = 3 \u21d2 S12(0 | 3 | 0)",
      "x2 = 0: 3 + 0\u00b7r = 0 ist f\u00fcr kein r erf\u00fcllt \u21d2 kein Spurpunkt, g ist "
      "parallel zur x1x3-Ebene",
      "x1 = 0: 0 + 0\u00b7r = 0 gilt f\u00fcr jedes r \u21d2 g liegt in der x2x3-Ebene"}},
    // Coefficients 1 and -1 lose their digit; a zero constant is left out.
    {{{5, 0, -2}, {1, -1, -3}},
     {"x3 = 0: -2 - 3r = 0 \u21d2 r = -2/3 in g: x1 = 5 + (-2/3) = 13/3, x2 = -(-2/3) = 2/3 "
      "\u21d2 S12(13/3 | 2/3 | 0)",
      "x2 = 0: -r = 0 \u21d2 r = 0 in g: x1 = 5 + 0 = 5, x3 = -2 - 3\u00b70 = -2 \u21d2 "
      "S13(5 | 0 | -2)",
      "x1 = 0: 5 + r = 0 \u21d2 r = -5 in g: x2 = -(-5) = 5, x3 = -2 - 3\u00b7(-5) = 13 \u21d2 "
      "S23(0 | 5 | 13)"}},
    // The extremes of 32-bit values: -2^31 on both sides, a product beyond 32 bits.
    {{{0, -4, INT32_MIN}, {2, 1, INT32_MIN}},
     {"x3 = 0: -2147483648 - 2147483648r = 0 \u21d2 r = -1 in g: x1 = 2\u00b7(-1) = -2, "
      "x2 = -4 + (-1) = -5 \u21d2 S12(-2 | -5 | 0)",
      "x2 = 0: -4 + r = 0 \u21d2 r = 4 in g: x1 = 2\u00b74 = 8, x3 = -2147483648 - "
      "2147483648\u00b74 = -10737418240 \u21d2 S13(8 | 0 | -10737418240)",
      "x1 = 0: 2r = 0 \u21d2 r = 0 in g: x2 = -4 + 0 = -4, x3 = -2147483648 - 2147483648\u00b70 "
      "= -2147483648 \u21d2 S23(0 | -4 | -2147483648)"}},
};

TEST(WorkedSteps, SpellsEachPlaneAsAStudentWritesIt) {
  for (const StepCase& c : kStepCases) {
    const WorkedSteps steps = worked_steps(exercise_of(c.line));
    for (std::size_t p = 0; p < steps.size(); ++p) {
      EXPECT_EQ(spell_step(steps[p], kPlainSpelling), c.plain[p]) << line_text(c.line);
    }
  }
}

// The same steps in the spellings of the formats that set mathematics.
struct SpellingCase {
  const char* format;
  const Spelling* spelling;
  std::size_t line;   // in kStepCases
  std::size_t plane;  // in kPlanes
  const char* text;
};

// LaTeX needs no parentheses around a positive fraction, which it stacks, and
// keeps the point in one box.
const SpellingCase kSpellingCases[] = {
    {"html", &kHtmlSpelling, 0, 2,
     "x<sub>1</sub> = 0: 1 \u2212 2r = 0 \u21d2 r = 1/2 in g: x<sub>2</sub> = \u22123 \u2212 1/2 "
     "= \u22127/2, x<sub>3</sub> = \u22122 + 2\u00b7(1/2) = \u22121 \u21d2 "
     "S<sub>23</sub>(0 | \u22127/2 | \u22121)"},
    {"html", &kHtmlSpelling, 1, 1,
     "x<sub>2</sub> = 0: 3 + 0\u00b7r = 0 ist f\u00fcr kein r erf\u00fcllt \u21d2 kein "
     "Spurpunkt, g ist parallel zur x<sub>1</sub>x<sub>3</sub>-Ebene"},
    {"latex", &kLatexSpelling, 0, 2,
     "$x_1 = 0\\mathpunct{:} 1 - 2r = 0 \\Rightarrow r = \\frac{1}{2}$ in $g$: "
     "$x_2 = -3 - \\frac{1}{2} = -\\frac{7}{2}$, $x_3 = -2 + 2\\cdot \\frac{1}{2} = -1$ "
     "$\\Rightarrow \\spurpunkt{S_{23}\\bigl(0 \\mid -\\frac{7}{2} \\mid -1\\bigr)}$"},
    {"latex", &kLatexSpelling, 2, 0,
     "$x_3 = 0\\mathpunct{:} -2 - 3r = 0 \\Rightarrow r = -\\frac{2}{3}$ in $g$: "
     "$x_1 = 5 + \\bigl(-\\frac{2}{3}\\bigr) = \\frac{13}{3}$, "
     "$x_2 = -\\bigl(-\\frac{2}{3}\\bigr) = \\frac{2}{3}$ "
     "$\\Rightarrow \\spurpunkt{S_{12}\\bigl(\\frac{13}{3} \\mid \\frac{2}{3} \\mid 0\\bigr)}$"},
    {"latex", &kLatexSpelling, 1, 1,
     "$x_2 = 0\\mathpunct{:} 3 + 0\\cdot r = 0$ ist f\u00fcr kein $r$ erf\u00fcllt "
     "$\\Rightarrow$ kein Spurpunkt, g ist parallel zur $x_1x_3$-Ebene"},
    {"latex", &kLatexSpelling, 1, 2,
     "$x_1 = 0\\mathpunct{:} 0 + 0\\cdot r = 0$ gilt f\u00fcr jedes $r$ $\\Rightarrow$ g liegt "
     "in der $x_2x_3$-Ebene"},
};

TEST(WorkedSteps, SpellsMathematicsInEachFormat) {
  for (const SpellingCase& c : kSpellingCases) {
    const WholeLine& line = kStepCases[c.line].line;
    const WorkedSteps steps = worked_steps(exercise_of(line));
    EXPECT_EQ(spell_step(steps[c.plane], *c.spelling), c.text)
        << c.format << ", " << line_text(line) << ", plane " << c.plane;
  }
}

// A format that sets mathematics apart from words (LaTeX) gets every run separately.
// The parameter's domain is a formula of its own.
TEST(WorkedSteps, KeepsMathematicsAndWordsInSeparateRuns) {
  Spelling spelling = kPlainSpelling;
  spelling.math_open = "[";
  spelling.math_close = "]";
  const WorkedSteps steps = worked_steps(exercise_of(kStepCases[1].line));
  EXPECT_EQ(
      spell_step(steps[0], spelling),
      "[x3 = 0: -4 + 5r = 0 \u21d2 r = 4/5] in [g]: [x1 = 0], [x2 = 3] [\u21d2 S12(0 | 3 | 0)]");
  EXPECT_EQ(spell_step(steps[2], spelling),
            "[x1 = 0: 0 + 0\u00b7r = 0] gilt f\u00fcr jedes [r] [\u21d2] g liegt in der "
            "[x2x3]-Ebene");
  EXPECT_EQ(parameter_domain(kPlainSpelling), "r \u2208 \u211d");
  EXPECT_EQ(parameter_domain(kLatexSpelling), "r \\in \\mathbb{R}");
}

// For many lines: r solves a_k + b_k r = 0, and a + r b is the step's point.
TEST(WorkedSteps, ParameterLeadsToThePoint) {
  RandomSource random = seeded_random_source(11);
  for (int n = 0; n < 2000; ++n) {
    WholeLine line;
    random_values_between(random, -9, 9, line.a.data(), 3);
    random_values_between(random, -9, 9, line.b.data(), 3);
    const WorkedSteps steps = worked_steps(exercise_of(line));
    for (const WorkedStep& step : steps) {
      const auto k = static_cast<std::size_t>(step.plane.normal_axis);
      ASSERT_EQ(step.base, line.a[k]) << line_text(line);
      ASSERT_EQ(step.direction, line.b[k]) << line_text(line);
      if (step.outcome != PlaneOutcome::SinglePoint) {
        EXPECT_EQ(step.direction, 0) << line_text(line);
        continue;
      }
      const std::int64_t p = step.parameter.numerator;
      const std::int64_t q = step.parameter.denominator;
      EXPECT_EQ(step.base * q + step.direction * p, 0) << line_text(line);
      for (std::size_t i = 0; i < 3; ++i) {
        const Fraction x = step.point[i];
        EXPECT_EQ(x.numerator * q, x.denominator * (line.a[i] * q + line.b[i] * p))
            << line_text(line) << " axis " << i;
      }
    }
  }
}

}  // namespace
}  // namespace spurpunkte::sheet
