/*
 * Checks which bounds build_report_tables accepts for 8- and 16-byte slots: it refuses too many
 * values, texts too long for a slot, and reversed bounds. Each row runs once per slot size through
 * expect_tables.
 */
#include "console/report_tables.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace spurpunkte {
namespace {

struct TableCase {
  std::int32_t lower, upper;
  bool fits_8, fits_16;  // whether tables of 8- and 16-byte slots are made
};

void PrintTo(const TableCase& c, std::ostream* os) {
  *os << "bounds " << c.lower << ".." << c.upper;
}

// Seven characters fit an 8-byte slot, eight do not, as -1000000 shows. 10000000..10000011 fails
// both sizes: its texts are too long for one, its 12 values too many for the other.
const TableCase kTableCases[] = {
    {-5, 5, true, true},  // 11 values: the most for 16-byte slots
    {0, 0, true, true},
    {-6, 6, true, false},  // 13 values: the most for 8-byte slots
    {-7, 6, false, false},
    {-6, 5, true, false},
    {1000, 1003, true, true},
    {999999, 1000001, true, true},  // seven characters
    {10000000, 10000010, false, true},
    {10000000, 10000011, false, false},
    {-1000000, -999999, false, true},
    {2147483640, 2147483647, false, true},
    {-2147483648, -2147483641, false, true},
    {5, -5, false, false},
    {-2147483648, 2147483647, false, false},
};

template <std::size_t Slot>
void expect_tables(const TableCase& c, bool fits) {
  ReportTables<Slot> tables;
  EXPECT_EQ(build_report_tables(c.lower, c.upper, tables), fits)
      << "slot " << Slot << ", " << testing::PrintToString(c);
  // Refused bounds must not reach the subtraction: for the full 32-bit range it would overflow.
  if (fits) {
    EXPECT_EQ(tables.n, static_cast<std::size_t>(c.upper - c.lower + 1));
  }
}

TEST(BuildReportTables, TakesBoundsWhoseTextsFitTheirSlotsAndBytes) {
  for (const TableCase& c : kTableCases) {
    expect_tables<8>(c, c.fits_8);
    expect_tables<16>(c, c.fits_16);
  }
}

}  // namespace
}  // namespace spurpunkte
