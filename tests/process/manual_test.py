"""The German manual pages as man shows them: every line break inside a word
falls where German breaks it, and no name a user types is ever broken.

man breaks words by the page's hyphenation patterns; at some terminal width
each breakable word gets broken somewhere. The pages are rendered at every
width from 40 to 100 columns and each break is looked up in
manual_hyphenation.txt, which lists each word with the places where German
may break it. A new word in a page that gets broken fails this test until it
is added there (checked by eye) or protected in the page with \\%.

Usage: manual_test.py MAN_DIR
"""
import os
import subprocess
import sys
import unittest
from concurrent.futures import ThreadPoolExecutor

MAN_DIR = None
PAGES = ("spurpunkte.1", "spurpunkte-blatt.1")
WIDTHS = range(40, 101)
HERE = os.path.dirname(os.path.abspath(__file__))

# The break man prints at the end of a line (U+2010); a hyphen the text
# itself holds is printed as "-".
BREAK = "\u2010"
PUNCTUATION = "()[];:,.!?\u201e\u201c\"'"

# Breaks that English patterns made in these pages; German never does.
ENGLISH_BREAKS = (
    "Nul-lvektor", "Ze-ichen", "analytis-chen", "zwis-chen", "Ger-aden", "Param-eterform",
    "Zeile-nende", "weit-ere", "getren-nten", "par-allel",
)
# What users type or read as the programs print it: never broken.
WHOLE_WORDS = (
    "spurpunkte", "spurpunkte-blatt", "--brueche", "--ungekuerzt", "--anzahl", "--filter", "--format",
    "--ausgabe", "--version", "keine-oder-unendlich", "latex", "LaTeX", "pdflatex", "aendern",
    "Loesung", "druecken",
)


def load_allowed():
    """Maps each listed word to the set of places (letters before) it may break."""
    allowed = {}
    with open(os.path.join(HERE, "manual_hyphenation.txt"), encoding="utf-8") as listing:
        for line in listing:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            parts = line.split("-")
            places, count = set(), 0
            for part in parts[:-1]:
                count += len(part)
                places.add(count)
            allowed["".join(parts)] = places
    return allowed


def render(page, width):
    env = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH=str(width))
    result = subprocess.run(["man", "-l", os.path.join(MAN_DIR, page)], env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=60)
    return result.stdout.decode("utf-8")


def broken_words(text):
    """Yields (word as printed, letters before the break) for each broken word."""
    lines = text.splitlines()
    i = 0
    while i < len(lines):
        if lines[i].endswith(BREAK):
            word = lines[i].split()[-1][:-1]
            places = [len(word)]
            while lines[i].endswith(BREAK) and i + 1 < len(lines):
                i += 1
                piece = lines[i].split()[0]
                if piece.endswith(BREAK) and len(lines[i].split()) == 1:
                    word += piece[:-1]
                    places.append(len(word))
                else:
                    word += piece
                    break
            lead = len(word) - len(word.lstrip(PUNCTUATION))
            core = word.strip(PUNCTUATION)
            for place in places:
                yield core, place - lead
        i += 1


def show(word, place):
    return word[:place] + "-" + word[place:]


class GermanBreaks(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.breaks = {}
        jobs = [(page, width) for page in PAGES for width in WIDTHS]
        with ThreadPoolExecutor(max_workers=8) as pool:
            texts = pool.map(lambda job: render(*job), jobs)
        for (page, width), text in zip(jobs, texts):
            for word, place in broken_words(text):
                cls.breaks.setdefault((word, place), f"{page} at {width} columns")

    def test_the_pages_break_words(self):
        # Without German patterns loaded, or with hyphenation off, nothing is tested.
        self.assertGreater(len(self.breaks), 50)

    def test_every_break_is_a_listed_german_break(self):
        allowed = load_allowed()
        unlisted = [f"{show(word, place)} ({where})"
                    for (word, place), where in sorted(self.breaks.items())
                    if place not in allowed.get(word, ())]
        self.assertEqual(unlisted, [], "breaks not in manual_hyphenation.txt: " + ", ".join(unlisted))

    def test_english_breaks_and_typed_names_are_neither_made_nor_listed(self):
        allowed = load_allowed()
        for bad in ENGLISH_BREAKS:
            word, place = bad.replace("-", ""), bad.index("-")
            self.assertFalse((word, place) in self.breaks, bad)
            self.assertNotIn(place, allowed.get(word, ()), bad)
        for word in WHOLE_WORDS:
            self.assertNotIn(word, allowed, word)
            made = [place for (broken, place) in self.breaks if broken == word]
            self.assertEqual(made, [], word)


if __name__ == "__main__":
    MAN_DIR = sys.argv.pop(1)
    unittest.main(verbosity=2)
