"""The print formats of sheets of planes (spurpunkte-blatt --thema ebenen):
the LaTeX sheet through pdflatex and the HTML sheet printed by Chromium, on
A4, without overfull boxes, the students' part on its own page and giving
nothing away, and every answer of the JSON in the printed key.

Usage: plane_documents_test.py PATH_TO_SPURPUNKTE_BLATT
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from documents_test import chromium_pdf, compile_latex, pdf_page_texts, pdf_pages  # noqa: E402

PROGRAM = None

# Words of the key and of how the sheet was made; the task itself names
# "Spurpunkte" and "Spurgeraden", so these are the answers' own.
KEY_WORDS = ("L\u00f6sungen", "Filter", "ganzzahlig", "Br\u00fcche", "Werte von", "S1(", "S_1",
             "S<sub>", "s12", "s_{12}", "s<sub>", "kein Spurpunkt", "keine Spurgerade",
             "parallel", "liegt in E", "\u21d2", "Rightarrow", "pmatrix", "<svg",
             "tikzpicture", "Skizze")

# Ten exercises each: the usual sheet, every kind of plane, and the widest
# numbers, with fractions of 32-bit values.
PAGED_SHEETS = (("-s", "2026", "-n", "10"),
                ("-s", "5", "-n", "10", "-f", "alle"),
                ("-s", "3", "-n", "10", "-f", "alle", "--brueche", "--von", "-2147483648",
                 "--bis", "2147483647"),
                ("-s", "4", "-n", "10", "-f", "parallel", "--von", "-1000000", "--bis",
                 "1000000"))


def sheet(*args):
    result = subprocess.run([PROGRAM, "--thema", "ebenen", *args], stdout=subprocess.PIPE,
                            check=True, timeout=120)
    return result.stdout


class Pages(unittest.TestCase):
    def check_pages(self, texts, pages, key):
        self.assertIn("Name:", texts[0])
        self.assertIn("Aufgabe 10 E", texts[0])
        for word in KEY_WORDS:
            self.assertNotIn(word, texts[0])
        self.assertTrue(texts[1].startswith("L\u00f6sungen"), texts[1][:80])
        # Three or more exercises a page.
        self.assertLessEqual(pages - 1, 5)
        words = " ".join(texts[1:])
        for n in range(1, 11):
            self.assertIn(f"Aufgabe {n} ", words + " ")
        kinds = [a["art"] for e in key["aufgaben"] for a in e["achsenpunkte"]]
        self.assertEqual(words.count("kein Spurpunkt"), kinds.count("keiner"))
        lines = [s["art"] for e in key["aufgaben"] for s in e["spurgeraden"]]
        self.assertEqual(words.count("keine Spurgerade"), lines.count("keine"))

    def test_latex_has_no_overfull_box_and_the_key_follows_the_exercises(self):
        for args in PAGED_SHEETS:
            with self.subTest(args=args), tempfile.TemporaryDirectory() as folder:
                key = json.loads(sheet(*args, "--format", "json"))
                pdf, log = compile_latex(folder, sheet(*args, "--format", "latex"))
                self.assertEqual(re.findall(r"^(?:Overfull|Underfull) .*$", log, re.M), [])
                self.check_pages(pdf_page_texts(pdf), pdf_pages(self, pdf), key)

    def test_chromium_prints_the_html_on_a4(self):
        for args in PAGED_SHEETS:
            with self.subTest(args=args), tempfile.TemporaryDirectory() as folder:
                key = json.loads(sheet(*args, "--format", "json"))
                pdf = chromium_pdf(folder, sheet(*args, "--format", "html"))
                self.check_pages(pdf_page_texts(pdf), pdf_pages(self, pdf), key)

    def test_each_group_and_each_key_starts_a_page(self):
        args = ("-s", "8", "-n", "2", "--gruppen", "3")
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
                # After the running head, "Lösungen – Gruppe A, Seite 1".
                self.assertTrue(texts[3 + n].startswith(
                    f"L\u00f6sungen \u2013 Gruppe {group}, Seite 1 L\u00f6sungen \u2013 Gruppe {group} "),
                                texts[3 + n][:80])


class Documents(unittest.TestCase):
    def test_the_students_part_alone_gives_nothing_away(self):
        for format_name in ("text", "latex", "html"):
            students = sheet("-s", "31", "-n", "6", "-f", "alle", "--gruppen", "2", "--teil",
                             "aufgaben", "--format", format_name).decode("utf-8")
            self.assertRegex(students, "Blattcode [2-9A-HJ-NP-Z]{8}", format_name)
            self.assertNotIn("Startwert", students, format_name)
            self.assertIn("Gruppe B", students, format_name)
            for word in KEY_WORDS:
                self.assertNotIn(word, students, (format_name, word))

    def test_html_is_well_formed_with_unique_ids_and_a_sketch_each(self):
        args = ("-s", "77", "-n", "12", "-f", "alle", "--brueche", "--gruppen", "2")
        page = sheet(*args, "--format", "html")
        with tempfile.NamedTemporaryFile(suffix=".html") as out:
            out.write(page)
            out.flush()
            lint = subprocess.run(["xmllint", "--noout", out.name], stderr=subprocess.PIPE)
            self.assertEqual((lint.returncode, lint.stderr), (0, b""))
        html = page.decode("utf-8")
        ids = re.findall(r'\bid="([^"]*)"', html)
        self.assertEqual(len(ids), len(set(ids)))
        self.assertEqual(html.count("<svg "), 24)
        self.assertNotIn("<script", html)
        key = json.loads(sheet(*args, "--format", "json"))
        points = sum(1 for g in key["gruppen"] for e in g["aufgaben"] for a in e["achsenpunkte"]
                     if a["art"] == "punkt")
        drawn = html.count('<circle class="punkt"')
        outside = html.count("au\u00dferhalb der Skizze")
        self.assertEqual(drawn + outside, points)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
