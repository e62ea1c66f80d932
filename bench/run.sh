#!/usr/bin/env bash
# Measures the default run without pauses (answers "n" and "4"): its time
# beside cat of the same finished output, to /dev/null and to a file, and its
# peak memory. A benchmark, not a test: it prints, it does not judge.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake --preset release -S "$root" >/dev/null
cmake --build --preset release >/dev/null
program="$root/build/release/spurpunkte"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'n\n4\n' >"$work/answers"
"$program" <"$work/answers" >"$work/expected"
echo "output: $(wc -c <"$work/expected") bytes"

# Best and median of seven runs of a command, in seconds.
measure() {
  python3 - "$@" <<'PY'
import subprocess, sys, time
times = []
for _ in range(7):
    start = time.perf_counter()
    subprocess.run(sys.argv[1], shell=True, check=True)
    times.append(time.perf_counter() - start)
times.sort()
print(f"{times[0]:.4f} {times[3]:.4f}")
PY
}

report() {
  local name=$1 ours=$2 theirs=$3
  read -r ours_best ours_median <<<"$ours"
  read -r cat_best cat_median <<<"$theirs"
  python3 -c "
name, ob, om, cb, cm = '$name', $ours_best, $ours_median, $cat_best, $cat_median
print(f'{name}: spurpunkte best {ob:.4f} s median {om:.4f} s | cat best {cb:.4f} s median {cm:.4f} s'
      f' | ratio best {ob / cb:.2f} median {om / cm:.2f}')"
}

null_ours=$(measure "'$program' <'$work/answers' >/dev/null")
null_cat=$(measure "cat '$work/expected' >/dev/null")
report "to /dev/null" "$null_ours" "$null_cat"

file_ours=$(measure "'$program' <'$work/answers' >'$work/ours'")
file_cat=$(measure "cat '$work/expected' >'$work/copy'")
report "to a file" "$file_ours" "$file_cat"
if cmp -s "$work/ours" "$work/expected"; then echo "file output identical: yes"; else echo "file output identical: NO"; fi

/usr/bin/time -f "peak memory: %M KiB" "$program" <"$work/answers" >/dev/null
