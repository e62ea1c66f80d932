/*
 * Puts fixed German text around the caller's spelling, which goes in unchanged, so any escaping is
 * left to the caller.
 */
#include "sheet/sheet_wording.hpp"

namespace spurpunkte::sheet {

std::string_view filter_description(SelectionMode mode) {
  switch (mode) {
    case SelectionMode::NoSolutions:
      return "mindestens eine Ebene ohne Spurpunkt";
    case SelectionMode::InfiniteSolutions:
      return "g liegt in einer Koordinatenebene";
    case SelectionMode::NoOrInfinite:
      return "eine Ebene ohne oder mit unendlich vielen Spurpunkten";
    // Leaves the switch for the return below it, which also catches a value that matches no case,
    // so the function returns a text for every argument.
    case SelectionMode::Unrestricted:
      break;
  }
  return "alle Arten";
}

std::string parallel_words(std::string_view plane) {
  return "kein Spurpunkt (g ist parallel zur " + std::string(plane) + "-Ebene)";
}

std::string inside_words(std::string_view plane) {
  return "unendlich viele (g liegt in der " + std::string(plane) + "-Ebene)";
}

std::string outside_words(std::string_view point) {
  return std::string(point) + " liegt au\u00dferhalb der Skizze";
}

}  // namespace spurpunkte::sheet
