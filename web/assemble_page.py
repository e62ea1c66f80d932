"""Puts the web page together as one file that works opened from disk: the
style sheet and the scripts inline, the worker's scripts as a block of text
(a page opened from file:// starts a worker only from a blob: URL), the
WebAssembly module inside as base64 (a browser refuses to fetch a .wasm file
beside a page opened from file://).

Usage: assemble_page.py PAGE_HTML MODULE_WASM OUTPUT_HTML

The files the page names (<link rel="stylesheet" href>, <script src>, and the
data-sources of the worker's block) are read from the folder of PAGE_HTML.
"""
import base64
import os
import re
import sys


def read_beside(page_path, name):
    with open(os.path.join(os.path.dirname(page_path), name), encoding="utf-8") as f:
        text = f.read()
    if ("</" in text and name.endswith(".css")) or re.search(r"</script|<!--", text, re.I):
        sys.exit(f"assemble_page.py: {name} would end its element early")
    return text


def replace_once(text, old, new):
    if text.count(old) != 1:
        sys.exit(f"assemble_page.py: expected {old!r} once in the page")
    return text.replace(old, new)


def main():
    page_path, module_path, output_path = sys.argv[1:]
    with open(page_path, encoding="utf-8") as f:
        page = f.read()
    with open(module_path, "rb") as f:
        module = base64.b64encode(f.read()).decode("ascii")

    page = re.sub(r'<link rel="stylesheet" href="([^"]+)">',
                  lambda m: "<style>\n" + read_beside(page_path, m[1]) + "</style>", page)
    page = re.sub(r'<script src="([^"]+)"></script>',
                  lambda m: "<script>\n" + read_beside(page_path, m[1]) + "</script>", page)
    page = re.sub(r'<script type="text/plain" id="([^"]+)" data-sources="([^"]+)"></script>',
                  lambda m: f'<script type="text/plain" id="{m[1]}">\n' +
                  "".join(read_beside(page_path, name) for name in m[2].split()) + "</script>",
                  page)
    page = replace_once(page, "@MODULE@", module)
    if re.search(r'<script src=|<link rel="stylesheet"|data-sources=', page):
        sys.exit("assemble_page.py: a file the page names is left outside it")

    temporary = output_path + ".tmp"
    with open(temporary, "w", encoding="utf-8", newline="\n") as f:
        f.write(page)
    os.replace(temporary, output_path)


if __name__ == "__main__":
    main()
