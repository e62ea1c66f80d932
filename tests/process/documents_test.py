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
