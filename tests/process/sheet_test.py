"""The built spurpunkte-blatt run as a process: streams, exit status, files.

Usage: sheet_test.py PATH_TO_SPURPUNKTE_BLATT
"""
import json
import os
import resource
import signal
import subprocess
import sys
import tempfile
import unittest

PROGRAM = None


def run(*args, preexec_fn=None):
    return subprocess.run([PROGRAM, *args], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          preexec_fn=preexec_fn, timeout=120)


class Streams(unittest.TestCase):
    def test_a_sheet_goes_to_standard_output(self):
        result = run("-s", "8", "-n", "3")
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr, b"")
        text = result.stdout.decode("utf-8")
        self.assertIn("Startwert 8,", text)
        self.assertIn("L\u00f6sungen\n", text)
        self.assertIn("Aufgabe 3\n", text)

    def test_json_parses_and_has_the_shape(self):
        result = run("-s", "8", "-n", "5", "--format", "json", "--brueche", "--von", "-9",
                     "--bis", "9")
        self.assertEqual(result.returncode, 0)
        sheet = json.loads(result.stdout)
        self.assertEqual(list(sheet), ["seed", "von", "bis", "filter", "brueche", "aufgaben"])
        self.assertEqual((sheet["seed"], sheet["von"], sheet["bis"]), (8, -9, 9))
        self.assertEqual(len(sheet["aufgaben"]), 5)
        for exercise in sheet["aufgaben"]:
            self.assertEqual([p["ebene"] for p in exercise["spurpunkte"]], ["x1x2", "x1x3", "x2x3"])

    def test_errors_are_one_german_line_and_status_two(self):
        for args in (["--farbe"], ["-n", "0"], ["--von", "x"], ["--von", "5", "--bis", "-5"],
                     ["--format", "pdf"], ["-f", "nie"], ["-n", "99999999999999999999"],
                     ["--format", "x\nspurpunkte-blatt: ok"], ["--farbe\x1b[2J\r"]):
            result = run(*args)
            self.assertEqual(result.returncode, 2, args)
            self.assertEqual(result.stdout, b"", args)
            lines = result.stderr.decode("utf-8").splitlines()
            self.assertEqual(len(lines), 1, args)
            self.assertTrue(lines[0].startswith("spurpunkte-blatt: "), args)
            self.assertNotRegex(lines[0], "[\x00-\x1f\x7f]", args)

    def test_no_possible_line_is_status_one(self):
        result = run("--von", "1", "--bis", "2")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, b"")
        self.assertIn("drei verschiedene Koordinaten", result.stderr.decode("utf-8"))


class AtomicFile(unittest.TestCase):
    def test_a_write_that_fails_midway_leaves_the_old_file_and_no_other(self):
        with tempfile.TemporaryDirectory() as folder:
            target = os.path.join(folder, "blatt.txt")
            with open(target, "w") as old:
                old.write("altes Blatt\n")

            def small_files():
                signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
                resource.setrlimit(resource.RLIMIT_FSIZE, (100, 100))

            result = run("-s", "1", "-n", "50", "-o", target, preexec_fn=small_files)
            self.assertEqual(result.returncode, 2)
            self.assertIn("nicht schreiben", result.stderr.decode("utf-8"))
            with open(target) as kept:
                self.assertEqual(kept.read(), "altes Blatt\n")
            self.assertEqual(os.listdir(folder), ["blatt.txt"])

            result = run("-s", "1", "-n", "50", "-o", target)
            self.assertEqual(result.returncode, 0)
            self.assertEqual(result.stdout, b"")
            with open(target, encoding="utf-8") as new:
                self.assertEqual(new.read(), run("-s", "1", "-n", "50").stdout.decode("utf-8"))
            self.assertEqual(os.listdir(folder), ["blatt.txt"])


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
