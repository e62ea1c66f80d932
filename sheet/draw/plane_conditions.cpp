/*
 * Decides whether a single plane may appear, gives each plane the number of its shape, and
 * recognises conditions that no plane can meet before a draw is started.
 */
#include "sheet/draw/plane_conditions.hpp"

namespace spurpunkte::sheet {

bool accept_plane(const WholePlane& plane, const PlaneConditions& conditions) {
  const auto inside = [&](std::int32_t value) {
    return conditions.lower <= value && value <= conditions.upper;
  };
  if (!inside(plane.normal[0]) || !inside(plane.normal[1]) || !inside(plane.normal[2]) ||
      !inside(plane.d)) {
    return false;
  }
  if (!plane_passes_filter(plane, conditions.filter) || !is_plane_spelling(plane)) return false;
  return conditions.fractions || axis_points_nice(plane, conditions.lower, conditions.upper);
}

PlaneShape plane_shape(const WholePlane& plane) {
  return {{plane.normal[0] == 0, plane.normal[1] == 0, plane.normal[2] == 0}, plane.d == 0};
}

// Reads the four flags as binary digits, d first: d = 0 with only the first coefficient zero gives
// 1, 3, 6, 12.
std::size_t shape_index(const PlaneShape& shape) {
  std::size_t index = shape.zero_d ? 1 : 0;
  for (const bool zero : shape.zero_normal) index = index * 2 + (zero ? 1 : 0);
  return index;
}

PlaneImpossibility prove_planes_impossible(const PlaneConditions& conditions) {
  if (conditions.upper < 1) return PlaneImpossibility::NoPositiveValue;
  // Comparing the lower bound is enough, as upper is at least 1 here.
  const bool zero_inside = conditions.lower <= 0;
  if (!zero_inside && conditions.filter != PlaneFilter::General &&
      conditions.filter != PlaneFilter::All) {
    return PlaneImpossibility::FilterNeedsZero;
  }
  if (conditions.fractions) return PlaneImpossibility::None;
  // A filter that needs zero has already returned, so this is reached only for General and All.
  if (!zero_inside) return PlaneImpossibility::PointsNeedZero;
  if (conditions.lower < -kMaxWholePlaneBound || conditions.upper > kMaxWholePlaneBound) {
    return PlaneImpossibility::BoundsTooWide;
  }
  return PlaneImpossibility::None;
}

}  // namespace spurpunkte::sheet
