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

// The rules of a sheet that hold for the whole document, which a shadow tree
// does not read: @page, and the printed root's font size that the sheet's
// rem and its own page breaks are measured in. A root rule for the screen
// stays out, so that the page keeps its own look.
function documentRules(rules, printed = false) {
  const lifted = [];
  for (const rule of rules) {
    if (rule instanceof CSSPageRule || printed && rule instanceof CSSStyleRule && rule.selectorText === "html") {
      lifted.push(rule.cssText);
    } else if (rule instanceof CSSMediaRule) {
      const inner = documentRules(rule.cssRules, rule.media.mediaText === "print");
      if (inner.length > 0) lifted.push(`@media ${rule.media.mediaText} {\n${inner.join("\n")}\n}`);
    }
  }
  return lifted;
}

class SheetView {
  // The sheet goes into `host`; `screenStyle` (a <template>) holds what the
  // page adds to its style on screen; `pageRules` (a <style> of the page)
  // takes its rules for the whole document.
  constructor(host, screenStyle, pageRules) {
    this.host = host;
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
    // The old sheet's height is kept until the new one is all there, so that
    // the page does not shrink and jump under a hand about to click.
    this.host.style.minHeight = `${this.host.getBoundingClientRect().height}px`;
    this.root.replaceChildren(...styles, this.screenStyle.content.cloneNode(true), body);
    this.pageRules.textContent = styles.flatMap((style) => documentRules(style.sheet.cssRules)).join("\n");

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
    const complete = await put(body, sheet.body);
    if (complete) this.host.style.minHeight = "";
    return complete;
  }

  clear() {
    ++this.showing;
    this.host.style.minHeight = "";
    this.root.replaceChildren();
    this.title = "";
  }
}
