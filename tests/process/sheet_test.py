"""The built spurpunkte-blatt run as a process: streams, exit status, files.

Usage: sheet_test.py PATH_TO_SPURPUNKTE_BLATT
"""
import json
import math
import os
from fractions import Fraction
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

PROGRAM = None


def run(*args, preexec_fn=None):
    return subprocess.run([PROGRAM, *args], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          preexec_fn=preexec_fn, timeout=120)


class Streams(unittest.TestCase):
    def test_a_sheet_goes_to_standard_output(self):
        result = run("-s", "8", "-n", "3")
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr, b"")
        text = result.stdout.decode("utf-8")
        self.assertIn("Startwert 8,", text)
        self.assertIn("L\u00f6sungen\n", text)
        self.assertIn("Aufgabe 3\n", text)

    def test_json_parses_and_has_the_shape(self):
        result = run("-s", "8", "-n", "5", "--format", "json", "--brueche", "--von", "-9",
                     "--bis", "9")
        self.assertEqual(result.returncode, 0)
        sheet = json.loads(result.stdout)
        self.assertEqual(list(sheet), ["seed", "von", "bis", "filter", "brueche", "aufgaben"])
        self.assertEqual((sheet["seed"], sheet["von"], sheet["bis"]), (8, -9, 9))
        self.assertEqual(len(sheet["aufgaben"]), 5)
        for exercise in sheet["aufgaben"]:
            self.assertEqual([p["ebene"] for p in exercise["spurpunkte"]], ["x1x2", "x1x3", "x2x3"])

    def test_errors_are_one_german_line_and_status_two(self):
        for args in (["--farbe"], ["-n", "0"], ["--von", "x"], ["--von", "5", "--bis", "-5"],
                     ["--format", "pdf"], ["-f", "nie"], ["-n", "99999999999999999999"],
                     ["--format", "x\nspurpunkte-blatt: ok"], ["--farbe\x1b[2J\r"],
                     ["--gruppen", "7"], ["--teil", "alles"], ["--format", "json", "--teil",
                                                              "aufgaben"]):
            result = run(*args)
            self.assertEqual(result.returncode, 2, args)
            self.assertEqual(result.stdout, b"", args)
            lines = result.stderr.decode("utf-8").splitlines()
            self.assertEqual(len(lines), 1, args)
            self.assertTrue(lines[0].startswith("spurpunkte-blatt: "), args)
            self.assertNotRegex(lines[0], "[\x00-\x1f\x7f]", args)

    def test_no_possible_line_is_status_one(self):
        result = run("--von", "1", "--bis", "2")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, b"")
        self.assertIn("drei verschiedene Koordinaten", result.stderr.decode("utf-8"))


AXES = ("x1", "x2", "x3")
# Each plane: its name, its point's name, its normal axis.
PLANES = (("x1x2", "S12", 2), ("x1x3", "S13", 1), ("x2x3", "S23", 0))


def text_of(value):
    return str(value.numerator) if value.denominator == 1 else f"{value.numerator}/{value.denominator}"


def expected_step(a, b, plane_name, point_name, k):
    """The worked step of one plane as a student writes it, from a and b alone."""
    base, direction = a[k], b[k]
    if direction == 0:
        equation = f"{base} + 0\u00b7r = 0"
    else:
        term = ("" if abs(direction) == 1 else str(abs(direction))) + "r"
        if base == 0:
            equation = ("-" if direction < 0 else "") + term + " = 0"
        else:
            equation = f"{base} {'-' if direction < 0 else '+'} {term} = 0"
    opening = f"{AXES[k]} = 0: {equation}"
    if direction == 0 and base != 0:
        return (f"{opening} ist f\u00fcr kein r erf\u00fcllt \u21d2 kein Spurpunkt, g ist parallel "
                f"zur {plane_name}-Ebene")
    if direction == 0:
        return f"{opening} gilt f\u00fcr jedes r \u21d2 g liegt in der {plane_name}-Ebene"
    r = Fraction(-base, direction)
    # r into the other coordinates; in a product, or negative, in parentheses.
    inserted = []
    for i in (i for i in range(3) if i != k):
        if b[i] == 0:
            inserted.append(f"{AXES[i]} = {a[i]}")
            continue
        value = text_of(r)
        if r < 0 or (r.denominator != 1 and abs(b[i]) != 1):
            value = f"({value})"
        term = ("" if abs(b[i]) == 1 else f"{abs(b[i])}\u00b7") + value
        if a[i] == 0:
            expression = ("-" if b[i] < 0 else "") + term
        else:
            expression = f"{a[i]} {'-' if b[i] < 0 else '+'} {term}"
        inserted.append(f"{AXES[i]} = {expression} = {text_of(a[i] + r * b[i])}")
    point = " | ".join(text_of(a[i] + r * b[i]) for i in range(3))
    return (f"{opening} \u21d2 r = {text_of(r)} in g: {', '.join(inserted)} \u21d2 "
            f"{point_name}({point})")


