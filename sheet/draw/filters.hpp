// The filters of a sheet, one row each: what --filter takes, the digit that
// chooses the same filter in the start-up menu (also taken by --filter), and
// the German words for it. Parsing, the help text, the caption and the JSON
// output all read this table; a new filter is one row and its predicate.
#pragma once

#include <string_view>

#include "geometry/line_planes.hpp"

namespace spurpunkte::sheet {

struct FilterInfo {
  SelectionMode mode;
  std::string_view name;         // what --filter takes, and the JSON's "filter"
  char digit;                    // the menu's answer for it: menu_digit(mode)
  std::string_view description;  // in the sheet's caption
  std::string_view help;         // in the help text
};

inline constexpr FilterInfo kFilters[] = {
    {SelectionMode::NoSolutions, "keine", menu_digit(SelectionMode::NoSolutions),
     "mindestens eine Ebene ohne Spurpunkt", "mindestens eine Ebene ohne Spurpunkt"},
    {SelectionMode::InfiniteSolutions, "unendlich", menu_digit(SelectionMode::InfiniteSolutions),
     "g liegt in einer Koordinatenebene", "g liegt in einer Koordinatenebene"},
    {SelectionMode::NoOrInfinite, "keine-oder-unendlich", menu_digit(SelectionMode::NoOrInfinite),
     "eine Ebene ohne oder mit unendlich vielen Spurpunkten", "eines von beiden"},
    {SelectionMode::Unrestricted, "alle", menu_digit(SelectionMode::Unrestricted), "alle Arten",
     "ohne Bedingung"},
};

// The row of `mode`; every mode has one.
const FilterInfo& filter_info(SelectionMode mode);

inline std::string_view filter_name(SelectionMode mode) {
  return filter_info(mode).name;
}

inline std::string_view filter_description(SelectionMode mode) {
  return filter_info(mode).description;
}

}  // namespace spurpunkte::sheet
