"""Runs the commands of the README and compares the output it shows.

Usage: readme_test.py README BUILD_DIR

The README marks its blocks:
- ```sh blocks hold commands. They run in README order, each block as one
  bash script (set -e, pipefail), all in one temporary folder, with the
  programs of BUILD_DIR on PATH (as after installing) and standard input
  empty. `<!-- readme-test: input A / B -->` on the line before a block types
  the lines A and B into it instead.
- ```text blocks are output. One directly after a ```sh block is that block's
  standard output; `<!-- readme-test: dialogue of spurpunkte typing A / B -->`
  before one makes it a terminal session of spurpunkte in which the lines A
  and B are typed (each appears in the block where it is typed). Lines must
  match in order; a line `...` stands for any number of lines left out.
- No other kind of block is allowed, and commands stay out of running text:
  an inline `spurpunkte-blatt -n 5` fails this test.

What a README command would do to the machine is done inside the temporary
folder instead, by shell functions that stand in for these commands:
- `cmake --preset P`, `cmake --build --preset P`, `cmake --workflow --preset P`
  check that CMakePresets.json has P of that kind and build nothing: BUILD_DIR
  stands in for every preset's build folder (build/release and the others are
  links to it in the folder). CI runs these builds itself (.ci/run). What
  cpack adds to BUILD_DIR is taken away afterwards.
- `sudo cmake --install ...` installs with DESTDIR into ROOT in the folder;
  `sudo dpkg -i`/`-r` runs dpkg with --root=ROOT (removing a package that is
  not installed fails). Programs and manual pages installed there come first
  on PATH and MANPATH.
- `lp FILE...` checks that each file is there and not empty: no printer.
Inline `cmake ... --preset P` must name a preset that exists and inline
`bash SCRIPT` a script that exists; CI runs those.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

README = None
BUILD = None

MARKER = re.compile(r"^\s*<!-- readme-test: (.*) -->\s*$")
FENCE = re.compile(r"^(\s*)```(\S*)\s*$")
# Commands a reader types; written in running text they would go untested.
USER_COMMANDS = ("spurpunkte", "spurpunkte-blatt", "./build/release/spurpunkte",
                 "./build/release/spurpunkte-blatt", "sudo", "man", "printf", "lp",
                 "pdflatex", "cpack", "dpkg", "grep")

PRELUDE = r"""
set -e -o pipefail
# cd resolves links: cpack may regenerate the build system from the folder
# it runs in, which must be the build folder's real path.
set -o physical
check_preset() {
  local kind=configure
  case "$1" in --build) kind=build; shift ;; --workflow) kind=workflow; shift ;; esac
  if [ $# -ne 2 ] || [ "$1" != --preset ] || [[ " $README_PRESETS " != *" $kind:$2 "* ]]; then
    echo "readme_test: no $kind preset for: cmake $*" >&2
    return 1
  fi
}
cmake() {
  case "$1" in
    --preset | --build | --workflow) check_preset "$@" ;;
    *) command cmake "$@" ;;
  esac
}
sudo() {
  case "$1 $2" in
    "cmake --install") shift; DESTDIR="$ROOT" command cmake "$@" ;;
    "dpkg -i") shift; command dpkg --root="$ROOT" --force-not-root --force-depends "$@" ;;
    "dpkg -r")
      # dpkg only warns about removing what is not installed; a README must not.
      command dpkg --root="$ROOT" -s "$3" >/dev/null
      shift; command dpkg --root="$ROOT" --force-not-root --force-depends "$@" ;;
    *) echo "readme_test: no stand-in for: sudo $*" >&2; return 1 ;;
  esac
}
lp() {
  local file
  for file in "$@"; do
    [ -s "$file" ] || { echo "readme_test: lp: $file is missing or empty" >&2; return 1; }
  done
}
"""


def parse_blocks(text):
    """Returns the fenced blocks as dicts: kind, lines, line number, marker,
    and whether a ```sh block ends right before it."""
    blocks, marker, lines = [], None, text.splitlines()
    i, previous_end = 0, None
    while i < len(lines):
        line = lines[i]
        found = MARKER.match(line)
        if found:
            marker = found.group(1)
            i += 1
            continue
        fence = FENCE.match(line)
        if fence:
            indent, kind = fence.group(1), fence.group(2)
            start, body = i + 1, []
            i += 1
            while i < len(lines) and lines[i].strip() != "```":
                body.append(lines[i][len(indent):] if lines[i].startswith(indent) else lines[i])
                i += 1
            after_sh = (previous_end is not None and blocks[-1]["kind"] == "sh" and
                        all(not l.strip() for l in lines[previous_end + 1:start - 1]))
            blocks.append({"kind": kind, "lines": body, "line": start, "marker": marker,
                           "after_sh": after_sh})
            marker, previous_end = None, i
        elif line.strip():
            marker = None
        i += 1
    return blocks


def typed_lines(marker, prefix):
    if not marker.startswith(prefix):
        return None
    return [part.strip() for part in marker[len(prefix):].split(" / ")]


def match_sample(sample, output):
    """Empty if the sample's lines are the output's, with `...` for any lines."""
    segments, current = [], []
    for line in sample:
        if line == "...":
            segments.append(current)
            current = []
        else:
            current.append(line)
    segments.append(current)
    at = 0
    for n, segment in enumerate(segments):
        if not segment:
            continue
        anchored = n == 0
        found = None
        for start in ([at] if anchored else range(at, len(output) - len(segment) + 1)):
            if output[start:start + len(segment)] == segment:
                found = start
                break
        if found is None:
            return f"not in the output in this order: {segment[0]!r} ..."
        at = found + len(segment)
    if segments[-1] and at != len(output):
        return f"the output goes on after {segments[-1][-1]!r}"
    return ""


