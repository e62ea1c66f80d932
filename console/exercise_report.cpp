#include "console/exercise_report.hpp"

#include "console/report_layout.hpp"
#include "console/whole_format.hpp"

namespace spurpunkte {
namespace {

// Every number formatted from the doubles of the line and its points.
struct FormattedNumbers {
  const Line& line;
  const LineIntersections& s;

  char* a1(char* p) const { return write_whole(p, line.a.x1); }
  char* a2(char* p) const { return write_whole(p, line.a.x2); }
  char* a3(char* p) const { return write_whole(p, line.a.x3); }
  char* b1(char* p) const { return write_whole(p, line.b.x1); }
  char* b2(char* p) const { return write_whole(p, line.b.x2); }
  char* b3(char* p) const { return write_whole(p, line.b.x3); }
  char* s12_x1(char* p) const { return write_whole(p, s.s12.point.x1); }
  char* s12_x2(char* p) const { return write_whole(p, s.s12.point.x2); }
  char* s13_x1(char* p) const { return write_whole(p, s.s13.point.x1); }
  char* s13_x3(char* p) const { return write_whole(p, s.s13.point.x3); }
  char* s23_x2(char* p) const { return write_whole(p, s.s23.point.x2); }
  char* s23_x3(char* p) const { return write_whole(p, s.s23.point.x3); }
};

}  // namespace

void print_exercise(OutputSink& out, const Line& line, const LineIntersections& intersections) {
  char* const p = reserve_output(out, report_layout::kMaxReportBytes);
  commit_output(out, report_layout::lay_out_report(
                         p, FormattedNumbers{line, intersections}, intersections.s12.outcome,
                         intersections.s13.outcome, intersections.s23.outcome));
}

}  // namespace spurpunkte
