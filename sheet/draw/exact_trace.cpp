/*
 * Computes in whole numbers where a line meets the coordinate planes. Both exact_trace_points and
 * trace_points_nice build on own_numerator: the first reduces each coordinate to a fraction, the
 * second only tests the division and the bounds.
 */
#include "sheet/draw/exact_trace.hpp"

#include <numeric>

namespace spurpunkte::sheet {
namespace {

// For a = (1, 2, 4), b = (1, 0, 2), own 0 and normal 2 this gives 1 * 2 - 4 * 1 = -2; divided by
// b[2] = 2, the coordinate is -1.
std::int64_t own_numerator(const WholeLine& line, int own, int normal) {
  return std::int64_t{line.a[own]} * line.b[normal] - std::int64_t{line.a[normal]} * line.b[own];
}

}  // namespace

Fraction reduced_fraction(std::int64_t numerator, std::int64_t denominator) {
  // Moves the sign to the numerator: 3/-6 becomes -3/6, then -1/2. Zero becomes 0/1, so equal
  // values have equal fields.
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  const std::int64_t divisor = std::gcd(numerator, denominator);
  return {numerator / divisor, denominator / divisor};
}

std::string fraction_text(const Fraction& value) {
  std::string text = std::to_string(value.numerator);
  if (value.denominator != 1) {
    text += '/';
    text += std::to_string(value.denominator);
  }
  return text;
}

ExactTracePoints exact_trace_points(const WholeLine& line) {
  ExactTracePoints planes;
  for (const PlaneDescription& description : kPlanes) {
    const int k = description.normal_axis;
    ExactPlane& plane = planes[plane_index(description.plane)];
    plane.outcome = plane_outcome(line.a[k], line.b[k]);
    // The point keeps its default here, and no division by a zero direction value follows.
    if (plane.outcome != PlaneOutcome::SinglePoint) continue;
    const std::int64_t denominator = line.b[k];
    plane.point[k] = {0, 1};
    for (const int own : {description.first_axis, description.second_axis}) {
      plane.point[own] = reduced_fraction(own_numerator(line, own, k), denominator);
    }
  }
  return planes;
}

Fraction exact_trace_parameter(std::int32_t a_normal, std::int32_t b_normal) {
  return reduced_fraction(-std::int64_t{a_normal}, b_normal);
}

bool trace_points_nice(const WholeLine& line, std::int32_t lower, std::int32_t upper) {
  const bool zero_inside = lower <= 0 && 0 <= upper;
  for (const PlaneDescription& plane : kPlanes) {
    const std::int64_t denominator = line.b[plane.normal_axis];
    // No single point on this plane, so nothing to check; this also keeps zero out of the
    // remainder below.
    if (denominator == 0) continue;
    if (!zero_inside) return false;
    for (const int own : {plane.first_axis, plane.second_axis}) {
      const std::int64_t numerator = own_numerator(line, own, plane.normal_axis);
      if (numerator % denominator != 0) return false;
      const std::int64_t value = numerator / denominator;
      if (value < lower || value > upper) return false;
    }
  }
  return true;
}

}  // namespace spurpunkte::sheet
