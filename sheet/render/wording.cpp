#include "sheet/render/wording.hpp"

namespace spurpunkte::sheet {
namespace {

std::string axis_digit(int axis) {
  return std::string(1, static_cast<char>('1' + axis));
}

}  // namespace

std::string formula_as_it_is(const std::string& formula) {
  return formula;
}

std::string plane_formula(const PlaneDescription& plane, const SolutionSpelling& spelling) {
  return spelling.subscript("x", axis_digit(plane.first_axis)) +
         spelling.subscript("x", axis_digit(plane.second_axis));
}

std::string point_formula(const PlaneDescription& plane, const SolutionSpelling& spelling) {
  return spelling.subscript("S", axis_digit(plane.first_axis) + axis_digit(plane.second_axis));
}

std::string plane_solution(const PlaneDescription& plane, const ExactPlane& exact,
                           const SolutionSpelling& spelling) {
  const std::string name = spelling.math(plane_formula(plane, spelling));
  const std::string label = name + "-Ebene: ";
  switch (exact.outcome) {
    case PlaneOutcome::NoIntersection:
      return label + "kein Spurpunkt (g ist parallel zur " + name + "-Ebene)";
    case PlaneOutcome::LiesInPlane:
      return label + "unendlich viele (g liegt in der " + name + "-Ebene)";
    case PlaneOutcome::SinglePoint:
      break;
  }
  std::string point = point_formula(plane, spelling);
  point += spelling.open;
  for (std::size_t axis = 0; axis < exact.point.size(); ++axis) {
    if (axis > 0) point += spelling.separator;
    point += spelling.number(exact.point[axis]);
  }
  point += spelling.close;
  return (spelling.label_every_plane ? label : std::string()) + spelling.math(point);
}

std::string outside_words(std::string_view point_name, const SolutionSpelling& spelling) {
  return spelling.math(spelling.subscript("S", point_name.substr(1))) +
         " liegt au\u00dferhalb der Skizze";
}

}  // namespace spurpunkte::sheet
