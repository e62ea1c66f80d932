// Which planes a sheet may hold: a, b, c and d within the bounds, in the
// plane's one spelling, of the filter's kind, and without fractions every
// axis point whole and within the bounds. At -5..5 that makes 1115 planes
// without fractions, 577 of them through the origin, and 6927 with them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "sheet/draw/plane_filters.hpp"
#include "sheet/draw/plane_trace.hpp"

namespace spurpunkte::sheet {

struct PlaneConditions {
  std::int32_t lower = -5;  // at most upper
  std::int32_t upper = 5;
  PlaneFilter filter = kDefaultPlaneFilter;
  bool fractions = false;  // false: every axis point whole and within the bounds
};

// Without fractions the draw keeps a table over every value of the bounds,
// so they stay within -kMaxWholePlaneBound..kMaxWholePlaneBound.
inline constexpr std::int32_t kMaxWholePlaneBound = 1'000'000;

bool accept_plane(const WholePlane& plane, const PlaneConditions& conditions);

// Which of a, b, c and d are zero. The kind of every answer follows from it:
// axis x_i has a point where its coefficient is not zero, else lies in E
// where d is zero, else is parallel; so planes of one shape are equally hard.
struct PlaneShape {
  std::array<bool, 3> zero_normal{};
  bool zero_d = false;

  friend bool operator==(const PlaneShape&, const PlaneShape&) = default;
};

inline constexpr std::size_t kPlaneShapes = 16;

PlaneShape plane_shape(const WholePlane& plane);

// A different number below kPlaneShapes for each shape.
std::size_t shape_index(const PlaneShape& shape);

// Why no plane can ever be accepted, when that follows from the conditions
// alone; otherwise at least one plane exists.
enum class PlaneImpossibility {
  None,
  NoPositiveValue,  // upper < 1: no plane's first non-zero coefficient is positive
  FilterNeedsZero,  // the filter needs a zero coefficient or d = 0, outside the bounds
  PointsNeedZero,   // without fractions: every axis point has zero coordinates, outside them
  BoundsTooWide,    // without fractions: beyond kMaxWholePlaneBound
};

PlaneImpossibility prove_planes_impossible(const PlaneConditions& conditions);

}  // namespace spurpunkte::sheet
