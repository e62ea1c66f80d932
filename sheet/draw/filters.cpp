#include "sheet/draw/filters.hpp"

namespace spurpunkte::sheet {

const FilterInfo& filter_info(SelectionMode mode) {
  for (const FilterInfo& filter : kFilters) {
    if (filter.mode == mode) return filter;
  }
  return kFilters[std::size(kFilters) - 1];
}

}  // namespace spurpunkte::sheet
