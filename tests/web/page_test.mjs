// The web page in Debian's chromium, headless, opened from file:// as a
// teacher would open it: its sheets and downloads against spurpunkte-blatt's
// own output with every option spelled out, its messages, printing (Ctrl+P
// and "Drucken" against the sheet printed on its own), the sheet kept in the
// address, responsiveness while a large sheet is made, validity (Nu Html
// Checker) and accessibility (axe-core).
//
// Usage: node page_test.mjs PAGE_HTML SPURPUNKTE_BLATT WEB_DIR (with node_modules from npm ci)
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { pathToFileURL } from "node:url";

const [pagePath, programPath, webDir] = process.argv.slice(2);
const require = createRequire(path.resolve(webDir, "package.json"));
const { chromium } = require("playwright-core");
const axeSource = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");
const vnuJar = path.join(path.dirname(require.resolve("vnu-jar/package.json")), "build/dist/vnu.jar");
const pageUrl = pathToFileURL(path.resolve(pagePath)).href;

// spurpunkte-blatt itself: { status, stdout (bytes), stderr (text) }.
function cli(args) {
  const run = spawnSync(programPath, args, { maxBuffer: 256 << 20 });
  return { status: run.status, stdout: run.stdout, stderr: run.stderr.toString("utf8") };
}

// The sheet code of a seed, as spurpunkte-blatt states it.
const sheetCode = (seed) => JSON.parse(cli(["-n", "1", "-s", seed, "--format", "json"]).stdout).blattcode;

function executable(name) {
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    const candidate = path.join(dir, name);
    if (fs.existsSync(candidate)) return candidate;
  }
  throw new Error(`${name} not on PATH`);
}

// The page's fields and the options of spurpunkte-blatt they stand for, in
// the page's order; an `optional` field left empty leaves its option out.
const kFields = [
  { id: "anzahl", option: "--anzahl" },
  { id: "gruppen", option: "--gruppen", select: true },
  { id: "von", option: "--von" },
  { id: "bis", option: "--bis" },
  // Before the filter, whose choices it sets.
  { id: "thema", option: "--thema", select: true },
  { id: "filter", option: "--filter", select: true },
  { id: "teil", option: "--teil", select: true },
  { id: "brueche", option: "--brueche", flag: true },
  { id: "ungekuerzt", option: "--ungekuerzt", flag: true, topic: "geraden" },
  { id: "rechenweg", option: "--ohne-rechenweg", flag: true, inverted: true },
  { id: "zeichnen", option: "--zeichnen", flag: true },
  { id: "punkte", option: "--punkte", optional: true },
  { id: "titel", option: "--titel", optional: true },
  { id: "platz", option: "--platz", optional: true },
  { id: "seed", option: "--seed" },
];

let browser;
const foreignRequests = [];

// The page's own file, the worker it starts from a blob: URL and downloads
// made in the page; anything else is a request the page must not make.
function allowed(url) {
  return url.split("#")[0] === pageUrl || url.startsWith("blob:") || url === "about:blank";
}

before(async () => {
  browser = await chromium.launch({
    executablePath: executable("chromium"),
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync"],
  });
});

after(async () => {
  await browser?.close();
});

// A context of its own for each test: its own storage and history.
async function newContext(options = {}) {
  const context = await browser.newContext({ acceptDownloads: true, viewport: { width: 1000, height: 900 },
                                             ...options });
  context.on("request", (request) => {
    if (!allowed(request.url())) foreignRequests.push(request.url());
  });
  return context;
}

async function openPage(context, address = pageUrl) {
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.errors = errors;
  await page.goto(address);
  await page.waitForSelector("body[data-bereit]");
  await settled(page);
  return page;
}

// Until no sheet is under way.
const settled = (page) => page.waitForSelector("#blatt:not([aria-busy])", { state: "attached" });

const state = (page) => page.$eval("#ergebnis", (section) => section.dataset.zustand);

// Sets the given fields only; the others keep what the page shows.
async function fillForm(page, form) {
  for (const field of kFields) {
    if (!(field.id in form)) continue;
    const value = form[field.id];
    if (field.flag) await page.setChecked(`#${field.id}`, value);
    else if (field.select) await page.selectOption(`#${field.id}`, value);
    else await page.fill(`#${field.id}`, value);
  }
}

async function makeSheet(page, form, button = "#erstellen") {
  await fillForm(page, form);
  await page.click(button);
  await settled(page);
}

// What the form holds, field by field.
const formValues = (page) => page.evaluate((fields) => Object.fromEntries(fields.map((f) => {
  const input = document.getElementById(f.id);
  return [f.id, input.type === "checkbox" ? input.checked : input.value];
})), kFields);

// Every option spelled out, as the form's values give them.
function spelledOut(values, format) {
  const args = [];
  for (const field of kFields) {
    const value = values[field.id];
    if (field.optional && value === "") continue;
    if (field.topic && field.topic !== values.thema) continue;
    if (!field.flag) args.push(field.option, value);
    else if (value !== Boolean(field.inverted)) args.push(field.option);
  }
  return [...args, "--format", format];
}

// The sheet on the page and a document's body, both as the browser reads them.
const shownBody = (page) => page.$eval("#blatt", (host) => host.shadowRoot.querySelector("body").innerHTML);
const parsedBody = (page, html) =>
  page.evaluate((text) => new DOMParser().parseFromString(text, "text/html").body.innerHTML, html.toString("utf8"));
