// The worksheet page: the form becomes the arguments of spurpunkte-blatt,
// which the embedded WebAssembly module runs exactly as the command line
// does; its sheet is shown, printed and saved as it comes.
"use strict";

// Each control and the option it stands for. An option is passed only when
// its control differs from the default, so the command line decides the rest.
const kControls = [
  { id: "anzahl", option: "--anzahl", kind: "value", standard: "10" },
  { id: "seed", option: "--seed", kind: "value", standard: "" },
  { id: "von", option: "--von", kind: "value", standard: "-5" },
  { id: "bis", option: "--bis", kind: "value", standard: "5" },
  { id: "thema", option: "--thema", kind: "value", standard: "geraden" },
  { id: "filter", option: "--filter", kind: "value", standard: () => topicFilters()[0][0] },
  { id: "gruppen", option: "--gruppen", kind: "value", standard: "1" },
  { id: "teil", option: "--teil", kind: "value", standard: "beide" },
  { id: "brueche", option: "--brueche", kind: "flag", standard: false },
  { id: "rechenweg", option: "--ohne-rechenweg", kind: "flag", standard: true },
  { id: "format", option: "--format", kind: "download" },
];

// What --format takes, its file name extension and media type.
const kFormats = {
  html: { extension: "html", type: "text/html;charset=utf-8" },
  latex: { extension: "tex", type: "application/x-tex;charset=utf-8" },
  json: { extension: "json", type: "application/json;charset=utf-8" },
  moodle: { extension: "xml", type: "application/xml;charset=utf-8" },
};

// The filters of each topic as [value, words], its default first. Lines
// keep the choices page.html starts with, which lists theirs first too.
const kPlaneFilters = [
  ["allgemein", "allgemeine Lage: drei Spurpunkte und ihr Spurdreieck"],
  ["parallel", "parallel zu einer Koordinatenachse"],
  ["ursprung", "durch den Ursprung"],
  ["alle", "alle Ebenen, jede gleich wahrscheinlich"],
];
let lineFilters = null;

function topicFilters() {
  return element("thema").value === "ebenen" ? kPlaneFilters : lineFilters;
}

function showTopicFilters() {
  element("filter").replaceChildren(
    ...topicFilters().map(([value, words], n) => new Option(words, value, n === 0, n === 0)));
}

const kExitSheet = 0;
const kProgramPrefix = "spurpunkte-blatt: ";

const element = (id) => document.getElementById(id);

// --- The module and the four WASI calls it makes -------------------------

// Only random_get does real work (the seed); the core writes no files, so
// the other three answer as a closed descriptor would.
const kWasiBadDescriptor = 8;

function wasiImports(memory) {
  return {
    fd_write: () => kWasiBadDescriptor,
    fd_seek: () => kWasiBadDescriptor,
    fd_close: () => kWasiBadDescriptor,
    random_get: (pointer, length) => {
      // getRandomValues fills at most 65536 bytes at a time.
      for (let at = 0; at < length; at += 65536) {
        const size = Math.min(65536, length - at);
        crypto.getRandomValues(new Uint8Array(memory().buffer, pointer + at, size));
      }
      return 0;
    },
  };
}

