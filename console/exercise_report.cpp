#include "console/exercise_report.hpp"

#include <cstring>
#include <string_view>

#include "console/whole_format.hpp"

namespace spurpunkte {
namespace {

// The report is built straight into the output block: fixed pieces are copied
// with sizes known at compile time, numbers written in place.
template <std::size_t N>
char* put(char* out, const char (&text)[N]) {
  std::memcpy(out, text, N - 1);
  return out + (N - 1);
}

// The texts of one plane's block.
struct PlaneTexts {
  const char (&none)[50];
  const char (&infinite)[59];
  const char (&lies_in)[35];
  const char (&point_prefix)[39];
};

constexpr PlaneTexts kS12 = {
    "Es gibt keine Schnittpunkte mit der x1-x2-Ebene:\n",
    "Es gibt unendlich viele Schnittpunkte mit der x1-x2-Ebene\n",
    "weil g in der x1-x2-Ebene liegt !\n",
    "Schnittpunkt mit der x1-x2-Ebene: S12(",
};
constexpr PlaneTexts kS13 = {
    "Es gibt keine Schnittpunkte mit der x1-x3-Ebene:\n",
    "Es gibt unendlich viele Schnittpunkte mit der x1-x3-Ebene\n",
    "weil g in der x1-x3-Ebene liegt !\n",
    "Schnittpunkt mit der x1-x3-Ebene: S13(",
};
constexpr PlaneTexts kS23 = {
    "Es gibt keine Schnittpunkte mit der x2-x3-Ebene:\n",
    "Es gibt unendlich viele Schnittpunkte mit der x2-x3-Ebene\n",
    "weil g in der x2-x3-Ebene liegt !\n",
    "Schnittpunkt mit der x2-x3-Ebene: S23(",
};

char* put_plane(char* out, const PlaneTexts& texts, const PlaneResult& result) {
  switch (result.outcome) {
    case PlaneOutcome::NoIntersection:
      return put(out, texts.none);
    case PlaneOutcome::LiesInPlane:
      out = put(out, texts.infinite);
      return put(out, texts.lies_in);
    case PlaneOutcome::SinglePoint:
      break;
  }
  out = put(out, texts.point_prefix);
  out = write_whole(out, result.point.x1);
  out = put(out, " | ");
  out = write_whole(out, result.point.x2);
  out = put(out, " | ");
  out = write_whole(out, result.point.x3);
  return put(out, ")\n");
}

// Fixed text of at most ~420 bytes plus twelve numbers.
constexpr std::size_t kMaxReportBytes = 512 + 12 * kMaxWholeChars;

}  // namespace

void print_exercise(OutputSink& out, const Line& line, const LineIntersections& intersections) {
  char* p = reserve_output(out, kMaxReportBytes);
  p = put(p, "Die Gerade mit der Parameterform:\n(g):\nx1= ");
  p = write_whole(p, line.a.x1);
  p = put(p, " + r*");
  p = write_whole(p, line.b.x1);
  p = put(p, "\nx2= ");
  p = write_whole(p, line.a.x2);
  p = put(p, " + r*");
  p = write_whole(p, line.b.x2);
  p = put(p, "\nx3= ");
  p = write_whole(p, line.a.x3);
  p = put(p, " + r*");
  p = write_whole(p, line.b.x3);
  p = put(p, "\nhaben mit den Koordinatenachsen folgende Schnittpunkte\n");
  p = put_plane(p, kS12, intersections.s12);
  p = put_plane(p, kS13, intersections.s13);
  p = put_plane(p, kS23, intersections.s23);
  p = put(p, "Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n");
  commit_output(out, p);
}

}  // namespace spurpunkte
