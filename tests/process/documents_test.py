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
            # Each point's r, solved or, from "r = 0", read off.
            self.assertEqual(words.count("\u21d2 r = ") + words.count(": r = 0 in g"),
                             kinds.count("punkt"))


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
            # Each sketch is as tall as it needs: its dots against its own box.
            for svg in re.findall(r"<svg.*?</svg>", page, re.S):
                box = re.search(r'viewBox="([-\d.]+) ([-\d.]+) ([\d.]+) ([\d.]+)"', svg)
                if box is None:
                    continue
                left, top, width, height = map(float, box.groups())
                for x, y in re.findall(r'<circle class="punkt" cx="([-\d.]+)" cy="([-\d.]+)"',
                                       svg):
                    self.assertTrue(left <= float(x) <= left + width, (args, x))
                    self.assertTrue(top <= float(y) <= top + height, (args, y))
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


def chromium_pdf(folder, html_bytes, browser_head_and_foot=True):
    """The HTML sheet printed to PDF by headless Chromium, as a teacher prints
    it: by default with the browser's own head and foot switched on, as they
    are in a browser's print dialog, so that the sheet has to keep them off."""
    page = os.path.join(folder, "blatt.html")
    with open(page, "wb") as out:
        out.write(html_bytes)
    pdf = os.path.join(folder, "gedruckt.pdf")
    command = [shutil.which("chromium"), "--headless", "--disable-gpu",
               "--disable-background-networking", "--no-first-run",
               "--user-data-dir=" + os.path.join(folder, "profil"), "--print-to-pdf=" + pdf,
               "file://" + page]
    if not browser_head_and_foot:
        command.insert(2, "--no-pdf-header-footer")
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

# The sheets whose pages are counted, with the most pages their key may take:
# ten exercises at the default bounds, and at the widest bounds with
# fractions, whose vectors get the whole width and whose worked steps put
# 19-digit fractions into g.
PAGED_SHEETS = ((("-s", "2026", "-n", "10"), 3),
                (("-s", "3", "-n", "10", "--brueche", "--von", "-2147483648", "--bis",
                  "2147483647"), 5))


class ClassPages(unittest.TestCase):
    """A4 pages as they come out of pdflatex and out of Chromium's print."""

    def check_sheet_pages(self, texts, pages, exercises, key_pages):
        # The students' part on one page: title, fields, every exercise, no key.
        self.assertIn("Name:", texts[0])
        self.assertIn(f"Aufgabe {exercises} ", texts[0] + " ")
        for word in KEY_WORDS:
            self.assertNotIn(word, texts[0])
        self.assertTrue(texts[1].startswith("L\u00f6sungen"), texts[1][:80])
        self.assertLessEqual(pages - 1, key_pages, "the key of ten exercises")

    def test_latex_fits_the_students_part_on_a_page_and_the_key_on_few(self):
        for args, key_pages in PAGED_SHEETS:
            with self.subTest(args=args), tempfile.TemporaryDirectory() as folder:
                pdf, log = compile_latex(folder, sheet(*args, "--format", "latex"))
                self.assertEqual(re.findall(r"^Overfull .*$", log, re.M), [])
                self.check_sheet_pages(pdf_page_texts(pdf), pdf_pages(self, pdf), 10, key_pages)

    def test_chromium_prints_the_html_on_a4_the_same_way(self):
        for args, key_pages in PAGED_SHEETS:
            with self.subTest(args=args), tempfile.TemporaryDirectory() as folder:
                pdf = chromium_pdf(folder, sheet(*args, "--format", "html"))
                self.check_sheet_pages(pdf_page_texts(pdf), pdf_pages(self, pdf), 10, key_pages)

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
                self.assertTrue(texts[n].startswith(f"Gruppe {group}, Seite 1 "), texts[n][:80])
                self.assertIn(f"Arbeitsblatt Blattcode {code} Gruppe {group} Name:", texts[n])
                self.assertTrue(texts[3 + n].startswith(
                    f"L\u00f6sungen \u2013 Gruppe {group}, Seite 1 L\u00f6sungen \u2013 Gruppe "
                    f"{group} Blattcode {code}, Startwert 8,"), texts[3 + n][:80])

    def test_one_part_alone(self):
        with tempfile.TemporaryDirectory() as folder:
            for part, pages, first in (("aufgaben", (1,), "Seite 1 Spurpunkte"),
                                       ("loesungen", (2, 3), "L\u00f6sungen, Seite 1 L\u00f6sungen")):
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
        outside = html.count("au\u00dferhalb der Skizze.</em>")
        self.assertEqual(drawn + outside, len(points))


