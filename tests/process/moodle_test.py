"""The Moodle format of spurpunkte-blatt: well-formed XML with a category and
one cloze question per exercise, each embedded answer read back with a parser
of Moodle's grammar and checked against trace points computed here, exactly,
from the lines of the same sheet's JSON.

Usage: moodle_test.py PATH_TO_SPURPUNKTE_BLATT
"""
import html
import json
import math
import os
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from fractions import Fraction

PROGRAM = None

# Each plane: its normal axis and its own axes, in the order of the rows.
PLANES = ((2, (0, 1)), (1, (0, 2)), (0, (1, 2)))
CHOICES = {
    "punkt": "genau ein Spurpunkt",
    "keiner": "kein Spurpunkt (g ist parallel)",
    "unendlich": "unendlich viele gemeinsame Punkte (g liegt in der Ebene)",
}
ROUNDED = "auf zwei Nachkommastellen gerundet"


def sheet(*args):
    result = subprocess.run([PROGRAM, *args], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            check=True, timeout=120)
    return result.stdout


# Moodle's grammar for embedded answers:
#   {weight:TYPE:alternative~alternative~...}
#   alternative: [= | %n%] answer [#feedback]; numerical answers: number[:tolerance] or *
# A backslash escapes the next character; '#' right after '&' belongs to a
# character reference, not to the syntax.
MARKER_START = re.compile(r"\{(\d*):([A-Z_]+):")
NUMBER = re.compile(r"-?(?:\d+[.,]?\d*|[.,]\d+)(?:[eE][-+]?\d+)?")


def split_unescaped(text, separator, keep_reference=False):
    """Splits at every `separator` not escaped by a backslash (or part of "&#")."""
    parts, current, at = [], "", 0
    while at < len(text):
        c = text[at]
        if c == "\\" and at + 1 < len(text):
            current += text[at:at + 2]
            at += 2
            continue
        if c == separator and not (keep_reference and current.endswith("&")):
            parts.append(current)
            current = ""
        else:
            current += c
        at += 1
    parts.append(current)
    return parts


def unescape(text):
    return html.unescape(re.sub(r"\\(.)", r"\1", text))


def read_markers(text):
    """Every embedded answer of a question text, in order, as dictionaries."""
    markers = []
    at = 0
    while True:
        start = MARKER_START.search(text, at)
        if start is None:
            return markers
        end = start.end()
        while text[end] != "}":
            end += 2 if text[end] == "\\" else 1
        body = text[start.end():end]
        weight = int(start.group(1)) if start.group(1) else 1
        alternatives = []
        for alternative in split_unescaped(body, "~"):
            fraction = 0
            if alternative.startswith("="):
                fraction, alternative = 100, alternative[1:]
            else:
                percent = re.match(r"%(-?\d+)%", alternative)
                if percent:
                    fraction, alternative = int(percent.group(1)), alternative[percent.end():]
            answer, *feedback = split_unescaped(alternative, "#", keep_reference=True)
            alternatives.append({"fraction": fraction, "answer": answer,
                                 "feedback": unescape("#".join(feedback))})
        markers.append({"weight": weight, "type": start.group(2), "alternatives": alternatives})
        at = end + 1


def numerical_answer(answer):
    """(value, tolerance) of "number[:tolerance]", or None for the wildcard "*"."""
    if answer == "*":
        return None
    value, _, tolerance = answer.partition(":")
    assert NUMBER.fullmatch(value), answer
    assert tolerance == "" or NUMBER.fullmatch(tolerance), answer
    return Fraction(value.replace(",", ".")), Fraction(tolerance.replace(",", ".") or "0")


def exact_planes(line):
    """Kind and exact point of each plane, from a + r*b with r = -a_k / b_k."""
    a, b = line["a"], line["b"]
    planes = []
    for normal, _ in PLANES:
        if b[normal] == 0:
            planes.append(("unendlich" if a[normal] == 0 else "keiner", None))
            continue
        r = Fraction(-a[normal], b[normal])
        planes.append(("punkt", [a[i] + r * b[i] for i in range(3)]))
    return planes


def roundings(value):
    """The values to two decimal places nearest to `value`: one, or two at a tie."""
    low = Fraction(math.floor(value * 100), 100)
    high = Fraction(math.ceil(value * 100), 100)
    return [c for c in {low, high} if abs(c - value) <= Fraction(1, 200)]


