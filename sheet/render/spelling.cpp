/*
 * Supplies the functions a Spelling points to and the formulas built from them. The lower layer
 * writes a single subscript or number for one format; the upper layer knows no format and reaches
 * it only through the Spelling passed in. Formulas come back without math delimiters, so they can
 * be nested in longer ones before in_math wraps the whole run.
 */
#include "sheet/render/spelling.hpp"

namespace spurpunkte::sheet {
namespace {

// "1" for x1, the axis counted from 0.
std::string axis_digit(int axis) {
  // Yields one digit, so the axis must be at most 8; axis 2 gives "3".
  return std::string(1, static_cast<char>('1' + axis));
}

}  // namespace

std::string joined_subscript(std::string_view base, std::string_view index) {
  return std::string(base) + std::string(index);
}

std::string html_subscript(std::string_view base, std::string_view index) {
  return std::string(base) + "<sub>" + std::string(index) + "</sub>";
}

std::string latex_subscript(std::string_view base, std::string_view index) {
  const std::string digits(index);
  // LaTeX's underscore takes only the next character, so a longer index needs braces: S_1, but
  // S_{12}.
  return std::string(base) + (index.size() == 1 ? "_" + digits : "_{" + digits + "}");
}

std::string html_number(const Fraction& value) {
  // The sign is taken from the numerator alone, so the denominator must be positive. Passing the
  // magnitude on keeps fraction_text from adding its own "-" after U+2212.
  const std::int64_t magnitude = value.numerator < 0 ? -value.numerator : value.numerator;
  return (value.numerator < 0 ? "\u2212" : "") + fraction_text({magnitude, value.denominator});
}

std::string latex_fraction(const Fraction& value) {
  // Whole numbers skip \frac: -2/1 is written as -2, while -5/4 takes the path below.
  if (value.denominator == 1) return std::to_string(value.numerator);
  const std::int64_t magnitude = value.numerator < 0 ? -value.numerator : value.numerator;
  return (value.numerator < 0 ? "-\\frac{" : "\\frac{") + std::to_string(magnitude) + "}{" +
         std::to_string(value.denominator) + "}";
}

std::string in_math(std::string_view formula, const Spelling& spelling) {
  return std::string(spelling.math_open) + std::string(formula) + std::string(spelling.math_close);
}

std::string axis_formula(int axis, const Spelling& spelling) {
  return spelling.subscript("x", axis_digit(axis));
}

std::string plane_formula(const PlaneDescription& plane, const Spelling& spelling) {
  return axis_formula(plane.first_axis, spelling) + axis_formula(plane.second_axis, spelling);
}

std::string point_formula(const PlaneDescription& plane, const Spelling& spelling) {
  // Both digits form one index, so axes 0 and 2 give S with index 13.
  return spelling.subscript("S", axis_digit(plane.first_axis) + axis_digit(plane.second_axis));
}

std::string point_with_coordinates(const PlaneDescription& plane,
                                   const std::array<Fraction, 3>& point, const Spelling& spelling) {
  return named_point(point_formula(plane, spelling), point, spelling);
}

std::string named_point(const std::string& name, const std::array<Fraction, 3>& point,
                        const Spelling& spelling) {
  // The name must already be spelled for this format, as it is copied unchanged. The unbroken
  // wrapper encloses name and coordinates together, in LaTeX \spurpunkt{S_1\bigl(3 \mid 0 \mid
  // 0\bigr)}, so no line breaks between them where the point fits.
  std::string text(spelling.unbroken_open);
  text += name;
  text += spelling.point_open;
  for (std::size_t axis = 0; axis < point.size(); ++axis) {
    if (axis > 0) text += spelling.separator;
    text += spelling.number(point[axis]);
  }
  text += spelling.point_close;
  text += spelling.unbroken_close;
  return text;
}

}  // namespace spurpunkte::sheet
