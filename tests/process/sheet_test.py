"""The built spurpunkte-blatt run as a process: streams, exit status, files.

Usage: sheet_test.py PATH_TO_SPURPUNKTE_BLATT
"""
import hashlib
import json
import math
import os
from fractions import Fraction
import re
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time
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
        self.assertEqual(list(sheet),
                         ["seed", "blattcode", "von", "bis", "filter", "brueche", "ungekuerzt",
                          "aufgaben"])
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

    def test_dashes_from_a_word_processor_get_a_hint(self):
        # As pasted from a word processor or from a printed sheet.
        for args, hint in ((["\u2013n", "5"], "-n"), (["\u2013\u2013seed", "3"], "--seed"),
                           (["--von", "\u22123"], "-3"), (["--bis=\u20134"], "-4")):
            result = run(*args)
            self.assertEqual((result.returncode, result.stdout), (2, b""), args)
            self.assertTrue(result.stderr.decode("utf-8").endswith(
                " (meinten Sie \u201e" + hint + "\u201c?)\n"), (args, result.stderr))

    def test_invisible_characters_are_shown_as_escapes(self):
        # A right-to-left override would show "--von\u202e5-" as "--von-5";
        # a zero-width space would not show at all.
        for typed, shown in (("--von\u202e5-", "--von\\u202e5-"), ("--bis\u200b", "--bis\\u200b"),
                             ("--\u2066von\u2069", "--\\u2066von\\u2069")):
            result = run(typed, "1")
            self.assertEqual(result.returncode, 2, typed)
            self.assertIn("\u201e" + shown + "\u201c", result.stderr.decode("utf-8"), typed)

    def test_no_possible_line_is_status_one(self):
        result = run("--von", "1", "--bis", "2")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, b"")
        self.assertIn("drei verschiedene Koordinaten", result.stderr.decode("utf-8"))

    def test_directions_are_reduced_unless_asked_otherwise(self):
        def factors(*args):
            sheet = json.loads(run("-s", "5", "-n", "300", "--format", "json", *args).stdout)
            lines = sheet["aufgaben"]
            self.assertEqual(len(lines), 300, args)
            return sheet, [math.gcd(*e["b"]) for e in lines]
        for args in ((), ("--brueche",), ("--von", "-1000", "--bis", "1000")):
            sheet, divisors = factors(*args)
            self.assertEqual(set(divisors), {1}, args)
            self.assertFalse(sheet["ungekuerzt"])
        sheet, divisors = factors("--ungekuerzt")
        self.assertTrue(sheet["ungekuerzt"])
        self.assertGreater(sum(d > 1 for d in divisors), 30)
        text = run("-s", "5", "-n", "3", "--ungekuerzt").stdout.decode("utf-8")
        # The key's caption, wherever its lines wrap.
        self.assertIn("Spurpunkte ganzzahlig, Richtungsvektoren ungek\u00fcrzt Aufgabe 1",
                      " ".join(text.split()))


CODE_ALPHABET = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ"


def sheet_code(seed):
    """The sheet code of a seed, worked out here with Python's own SHA-256:
    the first 40 bits of SHA-256 applied 4096 times, 5 bits a character."""
    digest = hashlib.sha256(b"spurpunkte-blatt Blattcode " + seed.to_bytes(8, "big")).digest()
    for _ in range(4095):
        digest = hashlib.sha256(digest).digest()
    bits = int.from_bytes(digest[:5], "big")
    return "".join(CODE_ALPHABET[(bits >> (35 - 5 * i)) & 31] for i in range(8))


# A seed as one is drawn: 16 digits that no sheet holds by chance.
DRAWN_SEED = "7365695852615441"


