// The layout of one exercise's report, shared by every way its numbers are
// produced: formatted from the line and its intersections (print_exercise),
// copied from tables made once per run, or formatted a run of b3 at a time.
//
// Every text is a constant known at compile time where it is put, so each put
// becomes a few plain stores.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "console/output_sink.hpp"
#include "console/whole_format.hpp"
#include "geometry/line_planes.hpp"

namespace spurpunkte::report_layout {

// The numbers of one report. Each call writes one number's text at `out` and
// returns its end:
//   base(out, axis), direction(out, axis)   a and b on axis 0 (x1) to 2 (x3);
//   point(out, plane, own)                  the single point of kPlanes[plane]
//                                           on its own axis 0 (first) or 1.
// The point's coordinate on the normal axis is always +0.0 and part of the
// fixed text. A writer may store up to kNumberSpill bytes past the end it
// returns; the text after it overwrites them.
template <typename Numbers>
concept ReportNumbers = requires(const Numbers& numbers, char* out, int index) {
  { numbers.base(out, index) } -> std::same_as<char*>;
  { numbers.direction(out, index) } -> std::same_as<char*>;
  { numbers.point(out, index, index) } -> std::same_as<char*>;
};

inline constexpr std::size_t kNumberSpill = 16;

// Before a, b of each axis: the line's lines "x1= a + r*b".
inline constexpr std::array<std::string_view, 3> kGivenLineStart = {
    "Die Gerade mit der Parameterform:\n(g):\nx1= ", "\nx2= ", "\nx3= "};
inline constexpr std::string_view kTimesR = " + r*";
inline constexpr std::string_view kTraceHeading =
    "\nhaben mit den Koordinatenachsen folgende Schnittpunkte\n";
inline constexpr std::string_view kPausePrompt =
    "Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n";

// One plane's block, by its outcome. A single point is the prefix, its first
// own coordinate, the middle, its second own coordinate and the suffix; the
// "0" of the normal axis stands in whichever fixed text is at its place.
struct PlaneTexts {
  std::string_view none;     // NoIntersection: one line
  std::string_view lies_in;  // LiesInPlane: two lines
  std::string_view prefix;
  std::string_view middle;
  std::string_view suffix;
};

// In the order of kPlanes.
inline constexpr std::array<PlaneTexts, 3> kPlaneTexts = {{
    {"Es gibt keine Schnittpunkte mit der x1-x2-Ebene:\n",
     "Es gibt unendlich viele Schnittpunkte mit der x1-x2-Ebene\n"
     "weil g in der x1-x2-Ebene liegt !\n",
     "Schnittpunkt mit der x1-x2-Ebene: S12(", " | ", " | 0)\n"},
    {"Es gibt keine Schnittpunkte mit der x1-x3-Ebene:\n",
     "Es gibt unendlich viele Schnittpunkte mit der x1-x3-Ebene\n"
     "weil g in der x1-x3-Ebene liegt !\n",
     "Schnittpunkt mit der x1-x3-Ebene: S13(", " | 0 | ", ")\n"},
    {"Es gibt keine Schnittpunkte mit der x2-x3-Ebene:\n",
     "Es gibt unendlich viele Schnittpunkte mit der x2-x3-Ebene\n"
     "weil g in der x2-x3-Ebene liegt !\n",
     "Schnittpunkt mit der x2-x3-Ebene: S23(0 | ", " | ", ")\n"},
}};

constexpr bool texts_follow_planes() {
  for (std::size_t i = 0; i < kPlanes.size(); ++i) {
    if (kPlaneTexts[i].prefix.find(kPlanes[i].point_name) == std::string_view::npos) return false;
  }
  return true;
}
static_assert(texts_follow_planes(), "kPlaneTexts must list the planes in the order of kPlanes");

// The largest head (everything before b3) and the largest report, when no
// number's text is longer than `number_chars`.
constexpr std::size_t max_head_bytes(std::size_t number_chars) {
  std::size_t bytes = 3 * kTimesR.size() + 5 * number_chars;
  for (const std::string_view start : kGivenLineStart) bytes += start.size();
  return bytes;
}

constexpr std::size_t max_report_bytes(std::size_t number_chars) {
  std::size_t bytes =
      max_head_bytes(number_chars) + number_chars + kTraceHeading.size() + kPausePrompt.size();
  for (const PlaneTexts& t : kPlaneTexts) {
    bytes += std::max({t.none.size(), t.lies_in.size(),
                       t.prefix.size() + t.middle.size() + t.suffix.size() + 2 * number_chars});
  }
  return bytes;
}

// Room for a head laid out ahead of its reports and copied into each as one
// block of fixed size: its largest size with the spill of its last number,
// rounded up to whole 16-byte blocks.
constexpr std::size_t head_room(std::size_t number_chars) {
  return (max_head_bytes(number_chars) + kNumberSpill + 15) / 16 * 16;
}

// Room for any report, with the spill of its last number.
inline constexpr std::size_t kMaxReportBytes = max_report_bytes(kMaxWholeChars) + kNumberSpill;
static_assert(kMaxReportBytes <= kOutputBlock, "a report must fit the output block");

// Copies a text whose size is a constant where the call is inlined.
inline char* put(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

// The numbers of the head in the order they stand in it: a1, b1, a2, b2, a3.
inline constexpr int kHeadNumbers = 5;

// A number's text laid out once and copied into many reports.
struct KeptNumber {
  std::array<char, kMaxWholeChars> bytes;
  std::size_t size = 0;
};

// A number writer's copy of a kept text, its spill within kNumberSpill.
inline char* put_kept(char* p, const KeptNumber& text) {
  static_assert(kNumberSpill == 16);
  // Short texts, nearly all, as one store of fixed size.
  if (text.size <= kNumberSpill) {
    std::memcpy(p, text.bytes.data(), kNumberSpill);
  } else {
    std::memcpy(p, text.bytes.data(), text.size);
  }
  return p + text.size;
}

// The fixed text after each number of the head.
inline constexpr std::array<std::string_view, kHeadNumbers> kAfterHeadNumber = {
    kTimesR, kGivenLineStart[1], kTimesR, kGivenLineStart[2], kTimesR};

// One number of the head and the text after it; its start noted as for
// lay_out_head_from.
template <int Number, ReportNumbers Numbers>
inline char* put_head_number(char* p, const Numbers& n, const char* base, std::size_t* start) {
  if (start != nullptr) start[Number] = static_cast<std::size_t>(p - base);
  p = Number % 2 == 0 ? n.base(p, Number / 2) : n.direction(p, Number / 2);
  return put(p, kAfterHeadNumber[Number]);
}

// The head of the report, everything before b3 (the part that the innermost
// loop of the enumeration does not change), from its number `first` on, with
// `p` where that number's text begins. Each number's start is noted in
// `start`, when given, as its offset from `base`. The cases fall through, so
// that every text's size is a constant.
template <ReportNumbers Numbers>
inline char* lay_out_head_from(char* p, const Numbers& n, int first, const char* base,
                               std::size_t* start) {
  switch (first) {
    case 0:
      p = put(p, kGivenLineStart[0]);
      p = put_head_number<0>(p, n, base, start);
      [[fallthrough]];
    case 1:
      p = put_head_number<1>(p, n, base, start);
      [[fallthrough]];
    case 2:
      p = put_head_number<2>(p, n, base, start);
      [[fallthrough]];
    case 3:
      p = put_head_number<3>(p, n, base, start);
      [[fallthrough]];
    default:
      return put_head_number<4>(p, n, base, start);
  }
}

template <ReportNumbers Numbers>
inline char* lay_out_head(char* p, const Numbers& n) {
  return lay_out_head_from(p, n, 0, p, nullptr);
}

template <std::size_t Plane, ReportNumbers Numbers>
inline char* put_plane(char* p, const Numbers& n, PlaneOutcome outcome) {
  constexpr const PlaneTexts& texts = kPlaneTexts[Plane];
  switch (outcome) {
    case PlaneOutcome::NoIntersection:
      return put(p, texts.none);
    case PlaneOutcome::LiesInPlane:
      return put(p, texts.lies_in);
    case PlaneOutcome::SinglePoint:
      break;
  }
  p = put(p, texts.prefix);
  p = n.point(p, Plane, 0);
  p = put(p, texts.middle);
  p = n.point(p, Plane, 1);
  return put(p, texts.suffix);
}

// The outcomes of the three planes, in the order of kPlanes.
using PlaneOutcomes = std::array<PlaneOutcome, 3>;

// The rest of the report, from b3 on.
template <ReportNumbers Numbers>
inline char* lay_out_tail(char* p, const Numbers& n, const PlaneOutcomes& outcomes) {
  p = n.direction(p, 2);
  p = put(p, kTraceHeading);
  p = put_plane<0>(p, n, outcomes[0]);
  p = put_plane<1>(p, n, outcomes[1]);
  p = put_plane<2>(p, n, outcomes[2]);
  return put(p, kPausePrompt);
}

template <ReportNumbers Numbers>
inline char* lay_out_report(char* p, const Numbers& n, const PlaneOutcomes& outcomes) {
  return lay_out_tail(lay_out_head(p, n), n, outcomes);
}

// A head laid out once for a run of reports that share it, copied into each
// as one block of Room bytes, of which the first `size` are kept.
template <std::size_t Room>
struct LaidOutHead {
  std::array<char, Room> bytes;
  std::size_t size = 0;
};

template <std::size_t Room, ReportNumbers Numbers>
inline void lay_out_head_ahead(LaidOutHead<Room>& head, const Numbers& n) {
  head.size = static_cast<std::size_t>(lay_out_head(head.bytes.data(), n) - head.bytes.data());
}

// A head kept from one run to the next: when a run changes only its later
// numbers (mostly b2), the text up to the first changed number stays and only
// the rest is laid out again.
template <std::size_t Room>
struct KeptHead {
  LaidOutHead<Room> head;
  std::array<std::size_t, kHeadNumbers> start{};  // where each number's text begins
  bool laid_out = false;
};

// Lays out the head again from number `first` (0 to kHeadNumbers - 1, in head
// order) on; the first time, from the beginning whatever `first` says.
template <std::size_t Room, ReportNumbers Numbers>
inline void lay_out_head_from(KeptHead<Room>& kept, const Numbers& n, int first) {
  char* const bytes = kept.head.bytes.data();
  if (!kept.laid_out) first = 0;
  kept.laid_out = true;
  char* const p = bytes + (first == 0 ? 0 : kept.start[static_cast<std::size_t>(first)]);
  kept.head.size =
      static_cast<std::size_t>(lay_out_head_from(p, n, first, bytes, kept.start.data()) - bytes);
}

// One report of such a run: the head, then the rest from b3 on.
template <std::size_t Room, ReportNumbers Numbers>
inline void write_report(OutputSink& out, const LaidOutHead<Room>& head, const Numbers& n,
                         const PlaneOutcomes& outcomes) {
  char* const p = reserve_output(out, kMaxReportBytes);
  std::memcpy(p, head.bytes.data(), Room);
  commit_output(out, lay_out_tail(p + head.size, n, outcomes));
}

}  // namespace spurpunkte::report_layout
