// The worksheet page: the form becomes the arguments of spurpunkte-blatt,
// every option spelled out, which the sheet core runs in a worker exactly as
// the command line does; its sheet is shown, printed and saved as it comes.
// The form's choices, defaults and ranges come from the core.
"use strict";

// Each control and the option of spurpunkte-blatt it stands for, in the
// form's order; a checked `inverted` box leaves its flag out, an `optional`
// field left empty its option. A `part` option shapes only a format with a
// students' part and a key (which part, the steps, room to work, a drawing
// task); the other formats hold the whole sheet and take none of them. A new
// option is a row here and a field in page.html with the same id.
const kControls = [
  { id: "anzahl", option: "anzahl" },
  { id: "gruppen", option: "gruppen" },
  { id: "von", option: "von" },
  { id: "bis", option: "bis" },
  { id: "thema", option: "thema" },
  { id: "filter", option: "filter" },
  { id: "teil", option: "teil", part: true },
  { id: "brueche", option: "brueche" },
  // Only lines have directions to leave unreduced.
  { id: "ungekuerzt", option: "ungekuerzt", topic: "geraden" },
  { id: "rechenweg", option: "ohne-rechenweg", inverted: true, part: true },
  { id: "zeichnen", option: "zeichnen", part: true },
  { id: "punkte", option: "punkte", optional: true },
  { id: "titel", option: "titel", optional: true },
  { id: "platz", option: "platz", optional: true, part: true },
  // Left empty, a new seed is drawn before the sheet is made.
  { id: "seed", option: "seed", optional: true },
];

// How the page names each format, and the media type of its extension.
const kFormatWords = { text: "Text", json: "JSON", latex: "LaTeX", html: "HTML", moodle: "Moodle-XML" };
const kMediaTypes = {
  txt: "text/plain", json: "application/json", tex: "application/x-tex", html: "text/html",
  xml: "application/xml",
};
// The format shown, and the one offered first for downloads.
const kShownFormat = "html";
const kProgramPrefix = "spurpunkte-blatt: ";
const kExitUsage = 2; // spurpunkte-blatt's status for a wrong call
// A value quoted back in a message is cut after this many characters.
const kMostEchoed = 20;
// How long typing may pause before the sheet is made again.
const kTypingPause = 600;
// A sheet that takes longer than this shows its progress.
const kProgressAfter = 150;

const element = (id) => document.getElementById(id);

let sheetWorker = null;
let choices = null; // from the core: { options, topics, filters, parts, formats }
let view = null;
// The sheet on screen: { values, code, groups, exercises }, the form's values
// it was made from (its seed among them), its sheet code and its counts; or
// null.
let shown = null;
let making = null; // the promise of the sheet under way
let typingTimer = 0;

const optionInfo = (name) => choices.options.find((o) => o.name === name);
const controlOf = (option) => kControls.find((c) => c.option === option);
const labelOf = (id) => document.querySelector(`label[for="${id}"]`).textContent.trim();
const capitalised = (text) => text.charAt(0).toUpperCase() + text.slice(1);
// "a, b und c"
const listed = (words) => words.length < 2 ? words.join("")
  : `${words.slice(0, -1).join(", ")} und ${words[words.length - 1]}`;

// --- The form, built from the core's choices ---------------------------------

function fillSelect(select, rows) {
  select.replaceChildren(...rows.map(([value, text]) => new Option(text, value)));
}

// What the fields say of the given numbers and of the filter, by topic.
const kTopicWords = {
  geraden: { filter: "Art der Geraden", bounds: "der Zahlen in Aufpunkt und Richtungsvektor" },
  ebenen: { filter: "Art der Ebenen", bounds: "der Zahlen a, b, c und d der Ebenengleichung" },
};

const topicRow = () => choices.topics.find((t) => t.name === element("thema").value);

// The filter choices of the topic chosen, its default first selected.
function showTopic() {
  const topic = topicRow();
  fillSelect(element("filter"), topic.filters.map((f) => [f.name, f.description]));
  element("filter").value = topic.filter;
  for (const control of kControls.filter((c) => c.topic)) {
    element(control.id).closest(".feld").hidden = control.topic !== topic.name;
  }
  const words = kTopicWords[topic.name];
  if (!words) return;
  document.querySelector('label[for="filter"]').textContent = words.filter;
  element("von-hinweis").textContent = words.bounds;
  element("bis-hinweis").textContent = words.bounds;
}

