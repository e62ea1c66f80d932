// The sheet on screen and on paper. It stands in the page itself, in a
// shadow tree that keeps its style apart from the page's: the page grows
// with it (no frame, no second scroll bar), and the page printed, by Ctrl+P
// or by "Drucken", is the sheet printed on its own, page breaks and all,
// because the page's print style leaves out everything else.
"use strict";

// Time for the slices put on screen between two frames.
const kSliceMilliseconds = 12;

const nextFrame = () => new Promise((resolve) => {
  // A hidden tab draws no frames; a task lets the work go on there.
  if (document.hidden) setTimeout(resolve, 0);
  else requestAnimationFrame(() => setTimeout(resolve, 0));
});

const kUtf16 = new TextDecoder("utf-16le");

class SheetView {
  // The sheet goes into `host`; `screenStyle` (a <template>) holds what the
  // page adds to its style on screen; `pageRules` (a <style> of the page)
  // takes its @page rules.
  constructor(host, screenStyle, pageRules) {
    this.root = host.attachShadow({ mode: "open" });
    this.screenStyle = screenStyle;
    this.pageRules = pageRules;
    this.title = "";
    this.showing = 0; // bumped by each show(), so that an older one stops
  }

  // Puts the sliced sheet (see sheet_slices.js) on screen, a few slices a
  // frame; progress(fraction) after each frame. True once it is all there,
  // false when a newer show() or clear() took its place.
  async show(sheet, progress) {
    const showing = ++this.showing;
    const markup = ([from, to]) => kUtf16.decode(sheet.text.subarray(from, to));
    const head = new DOMParser().parseFromString(markup(sheet.head) + "</body></html>", "text/html");
    this.title = head.title;
    const body = document.importNode(head.body, false);
    const styles = [...head.querySelectorAll("style")].map((style) => document.importNode(style, true));
    this.root.replaceChildren(...styles, this.screenStyle.content.cloneNode(true), body);
    // @page holds for the whole document: from a shadow tree it is not read.
    const rules = [];
    for (const style of styles) {
      for (const rule of style.sheet.cssRules) {
        if (rule instanceof CSSPageRule) rules.push(rule.cssText);
      }
    }
    this.pageRules.textContent = rules.join("\n");

    const [start, total] = [sheet.head[1], sheet.end - sheet.head[1] || 1];
    let started = performance.now();
    const put = async (parent, items) => {
      for (const item of items) {
        const range = Array.isArray(item) ? item : item.close;
        if (Array.isArray(item)) {
          parent.insertAdjacentHTML("beforeend", markup(item));
        } else {
          // Parsed where it stands, so that an element in an <svg> is SVG.
          parent.insertAdjacentHTML("beforeend", markup(item.open) + markup(item.close));
          if (!(await put(parent.lastElementChild, item.children))) return false;
        }
        if (performance.now() - started > kSliceMilliseconds) {
          progress((range[1] - start) / total);
          await nextFrame();
          if (showing !== this.showing) return false;
          started = performance.now();
        }
      }
      return true;
    };
    return put(body, sheet.body);
  }

  clear() {
    ++this.showing;
    this.root.replaceChildren();
    this.title = "";
  }
}
