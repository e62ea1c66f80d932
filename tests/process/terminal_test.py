"""spurpunkte on a pseudo-terminal, typed at as a person would.

Usage: terminal_test.py PATH_TO_SPURPUNKTE
"""
import os
import pty
import select
import signal
import subprocess
import sys
import time
import unittest

PROGRAM = None
PAUSE_LINE = b"Weitere Aufgabe mit Loesung: Bitte Taste druecken"
DEFAULT_RUN_TAIL = b"Anzahl Aufgaben = 1316700\n\n\nBitte Programm beenden mit ENTER\n"
QUIET = 0.4  # seconds without output that count as waiting


class Terminal:
    """The program on the slave side of a pty; the test holds the master."""

    def __init__(self):
        self.master, slave = pty.openpty()
        self.process = subprocess.Popen([PROGRAM], stdin=slave, stdout=slave, stderr=slave,
                                        start_new_session=True)
        os.close(slave)
        self.screen = b""

    def read_for(self, seconds):
        """Reads whatever arrives within `seconds`."""
        deadline = time.monotonic() + seconds
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                return
            ready, _, _ = select.select([self.master], [], [], left)
            if not ready:
                return
            try:
                chunk = os.read(self.master, 65536)
            except OSError:  # the program has ended and closed the terminal
                return
            if not chunk:
                return
            self.screen += chunk.replace(b"\r\n", b"\n")

    def read_until(self, text, seconds=10):
        deadline = time.monotonic() + seconds
        while text not in self.screen and time.monotonic() < deadline:
            self.read_for(0.05)
        return text in self.screen

    def settle(self):
        """Reads until the program has been silent for QUIET seconds."""
        while True:
            before = len(self.screen)
            self.read_for(QUIET)
            if len(self.screen) == before:
                return

    def type(self, keys):
        os.write(self.master, keys)

    def pauses(self):
        return self.screen.count(PAUSE_LINE)

    def wait_for_pauses(self, count, seconds=10):
        """Reads until `count` pauses are on the screen, then until quiet."""
        deadline = time.monotonic() + seconds
        while self.pauses() < count and time.monotonic() < deadline:
            self.read_for(0.05)
        self.settle()
        return self.pauses()

    def close(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()
        os.close(self.master)


class TypedDialogue(unittest.TestCase):
    def setUp(self):
        self.term = Terminal()

    def tearDown(self):
        self.term.close()

    def test_prompts_wait_and_pauses_release_one_character_each(self):
        t = self.term
        # Each prompt is on the screen while the program waits for its answer.
        self.assertTrue(t.read_until(b"Wollen Sie die Grenzen aendern (j/n)?\n"))
        t.settle()
        self.assertIsNone(t.process.poll())
        t.type(b"j\n")
        self.assertTrue(t.read_until(b"untere Grenze eingeben\n"))
        t.settle()
        self.assertNotIn(b"obere Grenze", t.screen)
        t.type(b"1\n")
        self.assertTrue(t.read_until(b"obere Grenze eingeben\n"))
        t.type(b"3\n")
        self.assertTrue(t.read_until(b"Geben Sie 1 oder 2 oder 3 ein\n"))
        t.settle()
        self.assertNotIn(b"Bitte warten", t.screen)
        t.type(b"4\n")

        # The menu answer's line is used up: the first pause waits too.
        self.assertTrue(t.read_until(b"Bitte warten ........\n\n"))
        self.assertEqual(t.wait_for_pauses(1), 1)

        t.type(b"\n")  # a bare Enter: one more exercise
        self.assertEqual(t.wait_for_pauses(2), 2)

        t.type(b"abc\n")  # three letters and Enter: four more
        self.assertEqual(t.wait_for_pauses(6), 6)
        self.assertIsNone(t.process.poll())

        # Ctrl-D at the start of a line ends the input: every later pause
        # returns at once and the run finishes by itself.
        t.type(b"\x04")
        self.assertTrue(t.read_until(b"Anzahl Aufgaben = 162\n\n\nBitte Programm beenden mit ENTER\n",
                                     30))
        self.assertEqual(t.process.wait(timeout=10), 0)
        self.assertEqual(t.pauses(), 162)

    def test_end_of_input_at_the_menu(self):
        t = self.term
        self.assertTrue(t.read_until(b"(j/n)?\n"))
        t.type(b"j\n1\n3\n")
        self.assertTrue(t.read_until(b"Geben Sie 1 oder 2 oder 3 ein\n"))
        t.type(b"\x04")
        # No answer: no filter, and all 162 exercises stream out without a
        # single wait, the final pause included.
        self.assertTrue(t.read_until(b"Anzahl Aufgaben = 162\n\n\nBitte Programm beenden mit ENTER\n",
                                     30))
        self.assertEqual(t.process.wait(timeout=10), 0)
        self.assertEqual(t.pauses(), 162)


class EndOfInputAtTheFirstQuestion(unittest.TestCase):
    """Ctrl-D is typed on the terminal once, at the first question. The answer
    reads must not ask the terminal again: the run takes the defaults, reaches
    "Bitte warten" and its end by itself. Its 441 MB go to a pipe rather than
    the terminal, which would take most of a minute to show them."""

    def test_the_run_ends_by_itself(self):
        master, slave = pty.openpty()
        process = subprocess.Popen([PROGRAM], stdin=slave, stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(slave)
        try:
            output = process.stdout.fileno()
            seen = b""  # the last bytes read, enough to find a text in

            def read_until(text, seconds):
                nonlocal seen
                deadline = time.monotonic() + seconds
                while True:
                    left = deadline - time.monotonic()
                    if left <= 0 or not select.select([output], [], [], left)[0]:
                        return False
                    block = os.read(output, 1 << 20)
                    if not block:
                        return False
                    found = text in seen[-len(text):] + block
                    seen = (seen + block)[-4096:]
                    if found:
                        return True

            self.assertTrue(read_until(b"Wollen Sie die Grenzen aendern (j/n)?\n", 10))
            os.write(master, b"\x04")
            self.assertTrue(read_until(b"Bitte warten ........\n\n", 10))
            self.assertTrue(read_until(DEFAULT_RUN_TAIL, 120))
            self.assertTrue(seen.endswith(DEFAULT_RUN_TAIL))
            self.assertEqual(process.wait(timeout=10), 0)
        finally:
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
            process.stdout.close()
            os.close(master)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
