#!/usr/bin/env bash
# Measures spurpunkte without pauses for a table of dialogues, each against
# cat of the same finished output, where users write first: into a pipe
# (read by cat), into a file, and last to /dev/null, the pure cost of making
# the bytes. Every run is pinned to one core. Then the default dialogue into
# a pipe under contention: two cores, one of them kept busy by another
# process, against cat | cat under the same contention.
#
# Prints the medians of alternating runs, their ratio, the peak memory and
# the sha256 of each dialogue's output. A benchmark, not a test: it prints,
# it does not judge.
#
# Usage: bench/run.sh [PROGRAM]   (default: the release build, built first)
# BENCH_RUNS sets the runs per measurement (default 5); BENCH_CORE the core
# to run on and BENCH_BUSY_CORE the second core, kept busy, for contention
# (defaults: the last two cores this shell may use).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ $# -ge 1 ]]; then
  program=$(realpath "$1")
else
  cmake --preset release -S "$root" >/dev/null
  cmake --build --preset release >/dev/null
  program="$root/build/release/spurpunkte"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$program" "$work" "${BENCH_RUNS:-5}" "${BENCH_CORE:-}" "${BENCH_BUSY_CORE:-}" <<'PY'
import hashlib, os, shutil, statistics, subprocess, sys, time

program, work, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
cores = sorted(os.sched_getaffinity(0))
core = int(sys.argv[4]) if sys.argv[4] else cores[-1]
busy_core = int(sys.argv[5]) if sys.argv[5] else [c for c in cores if c != core][-1]

# (answers, what they ask for); without further input every pause returns at
# once.
DIALOGUES = [
    (b"n\n4\n", "n, 4 (default)"),
    (b"j\n10000000 10000010\n4\n", "j, 10000000 10000010, 4"),
    (b"j\n-8 8\n2\n", "j, -8 8, 2"),
    (b"j\n-10 10\n1\n", "j, -10 10, 1"),
    (b"j\n-10 10\n2\n", "j, -10 10, 2"),
    (b"j\n-12 11\n2\n", "j, -12 11, 2"),
    (b"j\n-15 15\n2\n", "j, -15 15, 2"),
]


def pinned(on, argv):
    return ["taskset", "-c", on, *argv]


def timed(stages, stdin_path, stdout_path):
    """Seconds of one pipeline of `stages` (argv lists), from the start of the
    first to the end of the last."""
    with open(stdin_path, "rb") as stdin, open(stdout_path, "wb") as stdout:
        start = time.perf_counter()
        processes, source = [], stdin
        for i, argv in enumerate(stages):
            last = i == len(stages) - 1
            p = subprocess.Popen(argv, stdin=source, stdout=stdout if last else subprocess.PIPE)
            if source is not stdin:
                source.close()
            source = p.stdout
            processes.append(p)
        for p in processes:
            if p.wait() != 0:
                raise SystemExit(f"{argv[-1]} failed")
        return time.perf_counter() - start


def peak_memory(answers_path, target):
    """Peak resident KiB of one run, as GNU time measures it (the rusage of a
    child forked from this script would count the script's own pages)."""
    if not os.path.exists("/usr/bin/time"):
        return "n/a"
    report = os.path.join(work, "peak")
    timed([["/usr/bin/time", "-f", "%M", "-o", report, program]], answers_path, target)
    with open(report) as f:
        return f.read().strip()


def compare(ours_stages, cat_stages, answers_path, target):
    """Medians of ours and of cat, run in turn."""
    ours, theirs = [], []
    for _ in range(runs):
        ours.append(timed(ours_stages, answers_path, target))
        theirs.append(timed(cat_stages, os.devnull, target))
    return statistics.median(ours), statistics.median(theirs)


def sha256_of(path):
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        while block := f.read(1 << 20):
            digest.update(block)
    return digest.hexdigest()


def row(name, output, size, ours, theirs, peak):
    print(f"{name:28} {output:>9} {size:>14,} {ours:8.3f} {theirs:8.3f} {ours / theirs:6.2f}"
          f" {peak:>9}", flush=True)


one = str(core)
print(f"every run on core {one}; contention: cores {core},{busy_core}, a busy loop on {busy_core}")
print(f"{'dialogue':28} {'output':>9} {'bytes':>14} {'ours s':>8} {'cat s':>8} {'x cat':>6}"
      f" {'peak KiB':>9}")
answers_path = os.path.join(work, "answers")
expected_path = os.path.join(work, "expected")
copy_path = os.path.join(work, "copy")
digests = []
for answers, name in DIALOGUES:
    with open(answers_path, "wb") as f:
        f.write(answers)
    timed([[program]], answers_path, expected_path)
    size = os.path.getsize(expected_path)
    digests.append((name, sha256_of(expected_path)))
    ours_alone, cat_alone = pinned(one, [program]), pinned(one, ["cat", expected_path])
    reader = pinned(one, ["cat"])
    for output, target, ours_stages, cat_stages in [
        ("pipe", os.devnull, [ours_alone, reader], [cat_alone, reader]),
        ("file", copy_path, [ours_alone], [cat_alone]),
        ("/dev/null", os.devnull, [ours_alone], [cat_alone]),
    ]:
        ours, theirs = compare(ours_stages, cat_stages, answers_path, target)
        row(name, output, size, ours, theirs, peak_memory(answers_path, target))
        if output == "file" and sha256_of(copy_path) != digests[-1][1]:
            print("  file output differs from the first run's!")
    if answers == DIALOGUES[0][0]:
        # Under contention: the pipeline may use two cores, and another
        # process keeps one of them busy.
        both = f"{core},{busy_core}"
        busy = subprocess.Popen(pinned(str(busy_core), ["sh", "-c", "while :; do :; done"]))
        try:
            time.sleep(0.2)
            ours, theirs = compare([pinned(both, [program]), pinned(both, ["cat"])],
                                   [pinned(both, ["cat", expected_path]), pinned(both, ["cat"])],
                                   answers_path, os.devnull)
        finally:
            busy.kill()
            busy.wait()
        row(name, "contended", size, ours, theirs, "")
    os.remove(expected_path)

print()
for name, digest in digests:
    print(f"{name:28} sha256 {digest}")
PY