def unwrapped_steps(key_text):
    """The steps of a text key, each on one line again."""
    steps = []
    for line in key_text.split("\n"):
        if line.startswith("      "):
            steps[-1] += " " + line.strip()
        elif line.startswith("  x"):
            steps.append(line.strip())
    return steps


def exercises_of(sheet):
    """The exercises of a JSON sheet, group after group."""
    groups = sheet.get("gruppen", [{"aufgaben": sheet.get("aufgaben")}])
    return [exercise for group in groups for exercise in group["aufgaben"]]


class WorkedSteps(unittest.TestCase):
    """Every step and every r of the key against values worked out here, in exact fractions."""

    CASES = (("-s", "2026", "-n", "12", "-f", "keine-oder-unendlich"),
             ("-s", "77", "-n", "20", "--brueche", "--von", "-9", "--bis", "9"),
             ("-s", "5", "-n", "4", "--brueche", "--von", "-2147483648", "--bis", "2147483647"),
             ("-s", "6", "-n", "3", "--gruppen", "4", "-f", "unendlich"))

    def test_steps_and_parameters_follow_from_a_and_b(self):
        for args in self.CASES:
            sheet = json.loads(run(*args, "--format", "json").stdout)
            key = run(*args, "--teil", "loesungen").stdout.decode("utf-8")
            expected_steps = []
            for exercise in exercises_of(sheet):
                a, b = exercise["a"], exercise["b"]
                for (plane_name, point_name, k), plane in zip(PLANES, exercise["spurpunkte"]):
                    expected_steps.append(expected_step(a, b, plane_name, point_name, k))
                    self.assertEqual(plane["ebene"], plane_name)
                    if plane["art"] != "punkt":
                        self.assertNotIn("r", plane, (args, exercise))
                        continue
                    r = Fraction(-a[k], b[k])
                    self.assertEqual(plane["r"], text_of(r), (args, exercise))
                    self.assertEqual(plane["punkt"], [text_of(a[i] + r * b[i]) for i in range(3)])
            self.assertEqual(unwrapped_steps(key), expected_steps, args)


