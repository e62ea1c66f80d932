// The enumeration for narrow bounds. Every text a report can hold there is
// made once per run: the n given values, and each trace coordinate, which
// depends on just four loop values (n^4 of them). The enumeration then only
// copies texts; its reports are byte for byte those of print_exercise.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "console/input_source.hpp"
#include "console/output_sink.hpp"
#include "geometry/line_planes.hpp"

namespace spurpunkte {

// Up to 16 values per coordinate: the coordinate table then holds 65536 texts, 512 KiB.
inline constexpr int kMaxTableValues = 16;

// A text of at most 7 characters, its length in the last byte, copied as one
// 8-byte store.
struct ShortText {
  std::array<char, 8> bytes{};
};

struct ReportTables {
  int n = 0;                          // values per coordinate
  std::vector<double> value;          // lower + i
  std::vector<ShortText> value_text;  // [i]
  // [((a_own * n + b_own) * n + a_normal) * n + b_normal], by value index;
  // empty where b_normal is 0, as there is no point then.
  std::vector<ShortText> coordinate_text;
  std::vector<PlaneOutcome> outcome;  // [a_normal * n + b_normal]
};

// Fills `tables` and returns true when the bounds hold 1 to kMaxTableValues
// values and every text fits a ShortText.
bool build_report_tables(std::int32_t lower, std::int32_t upper, ReportTables& tables);

// Every candidate in the enumeration order, each accepted one reported and
// followed by a pause. Returns how many were accepted.
std::int64_t enumerate_with_tables(const ReportTables& tables, SelectionMode mode, InputSource& in,
                                   OutputSink& out);

}  // namespace spurpunkte
