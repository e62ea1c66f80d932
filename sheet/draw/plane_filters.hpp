// The filters of a sheet of planes, one row each: what --filter takes and
// the German words for it. Parsing, the help text, the caption and the JSON
// output all read this table; a new filter is one row and its case in
// plane_passes_filter.
//
// The three kinds split every plane: d != 0 and a, b, c all non-zero, three
// axis points and their trace triangle; d != 0 and one of a, b, c zero,
// parallel to that axis; d = 0, through the origin.
#pragma once

#include <string_view>

#include "sheet/draw/plane_trace.hpp"

namespace spurpunkte::sheet {

enum class PlaneFilter { General, ParallelToAxis, ThroughOrigin, All };

struct PlaneFilterInfo {
  PlaneFilter filter;
  std::string_view name;         // what --filter takes, and the JSON's "filter"
  std::string_view description;  // in the sheet's caption
  std::string_view help;         // in the help text
};

inline constexpr PlaneFilterInfo kPlaneFilters[] = {
    {PlaneFilter::General, "allgemein", "drei Spurpunkte, allgemeine Lage",
     "drei Spurpunkte und ihr Spurdreieck"},
    {PlaneFilter::ParallelToAxis, "parallel", "parallel zu einer Koordinatenachse",
     "parallel zu einer Koordinatenachse"},
    {PlaneFilter::ThroughOrigin, "ursprung", "durch den Ursprung", "durch den Ursprung"},
    {PlaneFilter::All, "alle", "alle Arten",
     "jede Ebene gleich wahrscheinlich; ohne --brueche geht etwa die H\u00e4lfte durch den "
     "Ursprung"},
};

inline constexpr PlaneFilter kDefaultPlaneFilter = PlaneFilter::General;

// The row of `filter`; every filter has one.
const PlaneFilterInfo& plane_filter_info(PlaneFilter filter);

bool plane_passes_filter(const WholePlane& plane, PlaneFilter filter);

}  // namespace spurpunkte::sheet
