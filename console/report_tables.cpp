/*
 * Trades memory for formatting: one pass over the bounds packs the texts the reports need, then
 * the enumeration assembles each report from table lookups. build_report_tables must have returned
 * true before enumerate_with_tables may use the tables. Both sides address them by value index
 * (value minus lower) and must agree on the nesting of the four-part coordinate index.
 * TableNumbers is the link: it holds the current candidate's indices and hands the layout
 * templates the matching texts.
 */
#include "console/report_tables.hpp"

#include <array>
#include <cstring>

#include "console/answer_reader.hpp"
#include "console/candidate_runs.hpp"
#include "console/report_layout.hpp"
#include "console/whole_format.hpp"

namespace spurpunkte {
namespace {

template <std::size_t Slot>
bool pack_whole(double value, PackedText<Slot>& text) {
  // Full size although a slot holds far less: write_whole may overwrite the room past its text,
  // and the length is checked only when packing.
  std::array<char, kMaxWholeChars> digits;
  const char* const end = write_whole(digits.data(), value);
  return pack_text(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())),
                   text);
}

// The numbers of one candidate, by value index. A trace coordinate's text is
// found by its own axis's pair (a, b) and the normal axis's pair.
template <std::size_t Slot>
struct TableNumbers {
  const PackedText<Slot>* value_text;
  const PackedText<Slot>* coordinate_text;
  std::size_t n;
  std::array<std::size_t, 3> a;
  std::array<std::size_t, 3> b;

  char* base(char* p, int axis) const { return put_packed(p, value_text[a[axis]]); }
  char* direction(char* p, int axis) const { return put_packed(p, value_text[b[axis]]); }
  char* point(char* p, int plane, int own) const {
    const PlaneDescription& d = kPlanes[static_cast<std::size_t>(plane)];
    const auto i = static_cast<std::size_t>(own_axis(d, own));
    const auto k = static_cast<std::size_t>(d.normal_axis);
    // With n = 3 and lower = -1, own pair (1, 0) and normal pair (-1, 1) have indices 2, 1, 0, 2,
    // giving ((2 * 3 + 1) * 3 + 0) * 3 + 2 = 65 of 81 entries.
    return put_packed(p, coordinate_text[((a[i] * n + b[i]) * n + a[k]) * n + b[k]]);
  }
};

}  // namespace

template <std::size_t Slot>
bool build_report_tables(std::int32_t lower, std::int32_t upper, ReportTables<Slot>& tables) {
  if (lower > upper) return false;
  // Widened before subtracting, since the full 32-bit range holds 2^32 values.
  const std::int64_t count = std::int64_t{upper} - lower + 1;
  // n^4 texts: no more than the bytes allow (checked before n^4 could overflow).
  if (count > 256) return false;
  const auto n = static_cast<std::size_t>(count);
  if (n * n * n * n * sizeof(PackedText<Slot>) > kMaxTableBytes) return false;
  tables.n = n;
  tables.lower = lower;
  std::vector<double> value(n);
  tables.value_text.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    value[i] = static_cast<double>(lower) + static_cast<double>(i);
    if (!pack_whole(value[i], tables.value_text[i])) return false;
  }
  tables.outcome.resize(n * n);
  tables.coordinate_text.assign(n * n * n * n, PackedText<Slot>{});
  for (std::size_t a_normal = 0; a_normal < n; ++a_normal) {
    for (std::size_t b_normal = 0; b_normal < n; ++b_normal) {
      const PlaneOutcome outcome = plane_outcome(value[a_normal], value[b_normal]);
      tables.outcome[a_normal * n + b_normal] = outcome;
      // These entries stay empty and are never read: put_plane asks for a point only when the
      // outcome is SinglePoint.
      if (outcome != PlaneOutcome::SinglePoint) continue;
      const double t = trace_parameter(value[a_normal], value[b_normal]);
      for (std::size_t a_own = 0; a_own < n; ++a_own) {
        for (std::size_t b_own = 0; b_own < n; ++b_own) {
          const double x = trace_coordinate(t, value[a_own], value[b_own]);
          PackedText<Slot>& text =
              tables.coordinate_text[((a_own * n + b_own) * n + a_normal) * n + b_normal];
          // Gives up with the tables partly filled, so after false they must not be used.
          if (!pack_whole(x, text)) return false;
        }
      }
    }
  }
  return true;
}

template <std::size_t Slot>
std::int64_t enumerate_with_tables(const ReportTables<Slot>& t, SelectionMode mode, InputSource& in,
                                   OutputSink& out) {
  const std::size_t n = t.n;
  const std::int64_t lower = t.lower;
  const auto index = [&](std::int64_t value) { return static_cast<std::size_t>(value - lower); };
  TableNumbers<Slot> numbers{t.value_text.data(), t.coordinate_text.data(), n, {}, {}};
  std::int64_t count = 0;
  // The sum is unsigned, because n is, but the cast brings back the upper bound even for a
  // negative lower: -5 with n = 11 wraps round to 5.
  CandidateRuns runs = candidate_runs(t.lower, static_cast<std::int32_t>(lower + n - 1), mode);
  DirectionRun run;
  while (next_run(runs, run)) {
    numbers.a = {index(run.a1), index(run.a2), index(run.a3)};
    // b3 is not known yet; index 0 merely keeps the lookups below in range. The head does not read
    // it, and the one outcome that depends on it is replaced for each b3.
    numbers.b = {index(run.b1), index(run.b2), 0};
    report_layout::LaidOutHead<report_layout::head_room(Slot - 1)> head;
    report_layout::lay_out_head_ahead(head, numbers);
    report_layout::PlaneOutcomes outcomes;
    for (std::size_t plane = 0; plane < kPlanes.size(); ++plane) {
      const auto k = static_cast<std::size_t>(kPlanes[plane].normal_axis);
      outcomes[plane] = t.outcome[numbers.a[k] * n + numbers.b[k]];
    }
    for (std::int64_t b3 = run.b3_first; b3 <= run.b3_last; ++b3) {
      if (b3 == 0 && run.skips_zero) continue;
      numbers.b[2] = index(b3);
      outcomes[kX3Plane] = t.outcome[numbers.a[2] * n + numbers.b[2]];
      // Counted before writing, so a report during which the output is lost is included.
      ++count;
      report_layout::write_report(out, head, numbers, outcomes);
      // Checked before the pause, so no key is awaited once the output is lost.
      if (output_lost(out)) return count;
      wait_for_key(in);
    }
  }
  return count;
}

// The header only declares the templates, so a further slot size needs its own instantiations
// here.
template bool build_report_tables(std::int32_t, std::int32_t, ReportTables<8>&);
template bool build_report_tables(std::int32_t, std::int32_t, ReportTables<16>&);
template std::int64_t enumerate_with_tables(const ReportTables<8>&, SelectionMode, InputSource&,
                                            OutputSink&);
template std::int64_t enumerate_with_tables(const ReportTables<16>&, SelectionMode, InputSource&,
                                            OutputSink&);

}  // namespace spurpunkte
