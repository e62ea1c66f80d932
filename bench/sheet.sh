#!/usr/bin/env bash
# Times spurpunkte-blatt (best, median and worst of seven seeds each): 30
# exercises with the default bounds, with and without fractions, and with
# fractions at the widest enumerated bounds (-6..5); under every filter, with
# and without fractions, at bounds from -1000..1000 up to the full 32-bit range;
# and 10 exercises with sketches (latex, html) with fractions at the widest
# bounds; groups as a class test has them (six groups at the default bounds,
# at the widest enumerated ones and the largest sheet, 6 x 1000 exercises at
# -1000..1000, under every filter), written with -o to a file in a temporary
# folder. A run that finds too few lines shows its exit status.
# Prints, judges nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake --preset release -S "$root" >/dev/null
cmake --build --preset release >/dev/null
program="$root/build/release/spurpunkte-blatt"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$program" "$work" <<'PY'
import os, subprocess, sys, time
program, work = sys.argv[1], sys.argv[2]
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
to_file = [["-n", "10", "--gruppen", "6"], ["-n", "20", "--gruppen", "6", "--filter", "unendlich"],
           ["-n", "100", "--gruppen", "6", "--von", "-6", "--bis", "5", "--brueche"]]
for fractions in ([], ["--brueche"]):
    to_file += [["-n", "1000", "--gruppen", "6", "--von", "-1000", "--bis", "1000", "--filter", f,
                 *fractions] for f in filters]
to_file += [["-n", "1000", "--gruppen", "6", "--von", "-1000", "--bis", "1000", "--ungekuerzt"]]
cases += [[*args, "-o", os.path.join(work, "blatt.txt")] for args in to_file]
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
    shown = ' '.join(args).replace(work + os.sep, "")
    print(f"spurpunkte-blatt {shown}: best {times[0]:.4f} s, median {times[3]:.4f} s, "
          f"worst {times[-1]:.4f} s{status}")
PY
