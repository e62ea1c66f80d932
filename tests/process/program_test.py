"""The built spurpunkte run as a process: exit status, exact bytes, pipes.

Usage: program_test.py PATH_TO_SPURPUNKTE
"""
import fcntl
import hashlib
import os
import resource
import select
import signal
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAM = None

INTRODUCTION = (
    "Dies ist ein A U F G A B E N - G E N E R A T O R (Aufgaben-Erstellungsprogramm)\n"
    "fuer Aufgaben der folgenden Form:\n\n"
    "Die Gerade g mit der Parameterform:\n"
    "x1= ? + t * ?\n"
    "x2= ? + t * ?\n"
    "x3= ? + t * ?\n"
    "schneidet (maximal) alle 3 Koordinatenebenen \n"
    "Wie lauten die Schnittpunkte ?\n"
    'Alle gegebenen und gesuchten Werte sind "schoene", ganze Zahlen\n'
    "d.h. liegen zwischen den Grenzen -5 und 5\n"
    "Wollen Sie die Grenzen aendern (j/n)?\n"
)
BOUND_PROMPTS = "untere Grenze eingeben\nobere Grenze eingeben\n"
MENU = (
    "Wollen Sie nur Aufgaben mit keinen Loesungen (1)\n"
    "Wollen Sie nur Aufgaben mit unendlich vielen Loesungen (2)\n"
    "Wollen Sie nur Aufgaben mit unendlich vielen bzw. keinen Loesungen (3)\n"
    "Sie wollen keine Anforderungen an die Aufgaben stellen  (4)\n"
    "Geben Sie 1 oder 2 oder 3 ein\n"
)
WAIT = "Bitte warten ........\n\n"
END = "\n\nBitte Programm beenden mit ENTER\n"
DEFAULT_RUN_BYTES = 441070625
DEFAULT_RUN_TAIL = ("Anzahl Aufgaben = 1316700\n" + END).encode()
DEFAULT_RUN_SHA256 = "d2deb6f70454eb5ba14fa05bf196de6a1026687b7bcd45c12363cbb7aaa4b91e"
# Bounds so wide that the run would take years: it must stop as soon as its
# output can no longer be written.
ENDLESS_RUN = b"j\n-1000 1000\n4\n"


def run(stdin_bytes, args=(), env=None, timeout=60):
    return subprocess.run([PROGRAM, *args], input=stdin_bytes, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, env=env, timeout=timeout)


class ExactOutput(unittest.TestCase):
    def test_a_run_without_exercises_prints_exactly_the_dialogue(self):
        result = run(b"j\n1\n3\n2\n")
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout.decode("ascii"),
                         INTRODUCTION + BOUND_PROMPTS + MENU + WAIT + "Anzahl Aufgaben = 0\n" + END)
        self.assertEqual(result.stderr, b"")

    def test_a_small_run_prints_every_exercise_and_the_count(self):
        result = run(b"j\n1 3\n4\n")
        self.assertEqual(result.returncode, 0)
        text = result.stdout.decode("ascii")
        first = ("Die Gerade mit der Parameterform:\n(g):\n"
                 "x1= 1 + r*1\nx2= 2 + r*1\nx3= 3 + r*1\n"
                 "haben mit den Koordinatenachsen folgende Schnittpunkte\n"
                 "Schnittpunkt mit der x1-x2-Ebene: S12(-2 | -1 | 0)\n"
                 "Schnittpunkt mit der x1-x3-Ebene: S13(-1 | 0 | 1)\n"
                 "Schnittpunkt mit der x2-x3-Ebene: S23(0 | 1 | 2)\n"
                 "Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n")
        head = INTRODUCTION + BOUND_PROMPTS + MENU + WAIT
        self.assertTrue(text.startswith(head + first))
        self.assertTrue(text.endswith("Anzahl Aufgaben = 162\n" + END))
        self.assertEqual(text.count("Bitte Taste druecken"), 162)

    def test_arguments_and_environment_change_nothing(self):
        plain = run(b"j\n0\n2\n3\n")
        odd = run(b"j\n0\n2\n3\n", args=("--help", "-n", "5"),
                  env={"LANG": "C", "SPURPUNKTE": "x", "PATH": "/nonexistent"})
        self.assertEqual(plain.returncode, 0)
        self.assertEqual(odd.returncode, 0)
        self.assertEqual(plain.stdout, odd.stdout)
        self.assertIn(b"Anzahl Aufgaben = 108\n", plain.stdout)

    def test_the_default_run_to_a_file_has_every_byte(self):
        with tempfile.TemporaryFile() as out:
            result = subprocess.run([PROGRAM], input=b"n\n4\n", stdout=out, timeout=120)
            self.assertEqual(result.returncode, 0)
            self.assertEqual(out.seek(0, os.SEEK_END), DEFAULT_RUN_BYTES)
            out.seek(-len(DEFAULT_RUN_TAIL), os.SEEK_END)
            self.assertEqual(out.read(), DEFAULT_RUN_TAIL)


