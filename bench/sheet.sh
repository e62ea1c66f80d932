#!/usr/bin/env bash
# Times spurpunkte-blatt (best, median and worst of seven seeds each): 30
# exercises with the default bounds, with and without fractions, and with
# fractions at the widest enumerated bounds (-6..5); under every filter, with
# and without fractions, at bounds from -1000..1000 up to the full 32-bit range;
# and 10 exercises with sketches (latex, html) with fractions at the widest
# bounds. A run that finds too few lines shows its exit status.
# Prints, judges nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake --preset release -S "$root" >/dev/null
cmake --build --preset release >/dev/null
program="$root/build/release/spurpunkte-blatt"
python3 - "$program" <<'PY'
import subprocess, sys, time
program = sys.argv[1]
widest = ["--brueche", "--von", "-2147483648", "--bis", "2147483647"]
filters = ["alle", "keine", "unendlich", "keine-oder-unendlich"]
cases = [["-n", "30"], ["-n", "30", "--brueche"], ["-n", "30", "--von", "-6", "--bis", "5", "--brueche"],
         ["-n", "10", "--von", "-1000", "--bis", "1000", "--filter", "unendlich"],
         ["-n", "10", *widest, "--format", "latex"], ["-n", "10", *widest, "--format", "html"]]
for lower, upper in (("-1000", "1000"), ("-1000000", "1000000"), ("-2147483648", "2147483647"),
                     ("0", "2147483647")):
    for fractions in ([], ["--brueche"]):
        cases += [["-n", "30", "--von", lower, "--bis", upper, "--filter", f, *fractions]
                  for f in filters]
for args in cases:
    times = []
    statuses = set()
    for seed in range(7):
        start = time.perf_counter()
        done = subprocess.run([program, "--seed", str(seed), *args],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        times.append(time.perf_counter() - start)
        statuses.add(done.returncode)
    times.sort()
    status = "" if statuses == {0} else f", exit status {sorted(statuses)}"
    print(f"spurpunkte-blatt {' '.join(args)}: best {times[0]:.4f} s, median {times[3]:.4f} s, "
          f"worst {times[-1]:.4f} s{status}")
PY
