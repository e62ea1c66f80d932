// The enumeration for narrow bounds with short texts. Every text a report can
// hold there is made once per run: the n given values, and each trace
// coordinate, which depends on just four loop values (n^4 of them). The
// enumeration then only copies texts, each as one store of Slot bytes; its
// reports are byte for byte those of print_exercise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "console/input_source.hpp"
#include "console/output_sink.hpp"
#include "console/packed_text.hpp"
#include "geometry/line_planes.hpp"

namespace spurpunkte {

// The coordinate texts may take this much: with 8-byte slots up to 13 values
// per coordinate, with 16-byte slots up to 11. Wider bounds format as they go.
inline constexpr std::size_t kMaxTableBytes = std::size_t{256} * 1024;

template <std::size_t Slot>
struct ReportTables {
  std::size_t n = 0;  // values per coordinate
  std::int32_t lower = 0;
  std::vector<PackedText<Slot>> value_text;  // [i] for the value lower + i
  // [((a_own * n + b_own) * n + a_normal) * n + b_normal], by value index;
  // empty where b_normal is 0, as there is no point then.
  std::vector<PackedText<Slot>> coordinate_text;
  std::vector<PlaneOutcome> outcome;  // [a_normal * n + b_normal]
};

// Fills `tables` and returns true when the bounds hold at least one value, the
// coordinate texts fit kMaxTableBytes, and every text fits its slot.
template <std::size_t Slot>
bool build_report_tables(std::int32_t lower, std::int32_t upper, ReportTables<Slot>& tables);

// Every accepted candidate in the enumeration order, reported and followed by
// a pause; stops at once when the output is lost. Returns how many there were.
template <std::size_t Slot>
std::int64_t enumerate_with_tables(const ReportTables<Slot>& tables, SelectionMode mode,
                                   InputSource& in, OutputSink& out);

}  // namespace spurpunkte
