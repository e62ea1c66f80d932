// The arithmetic of trace_parameter and trace_coordinate (line_planes.hpp) as
// inline functions, for loops that work out millions of trace points and
// cannot afford a call for each: bit for bit the same results.
#pragma once

namespace spurpunkte::trace_arithmetic {

// t = -a_normal / b_normal: the base value is negated, then divided.
inline double parameter(double a_normal, double b_normal) {
  return (-a_normal) / b_normal;
}

// t * b_own + a_own. The build forbids contracting the product and the sum
// into a fused multiply-add, so every compiler produces the same bits. Adding
// +0.0 turns a sum of two negative zeros into +0.0 and changes no other value.
inline double coordinate(double t, double a_own, double b_own) {
  return (t * b_own + a_own) + 0.0;
}

}  // namespace spurpunkte::trace_arithmetic
