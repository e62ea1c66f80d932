// The layout of one exercise's report, shared by the two ways the numbers in
// it are produced: formatted from the line (print_exercise) and looked up in
// tables built once per run (the narrow-bounds enumeration).
//
// `Numbers` provides char* f(char*) const for each of the given values (a1 ..
// b3) and each coordinate of a single point that is not on the plane's normal
// axis (s12_x1, s12_x2, s13_x1, s13_x3, s23_x2, s23_x3). Each writes its text
// and returns the end; the normal coordinate is always +0.0 and prints as "0".
#pragma once

#include <cstddef>
#include <cstring>

#include "console/whole_format.hpp"
#include "geometry/line_planes.hpp"

namespace spurpunkte::report_layout {

// Fixed text of about 420 bytes plus twelve numbers; the report writers may
// also store up to 8 bytes past their end.
inline constexpr std::size_t kMaxReportBytes = 512 + 12 * kMaxWholeChars;

// Copies a literal; the size is known at compile time, so this becomes a few
// plain stores.
template <std::size_t N>
inline char* put(char* out, const char (&text)[N]) {
  std::memcpy(out, text, N - 1);
  return out + (N - 1);
}

// One plane's block: a line for no point, two lines for g lying in the
// plane, or the point line, whose two coordinates off the normal axis come
// from `first` and `second` with the fixed text around them.
template <std::size_t None, std::size_t Infinite, std::size_t Prefix, std::size_t Middle,
          std::size_t Suffix, typename First, typename Second>
inline char* put_plane(char* p, PlaneOutcome outcome, const char (&none)[None],
                       const char (&infinite)[Infinite], const char (&prefix)[Prefix], First first,
                       const char (&middle)[Middle], Second second, const char (&suffix)[Suffix]) {
  switch (outcome) {
    case PlaneOutcome::NoIntersection:
      return put(p, none);
    case PlaneOutcome::LiesInPlane:
      return put(p, infinite);
    case PlaneOutcome::SinglePoint:
      break;
  }
  p = put(p, prefix);
  p = first(p);
  p = put(p, middle);
  p = second(p);
  return put(p, suffix);
}

// The head of the report: everything before b3, the only part that the
// innermost loop of the enumeration does not change.
inline constexpr std::size_t kMaxHeadBytes = 43 + 15 + 10 + 5 * 7;

template <typename Numbers>
inline char* lay_out_head(char* p, const Numbers& n) {
  p = put(p, "Die Gerade mit der Parameterform:\n(g):\nx1= ");
  p = n.a1(p);
  p = put(p, " + r*");
  p = n.b1(p);
  p = put(p, "\nx2= ");
  p = n.a2(p);
  p = put(p, " + r*");
  p = n.b2(p);
  p = put(p, "\nx3= ");
  p = n.a3(p);
  return put(p, " + r*");
}

// The rest of the report, from b3 on.
template <typename Numbers>
inline char* lay_out_tail(char* p, const Numbers& n, PlaneOutcome s12, PlaneOutcome s13,
                          PlaneOutcome s23) {
  p = n.b3(p);
  p = put(p, "\nhaben mit den Koordinatenachsen folgende Schnittpunkte\n");

  p = put_plane(
      p, s12, "Es gibt keine Schnittpunkte mit der x1-x2-Ebene:\n",
      "Es gibt unendlich viele Schnittpunkte mit der x1-x2-Ebene\n"
      "weil g in der x1-x2-Ebene liegt !\n",
      "Schnittpunkt mit der x1-x2-Ebene: S12(", [&](char* q) { return n.s12_x1(q); }, " | ",
      [&](char* q) { return n.s12_x2(q); }, " | 0)\n");
  p = put_plane(
      p, s13, "Es gibt keine Schnittpunkte mit der x1-x3-Ebene:\n",
      "Es gibt unendlich viele Schnittpunkte mit der x1-x3-Ebene\n"
      "weil g in der x1-x3-Ebene liegt !\n",
      "Schnittpunkt mit der x1-x3-Ebene: S13(", [&](char* q) { return n.s13_x1(q); }, " | 0 | ",
      [&](char* q) { return n.s13_x3(q); }, ")\n");
  p = put_plane(
      p, s23, "Es gibt keine Schnittpunkte mit der x2-x3-Ebene:\n",
      "Es gibt unendlich viele Schnittpunkte mit der x2-x3-Ebene\n"
      "weil g in der x2-x3-Ebene liegt !\n",
      "Schnittpunkt mit der x2-x3-Ebene: S23(0 | ", [&](char* q) { return n.s23_x2(q); }, " | ",
      [&](char* q) { return n.s23_x3(q); }, ")\n");
  return put(p, "Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n");
}

template <typename Numbers>
inline char* lay_out_report(char* p, const Numbers& n, PlaneOutcome s12, PlaneOutcome s13,
                            PlaneOutcome s23) {
  return lay_out_tail(lay_out_head(p, n), n, s12, s13, s23);
}

}  // namespace spurpunkte::report_layout