function buildForm() {
  fillSelect(element("thema"), choices.topics.map((t) => [t.name, capitalised(t.help)]));
  element("thema").value = optionInfo("thema").standard;
  showTopic();
  fillSelect(element("teil"), choices.parts.map((p) => [p.name, capitalised(p.help)]));
  const groups = optionInfo("gruppen");
  const groupRows = [];
  for (let n = Number(groups.least); n <= Number(groups.most); ++n) groupRows.push([String(n), String(n)]);
  fillSelect(element("gruppen"), groupRows);
  fillSelect(element("format"), choices.formats.map((f) => [f.name, kFormatWords[f.name] ?? f.name]));
  element("format").value = kShownFormat;
  // "1 bis 1000" where a hint names an option's range.
  for (const range of document.querySelectorAll("[data-bereich]")) {
    const info = optionInfo(range.dataset.bereich);
    range.textContent = `${info.least} bis ${info.most}`;
  }
  setValues(standardValues());
}

// The values of a form untouched: the core's defaults.
function standardValues() {
  const values = {};
  for (const control of kControls) {
    const info = optionInfo(control.option);
    values[control.id] = info.value ? info.standard : Boolean(control.inverted);
  }
  return values;
}

// The minus sign the sheets print, and dashes typed for it, read as "-".
const typedNumber = (text) => text.trim().replace(/[\u2212\u2012\u2013]/g, "-");

// A field for a number says so by its inputmode; other text stays as typed.
function formValues() {
  const values = {};
  for (const control of kControls) {
    const input = element(control.id);
    values[control.id] = input.type === "checkbox" ? input.checked
      : input.tagName === "SELECT" ? input.value
      : input.inputMode === "numeric" ? typedNumber(input.value) : input.value;
  }
  return values;
}

// Values of the address or the storage: what no control takes stays as it is.
function setValues(values) {
  for (const control of kControls) {
    if (!(control.id in values)) continue;
    const input = element(control.id);
    const value = values[control.id];
    if (input.type === "checkbox") {
      if (typeof value === "boolean") input.checked = value;
    } else if (input.tagName === "SELECT") {
      if ([...input.options].some((o) => o.value === value)) input.value = value;
      // The filters to choose from are the topic's.
      if (control.id === "thema") showTopic();
    } else if (typeof value === "string") {
      input.value = value;
    }
  }
}

const withoutSeed = ({ seed, ...rest }) => rest;
const sameValues = (a, b) => JSON.stringify(a) === JSON.stringify(b);

// Every option spelled out, as the command line takes it. `format` decides
// which: a format that always holds the whole sheet takes no part or steps.
function sheetArguments(values, format) {
  const whole = !choices.formats.find((f) => f.name === format).parts;
  const args = [];
  for (const control of kControls) {
    const value = values[control.id];
    if (whole && control.part || control.optional && value === "") continue;
    if (control.topic && control.topic !== values.thema) continue;
    if (typeof value === "boolean") {
      if (value !== Boolean(control.inverted)) args.push("--" + control.option);
    } else {
      args.push("--" + control.option, value);
    }
  }
  return [...args, "--format", format];
}

// --- Messages beside the fields ---------------------------------------------

// Messages of a refused download stand until the next download, another
// format, or a sheet made anew.
let downloadRefused = false;

function clearMessages() {
  downloadRefused = false;
  for (const message of document.querySelectorAll(".fehler")) message.textContent = "";
  for (const input of document.querySelectorAll("[aria-invalid]")) input.removeAttribute("aria-invalid");
}

// The core's message as the page says it: fields by their labels, not by
// the option ("--von"), a long value cut, a capital letter in front.
function plainMessage(line) {
  const text = line.startsWith(kProgramPrefix) ? line.slice(kProgramPrefix.length) : line;
  const named = [];
  const plain = text.replace(/\u201e--([a-z-]+)\u201c|--([a-z-]+)|\u201e([^\u201c]*)\u201c/g,
    (whole, quoted, bare, echoed) => {
      if (echoed !== undefined) {
        return echoed.length > kMostEchoed ? `\u201e${echoed.slice(0, kMostEchoed)}\u2026\u201c` : whole;
      }
      const control = controlOf(quoted ?? bare);
      if (!control) return whole;
      named.push(control.id);
      return `\u201e${labelOf(control.id)}\u201c`;
    });
  return { text: capitalised(plain), named };
}

const messageLines = (messages) => messages.split("\n").filter((line) => line !== "");

function addMessage(placeId, text) {
  const place = element(placeId + "-fehler");
  place.textContent = place.textContent ? place.textContent + " " + text : text;
}

