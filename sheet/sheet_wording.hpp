// The German sentences that every format of a sheet shares. Each format
// spells numbers, plane names and point names in its own way and passes them
// in, already spelled.
#pragma once

#include <string>
#include <string_view>

#include "sheet/sheet_content.hpp"

namespace spurpunkte::sheet {

inline constexpr std::string_view kTask =
    "Bestimmen Sie die Spurpunkte der Geraden g mit den drei Koordinatenebenen.";
inline constexpr std::string_view kTitle = "Spurpunkte von Geraden \u2013 Arbeitsblatt";
inline constexpr std::string_view kKeyHeading = "L\u00f6sungen";

std::string_view filter_description(SelectionMode mode);

// "Startwert 2026, Werte von -5 bis 5, Filter alle (alle Arten), Spurpunkte
// ganzzahlig", with the two bounds as `spell` writes a number.
template <typename SpellNumber>
std::string sheet_caption(const Sheet& sheet, SpellNumber spell) {
  return "Startwert " + std::to_string(sheet.seed) + ", Werte von " +
         spell(sheet.conditions.lower) + " bis " + spell(sheet.conditions.upper) + ", Filter " +
         std::string(filter_name(sheet.conditions.mode)) + " (" +
         std::string(filter_description(sheet.conditions.mode)) + "), " +
         (sheet.conditions.fractions ? "Spurpunkte auch mit Br\u00fcchen"
                                     : "Spurpunkte ganzzahlig");
}

// "kein Spurpunkt (g ist parallel zur x1x2-Ebene)"
std::string parallel_words(std::string_view plane);
// "unendlich viele (g liegt in der x1x3-Ebene)"
std::string inside_words(std::string_view plane);
// "S23 liegt außerhalb der Skizze"
std::string outside_words(std::string_view point);

}  // namespace spurpunkte::sheet