def points_of(a, b):
    """A line as the set of its points: the point where the first moving
    coordinate is 0, and the direction made primitive with a positive first
    entry. Two descriptions of one line give the same pair."""
    k = next(i for i in range(3) if b[i] != 0)
    point = tuple(Fraction(a[i]) - Fraction(a[k], b[k]) * b[i] for i in range(3))
    divisor = 0
    for value in b:
        divisor = math.gcd(divisor, value)
    sign = 1 if b[k] > 0 else -1
    return point, tuple(sign * value // divisor for value in b)


class Groups(unittest.TestCase):
    """Versions of one sheet: distinct lines, equally hard, each of K exercises."""

    CASES = (("-s", "1", "-n", "10", "--gruppen", "6"),
             ("-s", "2", "-n", "8", "--gruppen", "3", "-f", "keine-oder-unendlich"),
             ("-s", "3", "-n", "5", "--gruppen", "4", "--brueche", "--von", "-20", "--bis", "20"),
             ("-s", "4", "-n", "6", "--gruppen", "2", "--von", "-2", "--bis", "2", "-f", "keine"))

    def test_distinct_lines_with_the_outcomes_of_group_a(self):
        for args in self.CASES:
            result = run(*args, "--format", "json")
            self.assertEqual((result.returncode, result.stderr), (0, b""), args)
            sheet = json.loads(result.stdout)
            groups = sheet["gruppen"]
            count, group_count = int(args[3]), int(args[5])
            self.assertEqual([g["name"] for g in groups],
                             ["Gruppe " + "ABCDEF"[n] for n in range(group_count)], args)
            lines = [points_of(e["a"], e["b"]) for g in groups for e in g["aufgaben"]]
            self.assertEqual(len(lines), count * group_count, args)
            self.assertEqual(len(set(lines)), len(lines), args)
            pattern = [[p["art"] for p in e["spurpunkte"]] for e in groups[0]["aufgaben"]]
            for group in groups:
                self.assertEqual([[p["art"] for p in e["spurpunkte"]] for e in group["aufgaben"]],
                                 pattern, (args, group["name"]))
                for exercise in group["aufgaben"]:
                    for value in exercise["a"] + exercise["b"]:
                        self.assertTrue(sheet["von"] <= value <= sheet["bis"], (args, exercise))
                    if sheet["brueche"]:
                        continue
                    for plane in exercise["spurpunkte"]:
                        for c in plane.get("punkt", []):
                            self.assertNotIn("/", c, (args, exercise))
                            self.assertTrue(sheet["von"] <= int(c) <= sheet["bis"], args)
            # Group A is the sheet of one group.
            single = json.loads(run(*args[:4], *args[6:], "--format", "json").stdout)
            self.assertEqual(single["aufgaben"], groups[0]["aufgaben"], args)

    def test_too_few_lines_for_the_groups_is_status_one(self):
        result = run("-s", "1", "-n", "40", "--gruppen", "6", "--von", "-1", "--bis", "1",
                     "-f", "unendlich")
        self.assertEqual((result.returncode, result.stdout), (1, b""))
        self.assertEqual(result.stderr.decode("utf-8"),
                         "spurpunkte-blatt: es gibt zu wenige solche Geraden f\u00fcr 6 Gruppen "
                         "mit je 40 gleich schweren Aufgaben. Kein Blatt geschrieben; weniger "
                         "Aufgaben, weniger Gruppen oder andere Grenzen helfen.\n")


class TestPaper(unittest.TestCase):
    """The text sheet as a test paper: points at the right margin, their total,
    a line to write on for each centimetre of room, the drawing task."""

    def test_points_room_and_drawing_in_text(self):
        for room in (1, 7, 20):
            args = ("-s", "4", "-n", "3", "--punkte", "7", "--platz", str(room), "--zeichnen",
                    "--teil", "aufgaben")
            lines = run(*args).stdout.decode("utf-8").split("\n")
            heads = [n for n, line in enumerate(lines) if line.startswith("Aufgabe ")]
            self.assertEqual(len(heads), 3)
            for n in heads:
                self.assertEqual(len(lines[n]), 80)
                self.assertTrue(lines[n].endswith(" (7 BE)"), lines[n])
                self.assertIn(", r \u2208 \u211d", lines[n + 2])
                self.assertEqual(lines[n + 4],
                                 "  Zeichnen Sie g und ihre Spurpunkte in ein Schr\u00e4gbild.")
                # The room, then the blank line between tasks.
                self.assertEqual(lines[n + 5:n + 6 + room], [""] * (room + 1), room)
            self.assertEqual(lines[-2], " " * 67 + "Gesamt: 21 BE")


def run_limited(limit, *args, stdout=subprocess.PIPE):
    """Runs the program from a shell after `ulimit <limit>`, with the signals
    at their defaults, as a user's shell would."""
    return subprocess.run(["sh", "-c", 'ulimit ' + limit + ' && exec "$0" "$@"', PROGRAM, *args],
                          stdout=stdout, stderr=subprocess.PIPE, timeout=120)


class AtomicFile(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(subprocess.run, ["rm", "-rf", self.folder])
        self.target = os.path.join(self.folder, "blatt.txt")
        with open(self.target, "w") as old:
            old.write("altes Blatt\n")

    def assert_old_file_alone(self):
        with open(self.target) as kept:
            self.assertEqual(kept.read(), "altes Blatt\n")
        self.assertEqual(os.listdir(self.folder), ["blatt.txt"])

    def test_a_file_size_limit_is_a_failed_write(self):
        # 1 block: the sheet is larger, so the limit is reached midway.
        result = run_limited("-f 1", "-s", "1", "-n", "50", "-o", self.target)
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stderr.decode("utf-8"),
                         "spurpunkte-blatt: \u201e--ausgabe\u201c: kann \u201e" + self.target +
                         "\u201c nicht schreiben: die Datei w\u00fcrde gr\u00f6\u00dfer als "
                         "erlaubt\n")
        self.assert_old_file_alone()

        with open(os.path.join(self.folder, "umgeleitet.txt"), "wb") as redirected:
            result = run_limited("-f 1", "-s", "1", "-n", "50", stdout=redirected)
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stderr.decode("utf-8"),
                         "spurpunkte-blatt: Standardausgabe nicht schreibbar: die Datei "
                         "w\u00fcrde gr\u00f6\u00dfer als erlaubt\n")

        result = run("-s", "1", "-n", "50", "-o", self.target)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout, b"")
        with open(self.target, encoding="utf-8") as new:
            self.assertEqual(new.read(), run("-s", "1", "-n", "50").stdout.decode("utf-8"))

    def test_running_out_of_memory_is_one_line_and_writes_nothing(self):
        # The least address space, in steps of 1 MB, in which the program
        # starts: far too little for a sheet of 1000 exercises with sketches.
        limit = next((kb for kb in range(4000, 64001, 1000)
                      if run_limited("-v %d" % kb, "--version").returncode == 0), None)
        if limit is None:
            self.skipTest("the program cannot start with 64 MB of address space (sanitizers)")
        for args in (["-n", "1000", "--format", "html"],
                     ["-n", "1000", "--format", "html", "-o", self.target]):
            result = run_limited("-v %d" % limit, *args)
            self.assertEqual(result.returncode, 2, args)
            self.assertEqual(result.stdout, b"", args)
            self.assertEqual(result.stderr.decode("utf-8"),
                             "spurpunkte-blatt: nicht genug Arbeitsspeicher; kein Blatt "
                             "geschrieben (weniger Aufgaben helfen)\n", args)
        self.assert_old_file_alone()

    def test_data_reaches_the_disk_before_the_rename_and_the_folder_after(self):
        if shutil.which("strace") is None:
            self.skipTest("strace is not installed")
        trace = os.path.join(tempfile.gettempdir(), "sheet-trace-%d" % os.getpid())
        self.addCleanup(lambda: os.path.exists(trace) and os.remove(trace))
        # LeakSanitizer cannot work under ptrace; the other sanitizers can.
        env = dict(os.environ)
        env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
        result = subprocess.run(
            ["strace", "-f", "-y", "-o", trace, "-e", "trace=fsync,fdatasync,rename,renameat,"
             "renameat2", PROGRAM, "-s", "1", "-o", self.target],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env, timeout=120)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(trace) as lines:
            calls = [line.split(None, 1)[1] for line in lines if "(" in line]
        folder = os.path.realpath(self.folder)
        temporary = re.compile(r'^rename(?:at2?)?\(.*"([^"]*\.spurpunkte-blatt-\w+)".*"' +
                               re.escape(self.target) + r'"')
        renames = [i for i, call in enumerate(calls) if temporary.match(call)]
        self.assertEqual(len(renames), 1, calls)
        at = renames[0]
        name = os.path.basename(temporary.match(calls[at]).group(1))
        synced_file = [i for i, call in enumerate(calls)
                       if re.match(r"^f(data)?sync\(\d+<" + re.escape(os.path.join(folder, name)) +
                                   ">\)", call)]
        synced_folder = [i for i, call in enumerate(calls)
                         if re.match(r"^fsync\(\d+<" + re.escape(folder) + r">\)", call)]
        self.assertTrue(synced_file and max(synced_file) < at, calls)
        self.assertTrue(synced_folder and min(synced_folder) > at, calls)

    def test_a_folder_that_cannot_be_written_is_named_as_the_problem(self):
        locked = os.path.join(self.folder, "gesperrt")
        os.mkdir(locked, 0o555)
        os.chmod(self.folder, 0o755)
        program, as_other = PROGRAM, None
        if os.geteuid() == 0:
            # Root writes anywhere: the folder is tried as an ordinary user,
            # with a copy of the program that this user can reach.
            program = shutil.copy(PROGRAM, os.path.join(self.folder, "programm"))

            def as_other():
                os.setgid(65534)
                os.setuid(65534)
        target = os.path.join(locked, "blatt.txt")
        result = subprocess.run([program, "-s", "1", "-o", target], stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, preexec_fn=as_other, timeout=120)
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stderr.decode("utf-8"),
                         "spurpunkte-blatt: \u201e--ausgabe\u201c: kann \u201e" + target +
                         "\u201c nicht schreiben: im Ordner l\u00e4sst sich keine Datei anlegen "
                         "(keine Berechtigung)\n")
        self.assertEqual(os.listdir(locked), [])
        self.assertEqual(result.stdout, b"")

    def test_dev_stdout_is_standard_output_itself(self):
        sheet = run("-s", "2", "-n", "2").stdout
        result = run("-s", "2", "-n", "2", "-o", "/dev/stdout")
        self.assertEqual((result.returncode, result.stdout), (0, sheet))
        # Appended to what the file held, as `>>` asks; not a new file.
        with open(self.target, "ab") as appended:
            result = subprocess.run([PROGRAM, "-s", "2", "-n", "2", "-o", "/dev/stdout"],
                                    stdout=appended, stderr=subprocess.PIPE, timeout=120)
        self.assertEqual(result.returncode, 0)
        with open(self.target, "rb") as written:
            self.assertEqual(written.read(), b"altes Blatt\n" + sheet)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