// The sheet on the page is the document's, node for node (but for the line
// ends after </body>, which a parser moves into the body); on a difference,
// the first place where they part.
async function assertSheet(page, html, label) {
  const [shown, expected] = [(await shownBody(page)).trimEnd(), (await parsedBody(page, html)).trimEnd()];
  if (shown === expected) return;
  let at = 0;
  while (shown[at] === expected[at]) ++at;
  assert.fail(`${label}: the sheet shown parts from the command line's at ${at} of ${expected.length}:\n` +
              `shown:    ${JSON.stringify(shown.slice(Math.max(0, at - 80), at + 80))}\n` +
              `expected: ${JSON.stringify(expected.slice(Math.max(0, at - 80), at + 80))}`);
}

const messageAt = (page, id) => page.$eval(`#${id}-fehler`, (place) => place.textContent);
const allMessages = (page) => page.$$eval(".fehler", (places) =>
  places.filter((p) => p.textContent !== "").map((p) => [p.id.replace(/-fehler$/, ""), p.textContent]));

async function download(page) {
  const [file] = await Promise.all([page.waitForEvent("download"), page.click("#herunterladen")]);
  return { name: file.suggestedFilename(), bytes: fs.readFileSync(await file.path()) };
}

// The text of each page of a PDF, by poppler's pdftotext.
function pdfPages(pdf) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "spurpunkte-web-"));
  const file = path.join(dir, "blatt.pdf");
  fs.writeFileSync(file, pdf);
  const info = spawnSync("pdfinfo", [file], { encoding: "utf8" });
  const text = spawnSync("pdftotext", ["-layout", file, "-"], { encoding: "utf8" });
  fs.rmSync(dir, { recursive: true });
  assert.equal(text.status, 0, text.stderr);
  const count = Number(/^Pages:\s+(\d+)/m.exec(info.stdout)[1]);
  // Each page's words line by line; how far a line is indented may differ
  // by a column between two layouts of the same page.
  const pages = text.stdout.split("\f").slice(0, count)
    .map((page) => page.split("\n").map((line) => line.trim().replace(/\s+/g, " ")).join("\n"));
  assert.equal(pages.length, count);
  return pages;
}

// A document of spurpunkte-blatt printed on its own, as a teacher prints a
// downloaded HTML sheet.
async function printedDirectly(html) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "spurpunkte-web-"));
  const file = path.join(dir, "blatt.html");
  fs.writeFileSync(file, html);
  const direct = await browser.newPage(); // outside the watched contexts
  await direct.goto(pathToFileURL(file).href);
  const pdf = await direct.pdf({ format: "A4" });
  const title = await direct.title();
  await direct.close();
  fs.rmSync(dir, { recursive: true });
  return { pages: pdfPages(pdf), title };
}

