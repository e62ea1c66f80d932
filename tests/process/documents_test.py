"""Print formats of spurpunkte-blatt: the LaTeX sheet compiled with pdflatex,
the HTML sheet checked as XML, each against the same sheet's JSON.

Usage: documents_test.py PATH_TO_SPURPUNKTE_BLATT
"""
import json
import os
import re
import shutil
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

            # Umlauts come out as a letter and a combining diaeresis. In the
            # order of the page's content, each phrase on one line of words.
            text = unicodedata.normalize("NFC", subprocess.run(
                ["pdftotext", "-raw", pdf, "-"], stdout=subprocess.PIPE,
                check=True).stdout.decode("utf-8"))
            # The answer key starts on a page of its own.
            first_page, rest = text.split("\f", 1)
            self.assertNotIn("L\u00f6sungen", first_page)
            self.assertIn("L\u00f6sungen", rest)
            words = " ".join(text.split())
            for n in range(1, len(key["aufgaben"]) + 1):
                self.assertEqual(words.count(f"Aufgabe {n} "), 2, n)
            kinds = [p["art"] for e in key["aufgaben"] for p in e["spurpunkte"]]
            self.assertEqual(words.count("kein Spurpunkt"), kinds.count("keiner"))
            self.assertEqual(words.count("gilt f\u00fcr jedes r"), kinds.count("unendlich"))
            self.assertEqual(words.count("\u21d2 r = "), kinds.count("punkt"))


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
    the PDF: each column of the pages after the first, in the order pdflatex
    set them, a fraction as its numerator followed by its denominator. Returns
    (name, x1, x2, x3) with each coordinate as "n" or "n/d"; a point's name in
    a sketch has no coordinates and is left out."""
    words = []
    for x, width in ((0, 297), (297, 298)):
        text = subprocess.run(["pdftotext", "-raw", "-f", "2", "-x", str(x), "-y", "0", "-W",
                               str(width), "-H", "842", pdf, "-"], stdout=subprocess.PIPE,
                              check=True).stdout.decode("utf-8")
        words += [w.strip("()").replace("\u2212", "-") for w in text.split()]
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
        if len(coordinates) == 3:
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
                self.assertEqual(sorted(printed_points(pdf)), sorted(expected), args)
                # Long fractions wrap or shrink: nothing runs into the margin.
                self.assertEqual(re.findall(r"^Overfull .*$", log, re.M), [], args)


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


def pdf_pages(test, pdf):
    """The page count of a PDF, after checking that every page is A4."""
    info = subprocess.run(["pdfinfo", "-f", "1", "-l", "1000", pdf], stdout=subprocess.PIPE,
                          check=True).stdout.decode()
    sizes = re.findall(r"^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts", info, re.M)
    test.assertTrue(sizes, info)
    for width, height in sizes:
        # 210 mm x 297 mm; Chromium rounds to its own units.
        test.assertAlmostEqual(float(width), 595.28, delta=0.5, msg=info)
        test.assertAlmostEqual(float(height), 841.89, delta=0.5, msg=info)
    return len(sizes)


def pdf_page_texts(pdf):
    """Each page's words, in the order of its content, umlauts composed."""
    text = subprocess.run(["pdftotext", "-raw", pdf, "-"], stdout=subprocess.PIPE,
                          check=True).stdout.decode("utf-8")
    return [" ".join(unicodedata.normalize("NFC", page).split()) for page in text.split("\f")]


def chromium_pdf(folder, html_bytes):
    """The HTML sheet printed to PDF by headless Chromium, as a teacher prints it."""
    page = os.path.join(folder, "blatt.html")
    with open(page, "wb") as out:
        out.write(html_bytes)
    pdf = os.path.join(folder, "gedruckt.pdf")
    command = [shutil.which("chromium"), "--headless", "--disable-gpu", "--no-pdf-header-footer",
               "--user-data-dir=" + os.path.join(folder, "profil"), "--print-to-pdf=" + pdf,
               "file://" + page]
    if os.geteuid() == 0:
        command.insert(2, "--no-sandbox")
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True,
                   timeout=120)
    return pdf


# Words of the answer key and of how the sheet was made: none of them may
# appear on the students' part.
KEY_WORDS = ("L\u00f6sungen", "Filter", "ganzzahlig", "Br\u00fcche", "Werte von", "keine",
             "unendlich", "alle Arten", "Koordinatenebene,", "S12", "S13", "S23", "S_{1", "S_{2",
             "S<sub>", "Ebene:", "parallel", "Skizze", "\u21d2", "Rightarrow", "<svg",
             "tikzpicture")

# The sheets whose pages are counted: ten exercises at the default bounds,
# and at the widest bounds with fractions, whose vectors get the whole width.
PAGED_SHEETS = (("-s", "2026", "-n", "10"),
                ("-s", "3", "-n", "10", "--brueche", "--von", "-2147483648", "--bis",
                 "2147483647"))


