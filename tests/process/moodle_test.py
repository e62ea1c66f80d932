"""The Moodle format of spurpunkte-blatt: well-formed XML with its categories
and one cloze question per exercise, each embedded answer read back with a
parser of Moodle's grammar and checked against trace points computed here,
exactly, from the lines of the same sheet's JSON. (moodle_grading_test.py
answers the same questions with Moodle's own code.)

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
ZERO_WHERE_NO_POINT = "Gibt es keinen einzelnen Spurpunkt, tragen Sie in beide Felder der Zeile 0 ein."
MINUS_SIGN = "\u2212"


def sheet(*args):
    result = subprocess.run([PROGRAM, *args], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            check=True, timeout=120)
    return result.stdout


def groups_of(key):
    """The exercises of each group of a sheet's JSON."""
    return [group["aufgaben"] for group in key.get("gruppen", [key])]


# Moodle's grammar for embedded answers:
#   {weight:TYPE:alternative~alternative~...}
#   alternative: [= | %n%] answer [#feedback]; numerical answers: number[:tolerance] or *
# A backslash escapes the next character; '#' right after '&' belongs to a
# character reference, not to the syntax.
MARKER_START = re.compile(r"\{(\d*):([A-Z_]+):")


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


TYPED_NUMBER = re.compile(r"([-\u2212]?)(\d+)(?:[.,](\d+))?")
TYPED_FRACTION = re.compile(r"([-\u2212]?)(\d+)/(\d+)")


def typed_value(text):
    """The value of a number as a student types it: "-1,25", "−0.5", "3/4"."""
    whole = TYPED_NUMBER.fullmatch(text)
    if whole:
        value = Fraction(int(whole.group(2))) + Fraction(int(whole.group(3) or "0"),
                                                         10 ** len(whole.group(3) or ""))
        return -value if whole.group(1) else value
    fraction = TYPED_FRACTION.fullmatch(text)
    assert fraction, text
    value = Fraction(int(fraction.group(2)), int(fraction.group(3)))
    return -value if fraction.group(1) else value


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


def field_values(planes):
    """What each coordinate field takes: the coordinate, or 0 without a point."""
    return [Fraction(0) if point is None else point[axis]
            for p, (kind, point) in enumerate(planes) for axis in PLANES[p][1]]


def roundings(value):
    """The values to two decimal places nearest to `value`: one, or two at a tie."""
    low = Fraction(math.floor(value * 100), 100)
    high = Fraction(math.ceil(value * 100), 100)
    return {c for c in (low, high) if abs(c - value) <= Fraction(1, 200)}


def label(key, made_from=None):
    """What the sheet was made from, after the seed's words or `made_from`."""
    fractions = "mit Br\u00fcchen" if key["brueche"] else "ganzzahlig"
    made_from = made_from or f"Startwert {key['seed']}"
    text = (f"{made_from}, Werte {key['von']} bis {key['bis']}, "
            f"Filter {key['filter']}, {fractions}")
    groups = len(groups_of(key))
    return text + (f", {groups} Gruppen" if groups > 1 else "")


