"""The Moodle format of spurpunkte-blatt answered with Moodle's own code: each
cloze question is read as Moodle's XML import reads it (the question text
goes to qtype_multianswer_extract_question), loaded as the question bank
loads it and answered with the key as students type it, in a Moodle with the
German language pack (decimal comma, thousands point) and in one with the
English (decimal point, thousands comma). The PHP in moodle/ does the
Moodle part; see moodle/README.md.

Moodle's files are not part of this tree: SPURPUNKTE_MOODLE_CODE names the
folder that holds their question/ (see moodle/README.md). Without it the test
says so and exits with status 77, which ctest counts as skipped.

Usage: moodle_grading_test.py PATH_TO_SPURPUNKTE_BLATT [PATH_TO_PHP]
"""
import json
import os
import re
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ElementTree
from fractions import Fraction

import moodle_test
from moodle_test import CHOICES, MINUS_SIGN, exact_planes, field_values, groups_of, sheet

GRADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "moodle", "grade.php")
PHP = "php"
LANGUAGES = ("de", "en")


def grade(questions):
    """Moodle's verdict on each question and each of its responses."""
    result = subprocess.run([PHP, GRADER], input=json.dumps({"questions": questions}),
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                            timeout=300)
    if result.returncode != 0:
        raise AssertionError(result.stderr)
    return json.loads(result.stdout)


def rounded(value):
    """`value` rounded half away from zero to two places, as a student rounds."""
    hundredths = (abs(value) * 100 + Fraction(1, 2)).__floor__()
    return (-1 if value < 0 else 1) * Fraction(hundredths, 100)


def typed(value, comma, minus, as_fraction=False, places=True):
    """A coordinate as a student types it: whole numbers as they are, others
    rounded to two places (or as a fraction), with a comma or a point."""
    if value.denominator == 1:
        text = str(abs(value.numerator))
    elif as_fraction:
        text = f"{abs(value.numerator)}/{value.denominator}"
    else:
        hundredths = abs(rounded(value)) * 100
        text = f"{hundredths.numerator // 100}.{hundredths.numerator % 100:02d}"
        if not places:
            text = text.rstrip("0").rstrip(".")
        if comma:
            text = text.replace(".", ",")
        if rounded(value) == 0:
            return text
    return (minus if value < 0 else "") + text


def key_fields(planes, **style):
    """The key of one question: each row's choice, then its two coordinates."""
    values = iter(field_values(planes))
    fields = []
    for kind, _ in planes:
        fields.append(CHOICES[kind])
        fields += [typed(next(values), **style) for _ in range(2)]
    return fields


# How the key is typed: German and English number style, the hyphen or the
# minus sign the question shows, fractions as decimals (with two places or
# without trailing zeros) or as fractions.
KEY_STYLES = (
    dict(comma=True, minus="-"),
    dict(comma=True, minus=MINUS_SIGN, places=False),
    dict(comma=False, minus="-", places=False),
    dict(comma=False, minus=MINUS_SIGN),
    dict(comma=True, minus="-", as_fraction=True),
)


