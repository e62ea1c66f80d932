// The planes of narrow bounds worked out apart from the draw's code, for the
// tests of the draw: every quadruple of the bounds brought to lowest terms
// with its first non-zero coefficient positive, the distinct results that
// still lie within the bounds, sorted, of the filter's kind and, without
// fractions, with each axis point d / x whole and within the bounds.
#pragma once

#include <cstdint>
#include <numeric>
#include <ostream>
#include <set>
#include <vector>

#include "sheet/draw/plane_conditions.hpp"
#include "sheet/draw/plane_trace.hpp"

namespace spurpunkte::sheet {

inline void PrintTo(const WholePlane& plane, std::ostream* out) {
  *out << plane.normal[0] << "*x1 + " << plane.normal[1] << "*x2 + " << plane.normal[2]
       << "*x3 = " << plane.d;
}

inline void PrintTo(const PlaneConditions& c, std::ostream* out) {
  *out << "{" << c.lower << ".." << c.upper << ", filter " << static_cast<int>(c.filter)
       << (c.fractions ? ", fractions}" : "}");
}

// "allgemein", "parallel" or "ursprung", from the plane's values alone.
inline PlaneFilter plane_kind(const WholePlane& plane) {
  if (plane.d == 0) return PlaneFilter::ThroughOrigin;
  for (const std::int32_t x : plane.normal) {
    if (x == 0) return PlaneFilter::ParallelToAxis;
  }
  return PlaneFilter::General;
}

inline std::vector<WholePlane> brute_force_planes(const PlaneConditions& c) {
  const auto inside = [&](std::int64_t v) { return c.lower <= v && v <= c.upper; };
  std::set<WholePlane> found;
  std::int32_t v[4];
  for (v[0] = c.lower; v[0] <= c.upper; ++v[0]) {
    for (v[1] = c.lower; v[1] <= c.upper; ++v[1]) {
      for (v[2] = c.lower; v[2] <= c.upper; ++v[2]) {
        for (v[3] = c.lower; v[3] <= c.upper; ++v[3]) {
          if (v[0] == 0 && v[1] == 0 && v[2] == 0) continue;
          const int g = std::gcd(std::gcd(v[0], v[1]), std::gcd(v[2], v[3]));
          const int first = v[0] != 0 ? v[0] : v[1] != 0 ? v[1] : v[2];
          const int sign = first < 0 ? -1 : 1;
          const WholePlane plane{{v[0] / g * sign, v[1] / g * sign, v[2] / g * sign},
                                 v[3] / g * sign};
          bool keep = inside(plane.normal[0]) && inside(plane.normal[1]) &&
                      inside(plane.normal[2]) && inside(plane.d);
          if (c.filter != PlaneFilter::All && plane_kind(plane) != c.filter) keep = false;
          for (const std::int32_t x : plane.normal) {
            if (c.fractions || x == 0) continue;
            if (!inside(0) || plane.d % x != 0 || !inside(plane.d / x)) keep = false;
          }
          if (keep) found.insert(plane);
        }
      }
    }
  }
  return {found.begin(), found.end()};
}

}  // namespace spurpunkte::sheet
