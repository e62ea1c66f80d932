#include "console/parallel_runs.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "console/answer_reader.hpp"
#include "console/report_layout.hpp"
#include "platform/usable_cores.hpp"

namespace spurpunkte {
namespace {

// Wider bounds are not split: their base points would overflow a count, and
// such a run does not end in any lifetime anyway.
constexpr std::int64_t kMaxSplitValues = std::int64_t{1} << 20;

// One worker beside the dialogue thread: two busy threads, as many as a
// machine of two cores runs at once. Where cores are shared, a thread more
// only waits for one, and each costs two output blocks of memory.
constexpr unsigned kMaxWorkers = 1;

// The base points that may yield, in the enumeration order: the outer three
// loops as an odometer.
struct BasePoints {
  const CandidateRuns* runs;
  std::array<std::int64_t, 3> value{};
  bool started = false;
};

bool next_base_point(BasePoints& points) {
  const CandidateRuns& runs = *points.runs;
  if (runs.finished || runs.lower > runs.upper) return false;
  for (;;) {
    if (!points.started) {
      points.value = {runs.lower, runs.lower, runs.lower};
      points.started = true;
    } else {
      std::size_t level = points.value.size();
      while (level > 0 && points.value[level - 1] == runs.upper) {
        points.value[level - 1] = runs.lower;
        --level;
      }
      if (level == 0) return false;
      ++points.value[level - 1];
    }
    if (base_point_may_yield(runs, points.value[0], points.value[1], points.value[2])) return true;
  }
}

// A block of whole reports on its way from a worker to the dialogue thread,
// and at the end of each base point how many reports it had.
struct Handoff {
  std::string_view bytes;
  bool base_point_done = false;
  std::int64_t count = 0;
};

// Waking a thread that sleeps takes tens of microseconds, as long as laying
// out a good part of a block: a thread that waits for the other looks again
// for a while first, and sleeps only when that was not enough.
inline void relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  __asm__ __volatile__("yield");
#endif
}

template <typename Ready>
void spin_until(Ready ready) {
  constexpr auto kSpin = std::chrono::milliseconds(2);
  const auto until = std::chrono::steady_clock::now() + kSpin;
  for (unsigned i = 1; !ready(); ++i) {
    relax();
    if (i % 64 == 0 && std::chrono::steady_clock::now() >= until) return;
  }
}

// What the two threads share stands apart from what the worker changes with
// every report (its sink): a cache line written by one thread and read by the
// other, as the waiting one reads `handed`, would stall both.
constexpr std::size_t kCacheLine = 64;

struct Worker {
  std::mutex mutex;
  std::condition_variable changed;
  std::atomic<bool> handed = false;  // `handoff` waits for the dialogue thread
  std::atomic<bool> stop = false;    // the dialogue thread takes nothing more
  Handoff handoff;
  alignas(kCacheLine) OutputSink sink;
  // The block the sink trades for its own when it hands that on, so that the
  // worker goes on while the dialogue thread writes.
  std::unique_ptr<std::array<char, kOutputBlock>> spare;
  // No descriptor and no bytes, so every pause ends at once: the pauses are
  // the dialogue thread's. Left as constructed, its block is never touched.
  InputSource pauses;
  std::thread thread;
};

// Hands on the bytes of the sink's block and goes on in the spare one, once
// the dialogue thread has written the block handed on before (which is the
// spare one); false once it takes nothing more.
bool hand_over(Worker& w, const Handoff& handoff) {
  {
    spin_until([&] { return !w.handed || w.stop; });
    std::unique_lock lock(w.mutex);
    w.changed.wait(lock, [&] { return !w.handed || w.stop; });
    if (w.stop) return false;
    w.handoff = handoff;
    w.handed = true;
  }
  w.changed.notify_all();
  std::swap(w.sink.block, w.spare);
  return true;
}

bool hand_on_block(void* worker, std::string_view bytes) {
  return hand_over(*static_cast<Worker*>(worker), {bytes, false, 0});
}

// The base point of unit `unit` goes to taker unit % takers: 0 is the
// dialogue thread, which reports its own base points itself, 1 and on are
// the workers.
void work(Worker& w, std::int64_t taker, std::int64_t takers, const CandidateRuns& runs,
          const RunsEnumerator& enumerate) {
  BasePoints points{&runs};
  for (std::int64_t unit = 0; next_base_point(points); ++unit) {
    if (unit % takers != taker) continue;
    CandidateRuns one = runs;
    keep_base_point(one, points.value[0], points.value[1], points.value[2]);
    const std::int64_t count = enumerate(one, w.pauses, w.sink);
    if (output_lost(w.sink)) return;
    if (!hand_over(w, {{w.sink.block->data(), w.sink.used}, true, count})) return;
    w.sink.used = 0;
  }
}

void stop_and_join(std::vector<std::unique_ptr<Worker>>& team) {
  for (const std::unique_ptr<Worker>& w : team) {
    {
      const std::lock_guard lock(w->mutex);
      w->stop = true;
    }
    w->changed.notify_all();
  }
  for (const std::unique_ptr<Worker>& w : team) {
    if (w->thread.joinable()) w->thread.join();
  }
}

// Writes a block of whole reports, each followed by its pause. While there is
// input a pause waits for a key, so each report goes out on its own; once the
// input has ended, the rest goes out in one piece.
void deliver(std::string_view bytes, InputSource& in, OutputSink& out) {
  constexpr std::string_view kPause = report_layout::kPausePrompt;
  while (!bytes.empty() && !in.at_end) {
    const std::size_t found = bytes.find(kPause);
    const std::size_t size = found == std::string_view::npos ? bytes.size() : found + kPause.size();
    write_text(out, bytes.substr(0, size));
    if (output_lost(out)) return;
    wait_for_key(in);
    bytes.remove_prefix(size);
  }
  if (bytes.empty()) return;
  write_block(out, bytes);
  wait_for_key(in);  // at the end of input only clears what a pause clears
}

}  // namespace

