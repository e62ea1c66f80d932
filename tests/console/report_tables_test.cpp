#include "console/report_tables.hpp"

#include <gtest/gtest.h>

#include <string>

#include "console/generator_run.hpp"

namespace spurpunkte {
namespace {

struct Bounds {
  std::int32_t lower, upper;
};

TEST(BuildReportTables, TakesOnlyNarrowBoundsWithShortTexts) {
  ReportTables tables;
  for (const Bounds b :
       {Bounds{-5, 5}, Bounds{0, 0}, Bounds{-8, 7}, Bounds{1000, 1003}, Bounds{999999, 1000001}}) {
    EXPECT_TRUE(build_report_tables(b.lower, b.upper, tables)) << b.lower << ".." << b.upper;
    EXPECT_EQ(tables.n, b.upper - b.lower + 1);
  }
  // Too many values, none at all, or a value of eight characters or more.
  for (const Bounds b : {Bounds{-8, 8}, Bounds{5, -5}, Bounds{-1000000, -999999},
                         Bounds{-2147483648, 2147483647}, Bounds{2147483640, 2147483647}}) {
    EXPECT_FALSE(build_report_tables(b.lower, b.upper, tables)) << b.lower << ".." << b.upper;
  }
}

// The tables are only a faster way to the same bytes: both enumerations must
// agree on every report, in every mode, for bounds with and without zero and
// with trace coordinates that are fractions, "-0" and three-digit numbers.
TEST(EnumerateWithTables, ReportsExactlyWhatTheLineByLineLoopReports) {
  const SelectionMode modes[] = {SelectionMode::NoSolutions, SelectionMode::InfiniteSolutions,
                                 SelectionMode::NoOrInfinite, SelectionMode::Unrestricted};
  for (const Bounds b : {Bounds{-1, 1}, Bounds{0, 2}, Bounds{1, 3}, Bounds{-3, 2}, Bounds{-4, 0},
                         Bounds{7, 11}, Bounds{-3, 3}}) {
    ReportTables tables;
    ASSERT_TRUE(build_report_tables(b.lower, b.upper, tables));
    for (const SelectionMode mode : modes) {
      std::string by_table, by_line;
      OutputSink table_out = output_to_string(&by_table);
      OutputSink line_out = output_to_string(&by_line);
      InputSource table_in = input_from_bytes("");
      InputSource line_in = input_from_bytes("");
      const std::int64_t table_count = enumerate_with_tables(tables, mode, table_in, table_out);
      const std::int64_t line_count =
          enumerate_line_by_line({b.lower, b.upper, mode}, line_in, line_out);
      flush_output(table_out);
      flush_output(line_out);
      const std::string name = std::to_string(b.lower) + ".." + std::to_string(b.upper) + " mode " +
                               std::to_string(static_cast<int>(mode));
      EXPECT_EQ(table_count, line_count) << name;
      EXPECT_TRUE(by_table == by_line) << name;
      EXPECT_FALSE(by_line.empty() && line_count > 0) << name;
    }
  }
}

}  // namespace
}  // namespace spurpunkte
