#!/usr/bin/env bash
# Times spurpunkte-blatt for 30 exercises with the default bounds and with
# bounds -1000..1000, and for 10 exercises with sketches (latex, html) with
# fractions at the widest bounds (best and median of seven runs each). Prints,
# judges nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake --preset release -S "$root" >/dev/null
cmake --build --preset release >/dev/null
program="$root/build/release/spurpunkte-blatt"
python3 - "$program" <<'PY'
import subprocess, sys, time
program = sys.argv[1]
widest = ["--brueche", "--von", "-2147483648", "--bis", "2147483647"]
for args in (["-n", "30"], ["-n", "30", "--von", "-1000", "--bis", "1000"],
             ["-n", "10", *widest, "--format", "latex"], ["-n", "10", *widest, "--format", "html"]):
    times = []
    for seed in range(7):
        start = time.perf_counter()
        subprocess.run([program, "--seed", str(seed), *args], check=True,
                       stdout=subprocess.DEVNULL)
        times.append(time.perf_counter() - start)
    times.sort()
    print(f"spurpunkte-blatt {' '.join(args)}: best {times[0]:.4f} s, median {times[3]:.4f} s, "
          f"worst {times[-1]:.4f} s")
PY
