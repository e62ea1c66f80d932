/*
 * Lays one report straight into the sink's block: room for the longest report is reserved, the
 * shared layout writes there and fetches its numbers through a small adapter, and the end it
 * returns is committed.
 */
#include "console/exercise_report.hpp"

#include "console/report_layout.hpp"
#include "console/whole_format.hpp"

namespace spurpunkte {
namespace {

// The index has to follow the order of kPlanes, since point() looks up both the result and the
// axes with the same number.
const PlaneResult& result_of(const LineIntersections& s, int plane) {
  return plane == 0 ? s.s12 : plane == 1 ? s.s13 : s.s23;
}

// Every number formatted from the doubles of the line and its points.
struct FormattedNumbers {
  // References only, so the adapter must not outlive the line and intersections it was built from.
  const Line& line;
  const LineIntersections& s;

  char* base(char* p, int axis) const { return write_whole(p, coordinate(line.a, axis)); }
  char* direction(char* p, int axis) const { return write_whole(p, coordinate(line.b, axis)); }
  char* point(char* p, int plane, int own) const {
    const PlaneDescription& d = kPlanes[static_cast<std::size_t>(plane)];
    return write_whole(p, coordinate(result_of(s, plane).point, own_axis(d, own)));
  }
};

}  // namespace

void print_exercise(OutputSink& out, const Line& line, const LineIntersections& intersections) {
  char* const p = reserve_output(out, report_layout::kMaxReportBytes);
  commit_output(
      out, report_layout::lay_out_report(
               p, FormattedNumbers{line, intersections},
               {intersections.s12.outcome, intersections.s13.outcome, intersections.s23.outcome}));
}

}  // namespace spurpunkte
