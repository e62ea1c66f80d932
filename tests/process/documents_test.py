"""Print formats of spurpunkte-blatt: the LaTeX sheet compiled with pdflatex,
the HTML sheet checked as XML, each against the same sheet's JSON.

Usage: documents_test.py PATH_TO_SPURPUNKTE_BLATT
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import unicodedata
import unittest

PROGRAM = None
POINT_NAMES = ("S12", "S13", "S23")


def sheet(*args):
    result = subprocess.run([PROGRAM, *args], stdout=subprocess.PIPE, check=True, timeout=120)
    return result.stdout


def expected_points(key):
    """The single trace points of a JSON sheet, as (name, x1, x2, x3) strings."""
    points = []
    for exercise in key["aufgaben"]:
        for name, plane in zip(POINT_NAMES, exercise["spurpunkte"]):
            if plane["art"] == "punkt":
                points.append((name, *plane["punkt"]))
    return points


class LatexSheet(unittest.TestCase):
    ARGS = ("-s", "2026", "-n", "12", "-f", "keine-oder-unendlich")

    def test_compiles_to_pages_that_hold_exercises_and_solutions(self):
        key = json.loads(sheet(*self.ARGS, "--format", "json"))
        with tempfile.TemporaryDirectory() as folder:
            tex = os.path.join(folder, "blatt.tex")
            with open(tex, "wb") as out:
                out.write(sheet(*self.ARGS, "--format", "latex"))
            build = subprocess.run(["pdflatex", "-interaction=nonstopmode", "-halt-on-error",
                                    "blatt.tex"], cwd=folder, stdout=subprocess.PIPE, timeout=300)
            self.assertEqual(build.returncode, 0, build.stdout.decode(errors="replace")[-3000:])
            pdf = os.path.join(folder, "blatt.pdf")

            info = subprocess.run(["pdfinfo", pdf], stdout=subprocess.PIPE, check=True).stdout
            pages = int(re.search(rb"^Pages:\s+(\d+)", info, re.M).group(1))
            self.assertGreaterEqual(pages, 2)
            self.assertIn(b"595.276 x 841.89 pts (A4)", info)

            subprocess.run(["pdftoppm", "-r", "50", "-f", "1", "-l", "1", "-png", pdf,
                            os.path.join(folder, "seite")], check=True)
            with open(os.path.join(folder, "seite-1.png"), "rb") as png:
                self.assertEqual(png.read(8), b"\x89PNG\r\n\x1a\n")

            # Umlauts come out as a letter and a combining diaeresis.
            text = unicodedata.normalize("NFC", subprocess.run(
                ["pdftotext", "-layout", pdf, "-"], stdout=subprocess.PIPE,
                check=True).stdout.decode("utf-8"))
            # The answer key starts on a page of its own.
            first_page, rest = text.split("\f", 1)
            self.assertNotIn("L\u00f6sungen", first_page)
            self.assertIn("L\u00f6sungen", rest)
            for n in range(1, len(key["aufgaben"]) + 1):
                self.assertEqual(text.count(f"Aufgabe {n}\n") + text.count(f"Aufgabe {n} "), 2, n)
            for name, *coordinates in expected_points(key):
                shown = " | ".join(c.replace("-", "\u2212") for c in coordinates)
                self.assertIn(f"{name} ({shown})", text)
            kinds = [p["art"] for e in key["aufgaben"] for p in e["spurpunkte"]]
            self.assertEqual(text.count("kein Spurpunkt"), kinds.count("keiner"))
            self.assertEqual(text.count("unendlich viele"), kinds.count("unendlich"))


def compile_latex(folder, tex_bytes):
    """Writes blatt.tex into folder and runs pdflatex; returns (pdf path, log text)."""
    with open(os.path.join(folder, "blatt.tex"), "wb") as out:
        out.write(tex_bytes)
    build = subprocess.run(["pdflatex", "-interaction=nonstopmode", "-halt-on-error", "blatt.tex"],
                           cwd=folder, stdout=subprocess.PIPE, timeout=300)
    log = build.stdout.decode(errors="replace")
    if build.returncode != 0:
        raise AssertionError(log[-3000:])
    return os.path.join(folder, "blatt.pdf"), log


def sketch_overfull(log, tex):
    """The overfull boxes that pdflatex reports for lines of a tikzpicture."""
    lines = tex.decode("utf-8").split("\n")
    pictures, start = [], None
    for number, line in enumerate(lines, 1):
        if line.startswith("\\begin{tikzpicture}"):
            start = number
        elif line.startswith("\\end{tikzpicture}") and start is not None:
            pictures.append((start, number))
    found = []
    for match in re.finditer(r"^Overfull .* at lines? (\d+)(?:--(\d+))?$", log, re.M):
        first = int(match.group(1))
        last = int(match.group(2) or first)
        if any(first <= end and start <= last for start, end in pictures):
            found.append(match.group(0))
    return found


NUMBER = re.compile(r"^-?\d+$")


def printed_points(pdf):
    """The single trace points as the answer key prints them, read back from
    the PDF: the left column of the pages after the first, in the order pdflatex
    set them, a fraction as its numerator followed by its denominator. Returns
    (name, x1, x2, x3) with each coordinate as "n" or "n/d"."""
    text = subprocess.run(["pdftotext", "-raw", "-f", "2", "-x", "0", "-y", "0", "-W", "290",
                           "-H", "842", pdf, "-"], stdout=subprocess.PIPE,
                          check=True).stdout.decode("utf-8")
    words = [w.strip("()").replace("\u2212", "-") for w in text.split()]
    points = []
    for n, word in enumerate(words):
        if word not in POINT_NAMES or n + 1 >= len(words) or words[n + 1] == "liegt":
            continue
        coordinates, rest = [], words[n + 1:]
        while len(coordinates) < 3 and rest and NUMBER.match(rest[0]):
            value, rest = rest[0], rest[1:]
            # A denominator follows its numerator, and has no sign.
            if rest and NUMBER.match(rest[0]) and not rest[0].startswith("-"):
                value, rest = f"{value}/{rest[0]}", rest[1:]
            coordinates.append(value)
            if len(coordinates) < 3:
                if not rest or rest[0] != "|":
                    break
                rest = rest[1:]
        points.append((word, *coordinates))
    return points


class LatexFractions(unittest.TestCase):
    """Every sign and every fraction of the key, as printed, against the JSON."""

    def test_prints_the_exact_points_of_the_json(self):
        for args in (("-s", "77", "-n", "10", "--brueche", "--von", "-7", "--bis", "7"),
                     ("-s", "5", "-n", "10", "--brueche", "--von", "-1000", "--bis", "1000")):
            key = json.loads(sheet(*args, "--format", "json"))
            expected = expected_points(key)
            # A sheet worth the test: negative values and fractions among them.
            values = [c for point in expected for c in point[1:]]
            self.assertTrue(any("/" in c for c in values), args)
            self.assertTrue(any(c.startswith("-") and "/" in c for c in values), args)
            with tempfile.TemporaryDirectory() as folder:
                tex = sheet(*args, "--format", "latex")
                pdf, log = compile_latex(folder, tex)
                self.assertEqual(printed_points(pdf), expected, args)
                self.assertEqual(sketch_overfull(log, tex), [], args)


class WideSketches(unittest.TestCase):
    """Sketches at the widest bounds: quick, well-formed, every dot inside."""

    CASES = (("--von", "-2147483648", "--bis", "2147483647", "--brueche", "-n", "1", "-s", "76"),
             ("--von", "-1000000000", "--bis", "1000000000", "--brueche", "-n", "1", "--seed", "1"),
             ("--von", "-300000000", "--bis", "300000000", "--brueche", "-n", "1", "--seed", "84"),
             ("--von", "-2147483648", "--bis", "2147483647", "--brueche", "-n", "10", "-s", "3"))

    def test_draws_inside_the_picture_with_short_numbers(self):
        for args in self.CASES:
            page = sheet(*args, "--format", "html").decode("utf-8")
            low, _, size, _ = map(float, re.search(r'viewBox="([-\d.]+) ([-\d.]+) ([\d.]+) '
                                                   r'([\d.]+)"', page).groups())
            for x, y in re.findall(r'<circle class="punkt" cx="([-\d.]+)" cy="([-\d.]+)"', page):
                self.assertTrue(low <= float(x) <= low + size, (args, x))
                self.assertTrue(low <= float(y) <= low + size, (args, y))
            # Tick numbers: up to five digits, or a mantissa and a power of ten.
            for number in re.findall(r'<text class="zahl"[^>]*>(.*?)</text>', page):
                self.assertRegex(number, r'^(\d{1,5}|(\d{1,2}\u00b7)?10<tspan class="hoch" '
                                         r'dy="[-\d.]+">\d{1,2}</tspan>)$', args)
            with tempfile.NamedTemporaryFile(suffix=".html") as out:
                out.write(page.encode("utf-8"))
                out.flush()
                lint = subprocess.run(["xmllint", "--noout", out.name], stderr=subprocess.PIPE)
                self.assertEqual((lint.returncode, lint.stderr), (0, b""), args)
        for args in self.CASES:
            with tempfile.TemporaryDirectory() as folder:
                tex = sheet(*args, "--format", "latex")
                _, log = compile_latex(folder, tex)
                self.assertEqual(sketch_overfull(log, tex), [], args)


class HtmlSheet(unittest.TestCase):
    ARGS = ("-s", "77", "-n", "15", "--brueche", "--von", "-7", "--bis", "7")

    def test_is_well_formed_self_contained_and_complete(self):
        key = json.loads(sheet(*self.ARGS, "--format", "json"))
        page = sheet(*self.ARGS, "--format", "html")
        with tempfile.NamedTemporaryFile(suffix=".html") as out:
            out.write(page)
            out.flush()
            lint = subprocess.run(["xmllint", "--noout", out.name], stderr=subprocess.PIPE)
            self.assertEqual((lint.returncode, lint.stderr), (0, b""))
        html = page.decode("utf-8")
        self.assertNotIn("<script", html)
        self.assertEqual(re.findall(r'(?:href|src)="', html), [])
        self.assertEqual(set(re.findall(r'https?://[^"]*', html)),
                         {"http://www.w3.org/1999/xhtml", "http://www.w3.org/2000/svg"})
        self.assertIn("break-before:page", html)
        self.assertIn('name="viewport"', html)

        exercises = len(key["aufgaben"])
        self.assertEqual(html.count("<svg "), exercises)
        for n in range(1, exercises + 1):
            self.assertEqual(html.count(f"<strong>Aufgabe {n}</strong>"), 2, n)

        def html_coordinate(text):
            sign = "\u2212" if text.startswith("-") else ""
            number, _, denominator = text.lstrip("-").partition("/")
            if not denominator:
                return sign + number
            return f'{sign}<span class="bruch"><sup>{number}</sup>/<sub>{denominator}</sub></span>'

        points = expected_points(key)
        for name, *coordinates in points:
            shown = " | ".join(html_coordinate(c) for c in coordinates)
            self.assertIn(f"S<sub>{name[1:]}</sub>({shown})", html)
        drawn = html.count('<circle class="punkt"')
        outside = html.count("au\u00dferhalb der Skizze")
        self.assertEqual(drawn + outside, len(points))


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