// A wrong value: beside the field of `option`, or else the first field the
// message names, or else beside `fallbackId`; every field it names marked.
// Returns where it stands.
function showValueMessage(line, fallbackId, option) {
  const { text, named } = plainMessage(line);
  const fields = option ? [controlOf(option).id, ...named] : named;
  const place = fields[0] ?? fallbackId;
  addMessage(place, text);
  for (const id of fields) element(id).setAttribute("aria-invalid", "true");
  return place;
}

// Empty fields, and every value the core refuses read alone: all at once.
async function fieldErrors(values) {
  const errors = [];
  const asked = [];
  for (const control of kControls) {
    const value = values[control.id];
    if (typeof value !== "string" || control.optional && value === "") continue;
    // A choice holds a value the core listed; a filter is read by the topic.
    if (element(control.id).tagName === "SELECT") continue;
    if (value === "") {
      const message = `\u201e--${control.option}\u201c ist leer: bitte eine ganze Zahl eintragen.`;
      errors.push([control.option, message]);
    } else {
      asked.push([control.option, value]);
    }
  }
  const answer = await sheetWorker.ask({ check: asked });
  return [...errors, ...answer.errors];
}

function announce(text) {
  element("zustand").textContent = text;
}

function focusFirstInvalid() {
  const invalid = document.querySelector("#formular [aria-invalid]");
  if (invalid) invalid.focus();
}

// --- The sheet ----------------------------------------------------------------

// "leer" (no sheet), "arbeitet" (one under way), "fertig" (the sheet of the
// form's values), "veraltet" (a sheet of other values); `why` says why the
// sheet shown is out of date. While a sheet is made, the note stays as it
// was: the page keeps its height under a hand about to click.
function setState(state, why = "Die Einstellungen sind ge\u00e4ndert: das Blatt wird neu erstellt.") {
  element("ergebnis").dataset.zustand = state;
  if (state === "arbeitet") return;
  element("veraltet").hidden = state !== "veraltet" || shown === null;
  element("veraltet").textContent = why;
}

function exercisesText(groups, exercises, part) {
  const tasks = exercises === 1 ? "1 Aufgabe" : `${exercises} Aufgaben`;
  const counted = groups > 1 ? `${groups} Gruppen mit je ${tasks}` : tasks;
  const partRow = choices.parts.find((p) => p.name === part);
  return part === optionInfo("teil").standard ? counted : `${counted} (${partRow.help})`;
}

// Makes the sheet of the form's values; `newDraw` or an empty seed draws a
// new one. The explicit kind (the buttons) moves the view to the sheet and
// adds an entry to the history; a sheet remade after a change of options
// does neither. A newer call takes the place of one under way.
function makeSheet({ explicit, newDraw = false }) {
  clearTimeout(typingTimer);
  // A large sheet under way is given up; a short request is let finish.
  if (sheetWorker.busyFor > kProgressAfter) sheetWorker.giveUp();
  const run = (async () => {
    const current = () => making === run;
    const values = formValues();
    if (newDraw) values.seed = "";
    setState("arbeitet");
    element("blatt").setAttribute("aria-busy", "true");
    const progressTimer = setTimeout(() => {
      element("fortschritt").hidden = false;
      element("fortschritt").removeAttribute("value");
      announce("Das Blatt wird erstellt \u2026");
    }, kProgressAfter);
    try {
      const errors = await fieldErrors(values);
      if (!current()) return;
      clearMessages();
      if (errors.length > 0) {
        for (const [option, message] of errors) {
          showValueMessage(messageLines(message)[0], "erstellen", option);
        }
        const count = errors.length === 1 ? "Eine Eingabe ist" : `${errors.length} Eingaben sind`;
        fail(`${count} zu berichtigen.`, explicit);
        return;
      }
      if (values.seed === "") {
        values.seed = (await sheetWorker.ask({ seed: true })).seed;
        if (!current()) return;
        element("seed").value = values.seed;
      }
      const started = performance.now();
      const result = await sheetWorker.ask({ run: sheetArguments(values, kShownFormat), sliced: true });
      if (!current()) return;
      document.body.dataset.dauer = (performance.now() - started).toFixed(1);
      if (result.status !== 0) {
        // Values that do not go together belong to their fields; a draw that
        // found no sheet, to the button.
        for (const line of messageLines(result.messages)) {
          if (result.status === kExitUsage) showValueMessage(line, "erstellen");
          else addMessage("erstellen", plainMessage(line).text);
        }
        fail("Kein Blatt: " + plainMessage(messageLines(result.messages)[0]).text, explicit);
        return;
      }
      // As the sheet states it: "007" is seed 7.
      values.seed = BigInt(values.seed).toString();
      const { code } = await sheetWorker.ask({ code: values.seed });
      if (!current()) return;
      element("seed").value = values.seed;
      element("benutzter-startwert").value = values.seed;
      element("blattcode").value = code;
      element("blatt-hinweis").textContent =
        messageLines(result.messages).map((line) => plainMessage(line).text).join(" ");
      element("werkzeuge").hidden = false;
      shown = null;
      const complete = await view.show(result.sheet, (fraction) => {
        element("fortschritt").value = fraction;
      });
      if (!complete || !current()) return;
      shown = { values, code, groups: result.groups, exercises: result.exercises };
      keepInAddress(values, explicit);
      store({ ...withoutSeed(values), format: element("format").value });
      setState(sameValues(formValues(), values) ? "fertig" : "veraltet");
      announce(`Blatt erstellt: ${exercisesText(result.groups, result.exercises, values.teil)}.`);
      if (explicit) {
        element("ergebnis-titel").focus({ preventScroll: true });
        element("ergebnis").scrollIntoView({ block: "start" });
      }
    } catch (error) {
      if (error instanceof GivenUp || !current()) return;
      // The worker failed: a new one for the next sheet.
      sheetWorker.giveUp();
      addMessage("erstellen", `Das Blatt lie\u00df sich nicht erstellen: ${error.message}`);
      fail("Kein Blatt: der Browser brach beim Erstellen ab.", explicit);
    } finally {
      clearTimeout(progressTimer);
      if (current()) {
        element("fortschritt").hidden = true;
        element("blatt").removeAttribute("aria-busy");
        making = null;
      }
    }
  })();
  making = run;
  return run;
}

