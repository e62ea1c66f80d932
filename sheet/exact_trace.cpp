/*
 * Works out where a line meets the coordinate planes, in whole numbers alone. exact_trace_points
 * shortens each coordinate to a fraction, while trace_points_nice tests the same numerators for
 * divisibility and bounds and stops at the first failure.
 */
#include "sheet/exact_trace.hpp"

#include <numeric>

namespace spurpunkte::sheet {
namespace {

// Both magnitudes fit: |numerator| < 2^63 and 0 < |denominator| <= 2^31.
Fraction reduced(std::int64_t numerator, std::int64_t denominator) {
  // The sign moves to the numerator, so a whole number ends with denominator 1: -7/-1 becomes 7/1.
  // gcd(0, n) is n, so zero becomes 0/1.
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  const std::int64_t divisor = std::gcd(numerator, denominator);
  return {numerator / divisor, denominator / divisor};
}

// From r = -a[normal] / b[normal] put into a[own] + r*b[own], over b[normal]. With a = 1, b = 2 on
// the own axis and 3, -1 on the normal one: 1*(-1) - 3*2 = -7, over -1 is 7.
std::int64_t own_numerator(const WholeLine& line, int own, int normal) {
  return std::int64_t{line.a[own]} * line.b[normal] - std::int64_t{line.a[normal]} * line.b[own];
}

}  // namespace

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
  for (std::size_t p = 0; p < kPlaneAxes.size(); ++p) {
    const PlaneAxes axes = kPlaneAxes[p];
    ExactPlane& plane = planes[p];
    plane.outcome = plane_outcome(line.a[axes.k], line.b[axes.k]);
    if (plane.outcome != PlaneOutcome::SinglePoint) continue;
    const std::int64_t denominator = line.b[axes.k];
    plane.point[axes.k] = {0, 1};
    plane.point[axes.i] = reduced(own_numerator(line, axes.i, axes.k), denominator);
    plane.point[axes.j] = reduced(own_numerator(line, axes.j, axes.k), denominator);
  }
  return planes;
}

Fraction exact_trace_parameter(std::int32_t a_normal, std::int32_t b_normal) {
  // Widened before the minus sign, since 2^31 does not fit 32 bits; b_normal must not be 0.
  return reduced(-std::int64_t{a_normal}, b_normal);
}

bool trace_points_nice(const WholeLine& line, std::int32_t lower, std::int32_t upper) {
  const bool zero_inside = lower <= 0 && 0 <= upper;
  for (const PlaneAxes axes : kPlaneAxes) {
    const std::int64_t denominator = line.b[axes.k];
    if (denominator == 0) continue;
    // The trace point's own 0 on this axis must lie within the bounds too.
    if (!zero_inside) return false;
    for (const int own : {axes.i, axes.j}) {
      const std::int64_t numerator = own_numerator(line, own, axes.k);
      if (numerator % denominator != 0) return false;
      const std::int64_t value = numerator / denominator;
      if (value < lower || value > upper) return false;
    }
  }
  return true;
}

}  // namespace spurpunkte::sheet
