// Exact trace points of a whole-number line, as reduced fractions.
//
// For the plane with normal axis k the point's own coordinates are
// a_i - a_k * b_i / b_k = (a_i * b_k - a_k * b_i) / b_k. With 32-bit values
// each product and their difference fit a signed 64-bit integer (the largest
// difference is 2^63 - 2^31), so no step can overflow.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "geometry/line_planes.hpp"
#include "sheet/draw/whole_line.hpp"

namespace spurpunkte::sheet {

// numerator / denominator, reduced, with denominator > 0.
struct Fraction {
  std::int64_t numerator = 0;
  std::int64_t denominator = 1;

  friend bool operator==(const Fraction&, const Fraction&) = default;
};

// "3", "-5/4", "0".
std::string fraction_text(const Fraction& value);

// numerator / denominator in lowest terms; denominator != 0, and neither
// magnitude reaches 2^63.
Fraction reduced_fraction(std::int64_t numerator, std::int64_t denominator);

struct ExactPlane {
  PlaneOutcome outcome = PlaneOutcome::NoIntersection;
  std::array<Fraction, 3> point{};  // x1, x2, x3; for SinglePoint only
};

// One plane each, in the order of kPlanes: trace[plane_index(plane)].
using ExactTracePoints = std::array<ExactPlane, 3>;

// Where `plane` stands in kPlanes, and so in every per-plane array.
constexpr std::size_t plane_index(CoordinatePlane plane) {
  std::size_t index = 0;
  while (index + 1 < kPlanes.size() && kPlanes[index].plane != plane) ++index;
  return index;
}

ExactTracePoints exact_trace_points(const WholeLine& line);

// The line parameter of the single point on the plane whose normal axis has
// base value a_normal and direction value b_normal != 0: r = -a_normal / b_normal,
// the exact value of trace_parameter.
Fraction exact_trace_parameter(std::int32_t a_normal, std::int32_t b_normal);

// Every coordinate of every single trace point, the zero on the normal axis
// included, is a whole number within [lower, upper]. Checks divisibility
// before anything else, so most lines are turned down after one division.
bool trace_points_nice(const WholeLine& line, std::int32_t lower, std::int32_t upper);

}  // namespace spurpunkte::sheet
