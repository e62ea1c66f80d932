#!/usr/bin/env bash
# Builds the dialogue fuzzer and runs it for the given number of seconds
# (default 60), starting from the seed corpus. New inputs it finds go to a
# scratch folder, so the committed seeds stay as they are; a crash is written
# to fuzz-out/ and the script fails.
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target dialogue_fuzzer >/dev/null
mkdir -p fuzz-out
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
build/fuzz/fuzz/dialogue_fuzzer -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
  -max_len=4096 -print_final_stats=1 -artifact_prefix=fuzz-out/ "$scratch" fuzz/corpus
