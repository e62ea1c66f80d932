#!/usr/bin/env bash
# Builds both fuzzers, the dialogue's and the worksheet command line's, and
# runs them side by side for the given number of seconds (default 60), each
# starting from its seed corpus. New inputs they find go to a scratch folder,
# so the committed seeds stay as they are. Each fuzzer's last lines are
# printed; a crash is written to fuzz-out/, its whole log kept beside it, and
# the script fails once both have run.
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target dialogue_fuzzer sheet_fuzzer >/dev/null
mkdir -p fuzz-out
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# fuzzer name, then its seed corpus; the log goes to the scratch folder.
run_fuzzer() {
  local name=$1 corpus=$2
  mkdir -p "$scratch/$name"
  build/fuzz/fuzz/"$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
    -max_len=4096 -print_final_stats=1 -artifact_prefix=fuzz-out/"$name"- \
    "$scratch/$name" "$corpus" >"$scratch/$name.log" 2>&1
}

# What one fuzzer found, once it has ended with `status`.
report() {
  local name=$1 status=$2
  echo "== $name, $seconds seconds"
  if [ "$status" -eq 0 ]; then
    tail -n 4 "$scratch/$name.log"
    return 0
  fi
  cp "$scratch/$name.log" fuzz-out/"$name".log
  grep -m 1 -E '^violated: |runtime error: |ERROR: ' "$scratch/$name.log" || true
  grep -E '^artifact_prefix=|^stat::number_of_executed_units' "$scratch/$name.log" || true
  return 1
}

names=(dialogue_fuzzer sheet_fuzzer)
corpora=(fuzz/corpus fuzz/sheet_corpus)
pids=()
for i in "${!names[@]}"; do
  run_fuzzer "${names[$i]}" "${corpora[$i]}" &
  pids+=($!)
done
failed=()
for i in "${!names[@]}"; do
  status=0
  wait "${pids[$i]}" || status=$?
  report "${names[$i]}" "$status" || failed+=("${names[$i]}")
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "failed: ${failed[*]} (see fuzz-out/)" >&2
  exit 1
fi
