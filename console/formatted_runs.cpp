#include "console/formatted_runs.hpp"

#include <array>
#include <cstring>

#include "console/answer_reader.hpp"
#include "console/candidate_runs.hpp"
#include "console/report_layout.hpp"
#include "console/whole_format.hpp"

namespace spurpunkte {
namespace {

// The longest text of a given value: "-2147483648".
constexpr std::size_t kMaxGivenChars = 11;

// The numbers of one candidate, formatted from its values and the trace
// parameter of each plane it meets in a single point.
struct FormattedNumbers {
  std::array<double, 3> a;
  std::array<double, 3> b;
  std::array<double, 3> t;  // by plane

  char* base(char* p, int axis) const { return write_whole(p, a[static_cast<std::size_t>(axis)]); }
  char* direction(char* p, int axis) const {
    return write_whole(p, b[static_cast<std::size_t>(axis)]);
  }
  char* point(char* p, int plane, int own) const {
    const PlaneDescription& d = kPlanes[static_cast<std::size_t>(plane)];
    const auto i = static_cast<std::size_t>(own == 0 ? d.first_axis : d.second_axis);
    return write_whole(p, trace_coordinate(t[static_cast<std::size_t>(plane)], a[i], b[i]));
  }
};

PlaneOutcome cut(FormattedNumbers& numbers, std::size_t plane) {
  const auto k = static_cast<std::size_t>(kPlanes[plane].normal_axis);
  const PlaneOutcome outcome = plane_outcome(numbers.a[k], numbers.b[k]);
  if (outcome == PlaneOutcome::SinglePoint) {
    numbers.t[plane] = trace_parameter(numbers.a[k], numbers.b[k]);
  }
  return outcome;
}

}  // namespace

std::int64_t enumerate_formatted(std::int32_t lower, std::int32_t upper, SelectionMode mode,
                                 InputSource& in, OutputSink& out) {
  std::int64_t count = 0;
  CandidateRuns runs = candidate_runs(lower, upper, mode);
  DirectionRun run;
  while (next_run(runs, run)) {
    FormattedNumbers numbers{
        {static_cast<double>(run.a1), static_cast<double>(run.a2), static_cast<double>(run.a3)},
        {static_cast<double>(run.b1), static_cast<double>(run.b2), 0.0},
        {}};
    report_layout::PlaneOutcomes outcomes;
    for (std::size_t plane = 0; plane < kPlanes.size(); ++plane) {
      if (plane != kX3Plane) outcomes[plane] = cut(numbers, plane);
    }
    // A run of one report, frequent under a filter, is laid out in place.
    if (run.b3_first == run.b3_last) {
      numbers.b[2] = static_cast<double>(run.b3_first);
      outcomes[kX3Plane] = cut(numbers, kX3Plane);
      ++count;
      char* const p = reserve_output(out, report_layout::kMaxReportBytes);
      commit_output(out, report_layout::lay_out_report(p, numbers, outcomes));
      if (output_lost(out)) return count;
      wait_for_key(in);
      continue;
    }
    report_layout::LaidOutHead<report_layout::head_room(kMaxGivenChars)> head;
    report_layout::lay_out_head_ahead(head, numbers);
    for (std::int64_t b3 = run.b3_first; b3 <= run.b3_last; ++b3) {
      if (b3 == 0 && run.skips_zero) continue;
      numbers.b[2] = static_cast<double>(b3);
      outcomes[kX3Plane] = cut(numbers, kX3Plane);
      ++count;
      report_layout::write_report(out, head, numbers, outcomes);
      if (output_lost(out)) return count;
      wait_for_key(in);
    }
  }
  return count;
}

}  // namespace spurpunkte
