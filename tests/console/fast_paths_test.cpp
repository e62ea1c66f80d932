// The fast ways through the enumeration are only faster ways to the same
// bytes: each must print exactly what the plain line-by-line loop prints, in
// every mode, at every width on either side of a switch-over between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "console/candidate_runs.hpp"
#include "console/exercise_report.hpp"
#include "console/formatted_runs.hpp"
#include "console/generator_run.hpp"
#include "console/report_layout.hpp"
#include "console/report_tables.hpp"

namespace spurpunkte {
namespace {

enum class Path { Tables8, Tables16, Formatted, Chosen };

struct PathRun {
  std::int64_t count;
  std::string text;
};

struct PathCase {
  std::int32_t lower, upper;
  SelectionMode mode;
  std::size_t keep;  // bytes compared: a prefix, or all
};

void PrintTo(const PathCase& c, std::ostream* os) {
  *os << "bounds " << c.lower << ".." << c.upper << ", mode " << static_cast<int>(c.mode)
      << ", first " << c.keep << " bytes";
}

constexpr SelectionMode kModes[] = {SelectionMode::NoSolutions, SelectionMode::InfiniteSolutions,
                                    SelectionMode::NoOrInfinite, SelectionMode::Unrestricted};
constexpr std::size_t kAll = std::string::npos;
constexpr std::size_t kPrefix = std::size_t{1} << 20;

const char* name_of(Path path) {
  switch (path) {
    case Path::Tables8:
      return "tables of 8-byte texts";
    case Path::Tables16:
      return "tables of 16-byte texts";
    case Path::Formatted:
      return "formatted";
    case Path::Chosen:
      break;
  }
  return "the path generate_exercises takes";
}

template <std::size_t Slot>
std::optional<std::int64_t> run_tables(const PathCase& c, InputSource& in, OutputSink& out) {
  ReportTables<Slot> tables;
  if (!build_report_tables(c.lower, c.upper, tables)) return std::nullopt;
  return enumerate_with_tables(tables, c.mode, in, out);
}

// The run of `path`, or nothing where its tables cannot be made.
std::optional<PathRun> run(Path path, const PathCase& c) {
  std::string text;
  OutputSink out = output_to_string(&text, c.keep);
  InputSource in = input_from_bytes("");
  std::optional<std::int64_t> count;
  switch (path) {
    case Path::Tables8:
      count = run_tables<8>(c, in, out);
      break;
    case Path::Tables16:
      count = run_tables<16>(c, in, out);
      break;
    case Path::Formatted:
      count = enumerate_formatted(c.lower, c.upper, c.mode, in, out);
      break;
    case Path::Chosen: {
      // Its output begins with "Bitte warten".
      constexpr std::string_view kPleaseWait = "Bitte warten ........\n\n";
      std::string all;
      OutputSink all_out =
          output_to_string(&all, c.keep == kAll ? kAll : c.keep + kPleaseWait.size());
      count = generate_exercises({c.lower, c.upper, c.mode}, in, all_out);
      flush_output(all_out);
      EXPECT_EQ(all.substr(0, kPleaseWait.size()), kPleaseWait);
      text = all.substr(kPleaseWait.size());
      break;
    }
  }
  if (!count) return std::nullopt;
  flush_output(out);
  return PathRun{*count, text};
}

PathRun reference(const PathCase& c) {
  std::string text;
  OutputSink out = output_to_string(&text, c.keep);
  InputSource in = input_from_bytes("");
  const std::int64_t count = enumerate_line_by_line({c.lower, c.upper, c.mode}, in, out);
  flush_output(out);
  return {count, text};
}

void expect_same_as_reference(const PathCase& c) {
  const PathRun expected = reference(c);
  for (const Path path : {Path::Tables8, Path::Tables16, Path::Formatted, Path::Chosen}) {
    const std::optional<PathRun> got = run(path, c);
    if (!got) continue;
    const std::string where = std::string(name_of(path)) + ", " + testing::PrintToString(c);
    EXPECT_TRUE(got->text == expected.text) << where << ": reports differ";
    // A prefix ends where the output was lost, which the paths need not meet
    // at the same report.
    if (c.keep == std::string::npos) {
      EXPECT_EQ(got->count, expected.count) << where;
    }
  }
}

// Whole runs: zero inside, first, last or absent; fractions, "-0" and
// three-digit coordinates; values of eight to eleven characters; the ends of
// the 32-bit range; reversed bounds and too few values.
constexpr std::array<std::int32_t, 2> kWholeRuns[] = {
    {-1, 1},
    {0, 2},
    {1, 3},
    {-3, 2},
    {-4, 0},
    {7, 11},
    {-3, 3},
    {0, 1},
    {3, 3},
    {5, -5},
    {-2147483648, -2147483646},
    {10000000, 10000004},
    {-1000002, -999998},
    {-2147483648, -2147483644},
    {2147483643, 2147483647},
};

TEST(FastPaths, PrintWholeRunsExactlyAsTheLineByLineLoop) {
  for (const auto& b : kWholeRuns) {
    for (const SelectionMode mode : kModes) expect_same_as_reference({b[0], b[1], mode, kAll});
  }
}

// The first megabyte on either side of each switch-over: 13 and 14 values for
// 8-byte texts, 11 and 12 for 16-byte texts, and wide bounds.
constexpr std::array<std::int32_t, 2> kPrefixRuns[] = {
    {-6, 6}, {-7, 6}, {0, 12}, {0, 13}, {-12, 0}, {-13, 0}, {-5, 5}, {-6, 5}, {-24, 23},
};

TEST(FastPaths, StartWideRunsExactlyAsTheLineByLineLoop) {
  for (const auto& b : kPrefixRuns) {
    for (const SelectionMode mode : kModes) expect_same_as_reference({b[0], b[1], mode, kPrefix});
  }
  // Without a zero only the unrestricted filter finds lines, which the plain
  // loop would take too long to confirm at these widths.
  for (const auto& b : {std::array<std::int32_t, 2>{10000000, 10000010},
                        {10000000, 10000011},
                        {2147483600, 2147483647},
                        {-2147483648, -2147483600}}) {
    expect_same_as_reference({b[0], b[1], SelectionMode::Unrestricted, kPrefix});
  }
}

// Where the plain loop would take years to reach its first line: the reports
// of the chosen path are those print_exercise gives for the candidate runs'
// lines, whose order the runs share with the plain loop at narrow bounds.
TEST(FastPaths, ReportTheRunsOfTheWidestBoundsAsPrintExercise) {
  for (const auto& b : {std::array<std::int32_t, 2>{-1000, 1000},
                        {-2147483648, 2147483647},
                        {-2, 2147483647},
                        {-2147483648, 1}}) {
    for (const SelectionMode mode : kModes) {
      const PathCase c{b[0], b[1], mode, kPrefix};
      std::string expected;
      OutputSink expected_out = output_to_string(&expected, c.keep);
      CandidateRuns runs = candidate_runs(c.lower, c.upper, c.mode);
      DirectionRun r;
      while (!output_lost(expected_out) && next_run(runs, r)) {
        for (std::int64_t b3 = r.b3_first; b3 <= r.b3_last && !output_lost(expected_out); ++b3) {
          if (b3 == 0 && r.skips_zero) continue;
          const Line line{
              {static_cast<double>(r.a1), static_cast<double>(r.a2), static_cast<double>(r.a3)},
              {static_cast<double>(r.b1), static_cast<double>(r.b2), static_cast<double>(b3)}};
          print_exercise(expected_out, line, intersect_planes(line));
        }
      }
      flush_output(expected_out);
      for (const Path path : {Path::Formatted, Path::Chosen}) {
        const std::optional<PathRun> got = run(path, c);
        ASSERT_TRUE(got.has_value());
        EXPECT_TRUE(got->text == expected) << name_of(path) << ", " << testing::PrintToString(c);
      }
    }
  }
}

// A coordinate kept for a run is copied whole at any length, up to the
// longest, and stores nothing past its spill.
TEST(FastPaths, CopyKeptNumbersWholeWithinTheirSpill) {
  for (const std::size_t size :
       {std::size_t{0}, std::size_t{1}, std::size_t{15}, report_layout::kNumberSpill,
        report_layout::kNumberSpill + 1, std::size_t{20}, kMaxWholeChars}) {
    report_layout::KeptNumber kept;
    kept.bytes.fill('#');
    for (std::size_t i = 0; i < size; ++i) kept.bytes[i] = static_cast<char>('0' + i % 10);
    kept.size = size;
    std::string target(kMaxWholeChars + 2 * report_layout::kNumberSpill, '.');
    const char* const end = report_layout::put_kept(target.data(), kept);
    EXPECT_EQ(end, target.data() + size) << "size " << size;
    EXPECT_EQ(target.substr(0, size), std::string(kept.bytes.data(), size)) << "size " << size;
    const std::size_t touched = std::max(size, report_layout::kNumberSpill);
    EXPECT_EQ(target.substr(touched), std::string(target.size() - touched, '.')) << "size " << size;
  }
}

TEST(FastPaths, FindNothingQuicklyWhereNoZeroIsWithinTheBounds) {
  for (const SelectionMode mode : {SelectionMode::NoSolutions, SelectionMode::InfiniteSolutions,
                                   SelectionMode::NoOrInfinite}) {
    for (const Path path : {Path::Tables8, Path::Tables16, Path::Formatted, Path::Chosen}) {
      const PathCase c{1, 2147483647, mode, kAll};
      const std::optional<PathRun> got = run(path, c);
      if (!got) continue;
      EXPECT_EQ(got->count, 0) << name_of(path) << ", " << testing::PrintToString(c);
      EXPECT_EQ(got->text, "") << name_of(path) << ", " << testing::PrintToString(c);
    }
  }
}

}  // namespace
}  // namespace spurpunkte
