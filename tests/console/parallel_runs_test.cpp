// Worker threads only lay the reports out ahead: with any number of them the
// dialogue must print the bytes, pause and count exactly as one thread alone.
#include "console/parallel_runs.hpp"

#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "console/answer_reader.hpp"
#include "console/formatted_runs.hpp"
#include "console/report_tables.hpp"

namespace spurpunkte {
namespace {

struct SplitCase {
  std::int32_t lower, upper;
  SelectionMode mode;
  int workers;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
  *os << "bounds " << c.lower << ".." << c.upper << ", mode " << static_cast<int>(c.mode) << ", "
      << c.workers << " workers";
}

struct Printed {
  std::int64_t count = 0;
  std::string text;
  std::string input_left;  // what the pauses did not take
};

RunsEnumerator formatted() {
  return [](CandidateRuns runs, InputSource& in, OutputSink& out) {
    return enumerate_formatted(runs, in, out);
  };
}

std::string rest_of(InputSource& in) {
  std::string rest;
  for (int c = take_char(in); c != kEndOfInput; c = take_char(in)) rest += static_cast<char>(c);
  return rest;
}

// One thread alone, or `workers` of them, with the input `keys`.
Printed print(const SplitCase& c, const RunsEnumerator& enumerate, std::string_view keys,
              std::size_t limit = std::string::npos) {
  Printed printed;
  OutputSink out = output_to_string(&printed.text, limit);
  InputSource in = input_from_bytes(keys);
  const CandidateRuns runs = candidate_runs(c.lower, c.upper, c.mode);
  if (c.workers == 0) {
    printed.count = enumerate(runs, in, out);
  } else {
    EXPECT_TRUE(enumerate_in_parallel(runs, enumerate, c.workers, in, out, printed.count))
        << testing::PrintToString(c);
  }
  flush_output(out);
  printed.input_left = rest_of(in);
  return printed;
}

void expect_same(const Printed& got, const Printed& alone, const SplitCase& c) {
  EXPECT_EQ(got.count, alone.count) << testing::PrintToString(c);
  EXPECT_TRUE(got.text == alone.text) << testing::PrintToString(c) << ": reports differ";
  EXPECT_EQ(got.input_left, alone.input_left) << testing::PrintToString(c);
}

constexpr SelectionMode kModes[] = {SelectionMode::NoSolutions, SelectionMode::InfiniteSolutions,
                                    SelectionMode::NoOrInfinite, SelectionMode::Unrestricted};

// Zero inside, first, absent; a single value; reversed bounds.
constexpr std::array<std::int32_t, 2> kBounds[] = {
    {-3, 3}, {0, 4}, {1, 5}, {3, 3}, {2, -2},
};

TEST(ParallelRuns, PrintAsOneThreadAloneWithAnyNumberOfWorkers) {
  for (const auto& b : kBounds) {
    for (const SelectionMode mode : kModes) {
      const Printed alone = print({b[0], b[1], mode, 0}, formatted(), "");
      for (const int workers : {1, 2, 3}) {
        const SplitCase c{b[0], b[1], mode, workers};
        expect_same(print(c, formatted(), ""), alone, c);
      }
    }
  }
}

// From ten values on, one base point's reports fill more than an output
// block, which a worker hands on in parts.
TEST(ParallelRuns, PrintBasePointsOfSeveralBlocksAsOneThreadAlone) {
  const SplitCase c{-5, 4, SelectionMode::Unrestricted, 2};
  const Printed alone = print({c.lower, c.upper, c.mode, 0}, formatted(), "");
  expect_same(print(c, formatted(), ""), alone, c);
}

TEST(ParallelRuns, PrintTheTablesPathAsOneThreadAlone) {
  ReportTables<8> tables;
  ASSERT_TRUE(build_report_tables(-4, 4, tables));
  const RunsEnumerator with_tables = [&](CandidateRuns runs, InputSource& in, OutputSink& out) {
    return enumerate_with_tables(tables, runs, in, out);
  };
  for (const SelectionMode mode : kModes) {
    const Printed alone = print({-4, 4, mode, 0}, with_tables, "");
    const SplitCase c{-4, 4, mode, 2};
    expect_same(print(c, with_tables, ""), alone, c);
  }
}

// While there are keys, every report waits for one of its own; the keys
// left over are those a single thread leaves.
TEST(ParallelRuns, PauseAfterEachReportWhileThereAreKeys) {
  const std::string keys(1000, '\n');
  for (const auto& keys_given : {std::string("\n\n\n"), keys + "rest\n"}) {
    const SplitCase c{-2, 2, SelectionMode::InfiniteSolutions, 2};
    const Printed alone = print({c.lower, c.upper, c.mode, 0}, formatted(), keys_given);
    expect_same(print(c, formatted(), keys_given), alone, c);
  }
}

// Keys read from a descriptor: every read hands the output on first, here
// every 64 KiB of keys, in the middle of what the workers laid out.
TEST(ParallelRuns, HandOnTheOutputBeforeEachReadOfKeys) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  const std::string keys(200000, 'x');
  ASSERT_EQ(std::fwrite(keys.data(), 1, keys.size(), file), keys.size());
  ASSERT_EQ(std::fflush(file), 0);
  const int fd = fileno(file);
  const SplitCase c{-4, 4, SelectionMode::Unrestricted, 2};
  const Printed alone = print({c.lower, c.upper, c.mode, 0}, formatted(), keys);