class MoodleQuestions(unittest.TestCase):
    # Seeds, bounds and filters for every kind of plane, with and without
    # fractions and groups.
    RUNS = [("-s", str(seed), "-n", "8", "-f", kind, *extra)
            for seed, kind in ((1, "alle"), (2, "keine"), (3, "unendlich"),
                               (4, "keine-oder-unendlich"))
            for extra in ((), ("--brueche",), ("--brueche", "--von", "-9", "--bis", "9"),
                          ("--gruppen", "3"))]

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
        groups = groups_of(key)
        count = len(groups[0])
        path = "$course$/Spurpunkte/" + label(key)
        # Without groups one category; with groups one per task position.
        expected = [("category", path)]
        for n in range(1, count + 1):
            if len(groups) > 1:
                expected.append(("category", f"{path}/Aufgabe {n:02d}"))
            expected += [("cloze", n)] * len(groups)
        self.assertEqual([(q.get("type"), q.findtext("category/text") if q.get("type") ==
                           "category" else int(re.search(r"Aufgabe (\d+)",
                                                         q.findtext("name/text")).group(1)))
                          for q in questions], expected)

        cloze = [q for q in questions if q.get("type") == "cloze"]
        names = [q.findtext("name/text") for q in cloze]
        idnumbers = [q.findtext("idnumber") for q in cloze]
        self.assertEqual(len(set(idnumbers)), len(cloze))
        self.assertTrue(all(i and len(i) <= 100 for i in idnumbers), idnumbers)
        fractions = "--brueche" in args
        hints = {}
        widths = set()
        maxima = set()
        for position, n in zip(range(len(cloze)), (n for n in range(count) for _ in groups)):
            g = position % len(groups)
            question, exercise = cloze[position], groups[g][n]
            group = f", Gruppe {'ABCDEF'[g]}" if len(groups) > 1 else ""
            with self.subTest(args=args, exercise=n + 1, group=g):
                # Names can show in views of a quiz: the code, not the seed.
                self.assertEqual(names[position],
                                 f"Spurpunkte \u2013 Aufgabe {n + 1:02d}{group} "
                                 f"({label(key, 'Blattcode ' + key['blattcode'])})")
                self.assertTrue(idnumbers[position].startswith(
                    f"spurpunkte-{key['blattcode']}-w{key['von']}..{key['bis']}-"),
                    idnumbers[position])
                text = question.findtext("questiontext/text")
                self.assertEqual(ROUNDED in text, fractions)
                self.assertIn(ZERO_WHERE_NO_POINT, text)
                feedback = question.findtext("generalfeedback/text")
                self.assertEqual(feedback.count("<li>"), 3)
                # Three tries in the interactive mode, with hints that are
                # the same in every question.
                question_hints = [h.findtext("text") for h in question.findall("hint")]
                self.assertEqual(len(question_hints), 2)
                self.assertEqual(hints.setdefault("question", question_hints), question_hints)
                markers = read_markers(text)
                maxima.add(sum(m["weight"] for m in markers))
                self.assertEqual(question.findtext("defaultgrade"),
                                 str(sum(m["weight"] for m in markers)))
                self.check_markers(markers, exact_planes(exercise), hints, widths)
        self.assertEqual(len(maxima), 1, "every question of a file has the same maximum")
        self.assertEqual(len(widths), 1, "every field of a file is as wide")
        # Sorted as numbered.
        self.assertEqual(names, sorted(names))

    def check_markers(self, markers, planes, hints, widths):
        self.assertEqual(len(markers), 3 * len(planes))
        values = iter(field_values(planes))
        plane_weights = set()
        for p, (kind, point) in enumerate(planes):
            choice, *numbers = markers[3 * p:3 * p + 3]
            self.assertEqual(choice["type"], "MULTICHOICE")
            self.assertEqual([unescape(a["answer"]) for a in choice["alternatives"]],
                             list(CHOICES.values()))
            right = [unescape(a["answer"]) for a in choice["alternatives"]
                     if a["fraction"] == 100]
            self.assertEqual(right, [CHOICES[kind]])
            for alternative in choice["alternatives"]:
                if alternative["fraction"] == 100:
                    self.assertEqual(alternative["feedback"], "")
                else:
                    # One hint for every wrong choice of the plane, in every question.
                    self.assertEqual(hints.setdefault(p, alternative["feedback"]),
                                     alternative["feedback"])
            plane_weights.add(choice["weight"] + sum(m["weight"] for m in numbers))
            for number in numbers:
                self.check_field(number, next(values), widths)
        self.assertEqual(len(plane_weights), 1, "every plane the same share")

    def check_field(self, number, exact, widths):
        self.assertEqual(number["type"], "SHORTANSWER")
        self.assertGreater(number["weight"], 0)
        *accepted, pad = number["alternatives"]
        # The last answer is worth nothing and sets the width alone.
        self.assertEqual(pad["fraction"], 0)
        self.assertRegex(pad["answer"], r"^_+$")
        widths.add(len(pad["answer"]))
        self.assertTrue(all(len(unescape(a["answer"])) <= len(pad["answer"]) for a in accepted))
        for alternative in accepted:
            answer = unescape(alternative["answer"])
            self.assertEqual((alternative["fraction"], alternative["feedback"]), (100, ""))
            self.assertNotIn("*", answer)
            value = typed_value(answer)
            if exact.denominator == 1 or value == exact or "/" in answer:
                self.assertEqual(value, exact, answer)
            else:
                self.assertIn(value, roundings(exact), answer)
        # The key as the answer key writes it comes first.
        first = unescape(accepted[0]["answer"])
        self.assertNotIn(".", first)
        self.assertNotIn(MINUS_SIGN, first)

    def test_answers_give_the_exact_trace_points(self):
        for args in self.RUNS:
            self.check_sheet(args)

    def test_groups_share_a_category_per_task_of_the_same_shape(self):
        args = ("-s", "11", "-n", "5", "--gruppen", "4", "-f", "keine-oder-unendlich")
        questions = ElementTree.fromstring(sheet(*args, "--format", "moodle")).findall("question")
        positions = {}
        current = None
        for question in questions:
            if question.get("type") == "category":
                current = question.findtext("category/text")
                continue
            kinds = [a["answer"] for m in read_markers(question.findtext("questiontext/text"))
                     if m["type"] == "MULTICHOICE" for a in m["alternatives"]
                     if a["fraction"] == 100]
            positions.setdefault(current, []).append(kinds)
        self.assertEqual(len(positions), 5)
        for variants in positions.values():
            self.assertEqual(len(variants), 4)
            self.assertEqual([v == variants[0] for v in variants], [True] * 4)

    def test_points_set_the_maximum_and_every_plane_a_third(self):
        for points in ("9", "12", "30", "99"):
            text = ElementTree.fromstring(sheet("-s", "3", "-n", "2", "--punkte", points,
                                                "--format", "moodle")).findall("question")[1]
            markers = read_markers(text.findtext("questiontext/text"))
            self.assertEqual(sum(m["weight"] for m in markers), int(points))
            self.assertEqual({sum(m["weight"] for m in markers[p:p + 3]) for p in (0, 3, 6)},
                             {int(points) // 3})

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
        self.assertEqual([typed_value(t) for t in ("-1,25", "\u22120.5", "3/4", "7", "0,50")],
                         [Fraction(-5, 4), Fraction(-1, 2), Fraction(3, 4), 7, Fraction(1, 2)])


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