class ClosedPipe(unittest.TestCase):
    def run_with_reader_gone_after(self, keep_bytes):
        process = subprocess.Popen([PROGRAM], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        process.stdin.write(b"n\n4\n")
        process.stdin.close()
        got = process.stdout.read(keep_bytes) if keep_bytes else b""
        process.stdout.close()
        self.assertEqual(process.wait(timeout=60), 0)
        return got

    def test_reader_leaving_at_once(self):
        self.run_with_reader_gone_after(0)

    def test_reader_leaving_early(self):
        got = self.run_with_reader_gone_after(5000)
        self.assertTrue(got.startswith(INTRODUCTION.encode()))


def first_bytes_of(stdin_bytes, count):
    """The first `count` bytes the program writes, read from a pipe that is
    then closed."""
    process = subprocess.Popen([PROGRAM], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    process.stdin.write(stdin_bytes)
    process.stdin.close()
    got = b""
    while len(got) < count:
        block = process.stdout.read(count - len(got))
        if not block:
            break
        got += block
    process.stdout.close()
    process.wait(timeout=20)
    return got


class LostOutput(unittest.TestCase):
    """Once a write fails, nothing more can reach anyone: the run stops at
    once, with status 0, and what was written before stays as it was."""

    def test_reader_gone_stops_the_run(self):
        # As `spurpunkte | head -c N`: the reader leaves in the dialogue, or
        # once the exercises are streaming.
        head = INTRODUCTION + BOUND_PROMPTS + MENU + WAIT
        for keep in (100, 1 << 20):
            with self.subTest(keep=keep):
                process = subprocess.Popen([PROGRAM], stdin=subprocess.PIPE,
                                           stdout=subprocess.PIPE)
                process.stdin.write(ENDLESS_RUN)
                process.stdin.close()
                got = process.stdout.read(keep)
                process.stdout.close()
                self.assertEqual(process.wait(timeout=20), 0)
                self.assertEqual(len(got), keep)
                self.assertTrue(got.startswith(head.encode()[:keep]))

    def test_full_disk_stops_the_run(self):
        with open("/dev/full", "wb") as full:
            result = subprocess.run([PROGRAM], input=ENDLESS_RUN, stdout=full, timeout=20)
        self.assertEqual(result.returncode, 0)

    def test_file_size_limit_is_a_failed_write(self):
        # The limit is set by the shell, as a user would: the program itself
        # must keep SIGXFSZ from killing it. The same shell line kills a plain
        # writer, so the signal is not ignored on the way in.
        limited = 'ulimit -f 100 && exec "$0"'
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "out")
            with open(path, "wb") as out:
                killed = subprocess.run(["sh", "-c", limited, "yes"], stdout=out, timeout=20)
            self.assertEqual(killed.returncode, -signal.SIGXFSZ)
            for answers in (b"n\n4\n", ENDLESS_RUN):
                with self.subTest(answers=answers), open(path, "wb") as out:
                    result = subprocess.run(["sh", "-c", limited, PROGRAM], input=answers,
                                            stdout=out, timeout=20)
                    self.assertEqual(result.returncode, 0)
                    with open(path, "rb") as written:
                        kept = written.read()
                    self.assertGreaterEqual(len(kept), 50 * 1024)
                    self.assertEqual(kept, first_bytes_of(answers, len(kept)))


class WholeDefaultRun(unittest.TestCase):
    """All 441 MB of the default run, through a pipe, byte for byte."""

    def digest_of_default_run(self, preexec_fn=None):
        process = subprocess.Popen([PROGRAM], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL, preexec_fn=preexec_fn)
        process.stdin.write(b"n\n4\n")
        process.stdin.close()
        digest = hashlib.sha256()
        while True:
            block = process.stdout.read(1 << 20)
            if not block:
                break
            digest.update(block)
        self.assertEqual(process.wait(timeout=120), 0)
        return digest.hexdigest()

    def test_every_byte(self):
        self.assertEqual(self.digest_of_default_run(), DEFAULT_RUN_SHA256)


class WidePipe(unittest.TestCase):
    @unittest.skipUnless(hasattr(fcntl, "F_GETPIPE_SZ"), "needs F_GETPIPE_SZ")
    def test_the_output_pipe_is_widened_to_a_mebibyte(self):
        # A writer and a reader on one core then take turns every 1 MiB, not
        # every 64 KiB.
        process = subprocess.Popen([PROGRAM], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        process.stdin.write(b"n\n4\n")
        process.stdin.close()
        self.assertTrue(process.stdout.read(1000).startswith(INTRODUCTION.encode()[:1000]))
        size = fcntl.fcntl(process.stdout.fileno(), fcntl.F_GETPIPE_SZ)
        process.stdout.close()
        self.assertEqual(process.wait(timeout=60), 0)
        self.assertEqual(size, 1 << 20)


class NonBlockingInput(unittest.TestCase):
    """Standard input left non-blocking by another program (a shared pipe or
    terminal): the program still waits for each answer and each key."""

    def read_for(self, stream, seconds):
        """What arrives on `stream` within `seconds`."""
        got, until = b"", time.monotonic() + seconds
        while (left := until - time.monotonic()) > 0:
            ready, _, _ = select.select([stream], [], [], left)
            if not ready:
                break
            block = os.read(stream, 1 << 16)
            if not block:
                break
            got += block
        return got

    def test_answers_given_slowly_are_waited_for(self):
        read_end, write_end = os.pipe()
        os.set_blocking(read_end, False)
        process = subprocess.Popen([PROGRAM], stdin=read_end, stdout=subprocess.PIPE)
        os.close(read_end)
        out = process.stdout.fileno()
        try:
            self.assertEqual(self.read_for(out, 0.5), INTRODUCTION.encode())
            os.write(write_end, b"j\n")
            self.assertEqual(self.read_for(out, 0.3), b"untere Grenze eingeben\n")
            os.write(write_end, b"1\n")
            self.assertEqual(self.read_for(out, 0.3), b"obere Grenze eingeben\n")
            os.write(write_end, b"3\n4\n")
            # The menu's answer, then one report, and a wait at its pause.
            got = self.read_for(out, 0.5)
            self.assertTrue(got.startswith((MENU + WAIT).encode()))
            self.assertEqual(got.count(b"Bitte Taste druecken"), 1)
            os.write(write_end, b"ab\n")
            self.assertEqual(self.read_for(out, 0.5).count(b"Bitte Taste druecken"), 3)
        finally:
            os.close(write_end)
        rest = self.read_for(out, 20)
        process.stdout.close()
        self.assertEqual(process.wait(timeout=20), 0)
        self.assertEqual(rest.count(b"Bitte Taste druecken"), 162 - 4)
        self.assertTrue(rest.endswith(("Anzahl Aufgaben = 162\n" + END).encode()))


class OutOfMemory(unittest.TestCase):
    """Under a limit on its address space the program either runs as usual
    or, short of memory, keeps what it wrote and ends with one German line
    and status 1; it never aborts. Below some limit the system cannot even
    load it, which ends with the loader's status 127 before a byte is
    written."""

    OUT_OF_MEMORY = b"spurpunkte: nicht genug Arbeitsspeicher\n"

    def setUp(self):
        # AddressSanitizer reserves terabytes of address space at start-up,
        # so no limit on it leaves a sanitized build room to run.
        with open(PROGRAM, "rb") as program:
            if b"__asan_init" in program.read():
                self.skipTest("a build with AddressSanitizer cannot run under an address-space limit")

    def run_limited(self, limit, folder):
        path = os.path.join(folder, "out")
        with open(path, "wb") as out:
            result = subprocess.run(
                [PROGRAM], input=b"n\n4\n", stdout=out, stderr=subprocess.PIPE, timeout=60,
                preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_AS, (limit, limit)))
        return result.returncode, result.stderr, path

    def test_short_of_memory_ends_with_one_german_line(self):
        # The smallest limit that runs through, then every 4 KiB below it.
        with tempfile.TemporaryDirectory() as folder:
            low, high = 1 << 20, 64 << 20
            self.assertEqual(self.run_limited(high, folder)[0], 0)
            while high - low > 4096:
                middle = (low + high) // 2
                if self.run_limited(middle, folder)[0] == 0:
                    high = middle
                else:
                    low = middle
            german = 0
            for limit in range(high, max(high - (1 << 20), 1 << 20), -4096):
                status, stderr, path = self.run_limited(limit, folder)
                where = f"limit {limit}: status {status}, {stderr!r}"
                self.assertIn(status, (0, 1, 127), where)
                if status == 0:
                    self.assertEqual(stderr, b"", where)
                    self.assertEqual(os.path.getsize(path), DEFAULT_RUN_BYTES, where)
                elif status == 1:
                    german += 1
                    self.assertEqual(stderr, self.OUT_OF_MEMORY, where)
                    with open(path, "rb") as written:
                        kept = written.read()
                    self.assertEqual(kept, first_bytes_of(b"n\n4\n", len(kept)), where)
                else:
                    self.assertEqual(os.path.getsize(path), 0, where)
            self.assertGreater(german, 0)


class ShellFaults(unittest.TestCase):
    """Every fault ends the run normally, with status 0."""

    def run_streamed(self, stdin, preexec_fn=None):
        """Runs the program, reading its output through a pipe in blocks: only
        the size, the head and the tail are kept, not the 441 MB between."""
        process = subprocess.Popen([PROGRAM], stdin=stdin, stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL, preexec_fn=preexec_fn)
        size, head, tail = 0, b"", b""
        while True:
            block = process.stdout.read(1 << 20)
            if not block:
                break
            size += len(block)
            if len(head) < 4096:
                head += block[:4096 - len(head)]
            tail = (tail + block)[-4096:]
        self.assertEqual(process.wait(timeout=120), 0)
        return size, head, tail

    def assert_whole_default_run(self, streamed):
        size, head, tail = streamed
        self.assertEqual(size, DEFAULT_RUN_BYTES)
        self.assertTrue(head.startswith((INTRODUCTION + MENU + WAIT).encode()))
        self.assertTrue(tail.endswith(DEFAULT_RUN_TAIL))

    def test_full_disk(self):
        with open("/dev/full", "wb") as full:
            result = subprocess.run([PROGRAM], input=b"n\n4\n", stdout=full, timeout=120)
        self.assertEqual(result.returncode, 0)

    def test_standard_output_closed(self):
        result = subprocess.run([PROGRAM], input=b"n\n4\n", preexec_fn=lambda: os.close(1),
                                timeout=120)
        self.assertEqual(result.returncode, 0)

    def test_standard_input_closed_is_end_of_input(self):
        self.assert_whole_default_run(
            self.run_streamed(subprocess.DEVNULL, preexec_fn=lambda: os.close(0)))

    def test_standard_input_unreadable_is_end_of_input(self):
        directory = os.open("/", os.O_RDONLY)
        try:
            self.assert_whole_default_run(self.run_streamed(directory))
        finally:
            os.close(directory)

    def test_tens_of_megabytes_at_the_pauses(self):
        result = run(b"j\n1\n3\n4\n" + b"x" * (30 << 20), timeout=120)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout.count(b"Bitte Taste druecken"), 162)
        self.assertTrue(result.stdout.endswith(("Anzahl Aufgaben = 162\n" + END).encode()))

    def test_a_bound_tens_of_megabytes_long(self):
        result = run(b"j\n1\n" + b"9" * (30 << 20) + b"\n2\n", timeout=120)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout.decode("ascii"),
                         INTRODUCTION + BOUND_PROMPTS + MENU + WAIT + "Anzahl Aufgaben = 0\n" + END)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
