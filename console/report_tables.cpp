#include "console/report_tables.hpp"

#include <cstring>

#include "console/answer_reader.hpp"
#include "console/report_layout.hpp"
#include "console/whole_format.hpp"

namespace spurpunkte {
namespace {

bool make_short_text(double value, ShortText& text) {
  std::array<char, kMaxWholeChars> digits;
  const char* const end = write_whole(digits.data(), value);
  const std::size_t size = static_cast<std::size_t>(end - digits.data());
  if (size >= text.bytes.size()) return false;
  std::memcpy(text.bytes.data(), digits.data(), size);
  text.bytes.back() = static_cast<char>(size);
  return true;
}

inline char* put_text(char* out, const ShortText& text) {
  std::memcpy(out, text.bytes.data(), text.bytes.size());
  return out + text.bytes.back();
}

// The numbers of one candidate. A trace coordinate's text is found by the
// pair (a_own, b_own), which picks a row of n^2 texts, and the pair (a_normal,
// b_normal) within it; a pair is a * n + b in value indices.
struct TableNumbers {
  const ShortText* a1_text;
  const ShortText* a2_text;
  const ShortText* a3_text;
  const ShortText* b1_text;
  const ShortText* b2_text;
  const ShortText* b3_text;
  const ShortText* row1;  // own pair (a1, b1)
  const ShortText* row2;  // own pair (a2, b2)
  const ShortText* row3;  // own pair (a3, b3)
  std::size_t pair1, pair2, pair3;

  char* a1(char* p) const { return put_text(p, *a1_text); }
  char* a2(char* p) const { return put_text(p, *a2_text); }
  char* a3(char* p) const { return put_text(p, *a3_text); }
  char* b1(char* p) const { return put_text(p, *b1_text); }
  char* b2(char* p) const { return put_text(p, *b2_text); }
  char* b3(char* p) const { return put_text(p, *b3_text); }
  char* s12_x1(char* p) const { return put_text(p, row1[pair3]); }
  char* s12_x2(char* p) const { return put_text(p, row2[pair3]); }
  char* s13_x1(char* p) const { return put_text(p, row1[pair2]); }
  char* s13_x3(char* p) const { return put_text(p, row3[pair2]); }
  char* s23_x2(char* p) const { return put_text(p, row2[pair1]); }
  char* s23_x3(char* p) const { return put_text(p, row3[pair1]); }
};

// The head's room: its largest size plus the 8 bytes a text store may spill,
// rounded up to whole 16-byte blocks.
constexpr std::size_t kHeadRoom = (report_layout::kMaxHeadBytes + 8 + 15) / 16 * 16;

}  // namespace

bool build_report_tables(std::int32_t lower, std::int32_t upper, ReportTables& tables) {
  if (lower > upper) return false;
  const std::int64_t count = std::int64_t{upper} - lower + 1;
  if (count > kMaxTableValues) return false;
  const auto n = static_cast<std::size_t>(count);
  tables.n = static_cast<int>(n);
  tables.value.resize(n);
  tables.value_text.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    tables.value[i] = static_cast<double>(lower) + static_cast<double>(i);
    if (!make_short_text(tables.value[i], tables.value_text[i])) return false;
  }
  tables.outcome.resize(n * n);
  tables.coordinate_text.assign(n * n * n * n, ShortText{});
  const std::vector<double>& v = tables.value;
  for (std::size_t a_normal = 0; a_normal < n; ++a_normal) {
    for (std::size_t b_normal = 0; b_normal < n; ++b_normal) {
      const PlaneOutcome outcome = plane_outcome(v[a_normal], v[b_normal]);
      tables.outcome[a_normal * n + b_normal] = outcome;
      if (outcome != PlaneOutcome::SinglePoint) continue;
      const double t = trace_parameter(v[a_normal], v[b_normal]);
      for (std::size_t a_own = 0; a_own < n; ++a_own) {
        for (std::size_t b_own = 0; b_own < n; ++b_own) {
          const double x = trace_coordinate(t, v[a_own], v[b_own]);
          ShortText& text =
              tables.coordinate_text[((a_own * n + b_own) * n + a_normal) * n + b_normal];
          if (!make_short_text(x, text)) return false;
        }
      }
    }
  }
  return true;
}

std::int64_t enumerate_with_tables(const ReportTables& t, SelectionMode mode, InputSource& in,
                                   OutputSink& out) {
  const auto n = static_cast<std::size_t>(t.n);
  const std::vector<double>& v = t.value;
  const ShortText* const text = t.value_text.data();
  const auto row = [&](std::size_t pair) { return t.coordinate_text.data() + pair * n * n; };
  std::int64_t count = 0;
  for (std::size_t a1 = 0; a1 < n; ++a1) {
    for (std::size_t a2 = 0; a2 < n; ++a2) {
      for (std::size_t a3 = 0; a3 < n; ++a3) {
        // A base point that fails rejects all n^3 directions at once.
        if (!base_point_usable({v[a1], v[a2], v[a3]})) continue;
        for (std::size_t b1 = 0; b1 < n; ++b1) {
          const std::size_t pair1 = a1 * n + b1;
          const PlaneOutcome s23 = t.outcome[pair1];
          for (std::size_t b2 = 0; b2 < n; ++b2) {
            const std::size_t pair2 = a2 * n + b2;
            const PlaneOutcome s13 = t.outcome[pair2];
            TableNumbers numbers{text + a1,  text + a2,  text + a3,   text + b1, text + b2, text,
                                 row(pair1), row(pair2), row(a3 * n), pair1,     pair2,     a3 * n};
            // The head is copied whole, its room rounded up so the copy has
            // a fixed size; only its own bytes are kept.
            std::array<char, kHeadRoom> head;
            const std::size_t head_size = static_cast<std::size_t>(
                report_layout::lay_out_head(head.data(), numbers) - head.data());
            const bool direction_may_vanish = v[b1] == 0.0 && v[b2] == 0.0;
            for (std::size_t b3 = 0; b3 < n; ++b3) {
              const std::size_t pair3 = a3 * n + b3;
              const PlaneOutcome s12 = t.outcome[pair3];
              if (direction_may_vanish && !direction_usable({v[b1], v[b2], v[b3]})) continue;
              if (!outcomes_wanted(s12, s13, s23, mode)) continue;
              ++count;
              numbers.b3_text = text + b3;
              numbers.row3 = row(pair3);
              numbers.pair3 = pair3;
              char* const p = reserve_output(out, report_layout::kMaxReportBytes);
              std::memcpy(p, head.data(), head.size());
              commit_output(out,
                            report_layout::lay_out_tail(p + head_size, numbers, s12, s13, s23));
              wait_for_key(in);
            }
          }
        }
      }
    }
  }
  return count;
}

}  // namespace spurpunkte
