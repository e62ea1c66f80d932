#include "sheet/draw/filters.hpp"

namespace spurpunkte::sheet {

// One row per menu answer, in the menu's order: the first and the last row's
// digits span the menu.
static_assert([] {
  if (std::size(kFilters) != kMenuAnswers.size()) return false;
  for (std::size_t i = 0; i < kMenuAnswers.size(); ++i) {
    if (kFilters[i].mode != kMenuAnswers[i].mode) return false;
  }
  return true;
}());

const FilterInfo& filter_info(SelectionMode mode) {
  for (const FilterInfo& filter : kFilters) {
    if (filter.mode == mode) return filter;
  }
  return kFilters[std::size(kFilters) - 1];
}

}  // namespace spurpunkte::sheet