class SheetCode(unittest.TestCase):
    """Both parts show the code; only the key shows what makes the sheet."""

    def test_the_code_is_the_iterated_hash_of_the_seed(self):
        for seed in (0, 7, 2026, int(DRAWN_SEED), 2 ** 53 - 1):
            sheet = json.loads(run("-s", str(seed), "-n", "1", "--format", "json").stdout)
            self.assertEqual((sheet["seed"], sheet["blattcode"]), (seed, sheet_code(seed)))

    def test_the_students_part_shows_the_code_and_not_the_seed(self):
        code = sheet_code(int(DRAWN_SEED))
        for format_name in ("text", "latex", "html"):
            args = ("-s", DRAWN_SEED, "-n", "4", "--gruppen", "2", "--format", format_name)
            students = run(*args, "--teil", "aufgaben").stdout.decode("utf-8")
            key = run(*args, "--teil", "loesungen").stdout.decode("utf-8")
            self.assertEqual(students.count("Blattcode " + code), 2, format_name)
            for giveaway in (DRAWN_SEED, "Startwert", "seed"):
                self.assertNotIn(giveaway, students, format_name)
            self.assertEqual(key.count("Blattcode " + code + ", Startwert " + DRAWN_SEED), 2,
                             format_name)

    def test_moodle_shows_students_neither_seed_nor_code(self):
        quiz = run("-s", DRAWN_SEED, "-n", "3", "--gruppen", "2", "--format", "moodle").stdout
        texts = re.findall(rb"<(questiontext|generalfeedback) format=\"html\">\s*<text>(.*?)</text>",
                           quiz, re.S)
        self.assertEqual(len(texts), 12)
        for _, text in texts:
            for giveaway in (DRAWN_SEED, "Startwert", "Blattcode", sheet_code(int(DRAWN_SEED))):
                self.assertNotIn(giveaway.encode(), text)
        # Where teachers look, the seed names the questions.
        self.assertIn(b"<text>$course$/Spurpunkte/Startwert " + DRAWN_SEED.encode(), quiz)


def seed_of_key(key_text):
    return re.search(r"Startwert (\d+),", key_text).group(1)


class InFolder(unittest.TestCase):
    """Each test in a temporary folder of its own, self.folder."""

    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)


class TestAndKey(InFolder):
    """A class test and its key from one draw, as a teacher makes them."""

    def test_getrennt_writes_both_parts_of_one_draw(self):
        for name, format_name in (("arbeit.tex", "latex"), ("Arbeit.HTML", "html"),
                                  ("arbeit.txt", "text"), ("arbeit", "text")):
            path = os.path.join(self.folder, name)
            key_path = os.path.join(self.folder, name.replace("rbeit", "rbeit-loesungen", 1))
            result = run("-n", "10", "--gruppen", "2", "--getrennt", "-o", path)
            self.assertEqual((result.returncode, result.stdout, result.stderr), (0, b"", b""), name)
            with open(path, encoding="utf-8") as students, open(key_path, encoding="utf-8") as key:
                students, key = students.read(), key.read()
            seed = seed_of_key(key)
            args = ("-n", "10", "--gruppen", "2", "--format", format_name, "-s", seed)
            self.assertEqual(students, run(*args, "--teil", "aufgaben").stdout.decode(), name)
            self.assertEqual(key, run(*args, "--teil", "loesungen").stdout.decode(), name)
            code = sheet_code(int(seed))
            self.assertIn("Blattcode " + code, students)
            self.assertIn("Blattcode " + code + ", Startwert " + seed, key)
            self.assertNotIn(seed, students, name)
        self.assertEqual(sorted(os.listdir(self.folder)),
                         ["Arbeit-loesungen.HTML", "Arbeit.HTML", "arbeit", "arbeit-loesungen",
                          "arbeit-loesungen.tex", "arbeit-loesungen.txt", "arbeit.tex",
                          "arbeit.txt"])

    def test_a_part_alone_needs_its_seed(self):
        for args in (["--teil", "aufgaben"], ["--teil", "loesungen", "-o",
                                              os.path.join(self.folder, "l.tex")],
                     ["--getrennt"], ["--getrennt", "-o", "-"]):
            result = run("-n", "3", *args)
            self.assertEqual((result.returncode, result.stdout), (2, b""), args)
            message = result.stderr.decode("utf-8")
            self.assertEqual(len(message.splitlines()), 1, args)
            self.assertIn("\u201e--getrennt", message, args)
            self.assertIn("-o DATEI\u201c", message, args)
            if "--teil" in args:
                self.assertIn("\u201e--seed\u201c", message, args)
        self.assertEqual(os.listdir(self.folder), [])


