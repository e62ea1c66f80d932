// A plane exercise in words, as every format writes it: the plane's
// equation, and its answers, one paragraph per axis and then one per
// coordinate plane. With the worked step:
//   x2 = x3 = 0: 2x1 = 6 ⇒ x1 = 3 ⇒ S1(3 | 0 | 0)
//   x1 = x3 = 0: 0·x2 = 6 ist für kein x2 erfüllt ⇒ kein Spurpunkt, E ist parallel zur x2-Achse
//   x1 = x2 = 0: 0·x3 = 0 gilt für jedes x3 ⇒ die x3-Achse liegt in E
//   x3 = 0: 2x1 + 3x2 = 6 ⇒ s12: x = (3 | 0 | 0) + t·(3 | -2 | 0)
//   x2 = 0: 0·x1 + 0·x3 = 6 ist für keinen Punkt erfüllt ⇒ keine Spurgerade, E ist parallel
//           zur x1x3-Ebene
//   x1 = 0: 0·x2 + 0·x3 = 0 gilt für jeden Punkt ⇒ E ist die x2x3-Ebene
// and the results alone: "S1(3 | 0 | 0)", "x2-Achse: kein Spurpunkt (E ist
// parallel zur x2-Achse)", "x3-Achse: unendlich viele (die x3-Achse liegt in
// E)", "s12: x = (3 | 0 | 0) + t·(3 | -2 | 0)", "x1x3-Ebene: keine
// Spurgerade (E ist parallel zur x1x3-Ebene)", "x2x3-Ebene: E ist die
// x2x3-Ebene". The words are the same in every format; a spelling supplies
// numbers, names, signs and vectors.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "sheet/draw/plane_trace.hpp"
#include "sheet/render/content.hpp"
#include "sheet/render/spelling.hpp"

namespace spurpunkte::sheet {

// How a format writes a plane's answers: its spelling of numbers, names,
// points and signs (spelling.hpp), and what planes add, vectors and the
// position vector's name. A point and a trace line's parametrisation are
// each one unbroken run where the spelling has one.
struct PlaneSpelling {
  const Spelling* spelling;
  // A vector of spelled numbers: "(3 | -2 | 0)", or a column.
  std::string (*vector)(const std::array<std::string, 3>& values, const Spelling& spelling);
  std::string_view position;  // "x" in "x = ..."
};

// A vector in a row, as the spelling writes a point's coordinates.
std::string row_vector(const std::array<std::string, 3>& values, const Spelling& spelling);
// A vector as the HTML sheet's column of class "vektor".
std::string html_column_vector(const std::array<std::string, 3>& values, const Spelling& spelling);
// A vector as a LaTeX pmatrix.
std::string latex_column_vector(const std::array<std::string, 3>& values, const Spelling& spelling);

// Characters any printer prints; vectors in a row, "(3 | -2 | 0)".
inline constexpr PlaneSpelling kPlainPlaneSpelling = {&kPlainSpelling, row_vector, "x"};
// HTML without style sheet, for a learning platform: vectors in a row.
inline constexpr PlaneSpelling kHtmlPlaneSpelling = {&kHtmlSpelling, row_vector, "x\u20d7"};
// LaTeX: vectors as columns, fractions as \frac.
inline constexpr PlaneSpelling kLatexPlaneSpelling = {&kLatexSpelling, latex_column_vector,
                                                      "\\vec{x}"};

// "E: 2x1 - 3x2 + x3 = 6", terms of zero coefficients left out.
std::string plane_equation(const WholePlane& plane, const PlaneSpelling& spelling);

// The answer for one axis, and for one coordinate plane; `worked`: as the
// worked step, else the result alone.
std::string axis_answer(const SheetExercise& exercise, const AxisDescription& axis, bool worked,
                        const PlaneSpelling& spelling);
std::string trace_answer(const SheetExercise& exercise, const PlaneDescription& plane, bool worked,
                         const PlaneSpelling& spelling);

// All six, the axes in the order of kAxes, then the planes in that of kPlanes.
std::vector<std::string> plane_answers(const SheetExercise& exercise, bool worked,
                                       const PlaneSpelling& spelling);

}  // namespace spurpunkte::sheet
