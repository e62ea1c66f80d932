"""Puts the web page together as one file that works opened from disk: the
style sheet and the script inline, the WebAssembly module inside as base64
(a browser refuses to fetch a .wasm file beside a page opened from file://).

Usage: assemble_page.py PAGE_HTML STYLE_CSS SCRIPT_JS MODULE_WASM OUTPUT_HTML
"""
import base64
import os
import sys


def replace_once(text, old, new):
    if text.count(old) != 1:
        sys.exit(f"assemble_page.py: expected {old!r} once in the page")
    return text.replace(old, new)


def main():
    page_path, style_path, script_path, module_path, output_path = sys.argv[1:]
    with open(page_path, encoding="utf-8") as f:
        page = f.read()
    with open(style_path, encoding="utf-8") as f:
        style = f.read()
    with open(script_path, encoding="utf-8") as f:
        script = f.read()
    with open(module_path, "rb") as f:
        module = base64.b64encode(f.read()).decode("ascii")
    if "</" in style or "</script" in script.lower():
        sys.exit("assemble_page.py: the style or script would end its element early")
    page = replace_once(page, '<link rel="stylesheet" href="page.css">',
                        "<style>\n" + style + "</style>")
    page = replace_once(page, '<script src="page.js"></script>', "<script>\n" + script + "</script>")
    page = replace_once(page, "@MODULE@", module)
    temporary = output_path + ".tmp"
    with open(temporary, "w", encoding="utf-8", newline="\n") as f:
        f.write(page)
    os.replace(temporary, output_path)


if __name__ == "__main__":
    main()