def latex_and_html(test, folder, args):
    """The sheet through pdflatex and through Chromium's print: for each, its
    name, its page texts, its page count (all pages A4) and the PDF. pdflatex
    must report no overfull box."""
    tex = sheet(*args, "--format", "latex")
    pdf, log = compile_latex(folder, tex)
    test.assertEqual(re.findall(r"^Overfull .*$", log, re.M), [], args)
    printed = chromium_pdf(folder, sheet(*args, "--format", "html"))
    documents = []
    for name, document in (("latex", pdf), ("html", printed)):
        pages = pdf_pages(test, document)
        documents.append((name, pdf_page_texts(document)[:pages], pages, document))
    return documents


# A page's head: "Gruppe B, Seite 2", "Lösungen – Gruppe B, Seite 2", with one
# group "Seite 1" and "Lösungen, Seite 1".
RUNNING_HEAD = re.compile(r"^(?:(L\u00f6sungen)(?: \u2013 (Gruppe [A-F]))?, |(Gruppe [A-F]), )?"
                          r"Seite (\d+) ")
# What a browser prints in its own head and foot: the file's address, the time.
BROWSER_MARKS = re.compile(r"file:|\.html|\b\d{1,2}:\d{2}\b")


def page_heads(test, texts):
    """The part (key or not, group) and number that each page's head names."""
    heads = []
    for n, text in enumerate(texts):
        found = RUNNING_HEAD.match(text + " ")
        test.assertIsNotNone(found, f"page {n + 1} has no head: {text[:80]}")
        test.assertEqual(len(re.findall(r"Seite \d+", text)), 1, f"page {n + 1}: {text[:200]}")
        heads.append(((found.group(1) is not None), found.group(2) or found.group(3) or "",
                      int(found.group(4))))
    return heads


class RunningHeads(unittest.TestCase):
    """A shuffled stack can be sorted: every printed page names its part and
    its number within the part, in pdflatex and in Chromium's print with the
    browser's own head and foot switched on, which print nothing."""

    def check_heads(self, heads, groups, students, key):
        parts = []
        for is_key, group, number in heads:
            if number == 1:
                parts.append((is_key, group, 0))
            self.assertEqual((is_key, group), parts[-1][:2], heads)
            parts[-1] = (is_key, group, parts[-1][2] + 1)
            self.assertEqual(number, parts[-1][2], heads)
        expected = ([(False, g) for g in groups] if students else []) + \
                   ([(True, g) for g in groups] if key else [])
        self.assertEqual([p[:2] for p in parts], expected, heads)
        return [p[2] for p in parts]

    def test_every_page_names_its_part_and_number(self):
        cases = ((("-s", "2026", "-n", "10", "--gruppen", "2"), ["Gruppe A", "Gruppe B"], True,
                  True),
                 (("-s", "99", "-n", "10", "--brueche", "--teil", "loesungen"), [""], False,
                  True),
                 (("-s", "5", "-n", "6", "--gruppen", "3", "--teil", "aufgaben", "--platz", "12"),
                  ["Gruppe A", "Gruppe B", "Gruppe C"], True, False))
        for args, groups, students, key in cases:
            with self.subTest(args=args), tempfile.TemporaryDirectory() as folder:
                for name, texts, _, _ in latex_and_html(self, folder, args):
                    counts = self.check_heads(page_heads(self, texts), groups, students, key)
                    self.assertTrue(any(c > 1 for c in counts), (name, counts))
                    for n, text in enumerate(texts):
                        self.assertIsNone(BROWSER_MARKS.search(text), (name, n + 1, text[:200]))

    def test_the_browser_adds_nothing_whether_its_head_and_foot_are_on_or_off(self):
        page = sheet("-s", "2026", "-n", "10", "--format", "html")
        with tempfile.TemporaryDirectory() as folder:
            on = pdf_page_texts(chromium_pdf(folder, page, browser_head_and_foot=True))
            off = pdf_page_texts(chromium_pdf(folder, page, browser_head_and_foot=False))
        self.assertEqual(on, off)

    def test_html_needs_at_most_one_page_more_than_latex(self):
        for args in (("-s", "2026", "-n", "10", "--gruppen", "2"),
                     ("-s", "99", "-n", "10", "--brueche"),
                     ("-s", "3", "-n", "10", "--brueche", "--von", "-2147483648", "--bis",
                      "2147483647"),
                     ("-s", "7", "-n", "5", "--platz", "20", "--zeichnen", "--punkte", "6"),
                     ("-s", "7", "-n", "40", "--ohne-rechenweg")):
            with self.subTest(args=args), tempfile.TemporaryDirectory() as folder:
                (_, _, latex_pages, _), (_, _, html_pages, _) = latex_and_html(self, folder, args)
                self.assertLessEqual(html_pages, latex_pages + 1)