function decodeBase64(text) {
  const binary = atob(text.trim());
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

async function loadSheetModule() {
  let exports = null;
  const imports = { wasi_snapshot_preview1: wasiImports(() => exports.memory) };
  const bytes = decodeBase64(element("modul").textContent);
  const { instance } = await WebAssembly.instantiate(bytes, imports);
  exports = instance.exports;
  exports._initialize();
  const encoder = new TextEncoder();
  const decoder = new TextDecoder("utf-8", { fatal: true });
  const text = (pointer, size) =>
    decoder.decode(new Uint8Array(exports.memory.buffer, pointer, size));
  return {
    // spurpunkte-blatt with these arguments: { status, output, messages }.
    run(args) {
      const encoded = encoder.encode(args.map((a) => a + "\0").join(""));
      const pointer = exports.sheet_api_arguments(encoded.length);
      new Uint8Array(exports.memory.buffer, pointer, encoded.length).set(encoded);
      const status = exports.sheet_api_compose(encoded.length);
      return {
        status,
        output: text(exports.sheet_api_output(), exports.sheet_api_output_size()),
        messages: text(exports.sheet_api_messages(), exports.sheet_api_messages_size()),
      };
    },
    freshSeed: () => String(exports.sheet_api_fresh_seed()),
  };
}

// --- Form and messages ---------------------------------------------------

function standardOf(control) {
  return typeof control.standard === "function" ? control.standard() : control.standard;
}

function formArguments() {
  const args = [];
  for (const control of kControls) {
    const input = element(control.id);
    if (control.kind === "flag") {
      if (input.checked !== control.standard) args.push(control.option);
    } else if (control.kind === "value" && input.value.trim() !== standardOf(control)) {
      args.push(control.option, input.value.trim());
    }
  }
  return args;
}

function clearMessages() {
  for (const message of document.querySelectorAll(".fehler")) message.textContent = "";
  for (const input of document.querySelectorAll("[aria-invalid]")) {
    input.removeAttribute("aria-invalid");
  }
}

// The command line's message lines without its name in front.
function messageLines(messages) {
  return messages.split("\n")
    .filter((line) => line !== "")
    .map((line) => (line.startsWith(kProgramPrefix) ? line.slice(kProgramPrefix.length) : line));
}

// Each message beside the control whose option it names („--von“), the rest
// beside the button that was pressed.
function showMessages(messages, fallbackId) {
  for (const text of messageLines(messages)) {
    const named = /\u201e(--[a-z-]+)/.exec(text);
    const control = named && kControls.find((c) => c.option === named[1]);
    const place = element((control ? control.id : fallbackId) + "-fehler");
    place.textContent = place.textContent ? place.textContent + " " + text : text;
    if (control) element(control.id).setAttribute("aria-invalid", "true");
  }
}

// --- The sheet -------------------------------------------------------------

let sheetModule = null;
let shownSheet = null; // { args, seed, html } of the sheet on screen

function fitFrame() {
  const frame = element("blatt");
  const root = frame.contentDocument && frame.contentDocument.documentElement;
  if (root) frame.style.height = root.scrollHeight + "px";
}

function makeSheet(event) {
  event.preventDefault();
  clearMessages();
  const args = formArguments();
  let seed = element("seed").value.trim();
  if (seed === "") {
    seed = sheetModule.freshSeed();
    args.push("--seed", seed);
  }
  const started = performance.now();
  const result = sheetModule.run([...args, "--format", "html"]);
  const elapsed = performance.now() - started;
  if (result.status !== kExitSheet) {
    showMessages(result.messages, "erstellen");
    element("ergebnis").hidden = true;
    shownSheet = null;
    const invalid = document.querySelector("[aria-invalid]");
    if (invalid) invalid.focus();
    return;
  }
  // As the sheet states it: "007" is seed 7.
  seed = BigInt(seed).toString();
  shownSheet = { args, seed, html: result.output };
  element("benutzter-startwert").value = seed;
  element("blatt-hinweis").textContent = messageLines(result.messages).join(" ");
  const frame = element("blatt");
  frame.addEventListener("load", fitFrame, { once: true });
  frame.srcdoc = result.output;
  element("ergebnis").hidden = false;
  document.body.dataset.dauer = elapsed.toFixed(1);
}

// The sheet printed as its own document, as if opened from a file: a frame
// inside the page would print as one box, cut at the page ends. The window
// stays open for the teacher to close: some browsers print in the background.
function printSheet() {
  const printing = window.open("", "_blank");
  if (!printing) {
    element("blatt").contentWindow.print();
    return;
  }
  printing.document.open();
  printing.document.write(shownSheet.html);
  printing.document.close();
  printing.focus();
  printing.print();
}

function downloadSheet() {
  element("format-fehler").textContent = "";
  element("format").removeAttribute("aria-invalid");
  const name = element("format").value;
  const result = sheetModule.run([...shownSheet.args, "--format", name]);
  if (result.status !== kExitSheet) {
    showMessages(result.messages, "format");
    return;
  }
  const format = kFormats[name];
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([result.output], { type: format.type }));
  link.download = "spurpunkte-" + shownSheet.seed + "." + format.extension;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

async function start() {
  try {
    sheetModule = await loadSheetModule();
    // The browser compiles each function of the module on its first call,
    // and optimises it once it has run a while: one sheet made here spares
    // the teacher's first one that time.
    sheetModule.run(["--anzahl", "30", "--seed", "1", "--format", "html"]);
  } catch (error) {
    element("laden").textContent =
      "Dieser Browser kann das Blatt nicht erstellen (WebAssembly fehlt): " + error.message;
    return;
  }
  lineFilters = [...element("filter").options].map((option) => [option.value, option.text]);
  element("thema").addEventListener("change", showTopicFilters);
  element("formular").addEventListener("submit", makeSheet);
  element("drucken").addEventListener("click", printSheet);
  element("herunterladen").addEventListener("click", downloadSheet);
  window.addEventListener("resize", fitFrame);
  element("erstellen").disabled = false;
  element("laden").remove();
  document.body.dataset.bereit = "ja";
}

start();
