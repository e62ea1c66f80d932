/*
 * Finds a filter's row in kPlaneFilters and decides, from d and the zeros among a, b and c alone,
 * whether a plane belongs to it.
 */
#include "sheet/draw/plane_filters.hpp"

namespace spurpunkte::sheet {

const PlaneFilterInfo& plane_filter_info(PlaneFilter filter) {
  for (const PlaneFilterInfo& info : kPlaneFilters) {
    if (info.filter == filter) return info;
  }
  return kPlaneFilters[std::size(kPlaneFilters) - 1];
}

bool plane_passes_filter(const WholePlane& plane, PlaneFilter filter) {
  const bool parallel = plane.normal[0] == 0 || plane.normal[1] == 0 || plane.normal[2] == 0;
  switch (filter) {
    case PlaneFilter::General:
      return plane.d != 0 && !parallel;
    case PlaneFilter::ParallelToAxis:
      return plane.d != 0 && parallel;
    // Zeros among the coefficients do not matter here: x1 = 0 passes, and ParallelToAxis turns it
    // down.
    case PlaneFilter::ThroughOrigin:
      return plane.d == 0;
    case PlaneFilter::All:
      break;
  }
  return true;
}

}  // namespace spurpunkte::sheet