def dark_pixels(pdf, page, box_mm):
    """Pixels darker than the paper in a box (left, top, width, height in mm)
    of a page, rendered in grey at 40 dots an inch."""
    scale = 40 / 25.4
    left, top, width, height = (round(v * scale) for v in box_mm)
    pgm = subprocess.run(["pdftoppm", "-gray", "-r", "40", "-f", str(page), "-l", str(page),
                          "-x", str(left), "-y", str(top), "-W", str(width), "-H", str(height),
                          pdf], stdout=subprocess.PIPE, check=True).stdout
    # A binary PGM: "P5", width, height, maximum, then one byte a pixel.
    header = pgm.split(maxsplit=4)
    return sum(1 for value in header[4] if value < 235)


CLASS_TEST = ("-s", "2026", "-n", "4", "--gruppen", "2", "--titel",
              "1. Schulaufgabe & 100 % {Vektoren} \u201eSpurpunkte\u201c", "--punkte", "5",
              "--platz", "8", "--zeichnen")


class ClassTest(unittest.TestCase):
    """A test paper: the teacher's title, points, room to work and a drawing
    task, in pdflatex and Chromium's print."""

    def test_tasks_stay_whole_with_their_points_room_and_drawing(self):
        title = "1. Schulaufgabe & 100 % {Vektoren} \u201eSpurpunkte\u201c"
        with tempfile.TemporaryDirectory() as folder:
            plain = [pages for _, _, pages, _ in latex_and_html(self, folder, CLASS_TEST[:6])]
            for (name, texts, pages, _), plain_pages in zip(
                    latex_and_html(self, folder, CLASS_TEST), plain):
                heads = page_heads(self, texts)
                students = [t for t, (key, _, _) in zip(texts, heads) if not key]
                keys = [t for t, (key, _, _) in zip(texts, heads) if key]
                # Room to work takes pages.
                self.assertGreater(len(students), 2, name)
                self.assertGreater(pages, plain_pages, name)
                for group in "AB":
                    part = [t for t, (key, g, _) in zip(texts, heads)
                            if not key and g == f"Gruppe {group}"]
                    self.assertIn(latex_shown(title) if name == "latex" else title, part[0], name)
                    self.assertIn("Gesamt: 20 BE", part[-1], name)
                    self.assertEqual(" ".join(part).count("Aufgabe "), 4, name)
                # A task is never split: its name, points and drawing on one page.
                for text in students:
                    self.assertEqual(text.count("Aufgabe "), text.count("(5 BE)"), name)
                    self.assertEqual(text.count("Aufgabe "), text.count(
                        "Zeichnen Sie g und ihre Spurpunkte in ein Schr\u00e4gbild."), name)
                    for word in ("S12", "S13", "S23", "\u21d2"):
                        self.assertNotIn(word, text, name)
                shown = latex_shown(title) if name == "latex" else title
                self.assertIn(f"L\u00f6sungen: {shown} \u2013 Gruppe A", keys[0], name)
                self.assertIn("Gesamt: 20 BE", keys[0], name)
                self.assertEqual(" ".join(keys).count("(5 BE)"), 8, name)

    def test_the_squares_print(self):
        # One task with 12 cm of squares: below it, the page is full of lines.
        args = ("-s", "2026", "-n", "1", "--teil", "aufgaben")
        with tempfile.TemporaryDirectory() as first, tempfile.TemporaryDirectory() as second:
            empty = chromium_pdf(first, sheet(*args, "--format", "html"))
            squares = chromium_pdf(second, sheet(*args, "--platz", "12", "--format", "html"))
            box = (20, 115, 150, 90)
            self.assertLess(dark_pixels(empty, 1, box), 20)
            self.assertGreater(dark_pixels(squares, 1, box), 1000)


