// The enumeration shared out between the dialogue thread and worker threads.
//
// The lines are split by base point (the outer three loops). The base points
// that can yield an exercise are taken in turns: with W workers the dialogue
// thread reports every (W + 1)-th itself, straight to the output, and worker
// w lays out the w-th after each of those into its own blocks. The dialogue
// thread writes the workers' reports in their place in the enumeration order
// and pauses after each report as the plain enumeration does, so every byte
// and the count are the same. A worker fills one block while the one before
// waits to be written, and waits when that one is still not written: two
// output blocks per worker.
#pragma once

#include <cstdint>
#include <functional>

#include "console/candidate_runs.hpp"
#include "console/input_source.hpp"
#include "console/output_sink.hpp"

namespace spurpunkte {

// One way through the enumeration, for the candidates `runs` holds; called
// from several threads at once.
using RunsEnumerator =
    std::function<std::int64_t(CandidateRuns runs, InputSource& in, OutputSink& out)>;

// The workers worth starting on this machine; 0 where the dialogue thread is
// better left to do the work alone (a single core).
int parallel_workers();

// Every accepted candidate of `runs` (made by candidate_runs, not yet started)
// with `workers` (at least 1) threads, reported and paused after as
// enumerate_with_tables does; sets `count`. False, having written and read
// nothing, when the bounds are too wide to split this way or a thread could
// not be started: the caller then enumerates alone.
bool enumerate_in_parallel(const CandidateRuns& runs, const RunsEnumerator& enumerate, int workers,
                           InputSource& in, OutputSink& out, std::int64_t& count);

}  // namespace spurpunkte
