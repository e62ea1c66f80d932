#include <algorithm>
#include <array>
#include <string>

#include "sheet/render.hpp"

namespace spurpunkte::sheet {
namespace {

std::string padded_left(const std::string& text, std::size_t width) {
  return std::string(width - std::min(width, text.size()), ' ') + text;
}

// The line as two column vectors, each number right-aligned in its column:
//          ( -5 )       ( -5 )
//   g: x = ( -4 ) + r · ( -5 )
//          ( -3 )       ( -5 )
void append_line(std::string& out, const WholeLine& line) {
  std::array<std::string, 3> a;
  std::array<std::string, 3> b;
  std::size_t a_width = 0;
  std::size_t b_width = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    a[i] = std::to_string(line.a[i]);
    b[i] = std::to_string(line.b[i]);
    a_width = std::max(a_width, a[i].size());
    b_width = std::max(b_width, b[i].size());
  }
  for (std::size_t i = 0; i < 3; ++i) {
    const bool middle = i == 1;
    out += middle ? "  g: x = ( " : "         ( ";
    out += padded_left(a[i], a_width);
    out += middle ? " ) + r \u00b7 ( " : " )       ( ";
    out += padded_left(b[i], b_width);
    out += " )\n";
  }
}

void append_solution(std::string& out, const ExactTracePoints& trace) {
  for (std::size_t p = 0; p < trace.size(); ++p) {
    const std::string plane(kPlaneNames[p]);
    out += "  " + plane + "-Ebene: ";
    switch (trace[p].outcome) {
      case PlaneOutcome::NoIntersection:
        out += "kein Spurpunkt (g ist parallel zur " + plane + "-Ebene)\n";
        break;
      case PlaneOutcome::LiesInPlane:
        out += "unendlich viele (g liegt in der " + plane + "-Ebene)\n";
        break;
      case PlaneOutcome::SinglePoint:
        out += std::string(kPointNames[p]) + "(" + fraction_text(trace[p].point[0]) + " | " +
               fraction_text(trace[p].point[1]) + " | " + fraction_text(trace[p].point[2]) + ")\n";
        break;
    }
  }
}

std::string filter_description(SelectionMode mode) {
  switch (mode) {
    case SelectionMode::NoSolutions:
      return "mindestens eine Ebene ohne Spurpunkt";
    case SelectionMode::InfiniteSolutions:
      return "g liegt in einer Koordinatenebene";
    case SelectionMode::NoOrInfinite:
      return "eine Ebene ohne oder mit unendlich vielen Spurpunkten";
    case SelectionMode::Unrestricted:
      break;
  }
  return "alle Arten";
}

}  // namespace

std::string render_text(const Sheet& sheet) {
  std::string out;
  out += "Spurpunkte von Geraden \u2013 Arbeitsblatt\n";
  out +=
      "Startwert " + std::to_string(sheet.seed) + ", Werte von " +
      std::to_string(sheet.conditions.lower) + " bis " + std::to_string(sheet.conditions.upper) +
      ", Filter " + std::string(filter_name(sheet.conditions.mode)) + " (" +
      filter_description(sheet.conditions.mode) + "), " +
      (sheet.conditions.fractions ? "Spurpunkte auch mit Br\u00fcchen" : "Spurpunkte ganzzahlig") +
      "\n\n";
  out += "Bestimmen Sie die Spurpunkte der Geraden g mit den drei Koordinatenebenen.\n\n";
  for (std::size_t n = 0; n < sheet.exercises.size(); ++n) {
    out += "Aufgabe " + std::to_string(n + 1) + "\n";
    append_line(out, sheet.exercises[n].line);
    out += "\n";
  }
  out += "----------------------------------------------------------------------\n";
  out += "L\u00f6sungen\n\n";
  for (std::size_t n = 0; n < sheet.exercises.size(); ++n) {
    out += "Aufgabe " + std::to_string(n + 1) + "\n";
    append_solution(out, sheet.exercises[n].trace);
    out += "\n";
  }
  return out;
}

}  // namespace spurpunkte::sheet