class MoodleQuestions(unittest.TestCase):
    # Seeds, bounds and filters for every kind of plane, with and without fractions.
    RUNS = [("-s", str(seed), "-n", "8", "-f", kind, *extra)
            for seed, kind in ((1, "alle"), (2, "keine"), (3, "unendlich"),
                               (4, "keine-oder-unendlich"))
            for extra in ((), ("--brueche",), ("--brueche", "--von", "-9", "--bis", "9"))]

    def check_sheet(self, args):
        key = json.loads(sheet(*args, "--format", "json"))
        document = sheet(*args, "--format", "moodle")
        self.assertTrue(document.startswith(b'<?xml version="1.0" encoding="UTF-8"?>\n'))
        self.assertEqual(document, sheet(*args, "--format", "moodle"), "same seed, same bytes")
        with tempfile.NamedTemporaryFile(suffix=".xml") as out:
            out.write(document)
            out.flush()
            lint = subprocess.run(["xmllint", "--noout", out.name], stderr=subprocess.PIPE)
            self.assertEqual((lint.returncode, lint.stderr), (0, b""))

        questions = ElementTree.fromstring(document).findall("question")
        exercises = key["aufgaben"]
        self.assertEqual([q.get("type") for q in questions],
                         ["category"] + ["cloze"] * len(exercises))
        label = f"Startwert {key['seed']}"
        self.assertEqual(questions[0].findtext("category/text"), f"$course$/Spurpunkte/{label}")
        fractions = "--brueche" in args
        for n, (question, exercise) in enumerate(zip(questions[1:], exercises), start=1):
            with self.subTest(args=args, exercise=n):
                self.assertEqual(question.findtext("name/text"),
                                 f"Spurpunkte \u2013 Aufgabe {n} ({label})")
                text = question.findtext("questiontext/text")
                self.assertEqual(ROUNDED in text, fractions)
                feedback = question.findtext("generalfeedback/text")
                self.assertEqual(feedback.count("<li>"), 3)
                self.check_markers(read_markers(text), exact_planes(exercise), fractions)

    def check_markers(self, markers, planes, fractions):
        self.assertEqual(len(markers), 3 * len(planes))
        for p, (kind, point) in enumerate(planes):
            choice, *numbers = markers[3 * p:3 * p + 3]
            self.assertEqual((choice["type"], choice["weight"]), ("MULTICHOICE", 1))
            self.assertEqual([unescape(a["answer"]) for a in choice["alternatives"]],
                             list(CHOICES.values()))
            right = [unescape(a["answer"]) for a in choice["alternatives"]
                     if a["fraction"] == 100]
            self.assertEqual(right, [CHOICES[kind]])
            for axis, number in zip(PLANES[p][1], numbers):
                self.assertEqual(number["type"], "NUMERICAL")
                (alternative,) = number["alternatives"]
                self.assertEqual(alternative["fraction"], 100)
                answer = numerical_answer(alternative["answer"])
                if point is None:
                    # Costs nothing, typed or empty, and says why.
                    self.assertEqual((number["weight"], answer), (0, None))
                    self.assertIn("Z\u00e4hlt nicht", alternative["feedback"])
                    continue
                self.assertEqual(number["weight"], 1)
                value, tolerance = answer
                exact = point[axis]
                if exact.denominator == 1:
                    self.assertEqual((value, tolerance), (exact, 0))
                    continue
                self.assertTrue(fractions)
                self.assertLessEqual(abs(value - exact), tolerance)
                for rounded in roundings(exact):
                    self.assertLessEqual(abs(rounded - value), tolerance, (exact, rounded))
                # A neighbouring hundredth does not count.
                for wrong in (r + s for r in roundings(exact) for s in (Fraction(1, 100),
                                                                         Fraction(-1, 100))):
                    if wrong not in roundings(exact):
                        self.assertGreater(abs(wrong - value), tolerance, (exact, wrong))

    def test_markers_give_the_exact_trace_points(self):
        for args in self.RUNS:
            self.check_sheet(args)

    def test_parser_reads_escapes_and_every_form_of_alternative(self):
        markers = read_markers(r"a {2:MC:%50%x\}y#f\~g~=z&#35;w#h&#125;} b {:NM:=-1,5:0.5~*#k}")
        self.assertEqual(markers, [
            {"weight": 2, "type": "MC", "alternatives": [
                {"fraction": 50, "answer": r"x\}y", "feedback": "f~g"},
                {"fraction": 100, "answer": "z&#35;w", "feedback": "h}"}]},
            {"weight": 1, "type": "NM", "alternatives": [
                {"fraction": 100, "answer": "-1,5:0.5", "feedback": ""},
                {"fraction": 0, "answer": "*", "feedback": "k"}]},
        ])
        self.assertEqual(numerical_answer("-1,5:0.5"), (Fraction(-3, 2), Fraction(1, 2)))


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