describe("the page", () => {
  test("starts from the command line's defaults", async () => {
    const context = await newContext();
    const page = await openPage(context);
    assert.equal(await state(page), "leer");
    await makeSheet(page, { seed: "2026" });
    const expected = cli(["--seed", "2026", "--format", "html"]);
    assert.equal(expected.status, 0);
    await assertSheet(page, expected.stdout, "");
    // The choices are the command line's: every one is taken as it stands.
    const choices = await page.evaluate(() => Object.fromEntries(["thema", "filter", "teil", "gruppen", "format"].map(
      (id) => [id, [...document.getElementById(id).options].map((o) => o.value)])));
    for (const [id, values] of Object.entries(choices)) {
      assert.ok(values.length > 1, id);
      for (const value of values) {
        const option = id === "format" ? "--format" : kFields.find((f) => f.id === id).option;
        assert.equal(cli(["-n", "1", "-s", "1", option, value]).status, 0, `${id} ${value}`);
      }
    }
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  // Each form against the command line with every option spelled out.
  const kSheetCases = [
    { anzahl: "30", seed: "17" },
    { anzahl: "4", seed: "5", von: "-3", bis: "7", filter: "keine" },
    { anzahl: "6", seed: "99", filter: "unendlich", brueche: true },
    { anzahl: "5", seed: "9007199254740991", von: "-20", bis: "20", filter: "keine-oder-unendlich",
      brueche: true },
    { anzahl: "1000", seed: "8", von: "0", bis: "2" },
    { anzahl: "3", seed: "4", gruppen: "2" },
    { anzahl: "3", seed: "4", rechenweg: false, punkte: "7" },
    { anzahl: "3", seed: "4", teil: "aufgaben", gruppen: "3", punkte: "100" },
    { anzahl: "3", seed: "4", teil: "loesungen", rechenweg: false },
    { anzahl: "2", seed: "12", gruppen: "6", brueche: true },
    { anzahl: "4", seed: "21", ungekuerzt: true, von: "-9", bis: "9" },
    { anzahl: "3", seed: "6", titel: "1. Schulaufgabe <Gruppe> & \"Nachtermin\"", platz: "4", zeichnen: true,
      punkte: "5" },
    { anzahl: "2", seed: "6", gruppen: "2", teil: "aufgaben", platz: "20", zeichnen: true, brueche: true },
    // Planes: the default filter, each other one, with groups.
    { anzahl: "4", seed: "26", thema: "ebenen" },
    { anzahl: "3", seed: "27", thema: "ebenen", filter: "parallel", brueche: true },
    { anzahl: "3", seed: "28", thema: "ebenen", filter: "ursprung", von: "-2", bis: "9" },
    { anzahl: "5", seed: "29", thema: "ebenen", filter: "alle", gruppen: "3", rechenweg: false },
  ];

  test("shows the command line's sheet for every option", async () => {
    for (const form of kSheetCases) {
      const label = JSON.stringify(form);
      const context = await newContext();
      const page = await openPage(context);
      await makeSheet(page, form);
      const expected = cli(spelledOut(await formValues(page), "html"));
      assert.equal(expected.status, 0, label);
      assert.equal(await state(page), "fertig", label);
      await assertSheet(page, expected.stdout, label);
      const notice = expected.stderr.replace(/^spurpunkte-blatt: (.)/, (_, first) => first.toUpperCase()).trim();
      assert.equal(await page.$eval("#blatt-hinweis", (p) => p.textContent), notice, label);
      assert.equal(await page.$eval("#benutzter-startwert", (o) => o.value), form.seed, label);
      assert.equal(await page.$eval("#blattcode", (o) => o.value), sheetCode(form.seed), label);
      assert.deepEqual(page.errors, []);
      await context.close();
    }
  });

  // The filters, their field's label and the bounds' hints are the topic's;
  // back to lines, the lines' default filter again.
  test("offers the filters of the topic chosen", async () => {
    const context = await newContext();
    const page = await openPage(context);
    const filters = () => page.$$eval("#filter option", (options) => options.map((o) => o.value));
    const lineFilters = await filters();
    await page.selectOption("#thema", "ebenen");
    assert.deepEqual(await filters(), ["allgemein", "parallel", "ursprung", "alle"]);
    assert.equal(await page.$eval("#filter", (s) => s.value), "allgemein");
    assert.equal(await page.$eval('label[for="filter"]', (l) => l.textContent), "Art der Ebenen");
    assert.match(await page.$eval("#von-hinweis", (h) => h.textContent), /a, b, c und d/);
    for (const value of await filters()) {
      assert.equal(cli(["-n", "1", "-s", "1", "--thema", "ebenen", "--filter", value]).status, 0, value);
    }
    await page.selectOption("#thema", "geraden");
    assert.deepEqual(await filters(), lineFilters);
    assert.equal(await page.$eval("#filter", (s) => s.value), "alle");
    assert.equal(await page.$eval('label[for="filter"]', (l) => l.textContent), "Art der Geraden");
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test("reads a seed as the sheet states it, and the minus sign the sheets print", async () => {
    const context = await newContext();
    const page = await openPage(context);
    await makeSheet(page, { anzahl: "2", seed: "007", von: "\u22123", bis: "4" });
    assert.equal(await state(page), "fertig");
    assert.equal(await page.$eval("#seed", (i) => i.value), "7");
    const expected = cli(["-n", "2", "-s", "7", "--von", "-3", "--bis", "4", "--format", "html"]);
    await assertSheet(page, expected.stdout, "");
    await context.close();
  });

  test("an empty seed draws a new one, shows it and keeps it", async () => {
    const context = await newContext();
    const page = await openPage(context);
    const seeds = new Set();
    for (let i = 0; i < 3; ++i) {
      await makeSheet(page, { anzahl: "3", seed: "" });
      const seed = await page.$eval("#benutzter-startwert", (o) => o.value);
      assert.match(seed, /^[0-9]+$/);
      assert.ok(Number(seed) <= Number.MAX_SAFE_INTEGER, seed);
      assert.equal(await page.$eval("#seed", (i) => i.value), seed);
      await assertSheet(page, cli(["-n", "3", "-s", seed, "--format", "html"]).stdout, "");
      seeds.add(seed);
    }
    // "Neu würfeln" draws anew with the same options.
    await page.click("#neu");
    await settled(page);
    seeds.add(await page.$eval("#benutzter-startwert", (o) => o.value));
    assert.equal(seeds.size, 4, [...seeds].join(" "));
    await context.close();
  });

  // The parts a paper sheet needs, and the formats: a format with parts
  // gives the part chosen, one without always the whole sheet of that draw,
  // as the command line does when asked without part and steps.
  const kDownloadCases = [
    { anzahl: "3", seed: "2026", brueche: true },
    { anzahl: "2", seed: "2026", gruppen: "2", teil: "aufgaben", punkte: "12" },
    { anzahl: "2", seed: "31", teil: "loesungen", rechenweg: false, punkte: "99" },
    { anzahl: "2", seed: "31", gruppen: "3", rechenweg: false, filter: "keine" },
    { anzahl: "2", seed: "44", titel: "Stegreifaufgabe", platz: "5", zeichnen: true, ungekuerzt: true },
    { anzahl: "2", seed: "44", teil: "aufgaben", titel: "Hausaufgabe \u00e4\u00f6\u00fc", platz: "1" },
    { anzahl: "2", seed: "26", thema: "ebenen", filter: "alle", brueche: true },
  ];

  test("downloads every format for every part, the whole sheet where a format holds everything", async () => {
    const context = await newContext();
    const page = await openPage(context);
    const formats = await page.$$eval("#format option", (options) => options.map((o) => o.value));
    for (const form of kDownloadCases) {
      await makeSheet(page, form);
      const values = await formValues(page);
      for (const format of formats) {
        const label = `${JSON.stringify(form)} ${format}`;
        await page.selectOption("#format", format);
        let expected = cli(spelledOut(values, format));
        const whole = expected.status === 2;
        if (whole) {
          // A part chosen that this format has not: it holds the whole sheet.
          expected = cli(spelledOut({ ...values, teil: "beide", rechenweg: true, platz: "", zeichnen: false },
                                    format));
        }
        const hint = await page.$eval("#format-hinweis", (p) => p.textContent);
        const wholeFormat = cli(["-n", "1", "-s", "1", "--teil", "aufgaben", "--format", format]).status === 2;
        assert.equal(hint.includes("immer das ganze Blatt"), wholeFormat, `${label}: ${hint}`);
        assert.equal(expected.status, 0, label);
        const saved = await download(page);
        assert.ok(saved.bytes.equals(expected.stdout), `${label}: the download differs from the command line`);
        assert.equal(await messageAt(page, "format"), "", label);
        // Named for its part and by the sheet code, never by the seed.
        const part = whole ? "blatt" : { beide: "blatt", aufgaben: "aufgaben", loesungen: "loesungen" }[values.teil];
        const extension = { text: "txt", json: "json", latex: "tex", html: "html", moodle: "xml" }[format];
        assert.equal(saved.name, `spurpunkte-${part}-${sheetCode(values.seed)}.${extension}`, label);
      }
    }
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  // A paper test and its key, downloaded one after the other as a teacher
  // does, with a seed the page draws: one draw, one code, and nothing of
  // the students' file that leads to the key.
  test("downloads the tasks, then the key of the same draw, both with its code; the tasks without the seed", async () => {
    const context = await newContext();
    const page = await openPage(context);
    const formats = await page.$$eval("#format option", (options) => options.map((o) => o.value));
    const withParts = formats.filter((format) =>
      cli(["-n", "1", "-s", "1", "--teil", "aufgaben", "--format", format]).status === 0);
    assert.ok(withParts.length >= 3, withParts.join(" "));
    await makeSheet(page, { anzahl: "5", gruppen: "2", seed: "", teil: "aufgaben" });
    const seed = await page.$eval("#benutzter-startwert", (o) => o.value);
    const code = await page.$eval("#blattcode", (o) => o.value);
    assert.match(code, /^[2-9A-HJ-NP-Z]{8}$/);
    assert.equal(code, sheetCode(seed));
    const tasks = {};
    for (const format of withParts) {
      await page.selectOption("#format", format);
      tasks[format] = await download(page);
    }
    await page.selectOption("#teil", "loesungen");
    await settled(page);
    assert.equal(await page.$eval("#benutzter-startwert", (o) => o.value), seed);
    for (const format of withParts) {
      const label = `${format}, seed ${seed}`;
      await page.selectOption("#format", format);
      const key = await download(page);
      const values = await formValues(page);
      const [taskText, keyText] = [tasks[format].bytes.toString("utf8"), key.bytes.toString("utf8")];
      assert.ok(tasks[format].bytes.equals(cli(spelledOut({ ...values, teil: "aufgaben" }, format)).stdout), label);
      assert.ok(key.bytes.equals(cli(spelledOut(values, format)).stdout), label);
      assert.ok(taskText.includes(`Blattcode ${code}`), label);
      assert.ok(keyText.includes(`Blattcode ${code}`), label);
      assert.ok(keyText.includes(seed), label);
      assert.ok(!taskText.includes(seed), `${label}: the tasks hold the seed`);
      assert.doesNotMatch(taskText, /Startwert/i, label);
      assert.ok(!tasks[format].name.includes(seed), label);
      assert.match(tasks[format].name, new RegExp(`^spurpunkte-aufgaben-${code}\\.`), label);
      assert.match(key.name, new RegExp(`^spurpunkte-loesungen-${code}\\.`), label);
    }
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  // Points that the sheet takes but Moodle cannot share among its planes:
  // the message beside the field, where the focus goes, the button saying
  // which field; another format or a new value takes the message away.
  test("refuses a Moodle download of points Moodle cannot share, beside the points' field", async () => {
    const context = await newContext({ viewport: { width: 400, height: 800 } });
    const page = await openPage(context);
    // The range the core's option table gives.
    assert.match(await page.$eval("#punkte-hinweis", (p) => p.textContent), /\b1 bis 100\b/);
    await makeSheet(page, { anzahl: "2", seed: "41", punkte: "10" });
    assert.equal(await state(page), "fertig");
    await assertSheet(page, cli(["-n", "2", "-s", "41", "--punkte", "10", "--format", "html"]).stdout, "");
    assert.equal(cli(["-n", "2", "-s", "41", "--punkte", "10", "--format", "moodle"]).status, 2);
    await page.selectOption("#format", "moodle");
    let downloads = 0;
    page.on("download", () => ++downloads);
    await page.click("#herunterladen");
    await page.waitForFunction(() => document.getElementById("format-fehler").textContent !== "");
    assert.equal(downloads, 0);
    const messages = Object.fromEntries(await allMessages(page));
    assert.deepEqual(Object.keys(messages).sort(), ["format", "punkte"]);
    assert.match(messages.punkte, /^\u201ePunkte je Aufgabe\u201c: in Moodle .* durch 3 teilbar und mindestens 9 sein, nicht \u201e10\u201c$/);
    assert.equal(messages.format, "Nicht heruntergeladen: bitte \u201ePunkte je Aufgabe\u201c berichtigen.");
    for (const text of Object.values(messages)) assert.doesNotMatch(text, /--/);
    assert.deepEqual(await page.$$eval("[aria-invalid]", (inputs) => inputs.map((i) => i.id)), ["punkte"]);
    assert.equal(await page.evaluate(() => document.activeElement.id), "punkte");
    const box = await page.$eval("#punkte-fehler", (p) => p.getBoundingClientRect().toJSON());
    assert.ok(box.top >= 0 && box.bottom <= 800, `the message stands at ${JSON.stringify(box)}`);
    // HTML takes these points: the messages go.
    await page.selectOption("#format", "html");
    assert.deepEqual(await allMessages(page), []);
    assert.ok((await download(page)).bytes.equals(
      cli(["-n", "2", "-s", "41", "--punkte", "10", "--format", "html"]).stdout));
    // Points Moodle can share: the quiz of the same sheet.
    await page.selectOption("#format", "moodle");
    await page.fill("#punkte", "12");
    await page.press("#punkte", "Tab");
    await settled(page);
    const saved = await download(page);
    assert.ok(saved.bytes.equals(cli(["-n", "2", "-s", "41", "--punkte", "12", "--format", "moodle"]).stdout));
    assert.deepEqual(await allMessages(page), []);
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test("a changed option remakes the sheet with the same seed, and a download is never the old one", async () => {
    const context = await newContext();
    const page = await openPage(context);
    await makeSheet(page, { anzahl: "4", seed: "77", teil: "aufgaben" });
    // The key of the same draw: only the part changes.
    await page.selectOption("#teil", "loesungen");
    await settled(page);
    assert.equal(await state(page), "fertig");
    await assertSheet(page, cli(["-n", "4", "-s", "77", "--teil", "loesungen", "--format", "html"]).stdout, "");
    // Typed and downloaded at once, before the pause in typing is over.
    await page.fill("#anzahl", "6");
    assert.equal(await state(page), "veraltet");
    await page.selectOption("#format", "latex");
    const saved = await download(page);
    assert.ok(saved.bytes.equals(cli(["-n", "6", "-s", "77", "--teil", "loesungen", "--format", "latex"]).stdout));
    assert.equal(await state(page), "fertig");
    await assertSheet(page, cli(["-n", "6", "-s", "77", "--teil", "loesungen", "--format", "html"]).stdout, "");
    // A value the core refuses leaves the sheet marked out of date, and
    // nothing is downloaded.
    await page.fill("#anzahl", "0");
    await page.press("#anzahl", "Tab");
    await settled(page);
    assert.equal(await state(page), "veraltet");
    assert.equal(await page.isVisible("#veraltet"), true);
    let downloads = 0;
    page.on("download", () => ++downloads);
    await page.click("#herunterladen");
    await settled(page);
    await page.waitForTimeout(300);
    assert.equal(downloads, 0);
    assert.notEqual(await messageAt(page, "anzahl"), "");
    await context.close();
  });

  test("keeps the sheet in the address: reload, Back, a colleague's browser, the next visit", async () => {
    const context = await newContext();
    const page = await openPage(context);
    const first = { anzahl: "5", seed: "123", von: "-4", bis: "6", filter: "unendlich", gruppen: "2",
                    teil: "aufgaben", brueche: true, rechenweg: false, punkte: "6", ungekuerzt: true,
                    titel: "2. Schulaufgabe & Co #1", platz: "3", zeichnen: true };
    await makeSheet(page, first);
    const firstBody = await shownBody(page);
    const firstValues = await formValues(page);
    const address = page.url();
    assert.match(address, /#.*seed=123/);

    await page.reload();
    await page.waitForSelector("body[data-bereit]");
    await settled(page);
    assert.deepEqual(await formValues(page), firstValues);
    assert.equal(await shownBody(page), firstBody);

    // "Neu würfeln", then Back: the sheet before.
    await page.click("#neu");
    await settled(page);
    const secondSeed = await page.$eval("#benutzter-startwert", (o) => o.value);
    assert.notEqual(secondSeed, "123");
    await page.goBack();
    await settled(page);
    await page.waitForFunction(() => document.getElementById("benutzter-startwert").value === "123");
    await settled(page);
    assert.equal(await shownBody(page), firstBody);

    // "Adresse kopieren" copies the address; opened elsewhere, the same sheet.
    await page.evaluate(() => {
      Object.defineProperty(navigator, "clipboard", { value: { writeText: async (text) => { window.copied = text; } } });
    });
    await page.click("#adresse-kopieren");
    const copied = await page.evaluate(() => window.copied);
    assert.equal(copied, address);
    await page.click("#startwert-kopieren");
    assert.equal(await page.evaluate(() => window.copied), "123");
    await page.click("#blattcode-kopieren");
    assert.equal(await page.evaluate(() => window.copied), sheetCode("123"));
    const colleague = await newContext();
    const elsewhere = await openPage(colleague, copied);
    assert.deepEqual(await formValues(elsewhere), firstValues);
    assert.equal(await shownBody(elsewhere), firstBody);
    await colleague.close();

    // The next visit, without an address: the last options, a new seed.
    const next = await openPage(context);
    assert.deepEqual(await formValues(next), { ...firstValues, seed: "" });
    assert.equal(await state(next), "leer");
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test("moves to the sheet it made and says how many tasks it has", async () => {
    for (const width of [1280, 400]) {
      const context = await newContext({ viewport: { width, height: 800 } });
      const page = await openPage(context);
      for (const [form, said] of [[{ anzahl: "10", seed: "3" }, "Blatt erstellt: 10 Aufgaben."],
                                  [{ anzahl: "1", seed: "3", gruppen: "2", teil: "loesungen" },
                                   "Blatt erstellt: 2 Gruppen mit je 1 Aufgabe (nur die L\u00f6sungen)."],
                                  [{ anzahl: "1000", seed: "8", von: "0", bis: "2", gruppen: "1", teil: "beide" },
                                   "Blatt erstellt: 24 Aufgaben."]]) {
        await page.evaluate(() => window.scrollTo(0, 0));
        await makeSheet(page, form);
        assert.equal(await page.$eval("#zustand", (p) => p.textContent), said, `${width}`);
        assert.equal(await page.$eval("#zustand", (p) => p.getAttribute("role")), "status");
        assert.equal(await page.evaluate(() => document.activeElement.id), "ergebnis-titel", `${width}`);
        const top = await page.$eval("#ergebnis", (section) => section.getBoundingClientRect().top);
        assert.ok(top >= -1 && top < 400, `${width}: the sheet's section starts at ${top}`);
      }
      await context.close();
    }
  });

  // The page grows with the sheet: its end is reached by scrolling the page,
  // and no part of the page scrolls on its own.
  test("shows the whole sheet at every width, without a second scroll area", async () => {
    for (const width of [1280, 700, 400]) {
      const context = await newContext({ viewport: { width, height: 800 } });
      const page = await openPage(context);
      for (const form of [{ anzahl: "30", gruppen: "1" }, { anzahl: "2" }, { anzahl: "10" },
                          { anzahl: "30", gruppen: "6" }]) {
        const label = `${width} px, ${JSON.stringify(form)}`;
        await makeSheet(page, { seed: "11", ...form });
        const sheet = await page.evaluate(async () => {
          const root = document.getElementById("blatt").shadowRoot;
          const scrolling = [...document.querySelectorAll("*"), ...root.querySelectorAll("*")].filter((e) =>
            e.scrollHeight > e.clientHeight + 1 && ["auto", "scroll"].includes(getComputedStyle(e).overflowY));
          const last = [...root.querySelectorAll(".loesung")].at(-1);
          // Parts laid out as they come near may move it: until it stands still.
          let box = null;
          for (let tries = 0; tries < 10; ++tries) {
            last.scrollIntoView({ block: "end" });
            await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
            const now = last.getBoundingClientRect();
            if (box !== null && now.top === box.top) break;
            box = now;
          }
          window.scrollTo(0, document.documentElement.scrollHeight);
          await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
          const host = document.getElementById("blatt").getBoundingClientRect();
          return { scrolling: scrolling.map((e) => e.id || e.className || e.tagName), lastTop: box.top,
                   lastBottom: box.bottom, lastText: last.querySelector("strong").textContent,
                   belowSheet: document.documentElement.scrollHeight - (window.scrollY + host.bottom),
                   // Beside a short sheet the form may be what ends the page.
                   belowForm: document.documentElement.scrollHeight -
                     (window.scrollY + document.getElementById("formular").getBoundingClientRect().bottom),
                   hostHeight: host.height, bodyHeight: root.querySelector("body").getBoundingClientRect().height,
                   pageWidth: document.documentElement.scrollWidth };
        });
        assert.deepEqual(sheet.scrolling, [], label);
        assert.equal(sheet.lastText, `Aufgabe ${form.anzahl}`, label);
        assert.ok(sheet.lastTop >= 0 && sheet.lastBottom <= 801, `${label}: ${JSON.stringify(sheet)}`);
        assert.ok(Math.abs(sheet.hostHeight - sheet.bodyHeight) <= 2, `${label}: ${JSON.stringify(sheet)}`);
        assert.ok(Math.min(sheet.belowSheet, sheet.belowForm) < 100,
                  `${label}: ${sheet.belowSheet} px below the sheet, ${sheet.belowForm} below the form`);
        assert.equal(sheet.pageWidth, width, label);
      }
      await context.close();
    }
  });

  // Invalid values: a message beside each field concerned, all at once,
  // naming the field by its label; no sheet.
  const kInvalidCases = [
    { form: { von: "abc" },
      says: { von: "\u201eKleinster Wert\u201c erwartet eine ganze Zahl, nicht \u201eabc\u201c" } },
    { form: { anzahl: "" },
      says: { anzahl: "\u201eAnzahl der Aufgaben\u201c ist leer: bitte eine ganze Zahl eintragen." } },
    { form: { anzahl: "0", bis: "x" },
      says: { anzahl: "\u201eAnzahl der Aufgaben\u201c: die Anzahl muss zwischen 1 und 1000 liegen, nicht \u201e0\u201c",
              bis: "\u201eGr\u00f6\u00dfter Wert\u201c erwartet eine ganze Zahl, nicht \u201ex\u201c" } },
    { form: { von: "5", bis: "-5" },
      says: { von: "\u201eKleinster Wert\u201c (5) liegt \u00fcber \u201eGr\u00f6\u00dfter Wert\u201c (-5)" },
      invalid: ["von", "bis"] },
    { form: { seed: "9007199254740992", anzahl: "1001" },
      says: { anzahl: "\u201eAnzahl der Aufgaben\u201c: die Anzahl muss zwischen 1 und 1000 liegen, nicht \u201e1001\u201c",
              seed: "\u201eStartwert\u201c erwartet eine ganze Zahl von 0 bis 9007199254740991, nicht \u201e9007199254740992\u201c" } },
    { form: { bis: "99999999999" },
      says: { bis: "\u201eGr\u00f6\u00dfter Wert\u201c: \u201e99999999999\u201c liegt au\u00dferhalb von -2147483648 bis 2147483647" } },
    { form: { punkte: "0", anzahl: "x" },
      says: { anzahl: "\u201eAnzahl der Aufgaben\u201c erwartet eine ganze Zahl, nicht \u201ex\u201c",
              punkte: "\u201ePunkte je Aufgabe\u201c: die Punktzahl muss zwischen 1 und 100 liegen, nicht \u201e0\u201c" } },
    { form: { punkte: "101" },
      says: { punkte: "\u201ePunkte je Aufgabe\u201c: die Punktzahl muss zwischen 1 und 100 liegen, nicht \u201e101\u201c" } },
    { form: { platz: "21", titel: "x".repeat(81) },
      says: { titel: "\u201eTitel\u201c: der Titel darf h\u00f6chstens 80 Zeichen lang sein, nicht 81",
              platz: "\u201ePlatz zum Rechnen\u201c: der Platz in Zentimetern muss zwischen 1 und 20 liegen, nicht \u201e21\u201c" } },
    { form: { platz: "zwei" },
      says: { platz: "\u201ePlatz zum Rechnen\u201c erwartet eine ganze Zahl, nicht \u201ezwei\u201c" } },
    { form: { punkte: "drei" },
      says: { punkte: "\u201ePunkte je Aufgabe\u201c erwartet eine ganze Zahl, nicht \u201edrei\u201c" } },
    { form: { von: "1", bis: "1" },
      says: { erstellen: "Mit den Werten von 1 bis 1 hat kein Aufpunkt drei verschiedene Koordinaten; es gibt keine solche Gerade" } },
    { form: { von: "1", bis: "5", filter: "keine" },
      says: { erstellen: "Der Filter braucht den Wert 0, der nicht zwischen 1 und 5 liegt; es gibt keine solche Gerade" } },
    { form: { von: "1", bis: "9" },
      says: { erstellen: "Jeder Spurpunkt hat eine Koordinate 0, die nicht zwischen 1 und 9 liegt; es gibt keine solche Gerade " +
                       "(mit \u201eBr\u00fcche erlauben\u201c sind Spurpunkte au\u00dferhalb der Grenzen erlaubt)" } },
  ];

  test("says in plain German beside each field what is wrong, every error at once", async () => {
    const context = await newContext();
    const page = await openPage(context);
    for (const c of kInvalidCases) {
      const label = JSON.stringify(c.form);
      await makeSheet(page, { seed: "1", anzahl: "2", von: "-5", bis: "5", filter: "alle", punkte: "", platz: "",
                              titel: "" });
      assert.equal(await state(page), "fertig", label);
      await makeSheet(page, c.form);
      assert.equal(await state(page), "veraltet", label);
      assert.deepEqual(Object.fromEntries(await allMessages(page)), c.says, label);
      for (const [, text] of await allMessages(page)) assert.doesNotMatch(text, /--/, label);
      const invalid = await page.$$eval("[aria-invalid]", (inputs) => inputs.map((i) => i.id));
      const fields = c.invalid ?? Object.keys(c.says).filter((id) => id !== "erstellen");
      assert.deepEqual(invalid.sort(), [...fields].sort(), label);
      if (fields.length > 0) {
        assert.equal(await page.evaluate(() => document.activeElement.id),
                     kFields.find((f) => fields.includes(f.id)).id, label);
      }
    }
    // Corrected, the messages go and the sheet comes.
    await makeSheet(page, { seed: "1", anzahl: "2", von: "-5", bis: "5", filter: "alle" });
    assert.equal(await state(page), "fertig");
    assert.deepEqual(await allMessages(page), []);
    await context.close();
  });

  test("cuts a long value in its message: the page stays as wide as the screen", async () => {
    const context = await newContext({ viewport: { width: 400, height: 800 } });
    const page = await openPage(context);
    await makeSheet(page, { anzahl: "3", seed: "7", von: "9".repeat(100000) });
    const message = await messageAt(page, "von");
    assert.ok(message.length < 200, message);
    assert.match(message, /^\u201eKleinster Wert\u201c: \u201e9+\u2026\u201c liegt au\u00dferhalb/);
    assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 400);
    await makeSheet(page, { von: "-5" });
    assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 400);
    await context.close();
  });

  test("works with the keyboard alone, with a visible focus of enough contrast", async () => {
    const context = await newContext();
    const page = await openPage(context);
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "anzahl");
    await page.keyboard.press("Control+A");
    await page.keyboard.type("2");
    let steps = 0;
    while ((await page.evaluate(() => document.activeElement.id)) !== "seed") {
      await page.keyboard.press("Tab");
      assert.ok(++steps < 20, "the seed is reachable by Tab");
    }
    await page.keyboard.type("31");
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "erstellen");
    const ring = await page.evaluate(() => {
      const style = getComputedStyle(document.activeElement);
      return { style: style.outlineStyle, width: parseFloat(style.outlineWidth), color: style.outlineColor };
    });
    assert.notEqual(ring.style, "none");
    assert.ok(ring.width >= 2, JSON.stringify(ring));
    // Against the white page: WCAG's contrast of the ring's colour.
    const [r, g, b] = ring.color.match(/\d+/g).slice(0, 3).map((v) => {
      const c = Number(v) / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    const contrast = 1.05 / (0.2126 * r + 0.7152 * g + 0.0722 * b + 0.05);
    assert.ok(contrast >= 3, `${ring.color}: ${contrast.toFixed(2)}:1`);
    await page.keyboard.press("Enter");
    await settled(page);
    await assertSheet(page, cli(["-n", "2", "-s", "31", "--format", "html"]).stdout, "");
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "blattcode-kopieren");
    await context.close();
  });

  // Ctrl+P prints the page as it stands, with print media: it must be the
  // sheet printed on its own, page for page; "Drucken" prints the same page.
  const kPrintCases = [
    { form: { anzahl: "25", seed: "3" }, key: true },
    { form: { anzahl: "10", seed: "5", gruppen: "3", teil: "aufgaben" }, key: false },
    { form: { anzahl: "4", seed: "5", gruppen: "2", teil: "loesungen", rechenweg: false }, key: true },
    { form: { anzahl: "5", seed: "8", gruppen: "2", teil: "aufgaben", titel: "1. Schulaufgabe", platz: "7",
              zeichnen: true, punkte: "4" }, key: false },
  ];

  test("prints the sheet alone, page for page as the sheet printed on its own", async () => {
    const context = await newContext({ viewport: { width: 1280, height: 800 } });
    const page = await openPage(context);
    let windows = 0;
    context.on("page", () => ++windows);
    // Headless chromium keeps a page in print() busy; the test prints it to PDF itself.
    await page.evaluate(() => {
      window.print = () => {
        window.dispatchEvent(new Event("beforeprint"));
        window.printed = { address: location.href, title: document.title };
        window.dispatchEvent(new Event("afterprint"));
      };
    });
    for (const c of kPrintCases) {
      const label = JSON.stringify(c.form);
      await makeSheet(page, { gruppen: "1", teil: "beide", rechenweg: true, ...c.form });
      const html = cli(spelledOut(await formValues(page), "html")).stdout;
      const direct = await printedDirectly(html);
      assert.ok(direct.pages.length > 1, label);

      await page.emulateMedia({ media: "print" });
      const pressed = pdfPages(await page.pdf({ format: "A4" }));
      await page.emulateMedia({ media: "screen" });
      assert.deepEqual(pressed, direct.pages, `${label}: Ctrl+P`);
      assert.equal(pressed.some((text) => text.includes("L\u00f6sungen")), c.key, label);
      assert.equal(pressed.some((text) => text.includes("Startwert")), c.key, label);

      const address = page.url();
      await page.click("#drucken");
      const printed = await page.evaluate(() => window.printed);
      // While it prints, the address holds no seed (browsers print it in
      // the footer) and the title is the sheet's; afterwards both return.
      assert.equal(printed.address, address.split("#")[0], label);
      assert.equal(printed.title, direct.title, label);
      assert.equal(page.url(), address, label);
      assert.equal(await page.title(), "Arbeitsblatt: Spurpunkte von Geraden");
    }
    assert.equal(windows, 0, "printing opens no window");
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test("answers within 100 ms while 6 groups of 1000 tasks are made, shows progress and the sheet", async () => {
    const context = await newContext({ viewport: { width: 1280, height: 800 } });
    const page = await openPage(context);
    await fillForm(page, { anzahl: "1000", gruppen: "6", von: "-1000", bis: "1000", seed: "1" });
    const measured = await page.evaluate(() => new Promise((done) => {
      const started = performance.now();
      let last = started;
      let longest = 0;
      let progressShown = false;
      const tick = () => {
        const now = performance.now();
        longest = Math.max(longest, now - last);
        last = now;
        progressShown ||= !document.getElementById("fortschritt").hidden;
        if (document.getElementById("blatt").hasAttribute("aria-busy")) setTimeout(tick, 10);
        else done({ longest, progressShown, total: now - started });
      };
      document.getElementById("erstellen").click();
      setTimeout(tick, 10);
    }));
    assert.ok(measured.longest < 100, JSON.stringify(measured));
    assert.equal(measured.progressShown, true);
    assert.equal(await state(page), "fertig");
    assert.equal(await page.$eval("#zustand", (p) => p.textContent), "Blatt erstellt: 6 Gruppen mit je 1000 Aufgaben.");
    const counts = await page.$eval("#blatt", (host) => [host.shadowRoot.querySelectorAll(".loesung").length,
                                                           host.shadowRoot.querySelectorAll("ol > li").length]);
    assert.deepEqual(counts, [6000, 6000]);
    // A new sheet asked for while a large one is made takes its place.
    await page.fill("#anzahl", "999");
    await page.press("#anzahl", "Enter");
    await page.waitForTimeout(300);
    await makeSheet(page, { anzahl: "2", gruppen: "1", von: "-5", bis: "5" });
    await assertSheet(page, cli(["-n", "2", "-s", "1", "--format", "html"]).stdout, "");
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test("says in one sentence what it needs when JavaScript is off", async () => {
    const context = await newContext({ javaScriptEnabled: false });
    const page = await context.newPage();
    await page.goto(pageUrl);
    const text = await page.evaluate(() => document.body.innerText);
    assert.match(text, /Diese Seite braucht JavaScript/);
    assert.doesNotMatch(text, /Wird geladen|Blatt erstellen/);
    await context.close();
  });

  test("has no serious or critical axe-core findings", async () => {
    for (const width of [1280, 400]) {
      const context = await newContext({ viewport: { width, height: 800 } });
      const page = await openPage(context);
      await page.addScriptTag({ content: axeSource });
      const findings = async (state) => {
        const result = await page.evaluate(() => window.axe.run(document));
        return result.violations.filter((v) => ["serious", "critical"].includes(v.impact))
          .map((v) => `${width} px, ${state}: ${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
      };
      const all = [...await findings("empty form")];
      await makeSheet(page, { von: "x", anzahl: "0" });
      all.push(...await findings("with messages"));
      await makeSheet(page, { seed: "5", von: "-5", anzahl: "3", gruppen: "2" });
      all.push(...await findings("with a sheet"));
      await page.fill("#anzahl", "4");
      all.push(...await findings("with a sheet out of date"));
      assert.deepEqual(all, []);
      await context.close();
    }
  });

  test("is valid HTML under the Nu Html Checker", () => {
    const run = spawnSync("java", ["-jar", vnuJar, "--format", "text", pagePath], { encoding: "utf8" });
    assert.equal(run.status, 0, run.stdout + run.stderr);
  });

  test("made no request but to its own file", () => {
    assert.deepEqual(foreignRequests, []);
  });

  test("stays under 1 MB", () => {
    assert.ok(fs.statSync(pagePath).size < 1 << 20, `${fs.statSync(pagePath).size} bytes`);
  });
});
