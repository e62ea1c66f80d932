#include "sheet/draw/plane_trace.hpp"

#include <cstdlib>
#include <numeric>

namespace spurpunkte::sheet {
namespace {

constexpr Fraction kZero{0, 1};

Fraction whole(std::int64_t value) {
  return {value, 1};
}

// s and t with s * x + t * y = gcd(x, y), for x, y > 0; |s| <= y and |t| <= x.
struct Bezout {
  std::int64_t s;
  std::int64_t t;
};

Bezout bezout(std::int64_t x, std::int64_t y) {
  std::int64_t s = 1, next_s = 0;
  std::int64_t t = 0, next_t = 1;
  while (y != 0) {
    const std::int64_t q = x / y;
    const std::int64_t rest = x - q * y;
    x = y;
    y = rest;
    const std::int64_t s_after = s - q * next_s;
    s = next_s;
    next_s = s_after;
    const std::int64_t t_after = t - q * next_t;
    t = next_t;
    next_t = t_after;
  }
  return {s, t};
}

// The line u * p + v * q = d in the coordinate plane's own coordinates p and
// q, u and v not both zero: its base point as the pair (p, q).
std::array<Fraction, 2> base_point(std::int64_t u, std::int64_t v, std::int64_t d) {
  if (u != 0 && d % u == 0) return {whole(d / u), kZero};
  if (v != 0 && d % v == 0) return {kZero, whole(d / v)};
  if (u != 0 && v != 0) {
    const std::int64_t g = std::gcd(u, v);
    if (d % g == 0) {
      // |s|, |t| <= 2^31 and |d / g| <= 2^31, so the particular solution
      // fits; stepping it by |v| / g gives every whole point.
      const Bezout factors = bezout(std::abs(u), std::abs(v));
      const std::int64_t step = std::abs(v) / g;
      const std::int64_t particular = (u < 0 ? -factors.s : factors.s) * (d / g);
      const std::int64_t p = ((particular % step) + step) % step;
      return {whole(p), whole((d - u * p) / v)};
    }
  }
  if (u != 0) return {reduced_fraction(d, u), kZero};
  return {kZero, reduced_fraction(d, v)};
}

TraceLine trace_line(const WholePlane& plane, const PlaneDescription& description) {
  TraceLine line;
  const std::int64_t u = plane.normal[description.first_axis];
  const std::int64_t v = plane.normal[description.second_axis];
  if (u == 0 && v == 0) {
    line.meeting = plane.d == 0 ? PlaneMeeting::WholePlane : PlaneMeeting::None;
    return line;
  }
  line.meeting = PlaneMeeting::Line;
  const std::array<Fraction, 2> base = base_point(u, v, plane.d);
  line.base[description.normal_axis] = kZero;
  line.base[description.first_axis] = base[0];
  line.base[description.second_axis] = base[1];
  // (v, -u) solves u * p + v * q = 0; divided by the gcd it is reduced.
  const std::int64_t g = std::gcd(u, v);
  std::int64_t first = v / g;
  std::int64_t second = -u / g;
  if (first < 0 || (first == 0 && second < 0)) {
    first = -first;
    second = -second;
  }
  line.direction[description.first_axis] = first;
  line.direction[description.second_axis] = second;
  return line;
}

}  // namespace

bool is_plane_spelling(const WholePlane& plane) {
  const auto& n = plane.normal;
  const std::int32_t first = n[0] != 0 ? n[0] : n[1] != 0 ? n[1] : n[2];
  if (first <= 0) return false;
  const std::int64_t divisor = std::gcd(std::gcd(std::int64_t{n[0]}, std::int64_t{n[1]}),
                                        std::gcd(std::int64_t{n[2]}, std::int64_t{plane.d}));
  return divisor == 1;
}

PlaneTraces exact_plane_traces(const WholePlane& plane) {
  PlaneTraces traces;
  for (const AxisDescription& axis : kAxes) {
    AxisPoint& point = traces.axis_points[axis.axis];
    const std::int32_t coefficient = plane.normal[axis.axis];
    if (coefficient == 0) {
      point.meeting = plane.d == 0 ? AxisMeeting::WholeAxis : AxisMeeting::None;
      continue;
    }
    point.meeting = AxisMeeting::Point;
    point.point[axis.axis] = reduced_fraction(plane.d, coefficient);
  }
  for (const PlaneDescription& description : kPlanes) {
    traces.trace_lines[plane_index(description.plane)] = trace_line(plane, description);
  }
  return traces;
}

bool axis_points_nice(const WholePlane& plane, std::int32_t lower, std::int32_t upper) {
  const bool zero_inside = lower <= 0 && 0 <= upper;
  for (const std::int32_t coefficient : plane.normal) {
    if (coefficient == 0) continue;
    if (!zero_inside) return false;
    const std::int64_t d = plane.d;
    if (d % coefficient != 0) return false;
    const std::int64_t value = d / coefficient;
    if (value < lower || value > upper) return false;
  }
  return true;
}

}  // namespace spurpunkte::sheet