def latex_shown(text):
    """How pdftotext reads back a text that the LaTeX sheet sets: OT1 has no
    straight quote and no low quote (drawn from a high one), an underscore is
    a rule, accents are separate marks."""
    for typed, shown in (('"', "\u201d"), ("\u201e", "\u201d "), ("_", " "), ("^", "\u02c6"),
                         ("~", "\u02dc")):
        text = text.replace(typed, shown)
    return " ".join(text.split())


class Titles(unittest.TestCase):
    """The teacher's title, whatever it holds, in every format as typed."""

    TITLE = "Test \"1\" & <2> {3} 100 % $4 #5 _6 ^7 ~8 \\9 | \u201eZehn\u201c \u2013 11"

    def test_reaches_every_format_as_typed(self):
        args = ("-s", "2026", "-n", "2", "--titel", self.TITLE)
        text = sheet(*args).decode("utf-8")
        self.assertTrue(text.startswith(self.TITLE + " "), text[:120])
        self.assertIn("L\u00f6sungen: " + self.TITLE + "\n", text)
        self.assertEqual(json.loads(sheet(*args, "--format", "json"))["titel"], self.TITLE)
        for format_name in ("html", "moodle"):
            with tempfile.NamedTemporaryFile(suffix=".xml") as out:
                out.write(sheet(*args, "--format", format_name))
                out.flush()
                lint = subprocess.run(["xmllint", "--noout", out.name], stderr=subprocess.PIPE)
                self.assertEqual((lint.returncode, lint.stderr), (0, b""), format_name)
        moodle = sheet(*args, "--format", "moodle").decode("utf-8")
        self.assertIn("Test \"1\" &amp; &lt;2&gt; {3}", moodle)
        with tempfile.TemporaryDirectory() as folder:
            for name, texts, _, _ in latex_and_html(self, folder, args):
                title = latex_shown(self.TITLE) if name == "latex" else self.TITLE
                self.assertIn(title, texts[0], name)
                self.assertIn("L\u00f6sungen: " + title, texts[1], name)

    def test_latex_sets_every_character_it_accepts(self):
        candidates = [chr(c) for c in range(0x20, 0x250) if not 0x7F <= c < 0xA0]
        candidates += list("\u2013\u2014\u2018\u2019\u201a\u201c\u201d\u201e\u2020\u2022"
                           "\u2026\u2030\u2039\u203a\u20ac\u2122\u2190\u2192\u21d2\u21d4"
                           "\u2208\u211d\u221a\u221e\u2260\u2264\u2265\u2713\u03b1\u03c0"
                           "\u263a\u4e2d")
        accepted, refused = [], []
        for c in candidates:
            run = subprocess.run([PROGRAM, "-n", "1", "-s", "1", "--format", "latex", "--titel",
                                  "X" + c], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            if run.returncode == 0:
                accepted.append(c)
            else:
                self.assertEqual(run.returncode, 2, c)
                self.assertIn("LaTeX kann das Zeichen", run.stderr.decode("utf-8"), c)
                refused.append(c)
        self.assertGreater(len(accepted), 250)
        self.assertIn("\u263a", refused)
        with tempfile.TemporaryDirectory() as folder:
            for start in range(0, len(accepted), 70):
                title = "".join(accepted[start:start + 70]).strip() or "x"
                tex = sheet("-n", "1", "-s", "1", "--teil", "aufgaben", "--format", "latex",
                            "--titel", title)
                pdf, log = compile_latex(folder, tex)
                self.assertNotIn("Missing character", log, title)


class KeyForMarking(unittest.TestCase):
    """The key shows the substitution that earns the marks, keeps every point
    on one line and says where r runs."""

    def test_points_stay_on_one_line_and_steps_put_r_into_g(self):
        for args in (("-s", "2026", "-n", "12", "-f", "keine-oder-unendlich"),
                     ("-s", "2026", "-n", "10", "--gruppen", "2"),
                     ("-s", "7", "-n", "10", "--von", "-99", "--bis", "99")):
            key = json.loads(sheet(*args, "--format", "json"))
            singles = sum(p["art"] == "punkt" for e in exercises_of(key) for p in e["spurpunkte"])
            with self.subTest(args=args), tempfile.TemporaryDirectory() as folder:
                for name, texts, _, pdf in latex_and_html(self, folder, args):
                    words = " ".join(texts)
                    self.assertEqual(words.count(" in g: "), singles, name)
                    self.assertEqual(words.count("r \u2208 \u211d") + words.count("r \u2208 R"),
                                     len(exercises_of(key)), name)
                    lines = subprocess.run(["pdftotext", "-raw", pdf, "-"], stdout=subprocess.PIPE,
                                           check=True).stdout.decode("utf-8").split("\n")
                    for line in lines:
                        for found in re.finditer(r"S(?:12|13|23) ?\(?(?=[\u2212\d-])", line):
                            self.assertGreaterEqual(line[found.end():].count("|"), 2,
                                                    (name, line))


def exercises_of(sheet_json):
    """The exercises of a JSON sheet, group after group."""
    groups = sheet_json.get("gruppen", [{"aufgaben": sheet_json.get("aufgaben")}])
    return [exercise for group in groups for exercise in group["aufgaben"]]


class SketchWords(unittest.TestCase):
    """Each sketch has a title and words that name its axes and points."""

    def test_every_sketch_says_what_it_shows(self):
        args = ("-s", "77", "-n", "6", "--brueche", "--von", "-7", "--bis", "7", "--zeichnen")
        key = json.loads(sheet(*args[:-1], "--format", "json"))
        page = sheet(*args, "--format", "html").decode("utf-8")
        svgs = re.findall(r'<svg class="skizze( leer)?"[^>]*aria-labelledby="(titel-[^"]+)" '
                          r'aria-describedby="(beschreibung-[^"]+)">\n<title id="\2">([^<]+)'
                          r'</title>\n<desc id="\3">([^<]+)</desc>', page)
        self.assertEqual(len(svgs), 12)
        for n, (empty, _, _, title, words) in enumerate(svgs):
            self.assertIn("Achsen x1, x2 und x3 von ", words)
            if empty:
                self.assertEqual(title, f"Koordinatensystem zu Aufgabe {n + 1}")
                self.assertNotRegex(words, r"S\d\d")
                continue
            exercise = key["aufgaben"][n - 6]
            self.assertEqual(title, f"Skizze zu Aufgabe {n - 5}")
            for name, plane in zip(POINT_NAMES, exercise["spurpunkte"]):
                if plane["art"] == "punkt":
                    coordinates = " | ".join(c.replace("-", "\u2212") for c in plane["punkt"])
                    shown = f"{name}({coordinates})" in words
                    outside = f"{name} liegt au\u00dferhalb der Skizze" in words
                    self.assertTrue(shown != outside, (name, words))
                else:
                    self.assertNotIn(name, words)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