  Printed got;
  OutputSink out = output_to_string(&got.text);
  ASSERT_EQ(::lseek(fd, 0, SEEK_SET), 0);
  InputSource in = input_from_fd(fd, &out);
  ASSERT_TRUE(enumerate_in_parallel(candidate_runs(c.lower, c.upper, c.mode), formatted(),
                                    c.workers, in, out, got.count));
  flush_output(out);
  got.input_left = rest_of(in);
  std::fclose(file);
  expect_same(got, alone, c);
}

// A reader that leaves after so many bytes: the workers stop, and what came
// out is where one thread alone would have stopped.
TEST(ParallelRuns, StopOnceTheOutputIsLost) {
  for (const std::size_t limit :
       {std::size_t{0}, std::size_t{100}, std::size_t{300000}, std::size_t{3000000}}) {
    const SplitCase c{-4, 4, SelectionMode::Unrestricted, 2};
    const Printed alone = print({c.lower, c.upper, c.mode, 0}, formatted(), "", limit);
    const Printed got = print(c, formatted(), "", limit);
    EXPECT_EQ(got.text.size(), limit);
    EXPECT_TRUE(got.text == alone.text) << "limit " << limit;
  }
}

#ifdef __linux__
// A process held to one CPU (taskset, a container's cpuset) runs alone,
// however many the machine has: two threads there would only wait in turn.
TEST(ParallelRuns, StartNoWorkerOnASingleUsableCore) {
  cpu_set_t before;
  ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
  cpu_set_t one;
  CPU_ZERO(&one);
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &before)) {
      CPU_SET(cpu, &one);
      break;
    }
  }
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  EXPECT_EQ(parallel_workers(), 0);
  ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
  if (CPU_COUNT(&before) >= 2) {
    EXPECT_GE(parallel_workers(), 1);
  }
}
#endif

TEST(ParallelRuns, LeaveBoundsTooWideToSplitToTheCaller) {
  std::string text;
  OutputSink out = output_to_string(&text);
  InputSource in = input_from_bytes("");
  std::int64_t count = -1;
  EXPECT_FALSE(
      enumerate_in_parallel(candidate_runs(-2147483648, 2147483647, SelectionMode::Unrestricted),
                            formatted(), 2, in, out, count));
  flush_output(out);
  EXPECT_EQ(text, "");
  EXPECT_EQ(count, -1);
}

}  // namespace
}  // namespace spurpunkte