int parallel_workers() {
  // The cores the process may use: on a single one, two threads that wait
  // for each other by looking again would take turns at a standstill.
  const unsigned cores = platform::usable_cores();
  return cores < 2 ? 0 : static_cast<int>(std::min(cores - 1, kMaxWorkers));
}

bool enumerate_in_parallel(const CandidateRuns& runs, const RunsEnumerator& enumerate, int workers,
                           InputSource& in, OutputSink& out, std::int64_t& count) {
  if (workers < 1 || runs.upper - runs.lower + 1 > kMaxSplitValues) return false;
  const std::int64_t takers = std::int64_t{workers} + 1;
  std::vector<std::unique_ptr<Worker>> team(static_cast<std::size_t>(workers));
  for (std::unique_ptr<Worker>& w : team) {
    // Default-initialised: a block's pages are only taken as it fills.
    w.reset(new Worker);
    w->sink = output_to_hand_on(hand_on_block, w.get());
    w->spare = std::unique_ptr<std::array<char, kOutputBlock>>(new std::array<char, kOutputBlock>);
  }
  try {
    for (int i = 0; i < workers; ++i) {
      team[static_cast<std::size_t>(i)]->thread =
          std::thread(work, std::ref(*team[static_cast<std::size_t>(i)]), std::int64_t{i} + 1,
                      takers, std::cref(runs), std::cref(enumerate));
    }
  } catch (const std::system_error&) {
    // Nothing has been written yet: the caller can still do it all alone.
    stop_and_join(team);
    return false;
  }

  count = 0;
  BasePoints points{&runs};
  for (std::int64_t unit = 0; next_base_point(points) && !output_lost(out); ++unit) {
    const std::int64_t taker = unit % takers;
    if (taker == 0) {
      CandidateRuns one = runs;
      keep_base_point(one, points.value[0], points.value[1], points.value[2]);
      count += enumerate(one, in, out);
      continue;
    }
    Worker& w = *team[static_cast<std::size_t>(taker - 1)];
    for (;;) {
      Handoff handoff;
      {
        spin_until([&] { return w.handed.load(); });
        std::unique_lock lock(w.mutex);
        w.changed.wait(lock, [&] { return w.handed.load(); });
        handoff = w.handoff;
      }
      deliver(handoff.bytes, in, out);
      {
        const std::lock_guard lock(w.mutex);
        w.handed = false;
      }
      w.changed.notify_all();
      if (handoff.base_point_done) {
        count += handoff.count;
        break;
      }
      if (output_lost(out)) break;
    }
  }
  stop_and_join(team);
  return true;
}

}  // namespace spurpunkte