function fail(text, explicit) {
  setState(shown ? "veraltet" : "leer",
           "Das Blatt passt nicht zu den Einstellungen: es wird neu erstellt, wenn sie berichtigt sind.");
  announce(text);
  if (explicit) focusFirstInvalid();
}

// After a change of options the sheet shown no longer fits them: it is made
// again, at once for a choice or a field left, after a pause in typing.
function optionsChanged(event) {
  if (shown === null && making === null) return;
  const typed = event.target.type === "text";
  if (event.type === "input" && !typed) return;
  clearTimeout(typingTimer);
  if (shown !== null && sameValues(formValues(), shown.values)) {
    if (making === null) setState("fertig");
    return;
  }
  setState("veraltet");
  if (event.type === "input") typingTimer = setTimeout(() => makeSheet({ explicit: false }), kTypingPause);
  else makeSheet({ explicit: false });
}

// The sheet of the options in the form, made first if it is not the one on
// screen; null when the form holds an error.
async function currentSheet() {
  if (making === null && (shown === null || !sameValues(formValues(), shown.values))) {
    makeSheet({ explicit: false });
  }
  while (making !== null) await making;
  return element("ergebnis").dataset.zustand === "fertig" ? shown : null;
}

// --- Printing, downloads, copies ---------------------------------------------

// The page printed is the sheet alone (see page_view.js). Its title heads the
// printed pages; the address, which holds the seed, goes while it prints, so
// that a students' page never carries the way to its key.
let beforePrinting = null; // { address, title }

function startPrinting() {
  beforePrinting = { address: location.href, title: document.title };
  history.replaceState(history.state, "", location.href.split("#")[0]);
  if (view.title) document.title = view.title;
}

function endPrinting() {
  if (beforePrinting === null) return;
  history.replaceState(history.state, "", beforePrinting.address);
  document.title = beforePrinting.title;
  beforePrinting = null;
}

async function printSheet() {
  if (await currentSheet()) window.print();
}

// Named for what the file holds and by the sheet code, which both parts
// show: the name of the students' part gives nothing away, and the names of
// a test and its key belong together.
function downloadName(sheet, format) {
  const row = choices.formats.find((f) => f.name === format);
  const part = row.parts ? sheet.values.teil : optionInfo("teil").standard;
  const kind = { aufgaben: "aufgaben", loesungen: "loesungen" }[part] ?? "blatt";
  return `spurpunkte-${kind}-${sheet.code}.${row.extension}`;
}

