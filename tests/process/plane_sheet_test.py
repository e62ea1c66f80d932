"""Sheets of planes (spurpunkte-blatt --thema ebenen) checked from outside:
every answer of the JSON recomputed here with exact fractions, the draw's
spread over many seeds, the groups, the worked steps of the text sheet and
the embedded answers of the Moodle questions.

Usage: plane_sheet_test.py PATH_TO_SPURPUNKTE_BLATT
"""
import itertools
import json
import math
import os
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ElementTree
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from moodle_test import read_markers, roundings, typed_value, unescape  # noqa: E402

PROGRAM = None
AXES = ("x1", "x2", "x3")
# Each coordinate plane: its name, its normal axis and its own axes.
PLANES = (("x1x2", 2, (0, 1)), ("x1x3", 1, (0, 2)), ("x2x3", 0, (1, 2)))


def sheet(*args):
    result = subprocess.run([PROGRAM, "--thema", "ebenen", *args], stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, check=True, timeout=120)
    return result.stdout


def exact(text):
    return Fraction(text)


def kind_of(a, b, c, d):
    if d == 0:
        return "ursprung"
    return "parallel" if 0 in (a, b, c) else "allgemein"


def planes_of_bounds(lower, upper, fractions):
    """Every plane of the bounds, by its definition: a quadruple in lowest terms
    with its first coefficient positive, and without fractions every axis
    point d / x whole and within the bounds."""
    found = set()
    values = range(lower, upper + 1)
    for a, b, c, d in itertools.product(values, repeat=4):
        if (a, b, c) == (0, 0, 0) or math.gcd(a, b, c, d) != 1:
            continue
        if next(x for x in (a, b, c) if x != 0) < 0:
            continue
        if not fractions and not all(
                x == 0 or (d % x == 0 and lower <= d // x <= upper and lower <= 0 <= upper)
                for x in (a, b, c)):
            continue
        found.add((a, b, c, d))
    return found


class ExactAnswers(unittest.TestCase):
    RUNS = [("-s", str(seed), "-n", "40", "-f", kind, *extra)
            for seed, kind in ((1, "allgemein"), (2, "parallel"), (3, "ursprung"), (4, "alle"))
            for extra in ((), ("--brueche",), ("--von", "-20", "--bis", "20"),
                          ("--brueche", "--von", "-999", "--bis", "999"),
                          ("--von", "-3", "--bis", "30"))]

    def check_plane(self, exercise, lower, upper, filter_name, fractions):
        e = exercise["ebene"]
        a, b, c, d = e["a"], e["b"], e["c"], e["d"]
        normal = (a, b, c)
        for v in (a, b, c, d):
            self.assertTrue(lower <= v <= upper, v)
        self.assertEqual(math.gcd(a, b, c, d), 1)
        self.assertGreater(next(x for x in normal if x != 0), 0)
        if filter_name != "alle":
            self.assertEqual(kind_of(a, b, c, d), filter_name)

        self.assertEqual([p["achse"] for p in exercise["achsenpunkte"]], list(AXES))
        for i, answer in enumerate(exercise["achsenpunkte"]):
            if normal[i] == 0:
                self.assertEqual(answer, {"achse": AXES[i], "art": "achse" if d == 0 else "keiner"})
                continue
            self.assertEqual(answer["art"], "punkt")
            expected = [Fraction(d, normal[i]) if j == i else Fraction(0) for j in range(3)]
            self.assertEqual([exact(x) for x in answer["punkt"]], expected)
            self.assertEqual(answer["punkt"], [str(x) for x in expected], "lowest terms")
            if not fractions:
                self.assertTrue(all(x.denominator == 1 and lower <= x <= upper for x in expected))

        self.assertEqual([p["ebene"] for p in exercise["spurgeraden"]], [p[0] for p in PLANES])
        for (name, k, (i, j)), line in zip(PLANES, exercise["spurgeraden"]):
            u, v = normal[i], normal[j]
            if (u, v) == (0, 0):
                self.assertEqual(line, {"ebene": name, "art": "ebene" if d == 0 else "keine"})
                continue
            self.assertEqual(line["art"], "gerade")
            base = [exact(x) for x in line["aufpunkt"]]
            direction = [int(x) for x in line["richtung"]]
            self.assertEqual(line["aufpunkt"], [str(x) for x in base], "lowest terms")
            # In the coordinate plane and in E; the direction along both.
            self.assertEqual((base[k], direction[k]), (0, 0))
            self.assertEqual(sum(n * x for n, x in zip(normal, base)), d)
            self.assertEqual(sum(n * x for n, x in zip(normal, direction)), 0)
            self.assertEqual(math.gcd(*direction), 1)
            self.assertGreater(next(x for x in direction if x != 0), 0)
            # A whole base point exactly where the line has one, and then the
            # point on an axis where that is whole.
            whole = all(x.denominator == 1 for x in base)
            self.assertEqual(whole, d % math.gcd(u, v) == 0)
            if u != 0 and d % u == 0:
                self.assertEqual(base[j], 0)
            elif v != 0 and d % v == 0:
                self.assertEqual(base[i], 0)
            elif whole:
                self.assertTrue(0 <= base[i] < abs(direction[i]))
            if not fractions:
                self.assertTrue(whole)
        return (a, b, c, d)

    def test_every_answer_is_its_definition(self):
        for args in self.RUNS:
            with self.subTest(args=args):
                key = json.loads(sheet(*args, "--format", "json"))
                self.assertEqual(list(key), ["seed", "blattcode", "thema", "von", "bis", "filter",
                                             "brueche", "aufgaben"])
                self.assertEqual(key["thema"], "ebenen")
                fractions = "--brueche" in args
                self.assertEqual(key["brueche"], fractions)
                planes = [self.check_plane(e, key["von"], key["bis"], key["filter"], fractions)
                          for e in key["aufgaben"]]
                self.assertEqual(len(planes), 40)
                self.assertEqual(len(set(planes)), len(planes), "no plane twice")


class Spread(unittest.TestCase):
    def test_the_issues_counts(self):
        every = planes_of_bounds(-5, 5, False)
        self.assertEqual(len(every), 1115)
        self.assertEqual(sum(1 for p in every if p[3] == 0), 577)

    def test_a_sheet_of_all_there_are_holds_each_plane_once(self):
        for lower, upper, fractions in ((-1, 1, False), (-2, 2, True), (0, 3, False)):
            args = ["-s", "5", "-n", "1000", "-f", "alle", "--von", str(lower), "--bis", str(upper),
                    "--format", "json"] + (["--brueche"] if fractions else [])
            key = json.loads(sheet(*args))
            drawn = [tuple(e["ebene"][n] for n in "abcd") for e in key["aufgaben"]]
            self.assertEqual(sorted(drawn), sorted(planes_of_bounds(lower, upper, fractions)),
                             args)

    def test_one_seed_after_another_draws_every_plane_equally_often(self):
        # The 39 planes of -1..1, each the first of about 26 sheets.
        planes = planes_of_bounds(-1, 1, False)
        seen = dict.fromkeys(planes, 0)
        sheets = 26 * len(planes)
        for seed in range(sheets):
            key = json.loads(sheet("-s", str(seed), "-n", "1", "-f", "alle", "--von", "-1",
                                   "--bis", "1", "--format", "json"))
            seen[tuple(key["aufgaben"][0]["ebene"][n] for n in "abcd")] += 1
        expected = sheets / len(planes)
        chi_square = sum((n - expected) ** 2 / expected for n in seen.values())
        # The 0.1% point of chi-square with 38 degrees of freedom.
        self.assertLess(chi_square, 70.7, seen)


class Groups(unittest.TestCase):
    def test_each_position_has_the_same_zeros_in_every_group(self):
        for args in (("-s", "3", "-n", "10", "--gruppen", "6"),
                     ("-s", "4", "-n", "12", "--gruppen", "3", "-f", "parallel"),
                     ("-s", "5", "-n", "8", "--gruppen", "4", "-f", "alle", "--brueche",
                      "--von", "-30", "--bis", "30")):
            with self.subTest(args=args):
                key = json.loads(sheet(*args, "--format", "json"))
                groups = [[tuple(e["ebene"][n] for n in "abcd") for e in g["aufgaben"]]
                          for g in key["gruppen"]]
                every = [p for g in groups for p in g]
                self.assertEqual(len(set(every)), len(every))
                zeros = [[tuple(v == 0 for v in p) for p in g] for g in groups]
                for g in zeros[1:]:
                    self.assertEqual(g, zeros[0])
                kinds = [[[a["art"] for a in e["achsenpunkte"] + e["spurgeraden"]]
                          for e in g["aufgaben"]] for g in key["gruppen"]]
                for g in kinds[1:]:
                    self.assertEqual(g, kinds[0])


def term_text(terms):
    """c1·x_i + ... as the text sheet writes it."""
    if all(c == 0 for c, _ in terms):
        return " + ".join(f"0\u00b7x{i + 1}" for _, i in terms)
    text = ""
    for c, i in terms:
        if c == 0:
            continue
        factor = "" if abs(c) == 1 else str(abs(c))
        if text:
            text += (" - " if c < 0 else " + ") + factor + f"x{i + 1}"
        else:
            text += ("-" if c < 0 else "") + factor + f"x{i + 1}"
    return text


def row(values):
    return "(" + " | ".join(values) + ")"


class TextSheet(unittest.TestCase):
    def test_the_steps_follow_from_the_json(self):
        args = ("-s", "9", "-n", "20", "-f", "alle", "--brueche")
        key = json.loads(sheet(*args, "--format", "json"))
        text = sheet(*args, "--teil", "loesungen").decode("utf-8")
        # Broken lines joined again: a further line starts with six spaces.
        lines = text.replace("\n      ", " ").split("\n")
        for n, exercise in enumerate(key["aufgaben"], start=1):
            start = lines.index(f"Aufgabe {n}")
            steps = lines[start + 1:start + 7]
            e = exercise["ebene"]
            normal, d = (e["a"], e["b"], e["c"]), e["d"]
            for i, (step, answer) in enumerate(zip(steps[:3], exercise["achsenpunkte"])):
                others = [f"x{j + 1}" for j in range(3) if j != i]
                opening = f"  {others[0]} = {others[1]} = 0: {term_text([(normal[i], i)])} = {d}"
                self.assertTrue(step.startswith(opening), (step, opening))
                if answer["art"] == "punkt":
                    self.assertTrue(step.endswith(f"\u21d2 S{i + 1}{row(answer['punkt'])}"), step)
                else:
                    self.assertIn("kein Spurpunkt" if answer["art"] == "keiner" else "liegt in E",
                                  step)
            for (name, k, (i, j)), step, line in zip(PLANES, steps[3:], exercise["spurgeraden"]):
                opening = f"  x{k + 1} = 0: {term_text([(normal[i], i), (normal[j], j)])} = {d}"
                self.assertTrue(step.startswith(opening), (step, opening))
                if line["art"] == "gerade":
                    self.assertTrue(step.endswith(
                        f"s{name[1]}{name[3]}: x = {row(line['aufpunkt'])} + "
                        f"t\u00b7{row(line['richtung'])}"), step)


class Moodle(unittest.TestCase):
    AXIS_CHOICES = {"punkt": "genau ein Spurpunkt",
                    "keiner": "kein Spurpunkt (E ist parallel zur Achse)",
                    "achse": "unendlich viele gemeinsame Punkte (die Achse liegt in E)"}
    PLANE_CHOICES = {"gerade": "eine Spurgerade",
                     "keine": "keine gemeinsamen Punkte (E ist parallel zur Ebene)",
                     "ebene": "alle Punkte (E ist diese Koordinatenebene)"}

    def right(self, marker, choices, kind, hints, row):
        self.assertEqual(marker["type"], "MULTICHOICE")
        self.assertEqual([unescape(a["answer"]) for a in marker["alternatives"]],
                         list(choices.values()))
        self.assertEqual([unescape(a["answer"]) for a in marker["alternatives"]
                          if a["fraction"] == 100], [choices[kind]])
        for alternative in marker["alternatives"]:
            if alternative["fraction"] == 100:
                self.assertEqual(alternative["feedback"], "")
            else:
                # One hint for every wrong choice of a row, in every question.
                self.assertEqual(hints.setdefault(row, alternative["feedback"]),
                                 alternative["feedback"])

    def check_field(self, marker, exact, widths):
        self.assertEqual(marker["type"], "SHORTANSWER")
        *accepted, pad = marker["alternatives"]
        self.assertEqual(pad["fraction"], 0)
        self.assertRegex(pad["answer"], r"^_+$")
        widths.add(len(pad["answer"]))
        for alternative in accepted:
            answer = unescape(alternative["answer"])
            self.assertEqual(alternative["fraction"], 100)
            value = typed_value(answer)
            if exact.denominator == 1 or "/" in answer or value == exact:
                self.assertEqual(value, exact, answer)
            else:
                self.assertIn(value, roundings(exact), answer)

    def test_answers_are_the_exact_ones(self):
        for args in (("-s", "11", "-n", "12", "-f", "alle"),
                     ("-s", "12", "-n", "12", "-f", "alle", "--brueche", "--von", "-9", "--bis",
                      "9"),
                     ("-s", "13", "-n", "6", "-f", "parallel", "--gruppen", "2"),
                     ("-s", "14", "-n", "4", "--punkte", "12")):
            with self.subTest(args=args):
                key = json.loads(sheet(*args, "--format", "json"))
                root = ElementTree.fromstring(sheet(*args, "--format", "moodle"))
                questions = [q for q in root.findall("question") if q.get("type") == "cloze"]
                categories = [q.findtext("category/text") for q in root.findall("question")
                              if q.get("type") == "category"]
                self.assertTrue(all(c.startswith("$course$/Spurpunkte von Ebenen/Ebenen, Startwert ")
                                    for c in categories), categories)
                groups = [g["aufgaben"] for g in key.get("gruppen", [key])]
                # With groups, a category per task holds its variants.
                exercises = [e for position in zip(*groups) for e in position]
                self.assertEqual(len(questions), len(exercises))
                points = int(args[args.index("--punkte") + 1]) if "--punkte" in args else 9
                hints, widths = {}, set()
                for question, exercise in zip(questions, exercises):
                    self.assertEqual(question.findtext("defaultgrade"), str(points))
                    markers = read_markers(question.findtext("questiontext/text"))
                    self.assertEqual(len(markers), 3 * 2 + 3)
                    self.assertEqual(sum(m["weight"] for m in markers), points)
                    for i, answer in enumerate(exercise["achsenpunkte"]):
                        choice, field = markers[2 * i:2 * i + 2]
                        self.right(choice, self.AXIS_CHOICES, answer["art"], hints, i)
                        value = exact(answer["punkt"][i]) if answer["art"] == "punkt" else 0
                        self.check_field(field, Fraction(value), widths)
                    for p, (marker, line) in enumerate(zip(markers[6:], exercise["spurgeraden"])):
                        self.right(marker, self.PLANE_CHOICES, line["art"], hints, 3 + p)
                    feedback = question.findtext("generalfeedback/text")
                    self.assertEqual(feedback.count("<li>"), 6)
                    self.assertEqual(len(question.findall("hint")), 2)
                self.assertEqual(len(widths), 1, "every field of a file as wide")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