def presets():
    with open(os.path.join(os.path.dirname(README), "CMakePresets.json")) as file:
        table = json.load(file)
    kinds = {"configurePresets": "configure", "buildPresets": "build",
             "workflowPresets": "workflow"}
    names = [f"{kind}:{p['name']}" for key, kind in kinds.items() for p in table.get(key, [])]
    folders = [p["binaryDir"].replace("${sourceDir}/", "")
               for p in table["configurePresets"] if "binaryDir" in p]
    return names, folders


class Readme(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(README, encoding="utf-8") as file:
            cls.text = file.read()
        cls.blocks = parse_blocks(cls.text)

    def test_blocks_are_commands_or_output_that_says_where_it_comes_from(self):
        markers = [line for line in self.text.splitlines() if MARKER.match(line)]
        attached = [block for block in self.blocks if block["marker"]]
        self.assertEqual(len(attached), len(markers), "a marker must stand right before a block")
        for block in self.blocks:
            where = f"README line {block['line']}"
            self.assertIn(block["kind"], ("sh", "text"), where)
            prefix = "input " if block["kind"] == "sh" else "dialogue of spurpunkte typing "
            if block["marker"]:
                self.assertTrue(block["marker"].startswith(prefix), f"{where}: {block['marker']}")
            if block["kind"] == "text":
                self.assertTrue(block["after_sh"] or block["marker"], where)

    def test_running_text_holds_no_commands(self):
        names, _ = presets()
        prose = re.sub(r"^\s*```.*?^\s*```", "", self.text, flags=re.S | re.M)
        for span in re.findall(r"`([^`\n]+)`", prose):
            words = span.split()
            if len(words) > 1 and words[0] in USER_COMMANDS:
                self.fail(f"a command in running text, put it in a sh block: {span}")
            if words[0] == "cmake" and "--preset" in words:
                kind = {"--build": "build", "--workflow": "workflow"}.get(words[1], "configure")
                self.assertIn(f"{kind}:{words[-1]}", names, span)
            if words[0] == "bash" and len(words) > 1:
                path = os.path.join(os.path.dirname(README), words[1])
                self.assertTrue(os.path.isfile(path), span)

    def test_every_command_runs_and_shows_what_the_readme_says(self):
        names, folders = presets()
        with tempfile.TemporaryDirectory(prefix="spurpunkte-readme-") as folder:
            for relative in folders:
                os.makedirs(os.path.dirname(os.path.join(folder, relative)), exist_ok=True)
                os.symlink(BUILD, os.path.join(folder, relative))
            root = os.path.join(folder, "root")
            for sub in ("info", "updates"):
                os.makedirs(os.path.join(root, "var", "lib", "dpkg", sub))
            open(os.path.join(root, "var", "lib", "dpkg", "status"), "w").close()
            env = dict(os.environ, HOME=folder, ROOT=root, LC_ALL="C.UTF-8",
                       README_PRESETS=" ".join(names),
                       MANPATH=f"{root}/usr/local/share/man:{root}/usr/share/man",
                       PATH=os.pathsep.join([f"{root}/usr/local/bin", f"{root}/usr/bin", BUILD,
                                             os.environ["PATH"]]))
            # cpack writes into the build folder: take away what it added.
            before = set(os.listdir(BUILD))
            try:
                self.run_blocks(folder, env)
            finally:
                for name in set(os.listdir(BUILD)) - before:
                    path = os.path.join(BUILD, name)
                    if name == "_CPack_Packages":
                        shutil.rmtree(path)
                    elif name.endswith(".deb"):
                        os.remove(path)

    def run_blocks(self, folder, env):
        last_output = None
        for block in self.blocks:
            where = f"README line {block['line']}"
            if block["kind"] == "sh":
                typed = typed_lines(block["marker"] or "", "input ")
                stdin = "".join(line + "\n" for line in typed) if typed else ""
                script = PRELUDE + "\n".join(block["lines"]) + "\n"
                result = subprocess.run(["bash", "-c", script], cwd=folder, env=env,
                                        input=stdin.encode(), stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, timeout=120)
                self.assertEqual(result.returncode, 0,
                                 f"{where}:\n" + "\n".join(block["lines"]) + "\n" +
                                 result.stderr.decode("utf-8", "replace")[-2000:])
                last_output = result.stdout.decode("utf-8").splitlines()
                continue
            typed = typed_lines(block["marker"] or "", "dialogue of spurpunkte typing ")
            if typed:
                result = subprocess.run(["spurpunkte"], cwd=folder, env=env, timeout=120,
                                        input="".join(t + "\n" for t in typed).encode(),
                                        stdout=subprocess.PIPE)
                output = result.stdout.decode("utf-8").splitlines()
                sample, rest = [], list(typed)
                for line in block["lines"]:
                    if rest and line == rest[0]:
                        rest.pop(0)
                    else:
                        sample.append(line)
                self.assertEqual(rest, [], f"{where}: typed lines missing from the session")
            else:
                output, sample = last_output, block["lines"]
            self.assertEqual(match_sample(sample, output), "", where)


if __name__ == "__main__":
    BUILD = os.path.abspath(sys.argv.pop(2))
    README = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