class FileNames(InFolder):
    """The format follows the name given with -o."""

    def test_the_extension_names_the_format(self):
        for name, format_name in (("blatt.html", "html"), ("BLATT.HTM", "html"),
                                  ("blatt.tex", "latex"), ("blatt.json", "json"),
                                  ("quiz.xml", "moodle"), ("blatt.Txt", "text"),
                                  ("blatt.md", "text"), ("blatt", "text")):
            path = os.path.join(self.folder, name)
            result = run("-s", "5", "-n", "2", "-o", path)
            self.assertEqual((result.returncode, result.stderr), (0, b""), name)
            with open(path, "rb") as written:
                self.assertEqual(written.read(),
                                 run("-s", "5", "-n", "2", "--format", format_name).stdout, name)
        # An explicit --format that agrees, or where the name says nothing.
        for name, format_name in (("a.html", "HTML"), ("a.md", "latex")):
            result = run("-s", "5", "-n", "2", "--format", format_name, "-o",
                         os.path.join(self.folder, name))
            self.assertEqual(result.returncode, 0, name)

    def test_a_dash_is_standard_output(self):
        # In the folder, so that a file "-" would be seen there.
        result = subprocess.run([PROGRAM, "-s", "5", "-n", "2", "-o", "-"], cwd=self.folder,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
        self.assertEqual((result.returncode, result.stdout), (0, run("-s", "5", "-n", "2").stdout))
        self.assertEqual(os.listdir(self.folder), [])

    def test_a_contradiction_and_a_pdf_are_refused_with_what_to_do(self):
        for args, words in ((["--format", "latex", "-o", "blatt.html"],
                             ["--format latex", "blatt.html", "blatt.tex"]),
                            (["-o", "blatt.json", "--format", "moodle"],
                             ["--format moodle", "blatt.xml"]),
                            (["-o", "blatt.pdf"], ["kein PDF", "\u201epdflatex ", "blatt.tex\u201c",
                                                   "blatt.html\u201c", "Browser", "drucken"]),
                            (["--format", "latex", "-o", "blatt.PDF"], ["blatt.tex\u201c"])):
            args[args.index("-o") + 1] = os.path.join(self.folder, args[args.index("-o") + 1])
            result = run("-s", "5", *args)
            self.assertEqual((result.returncode, result.stdout), (2, b""), args)
            message = result.stderr.decode("utf-8")
            self.assertEqual(len(message.splitlines()), 1, args)
            for word in words:
                self.assertIn(word, message, args)
        self.assertEqual(os.listdir(self.folder), [])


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
        if a[i] == 0 and b[i] == 1:
            # x = r put in is r itself.
            inserted.append(f"{AXES[i]} = {text_of(r)}")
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
    # "r = 0" says r already.
    solved = "" if base == 0 and direction == 1 else f" \u21d2 r = {text_of(r)}"
    return (f"{opening}{solved} in g: {', '.join(inserted)} \u21d2 "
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


def shape_of(exercise):
    """What makes exercises equally hard: each plane's kind of solution, how
    many single trace points share a place, and the origin on the line."""
    points = [tuple(p["punkt"]) for p in exercise["spurpunkte"] if p["art"] == "punkt"]
    a, b = exercise["a"], exercise["b"]
    through_origin = all(a[i] * b[j] == a[j] * b[i] for i in range(3) for j in range(3))
    return ([p["art"] for p in exercise["spurpunkte"]], len(points) - len(set(points)),
            through_origin)


class Groups(unittest.TestCase):
    """Versions of one sheet: distinct lines, equally hard, each of K exercises."""

    CASES = (("-s", "1", "-n", "10", "--gruppen", "6"),
             ("-s", "2", "-n", "8", "--gruppen", "3", "-f", "keine-oder-unendlich"),
             ("-s", "3", "-n", "5", "--gruppen", "4", "--brueche", "--von", "-20", "--bis", "20"),
             ("-s", "4", "-n", "6", "--gruppen", "2", "--von", "-2", "--bis", "2", "-f", "keine"))

    def test_distinct_lines_with_the_shapes_of_group_a(self):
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
            shapes = [shape_of(e) for e in groups[0]["aufgaben"]]
            for group in groups:
                self.assertEqual([shape_of(e) for e in group["aufgaben"]], shapes,
                                 (args, group["name"]))
                for exercise in group["aufgaben"]:
                    for value in exercise["a"] + exercise["b"]:
                        self.assertTrue(sheet["von"] <= value <= sheet["bis"], (args, exercise))
                    if sheet["brueche"]:
                        continue
                    for plane in exercise["spurpunkte"]:
                        for c in plane.get("punkt", []):
                            self.assertNotIn("/", c, (args, exercise))
                            self.assertTrue(sheet["von"] <= int(c) <= sheet["bis"], args)

    def test_too_few_lines_for_the_groups_is_status_one(self):
        result = run("-s", "1", "-n", "40", "--gruppen", "6", "--von", "-1", "--bis", "1",
                     "-f", "unendlich")
        self.assertEqual((result.returncode, result.stdout), (1, b""))
        self.assertEqual(result.stderr.decode("utf-8"),
                         "spurpunkte-blatt: es gibt zu wenige solche Geraden f\u00fcr 6 Gruppen "
                         "mit je 40 gleich schweren Aufgaben; sie reichen nicht f\u00fcr eine "
                         "Aufgabe je Gruppe. Kein Blatt geschrieben; andere Grenzen oder ein "
                         "anderer Filter helfen.\n")
        result = run("-s", "1", "-n", "100", "--gruppen", "6", "-f", "unendlich")
        self.assertEqual((result.returncode, result.stdout), (1, b""))
        self.assertEqual(result.stderr.decode("utf-8"),
                         "spurpunkte-blatt: es gibt zu wenige solche Geraden f\u00fcr 6 Gruppen "
                         "mit je 100 gleich schweren Aufgaben; sie reichen f\u00fcr 6 Gruppen mit "
                         "je 60 Aufgaben oder f\u00fcr 3 Gruppen mit je 100 Aufgaben. Kein Blatt "
                         "geschrieben.\n")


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
        self.assertEqual(os.listdir(self.folder), [os.path.basename(self.target)])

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
        html = os.path.join(self.folder, "blatt.html")
        os.rename(self.target, html)
        self.target = html
        for args in (["-n", "1000", "--format", "html"], ["-n", "1000", "-o", html]):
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


NOBODY = 65534


def as_nobody():
    os.setgroups([])
    os.setgid(NOBODY)
    os.setuid(NOBODY)


def children_of(pid):
    with open(f"/proc/{pid}/task/{pid}/children") as listing:
        return [int(child) for child in listing.read().split()]


class OutputFaults(InFolder):
    """-o as a user may provoke it: permissions, interruptions, a reader gone, links."""

    def old_file(self, name, text="altes Blatt\n", mode=0o644):
        path = os.path.join(self.folder, name)
        with open(path, "w") as old:
            old.write(text)
        os.chmod(path, mode)
        return path

    def test_a_file_the_user_may_not_write_is_refused_though_the_folder_allows_it(self):
        if os.geteuid() != 0:
            self.skipTest("needs root, to run the program as nobody beside files of root")
        # As nobody in a folder that everyone may write, with a copy of the
        # program that nobody can reach.
        os.chmod(self.folder, 0o777)
        program = shutil.copy(PROGRAM, os.path.join(self.folder, "programm"))
        cases = (("nur-lesen.txt", 0, 0o444, False), ("von-root.txt", 0, 0o644, False),
                 ("fuer-alle.txt", 0, 0o666, True), ("eigene.txt", NOBODY, 0o644, True))
        for name, owner, mode, writable in cases:
            path = self.old_file(name, mode=mode)
            os.chown(path, owner, owner)
            result = subprocess.run([program, "-s", "1", "-n", "2", "-o", path],
                                    stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                    preexec_fn=as_nobody, timeout=120)
            with open(path) as after:
                text = after.read()
            if writable:
                self.assertEqual((result.returncode, result.stderr), (0, b""), name)
                self.assertEqual(text, run("-s", "1", "-n", "2").stdout.decode(), name)
                continue
            self.assertEqual(result.returncode, 2, name)
            self.assertEqual(result.stderr.decode("utf-8"),
                             "spurpunkte-blatt: \u201e--ausgabe\u201c: kann \u201e" + path +
                             "\u201c nicht schreiben: keine Berechtigung\n")
            seen = os.stat(path)
            self.assertEqual((text, seen.st_uid, stat.S_IMODE(seen.st_mode)),
                             ("altes Blatt\n", owner, mode), name)
        self.assertEqual(sorted(os.listdir(self.folder)),
                         sorted(["programm"] + [case[0] for case in cases]))

    def test_an_interrupt_while_writing_removes_the_temporary_file(self):
        if shutil.which("strace") is None:
            self.skipTest("strace is not installed: the write cannot be held up to be interrupted")
        target = self.old_file("blatt.txt")
        sheet = run("-s", "1", "-n", "30").stdout
        trace = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, trace)
        env = dict(os.environ)
        env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
        for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            # The flush of the temporary file is held up for 3 s: by then
            # the whole sheet is in it. The signal comes meanwhile and acts
            # when the flush returns, before the rename.
            tracer = subprocess.Popen(
                ["strace", "-f", "-o", os.path.join(trace, "log"), "-e", "trace=fsync", "-e",
                 "inject=fsync:delay_enter=3000000", PROGRAM, "-s", "1", "-n", "30", "-o", target],
                stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
            try:
                deadline = time.monotonic() + 60
                hidden = []
                while time.monotonic() < deadline and tracer.poll() is None:
                    hidden = [os.path.join(self.folder, name) for name in os.listdir(self.folder)
                              if name.startswith(".")]
                    if hidden and os.path.getsize(hidden[0]) == len(sheet):
                        break
                    time.sleep(0.01)
                self.assertEqual(len(hidden), 1, number)
                os.kill(children_of(tracer.pid)[0], number)
                tracer.communicate(timeout=60)
            finally:
                if tracer.poll() is None:
                    tracer.kill()
                    tracer.wait()
            # strace dies of the signal its program died of.
            self.assertEqual(tracer.returncode, -number, number)
            self.assertEqual(os.listdir(self.folder), ["blatt.txt"], number)
            with open(target) as kept:
                self.assertEqual(kept.read(), "altes Blatt\n")

    def test_a_fifo_whose_reader_goes_away_is_a_write_error(self):
        fifo = os.path.join(self.folder, "fifo")
        os.mkfifo(fifo)
        # Megabytes, far more than the pipe holds.
        process = subprocess.Popen([PROGRAM, "-s", "1", "-n", "1000", "--format", "html", "-o",
                                    fifo], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        # Opening waits for the program to open its end.
        reader = os.open(fifo, os.O_RDONLY)
        self.assertTrue(os.read(reader, 1000))
        os.close(reader)
        out, err = process.communicate(timeout=120)
        self.assertEqual((process.returncode, out), (2, b""))
        self.assertEqual(err.decode("utf-8"),
                         "spurpunkte-blatt: \u201e--ausgabe\u201c: kann \u201e" + fifo +
                         "\u201c nicht schreiben: der Empf\u00e4nger hat die Verbindung "
                         "geschlossen\n")

    def test_standard_output_whose_reader_goes_away_is_a_write_error(self):
        process = subprocess.Popen([PROGRAM, "-s", "1", "-n", "1000", "--format", "html"],
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.assertTrue(process.stdout.read(1000))
        process.stdout.close()
        err = process.stderr.read()
        process.wait(timeout=120)
        self.assertEqual(process.returncode, 2)
        self.assertEqual(err.decode("utf-8"),
                         "spurpunkte-blatt: Standardausgabe nicht schreibbar: der Empf\u00e4nger "
                         "hat die Verbindung geschlossen\n")

    def test_other_hard_links_keep_the_old_sheet_and_the_run_says_so(self):
        target = self.old_file("blatt.txt")
        os.link(target, os.path.join(self.folder, "kopie.txt"))
        result = run("-s", "1", "-n", "2", "-o", target)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr.decode("utf-8"),
                         "spurpunkte-blatt: Hinweis: \u201e" + target + "\u201c war einer von 2 "
                         "Namen derselben Datei (harte Verkn\u00fcpfungen); nur er zeigt auf das "
                         "neue Blatt, die anderen auf das alte\n")
        with open(os.path.join(self.folder, "kopie.txt")) as other:
            self.assertEqual(other.read(), "altes Blatt\n")

    def test_a_failed_second_rename_undoes_the_first(self):
        if shutil.which("strace") is None:
            self.skipTest("strace is not installed: no rename can be made to fail")
        trace = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, trace)
        env = dict(os.environ)
        env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
        renames = "rename,renameat,renameat2"
        students = os.path.join(self.folder, "arbeit.txt")
        key = os.path.join(self.folder, "arbeit-loesungen.txt")
        # The old students' part; links that work or fail; what then stands
        # in the students' file, and what the message says of it.
        cases = ((True, [], "altes Blatt\n", "\u201c bleibt, wie es war"),
                 (False, [], None, "\u201c bleibt, wie es war"),
                 (True, ["-e", "inject=link,linkat:error=EPERM"], "new",
                  "\u201c ist schon neu und passt nicht zum alten \u201e" + key + "\u201c"))
        for old_students, more, stands, words in cases:
            for name in os.listdir(self.folder):
                os.remove(os.path.join(self.folder, name))
            if old_students:
                self.old_file("arbeit.txt")
            self.old_file("arbeit-loesungen.txt", "alter L\u00f6sungsteil\n")
            result = subprocess.run(
                ["strace", "-f", "-o", os.path.join(trace, "log"), "-e",
                 "trace=link,linkat," + renames, "-e",
                 f"inject={renames}:error=EIO:when=2", *more, PROGRAM, "-s", "3", "-n", "2",
                 "--getrennt", "-o", students],
                stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env, timeout=120)
            self.assertEqual(result.returncode, 2, (old_students, more))
            self.assertEqual(result.stderr.decode("utf-8"),
                             "spurpunkte-blatt: \u201e--ausgabe\u201c: kann \u201e" + key +
                             "\u201c nicht schreiben: Ein-/Ausgabefehler des Ger\u00e4ts; \u201e" +
                             students + words + "\n")
            with open(key) as kept:
                self.assertEqual(kept.read(), "alter L\u00f6sungsteil\n")
            left = sorted(os.listdir(self.folder))
            if stands is None:
                self.assertEqual(left, ["arbeit-loesungen.txt"])
                continue
            self.assertEqual(left, ["arbeit-loesungen.txt", "arbeit.txt"], (old_students, more))
            with open(students) as now:
                text = now.read()
            if stands == "new":
                self.assertEqual(text, run("-s", "3", "-n", "2", "--teil", "aufgaben").stdout.decode())
            else:
                self.assertEqual(text, stands)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
