#include "console/formatted_runs.hpp"

#include <array>
#include <cstring>

#include "console/answer_reader.hpp"
#include "console/candidate_runs.hpp"
#include "console/report_layout.hpp"
#include "console/whole_format.hpp"
#include "geometry/trace_arithmetic.hpp"

namespace spurpunkte {
namespace {

// The longest text of a given value: "-2147483648".
constexpr std::size_t kMaxGivenChars = 11;

// Whether a plane's own coordinate, t * b_own + a_own with t from the normal
// axis, stays the same while b3 runs: when neither axis is x3.
constexpr bool fixed_in_run(std::size_t plane, int own) {
  const PlaneDescription& d = kPlanes[plane];
  return own_axis(d, own) != 2 && d.normal_axis != 2;
}

// The numbers of one candidate, formatted from its values and the trace
// parameter of each plane it meets in a single point. The coordinates that
// b3 does not change are formatted once per run, into fixed_text.
struct FormattedNumbers {
  std::array<double, 3> a;
  std::array<double, 3> b;
  std::array<double, 3> t;                              // by plane
  std::array<report_layout::KeptNumber, 3> fixed_text;  // by plane, where fixed_in_run(plane, 0)

  char* base(char* p, int axis) const { return write_whole(p, a[static_cast<std::size_t>(axis)]); }
  char* direction(char* p, int axis) const {
    return write_whole(p, b[static_cast<std::size_t>(axis)]);
  }
  char* formatted_point(char* p, std::size_t plane, int own) const {
    const PlaneDescription& d = kPlanes[plane];
    const auto i = static_cast<std::size_t>(own_axis(d, own));
    return write_whole(p, trace_arithmetic::coordinate(t[plane], a[i], b[i]));
  }
  char* point(char* p, int plane, int own) const {
    const auto index = static_cast<std::size_t>(plane);
    if (fixed_in_run(index, own)) return report_layout::put_kept(p, fixed_text[index]);
    return formatted_point(p, index, own);
  }
};

// Only a plane's first own axis can be fixed: its second is x3 or its normal
// axis is.
constexpr bool only_first_axes_fixed() {
  for (std::size_t plane = 0; plane < kPlanes.size(); ++plane) {
    if (fixed_in_run(plane, 1)) return false;
  }
  return true;
}
static_assert(only_first_axes_fixed());

// The first number of the report's head (a1, b1, a2, b2, a3, in this order)
// in which `run` differs from `previous`; 4 (a3) at the latest, as laying out
// the last number again is as cheap as finding the heads equal.
int first_head_change(const DirectionRun& previous, const DirectionRun& run) {
  const std::array<std::int64_t, report_layout::kHeadNumbers> before = {
      previous.a1, previous.b1, previous.a2, previous.b2, previous.a3};
  const std::array<std::int64_t, report_layout::kHeadNumbers> now = {run.a1, run.b1, run.a2, run.b2,
                                                                     run.a3};
  int number = 0;
  while (number < report_layout::kHeadNumbers - 1 &&
         before[static_cast<std::size_t>(number)] == now[static_cast<std::size_t>(number)]) {
    ++number;
  }
  return number;
}

PlaneOutcome cut(FormattedNumbers& numbers, std::size_t plane) {
  const auto k = static_cast<std::size_t>(kPlanes[plane].normal_axis);
  const PlaneOutcome outcome = plane_outcome(numbers.a[k], numbers.b[k]);
  if (outcome == PlaneOutcome::SinglePoint) {
    numbers.t[plane] = trace_arithmetic::parameter(numbers.a[k], numbers.b[k]);
  }
  return outcome;
}

}  // namespace

std::int64_t enumerate_formatted(std::int32_t lower, std::int32_t upper, SelectionMode mode,
                                 InputSource& in, OutputSink& out) {
  std::int64_t count = 0;
  CandidateRuns runs = candidate_runs(lower, upper, mode);
  report_layout::KeptHead<report_layout::head_room(kMaxGivenChars)> head;
  DirectionRun previous{};
  DirectionRun run;
  FormattedNumbers numbers{};
  while (next_run(runs, run)) {
    numbers.a = {static_cast<double>(run.a1), static_cast<double>(run.a2),
                 static_cast<double>(run.a3)};
    numbers.b = {static_cast<double>(run.b1), static_cast<double>(run.b2), 0.0};
    report_layout::PlaneOutcomes outcomes;
    for (std::size_t plane = 0; plane < kPlanes.size(); ++plane) {
      if (plane != kX3Plane) outcomes[plane] = cut(numbers, plane);
    }
    // Each report of the run copies these coordinates.
    for (std::size_t plane = 0; plane < kPlanes.size(); ++plane) {
      if (fixed_in_run(plane, 0) && outcomes[plane] == PlaneOutcome::SinglePoint) {
        report_layout::KeptNumber& text = numbers.fixed_text[plane];
        text.size = static_cast<std::size_t>(numbers.formatted_point(text.bytes.data(), plane, 0) -
                                             text.bytes.data());
      }
    }
    report_layout::lay_out_head_from(head, numbers, first_head_change(previous, run));
    previous = run;
    for (std::int64_t b3 = run.b3_first; b3 <= run.b3_last; ++b3) {
      if (b3 == 0 && run.skips_zero) continue;
      numbers.b[2] = static_cast<double>(b3);
      outcomes[kX3Plane] = cut(numbers, kX3Plane);
      ++count;
      report_layout::write_report(out, head.head, numbers, outcomes);
      if (output_lost(out)) return count;
      wait_for_key(in);
    }
  }
  return count;
}

}  // namespace spurpunkte
