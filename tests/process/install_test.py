"""Installs the build into a temporary prefix and uses it from there.

Usage: install_test.py BUILD_DIR VERSION PAGE

PAGE is the web page the build installs, or empty when it has none.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

BUILD = None
VERSION = None
PAGE = None


class InstalledTree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.prefix = tempfile.mkdtemp(prefix="spurpunkte-install-")
        subprocess.run(["cmake", "--install", BUILD, "--prefix", cls.prefix], check=True,
                       stdout=subprocess.DEVNULL)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.prefix)

    def path(self, *parts):
        return os.path.join(self.prefix, *parts)

    def test_the_programs_run_from_the_prefix(self):
        result = subprocess.run([self.path("bin", "spurpunkte")], input=b"j\n1\n3\n2\n",
                                stdout=subprocess.PIPE, timeout=60)
        self.assertEqual(result.returncode, 0)
        self.assertIn(b"Anzahl Aufgaben = 0\n", result.stdout)
        version = subprocess.run([self.path("bin", "spurpunkte-blatt"), "--version"],
                                 stdout=subprocess.PIPE, timeout=60)
        self.assertEqual(version.stdout.decode(), f"spurpunkte-blatt {VERSION}\n")
        sheet = subprocess.run([self.path("bin", "spurpunkte-blatt"), "-s", "1", "-n", "2"],
                               stdout=subprocess.PIPE, timeout=60)
        self.assertEqual(sheet.returncode, 0)
        self.assertIn("L\u00f6sungen", sheet.stdout.decode("utf-8"))

    def test_the_manual_pages_render_without_warnings(self):
        for page in ("spurpunkte", "spurpunkte-blatt"):
            source = self.path("share", "man", "man1", page + ".1")
            groff = subprocess.run(["groff", "-ww", "-z", "-man", source],
                                   stderr=subprocess.PIPE, timeout=60)
            self.assertEqual((groff.returncode, groff.stderr.decode()), (0, ""), page)
            env = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80")
            man = subprocess.run(["man", "--warnings", "-l", source], stdout=subprocess.PIPE,
                                 stderr=subprocess.PIPE, env=env, timeout=60)
            self.assertEqual((man.returncode, man.stderr.decode()), (0, ""), page)
            text = man.stdout.decode("utf-8")
            self.assertIn(page, text)
            self.assertIn(VERSION, text)
            self.assertIn("BESCHREIBUNG", text)

    def test_the_documents_are_installed(self):
        for name in ("README.md", "LICENSE"):
            self.assertTrue(os.path.isfile(self.path("share", "doc", "spurpunkte", name)), name)

    def test_the_web_page_is_installed_where_it_was_built(self):
        if not PAGE:
            self.skipTest("no web page in this build (SPURPUNKTE_WEB off, or clang-19 or the WASI "
                          "sysroot missing)")
        with open(PAGE, "rb") as f, \
                open(self.path("share", "spurpunkte", "web", "index.html"), "rb") as g:
            self.assertEqual(f.read(), g.read())


if __name__ == "__main__":
    BUILD = os.path.abspath(sys.argv.pop(1))
    VERSION = sys.argv.pop(1)
    PAGE = sys.argv.pop(1)
    unittest.main(verbosity=2)
