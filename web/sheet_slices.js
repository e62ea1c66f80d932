// A sheet's HTML document cut into slices of whole elements, so that the
// page can put a large sheet on screen a slice at a time and answer between
// slices, instead of parsing megabytes in one go. Runs in the worker.
//
// sliceDocument(html) gives { head, body, end }: `head` the range of the
// markup up to and with the <body> tag, `body` a list of items that cover the
// body's content in order, `end` where it ends. An item is either a range
// [from, to] of whole sibling nodes, about kSliceChars long at most unless one
// node alone is longer and has no children to cut it into, or { open, close,
// children } for a larger element: the ranges of its start and end tags, and
// its content as such a list again. Ranges count UTF-16 code units, as
// string indices do.
"use strict";

const kSliceChars = 64 * 1024;
const kVoidElements = new Set(["area", "base", "br", "col", "embed", "hr", "img", "input",
                               "link", "meta", "source", "track", "wbr"]);
// Elements whose text may hold a "<" that opens no tag.
const kRawTextElements = new Set(["script", "style", "textarea", "title"]);
// A start or end tag with its name (quoted attribute values may hold ">"),
// or a comment or doctype, which have no name.
const kTagSource = String.raw`<(\/?)([A-Za-z][^\s\/>]*)(?:[^>"']|"[^"]*"|'[^']*')*>|<!-{2}[\s\S]*?-{2}>|<![^>]*>`;

// The items of html[from, to), which holds whole nodes.
function sliceRange(html, from, to) {
  const items = [];
  const tag = new RegExp(kTagSource, "g");
  let pending = from; // where the markup not yet in an item starts
  let depth = 0;
  let start = 0; // of the element open at depth 1
  let openEnd = 0;
  tag.lastIndex = from;
  for (let m = tag.exec(html); m !== null && m.index < to; m = tag.exec(html)) {
    if (m[2] === undefined) continue;
    const name = m[2].toLowerCase();
    if (m[1] === "") {
      if (depth === 0) {
        start = m.index;
        openEnd = tag.lastIndex;
      }
      if (kRawTextElements.has(name)) {
        const close = html.indexOf("</" + name, tag.lastIndex);
        tag.lastIndex = close < 0 ? to : close;
      }
      if (kVoidElements.has(name) || m[0].endsWith("/>")) {
        if (depth > 0) continue;
      } else {
        ++depth;
        continue;
      }
    } else if (depth === 0 || --depth > 0) {
      continue;
    }
    // A node at the top of the range ends here.
    const end = tag.lastIndex;
    if (end - start > kSliceChars && m[1] === "/") {
      if (start > pending) items.push([pending, start]);
      const children = sliceRange(html, openEnd, m.index);
      items.push({ open: [start, openEnd], close: [m.index, end], children });
      pending = end;
      tag.lastIndex = end;
    } else if (end - pending > kSliceChars) {
      items.push([pending, end]);
      pending = end;
    }
  }
  if (to > pending) items.push([pending, to]);
  return items;
}

function sliceDocument(html) {
  const body = /<body[^>]*>/i.exec(html);
  const bodyEnd = html.lastIndexOf("</body>");
  if (body === null || bodyEnd < body.index) {
    return { head: [0, 0], body: sliceRange(html, 0, html.length), end: html.length };
  }
  const contentStart = body.index + body[0].length;
  return { head: [0, contentStart], body: sliceRange(html, contentStart, bodyEnd), end: bodyEnd };
}

// The text as UTF-16 code units, which a worker hands over without a copy
// (a string would be copied, and read in one piece on the page's thread).
function codeUnits(text) {
  const units = new Uint16Array(text.length);
  for (let i = 0; i < text.length; ++i) units[i] = text.charCodeAt(i);
  return units;
}