// A format may refuse a value the sheet shown takes (Moodle points that its
// planes cannot share): the message stands beside the field, the button says
// which field it is, and the field has the focus.
function refuseDownload(messages) {
  downloadRefused = true;
  const places = messageLines(messages).map((line) => showValueMessage(line, "format"));
  const fields = [...new Set(places.filter((id) => id !== "format"))];
  const named = fields.map((id) => `\u201e${labelOf(id)}\u201c`).join(" und ");
  const said = fields.length > 0 ? `Nicht heruntergeladen: bitte ${named} berichtigen.`
    : "Nicht heruntergeladen.";
  if (fields.length > 0) {
    addMessage("format", said);
    element(fields[0]).focus();
  }
  announce(said);
}

function clearRefusedDownload() {
  if (downloadRefused) clearMessages();
}

async function downloadSheet() {
  clearRefusedDownload();
  element("format-fehler").textContent = "";
  const sheet = await currentSheet();
  if (!sheet) return;
  const format = element("format").value;
  const result = await sheetWorker.ask({ run: sheetArguments(sheet.values, format) });
  if (result.status !== 0) {
    refuseDownload(result.messages);
    return;
  }
  const extension = choices.formats.find((f) => f.name === format).extension;
  const link = document.createElement("a");
  const type = (kMediaTypes[extension] ?? "text/plain") + ";charset=utf-8";
  link.href = URL.createObjectURL(new Blob([result.output], { type }));
  link.download = downloadName(sheet, format);
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  announce(`Heruntergeladen: ${link.download}`);
}

// What the format hint says beside the button: a format that holds the
// whole sheet holds it whatever part is chosen.
function showFormatHint() {
  clearRefusedDownload();
  const format = element("format").value;
  const row = choices.formats.find((f) => f.name === format);
  element("format-hinweis").textContent = row.parts ? ""
    : `${kFormatWords[format] ?? format} enthält immer das ganze Blatt mit allen Lösungen, gleich `
      + `was bei ${listed(kControls.filter((c) => c.part).map((c) => `\u201e${labelOf(c.id)}\u201c`))} `
      + "gewählt ist.";
  if (shown) store({ ...withoutSeed(shown.values), format });
}

async function copyText(text, what) {
  try {
    await navigator.clipboard.writeText(text);
    announce(`${what} kopiert.`);
  } catch {
    announce(`${what} ließ sich nicht kopieren: ${text}`);
  }
}

// --- Start ----------------------------------------------------------------------

// The sheet the address names, or the form as the last visit left it.
function takeAddress() {
  const values = addressValues();
  if (values === null) {
    setValues({ ...standardValues(), ...storedValues() });
    shown = null;
    view.clear();
    element("werkzeuge").hidden = true;
    setState("leer");
    announce("Noch kein Blatt: Einstellungen wählen und \u201eBlatt erstellen\u201c.");
    return;
  }
  setValues({ ...standardValues(), seed: "", ...values });
  makeSheet({ explicit: false });
}

async function start() {
  try {
    sheetWorker = await SheetWorker.start(element("modul").textContent, element("arbeiter").textContent);
  } catch (error) {
    announce("Dieser Browser kann das Blatt nicht erstellen (WebAssembly oder Web Worker fehlen): "
             + error.message);
    return;
  }
  choices = sheetWorker.choices;
  view = new SheetView(element("blatt"), element("blatt-bildschirm"), element("seitenformat"));
  buildForm();
  const stored = storedValues();
  if (stored && [...element("format").options].some((o) => o.value === stored.format)) {
    element("format").value = stored.format;
  }
  showFormatHint();
  element("formular").addEventListener("submit", (event) => {
    event.preventDefault();
    makeSheet({ explicit: true });
  });
  element("neu").addEventListener("click", () => makeSheet({ explicit: true, newDraw: true }));
  element("formular").addEventListener("input", optionsChanged);
  element("formular").addEventListener("change", optionsChanged);
  element("drucken").addEventListener("click", printSheet);
  element("herunterladen").addEventListener("click", downloadSheet);
  element("format").addEventListener("change", showFormatHint);
  // Before the form hears of the change: its filter is then the topic's.
  element("thema").addEventListener("change", showTopic);
  element("blattcode-kopieren").addEventListener("click",
    () => copyText(element("blattcode").value, "Blattcode"));
  element("startwert-kopieren").addEventListener("click",
    () => copyText(element("benutzter-startwert").value, "Startwert"));
  element("adresse-kopieren").addEventListener("click", () => copyText(location.href, "Adresse"));
  window.addEventListener("beforeprint", startPrinting);
  window.addEventListener("afterprint", endPrinting);
  window.addEventListener("popstate", takeAddress);
  element("erstellen").disabled = false;
  element("neu").disabled = false;
  takeAddress();
  document.body.dataset.bereit = "ja";
}

start();
