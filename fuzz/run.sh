#!/usr/bin/env bash
# Builds both fuzzers, the dialogue's and the worksheet command line's, and
# runs each for the given number of seconds (default 60), starting from its
# seed corpus. New inputs they find go to a scratch folder, so the committed
# seeds stay as they are. Each fuzzer's last lines are printed; a crash is
# written to fuzz-out/, its whole log kept beside it, and the script fails
# once both have run.
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target dialogue_fuzzer sheet_fuzzer >/dev/null
mkdir -p fuzz-out
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failed=()
# fuzzer name, then its seed corpus
run_fuzzer() {
  local name=$1 corpus=$2
  mkdir -p "$scratch/$name"
  echo "== $name, $seconds seconds"
  if build/fuzz/fuzz/"$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
    -max_len=4096 -print_final_stats=1 -artifact_prefix=fuzz-out/"$name"- \
    "$scratch/$name" "$corpus" >"$scratch/$name.log" 2>&1; then
    tail -n 4 "$scratch/$name.log"
  else
    cp "$scratch/$name.log" fuzz-out/"$name".log
    grep -m 1 -E '^violated: |runtime error: |ERROR: ' "$scratch/$name.log" || true
    grep -E '^artifact_prefix=|^stat::number_of_executed_units' "$scratch/$name.log" || true
    failed+=("$name")
  fi
}
run_fuzzer dialogue_fuzzer fuzz/corpus
run_fuzzer sheet_fuzzer fuzz/sheet_corpus

if [ ${#failed[@]} -gt 0 ]; then
  echo "failed: ${failed[*]} (see fuzz-out/)" >&2
  exit 1
fi