class ClassPages(unittest.TestCase):
    """A4 pages as they come out of pdflatex and out of Chromium's print."""

    def check_sheet_pages(self, texts, pages, exercises):
        # The students' part on one page: title, fields, every exercise, no key.
        self.assertIn("Name:", texts[0])
        self.assertIn(f"Aufgabe {exercises} ", texts[0] + " ")
        for word in KEY_WORDS:
            self.assertNotIn(word, texts[0])
        self.assertTrue(texts[1].startswith("L\u00f6sungen"), texts[1][:80])
        self.assertLessEqual(pages - 1, 3, "the key of ten exercises takes at most three pages")

    def test_latex_fits_the_students_part_on_a_page_and_the_key_on_three(self):
        for args in PAGED_SHEETS:
            with self.subTest(args=args), tempfile.TemporaryDirectory() as folder:
                pdf, log = compile_latex(folder, sheet(*args, "--format", "latex"))
                self.assertEqual(re.findall(r"^Overfull .*$", log, re.M), [])
                self.check_sheet_pages(pdf_page_texts(pdf), pdf_pages(self, pdf), 10)

    def test_chromium_prints_the_html_on_a4_the_same_way(self):
        for args in PAGED_SHEETS:
            with self.subTest(args=args), tempfile.TemporaryDirectory() as folder:
                pdf = chromium_pdf(folder, sheet(*args, "--format", "html"))
                self.check_sheet_pages(pdf_page_texts(pdf), pdf_pages(self, pdf), 10)

    def test_each_group_and_each_key_starts_a_page(self):
        args = ("-s", "8", "-n", "3", "--gruppen", "3")
        with tempfile.TemporaryDirectory() as folder:
            pdf, _ = compile_latex(folder, sheet(*args, "--format", "latex"))
            latex = (pdf_page_texts(pdf), pdf_pages(self, pdf))
            printed = chromium_pdf(folder, sheet(*args, "--format", "html"))
            html = (pdf_page_texts(printed), pdf_pages(self, printed))
        for texts, pages in (latex, html):
            self.assertEqual(pages, 6)
            code = re.search(r"Blattcode ([2-9A-HJ-NP-Z]{8}),", texts[3]).group(1)
            for n, group in enumerate("ABC"):
                self.assertIn(f"Arbeitsblatt Blattcode {code} Gruppe {group} Name:", texts[n])
                self.assertTrue(texts[3 + n].startswith(f"L\u00f6sungen \u2013 Gruppe {group} "
                                                        f"Blattcode {code}, Startwert 8,"),
                                texts[3 + n][:80])

    def test_one_part_alone(self):
        with tempfile.TemporaryDirectory() as folder:
            for part, pages, first in (("aufgaben", (1,), "Spurpunkte"),
                                       ("loesungen", (2, 3), "L\u00f6sungen")):
                args = ("-s", "2026", "-n", "10", "--teil", part)
                pdf, _ = compile_latex(folder, sheet(*args, "--format", "latex"))
                printed = chromium_pdf(folder, sheet(*args, "--format", "html"))
                for document in (pdf, printed):
                    self.assertIn(pdf_pages(self, document), pages, (part, document))
                    self.assertTrue(pdf_page_texts(document)[0].startswith(first), part)


class StudentsPart(unittest.TestCase):
    """The students' part gives nothing away; each part alone is the same as in both."""

    ARGS = ("-s", "31", "-n", "6", "-f", "keine-oder-unendlich", "--gruppen", "2")

    def test_holds_none_of_the_keys_words(self):
        for format_name in ("text", "latex", "html"):
            students = sheet(*self.ARGS, "--teil", "aufgaben", "--format",
                             format_name).decode("utf-8")
            # The code that the key shows too, and nothing that makes the key.
            self.assertRegex(students, "Blattcode [2-9A-HJ-NP-Z]{8}", format_name)
            self.assertNotIn("Startwert", students, format_name)
            self.assertIn("Gruppe B", students, format_name)
            for word in KEY_WORDS:
                self.assertNotIn(word, students, (format_name, word))

    def test_the_parts_together_are_the_whole_text_sheet(self):
        whole = sheet(*self.ARGS).decode("utf-8")
        students = sheet(*self.ARGS, "--teil", "aufgaben").decode("utf-8")
        key = sheet(*self.ARGS, "--teil", "loesungen").decode("utf-8")
        self.assertEqual(whole, students + "\f" + key)
        # A form feed before the second group and before each group's key.
        self.assertEqual(whole.count("\f"), 3)
        for line in whole.split("\n"):
            self.assertLessEqual(len(line.lstrip("\f")), 80, line)

    def test_html_ids_are_unique(self):
        for args in (self.ARGS, ("-s", "4", "-n", "12", "--gruppen", "6")):
            page = sheet(*args, "--format", "html").decode("utf-8")
            ids = re.findall(r'\bid="([^"]*)"', page)
            self.assertTrue(ids, args)
            self.assertEqual(len(ids), len(set(ids)), args)
            for used in re.findall(r"url\(#([^)]*)\)", page):
                self.assertIn(used, ids, args)
            self.assertNotIn("<script", page)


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
