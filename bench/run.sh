#!/usr/bin/env bash
# Measures spurpunkte without pauses for a table of dialogues, each against
# cat of the same finished output: to /dev/null for every dialogue, and to a
# file for the default one (with the number of write calls, where strace is
# there). Prints the medians of alternating runs, their ratio and the peak
# memory. A benchmark, not a test: it prints, it does not judge.
#
# Usage: bench/run.sh [PROGRAM]   (default: the release build, built first)
# BENCH_RUNS sets the runs per measurement (default 5).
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
python3 - "$program" "$work" "${BENCH_RUNS:-5}" <<'PY'
import os, shutil, statistics, subprocess, sys, time

program, work, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])

# (answers, what they ask for)
DIALOGUES = [
    (b"n\n4\n", "n, 4 (default)"),
    (b"j\n10000000 10000010\n4\n", "j, 10000000 10000010, 4"),
    (b"j\n-8 8\n2\n", "j, -8 8, 2"),
    (b"j\n-10 10\n1\n", "j, -10 10, 1"),
    (b"j\n-10 10\n2\n", "j, -10 10, 2"),
    (b"j\n-12 11\n2\n", "j, -12 11, 2"),
    (b"j\n-15 15\n2\n", "j, -15 15, 2"),
]


def timed(argv, stdin_path, stdout_path):
    """Seconds of one run."""
    with open(stdin_path, "rb") as stdin, open(stdout_path, "wb") as stdout:
        start = time.perf_counter()
        subprocess.run(argv, stdin=stdin, stdout=stdout, check=True)
        return time.perf_counter() - start


def peak_memory(answers_path, target):
    """Peak resident KiB of one run, as GNU time measures it (the rusage of a
    child forked from this script would count the script's own pages)."""
    if not os.path.exists("/usr/bin/time"):
        return "n/a"
    report = os.path.join(work, "peak")
    timed(["/usr/bin/time", "-f", "%M", "-o", report, program], answers_path, target)
    with open(report) as f:
        return f.read().strip()


def compare(answers_path, expected_path, target):
    """Medians of ours and of cat, run in turn, and our peak memory."""
    ours, theirs = [], []
    for _ in range(runs):
        ours.append(timed([program], answers_path, target))
        theirs.append(timed(["cat", expected_path], os.devnull, target))
    return statistics.median(ours), statistics.median(theirs), peak_memory(answers_path, target)


def write_calls(answers_path):
    if shutil.which("strace") is None:
        return "strace missing"
    log = os.path.join(work, "strace")
    with open(answers_path, "rb") as stdin, open(os.path.join(work, "traced"), "wb") as out:
        subprocess.run(["strace", "-f", "-s", "0", "-e", "trace=write", "-o", log, program],
                       stdin=stdin, stdout=out, check=True)
    # With threads a call may be logged in two parts, "<unfinished ...>" and
    # "<... write resumed>", each line led by the thread's id.
    sizes, unfinished = [], set()
    with open(log) as lines:
        for line in lines:
            thread, call = (line.split(None, 1) + [""])[:2]
            if call.startswith("write(1,"):
                if call.endswith("<unfinished ...>"):
                    unfinished.add(thread)
                    continue
            elif not (call.startswith("<... write resumed>") and thread in unfinished):
                continue
            unfinished.discard(thread)
            sizes.append(int(call.rsplit("=", 1)[1]))
    average = sum(sizes) / len(sizes) / 1024 if sizes else 0
    return f"{len(sizes)} writes, {average:.0f} KiB each on average"


print(f"{'dialogue':28} {'output':>14} {'ours s':>8} {'cat s':>8} {'x cat':>6} {'peak KiB':>9}")
for answers, name in DIALOGUES:
    answers_path = os.path.join(work, "answers")
    expected_path = os.path.join(work, "expected")
    with open(answers_path, "wb") as f:
        f.write(answers)
    timed([program], answers_path, expected_path)
    size = os.path.getsize(expected_path)
    ours, theirs, peak = compare(answers_path, expected_path, os.devnull)
    print(f"{name:28} {size:>14,} {ours:8.3f} {theirs:8.3f} {ours / theirs:6.2f} {peak:>9}",
          flush=True)
    if answers == DIALOGUES[0][0]:
        default_answers = os.path.join(work, "default_answers")
        default_expected = os.path.join(work, "default_expected")
        os.replace(answers_path, default_answers)
        os.replace(expected_path, default_expected)
    else:
        os.remove(expected_path)

copy = os.path.join(work, "copy")
ours, theirs, peak = compare(default_answers, default_expected, copy)
print(f"{'n, 4 to a file':28} {os.path.getsize(default_expected):>14,} {ours:8.3f} {theirs:8.3f}"
      f" {ours / theirs:6.2f} {peak:>9}")
subprocess.run([program], stdin=open(default_answers, "rb"), stdout=open(copy, "wb"), check=True)
same = subprocess.run(["cmp", "-s", copy, default_expected]).returncode == 0
print(f"file output identical: {'yes' if same else 'NO'}; {write_calls(default_answers)}")
PY