class MoodleGrading(unittest.TestCase):
    # A few dozen sheets: seeds, filters, bounds, fractions, groups, points.
    RUNS = [("-s", str(seed), "-n", "6", "-f", kind, *extra)
            for seed, kind in ((21, "alle"), (22, "keine"), (23, "unendlich"),
                               (24, "keine-oder-unendlich"), (25, "alle"))
            for extra in ((), ("--brueche",), ("--brueche", "--von", "-20", "--bis", "20"),
                          ("--gruppen", "3"), ("--gruppen", "2", "--brueche"),
                          ("--punkte", "12", "--von", "-3", "--bis", "7"),
                          ("--brueche", "--von", "-1000", "--bis", "1000", "--punkte", "30"))]

    def answered(self, args):
        """(key, questions with their planes, Moodle's report) for one sheet."""
        key = json.loads(sheet(*args, "--format", "json"))
        document = ElementTree.fromstring(sheet(*args, "--format", "moodle"))
        cloze = [q for q in document.findall("question") if q.get("type") == "cloze"]
        groups = groups_of(key)
        # Questions go by task position, each group's variant in turn.
        exercises = [groups[g][n] for n in range(len(groups[0])) for g in range(len(groups))]
        questions, planes = [], []
        for question, exercise in zip(cloze, exercises, strict=True):
            planes.append(exact_planes(exercise))
            responses = [{"language": language, "fields": key_fields(planes[-1], **style)}
                         for language in LANGUAGES for style in KEY_STYLES]
            questions.append({"name": question.findtext("name/text"),
                              # The importer reads the text trimmed.
                              "questiontext": question.findtext("questiontext/text").strip(),
                              "responses": responses})
        return questions, planes, grade(questions)

    def test_the_key_as_typed_scores_full_marks_in_a_german_and_an_english_moodle(self):
        for args in self.RUNS:
            questions, planes, report = self.answered(args)
            points = int(args[args.index("--punkte") + 1]) if "--punkte" in args else 9
            widths = set()
            feedback = {}
            for question, verdict in zip(questions, report, strict=True):
                with self.subTest(args=args, question=question["name"]):
                    self.assertEqual((verdict["error"], verdict["errors"], verdict["warnings"]),
                                     (None, {}, []))
                    self.assertEqual(verdict["defaultmark"], points)
                    subquestions = verdict["subquestions"]
                    self.assertEqual(len(subquestions), 9)
                    # Every field counts, so none asks for a dummy; every plane a third.
                    self.assertTrue(all(s["weight"] > 0 for s in subquestions))
                    self.assertEqual([sum(s["weight"] for s in subquestions[p:p + 3])
                                      for p in (0, 3, 6)], [points / 3] * 3)
                    for place, s in enumerate(subquestions):
                        self.assertNotIn("*", [a["answer"] for a in s["answers"]])
                        # Nothing before the general feedback tells one line
                        # from another: each part's feedback is the same in
                        # every question of the file.
                        feedback.setdefault(place, set()).update(
                            a["feedback"] for a in s["answers"] if a["fraction"] < 1)
                        self.assertEqual([a["feedback"] for a in s["answers"]
                                          if a["fraction"] == 1], [""] * len(
                                              [a for a in s["answers"] if a["fraction"] == 1]))
                        if s["type"] != "multichoice":
                            widths.add(s["size"])
                    for response, style in zip(verdict["responses"],
                                               [(l, s) for l in LANGUAGES for s in KEY_STYLES]):
                        self.assertEqual((response["complete"], response["fraction"],
                                          response["state"]), (True, 1, "gradedright"), style)
            self.assertEqual(len(widths), 1, f"{args}: every field as wide")
            self.assertEqual([len(texts) for texts in feedback.values()], [1] * 9, args)
            self.assertFalse(any(re.search(r"\d", re.sub(r"<sub>\d</sub>|gleich 0", "", text))
                                 for texts in feedback.values() for text in texts), feedback)

    def test_each_wrong_part_costs_its_share(self):
        questions, planes, _ = self.answered(("-s", "31", "-n", "4", "--brueche", "--punkte",
                                              "12"))
        wrong = []
        for question, plane in zip(questions, planes):
            fields = key_fields(plane, comma=True, minus="-")
            kind = plane[1][0]
            wrong_choice = list(fields)
            wrong_choice[3] = next(c for k, c in CHOICES.items() if k != kind)
            wrong_number = list(fields)
            wrong_number[8] = "1" + fields[8].lstrip("-\u2212")
            empty = list(fields)
            empty[4] = None
            question["responses"] = [{"language": "de", "fields": f}
                                     for f in (wrong_choice, wrong_number, empty)]
            wrong.append(question)
        for verdict in grade(wrong):
            choice, number, empty = verdict["responses"]
            # 12 points: a drop-down is worth 2, a coordinate 1.
            self.assertEqual((choice["complete"], choice["fraction"]), (True, 10 / 12))
            self.assertEqual((number["complete"], number["fraction"]), (True, 11 / 12))
            self.assertEqual((empty["complete"], empty["fraction"]), (False, 11 / 12))


# Moodle's numerical fields, which the export no longer uses, read what is
# typed by the separators of the student's language: the reason its fields
# compare text. These cases keep the stubs honest about the language packs.
NUMERICAL_CASES = (
    ("{1:NUMERICAL:=0.75:0}", "de", "0,75", True, 1),
    ("{1:NUMERICAL:=0.75:0}", "de", "0.75", False, 1),
    ("{1:NUMERICAL:=0.75:0}", "en", "0.75", True, 1),
    ("{1:NUMERICAL:=0.75:0}", "en", "0,75", False, 0),
    ("{1:NUMERICAL:=-11:0}", "de", "\u221211", False, 0),
    ("{1:SHORTANSWER:=-11~=\u221211}", "en", "\u221211", True, 1),
    ("{1:SHORTANSWER:=0,75~=0.75}", "de", " 0.75 ", True, 1),
)


class MoodleCode(unittest.TestCase):
    def test_numerical_fields_read_by_the_language_and_text_fields_as_typed(self):
        questions = [{"name": "q", "questiontext": f"x = {marker}",
                      "responses": [{"language": language, "fields": [typed_text]}]}
                     for marker, language, typed_text, _, _ in NUMERICAL_CASES]
        for case, verdict in zip(NUMERICAL_CASES, grade(questions)):
            response = verdict["responses"][0]
            self.assertEqual((response["complete"], response["fraction"]), case[3:], case)

    def test_a_star_answer_stops_a_numerical_field_from_loading(self):
        (verdict,) = grade([{"name": "q", "questiontext": "x = {0:NUMERICAL:=*#egal}",
                             "responses": []}])
        self.assertRegex(verdict["error"], r"^TypeError: abs\(\)")


SKIPPED = 77


def moodle_code_missing():
    """Why Moodle's question code cannot be loaded, or None."""
    folder = os.environ.get("SPURPUNKTE_MOODLE_CODE", "")
    if not folder:
        return "SPURPUNKTE_MOODLE_CODE is not set"
    probe = os.path.join(folder, "question", "type", "multianswer", "questiontype.php")
    if not os.path.isfile(probe):
        return probe + " is missing"
    return None


if __name__ == "__main__":
    missing = moodle_code_missing()
    if missing:
        print("Moodle's question code not found (" + missing + "): the Moodle questions go "
              "ungraded; see tests/process/moodle/README.md")
        sys.exit(SKIPPED)
    moodle_test.PROGRAM = os.path.abspath(sys.argv.pop(1))
    if len(sys.argv) > 1:
        PHP = sys.argv.pop(1)
    unittest.main(verbosity=2)
