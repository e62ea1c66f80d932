// The web page in Debian's chromium, headless, opened from file:// as a
// teacher would open it: its sheets and downloads against spurpunkte-blatt's
// own output with the same options, its messages, printing, validity (Nu Html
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
const kPrefix = "spurpunkte-blatt: ";

// spurpunkte-blatt itself: { status, stdout (bytes), stderr (text) }.
function cli(args) {
  const run = spawnSync(programPath, args, { maxBuffer: 64 << 20 });
  return { status: run.status, stdout: run.stdout, stderr: run.stderr.toString("utf8") };
}

// The message lines as the page shows them: without the program's name.
const shownLines = (stderr) =>
  stderr.split("\n").filter((l) => l !== "").map((l) => (l.startsWith(kPrefix) ? l.slice(kPrefix.length) : l));

function executable(name) {
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    const candidate = path.join(dir, name);
    if (fs.existsSync(candidate)) return candidate;
  }
  throw new Error(`${name} not on PATH`);
}

let browser;
let context;
const foreignRequests = [];

// The page's own file, the sheet frame, the printing window and downloads
// made in the page; anything else is a request the page must not make.
function allowed(url) {
  return url === pageUrl || url === "about:srcdoc" || url === "about:blank" || url.startsWith("blob:");
}

before(async () => {
  browser = await chromium.launch({
    executablePath: executable("chromium"),
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync"],
  });
  context = await browser.newContext({ acceptDownloads: true, viewport: { width: 1000, height: 900 } });
  context.on("request", (request) => {
    if (!allowed(request.url())) foreignRequests.push(request.url());
  });
});

after(async () => {
  await browser?.close();
});

async function openPage() {
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.errors = errors;
  await page.goto(pageUrl);
  await page.waitForSelector("body[data-bereit]");
  return page;
}

// Every control set: the given values, the defaults for the rest.
// The topic before the filter, whose choices it sets; a form without a
// filter keeps the topic's default.
const kDefaults = { anzahl: "10", seed: "", von: "-5", bis: "5", thema: "geraden", filter: null,
                    gruppen: "1", teil: "beide", brueche: false, rechenweg: true };

async function fillForm(page, form) {
  for (const [id, standard] of Object.entries(kDefaults)) {
    const value = id in form ? form[id] : standard;
    if (value === null) {
      await page.selectOption(`#${id}`, { index: 0 });
      continue;
    }
    if (typeof standard === "boolean") await page.setChecked(`#${id}`, value);
    else if (["thema", "filter", "gruppen", "teil"].includes(id)) await page.selectOption(`#${id}`, value);
    else await page.fill(`#${id}`, value);
  }
}

async function makeSheet(page, form) {
  await fillForm(page, form);
  await page.click("#erstellen");
}

const shownSheet = (page) => page.$eval("#blatt", (frame) => frame.getAttribute("srcdoc"));
const sheetVisible = (page) => page.$eval("#ergebnis", (section) => !section.hidden);
const messageAt = (page, id) => page.$eval(`#${id}-fehler`, (place) => place.textContent);

describe("the page", () => {
  // Each form against the command line with the same options. Where today's
  // spurpunkte-blatt refuses an option, the page shows its message beside
  // the control instead (`at`).
  const kSheetCases = [
    { form: { seed: "2026" }, args: ["--seed", "2026"] },
    { form: { anzahl: "30", seed: "17" }, args: ["-n", "30", "-s", "17"] },
    { form: { anzahl: "4", seed: "5", von: "-3", bis: "7", filter: "keine" },
      args: ["-n", "4", "-s", "5", "--von", "-3", "--bis", "7", "-f", "keine"] },
    { form: { anzahl: "6", seed: "99", filter: "unendlich", brueche: true },
      args: ["-n", "6", "-s", "99", "-f", "2", "--brueche"] },
    { form: { anzahl: "5", seed: "9007199254740991", von: "-20", bis: "20",
              filter: "keine-oder-unendlich", brueche: true },
      args: ["-n", "5", "-s", "9007199254740991", "--von=-20", "--bis=20", "-f", "3", "--brueche"] },
    { form: { anzahl: "2", seed: "007" }, args: ["-n", "2", "-s", "7"], shownSeed: "7" },
    { form: { anzahl: "1000", seed: "8", von: "0", bis: "2" },
      args: ["-n", "1000", "-s", "8", "--von", "0", "--bis", "2"] },
    { form: { anzahl: "3", seed: "4", gruppen: "2" }, args: ["-n", "3", "-s", "4", "--gruppen", "2"],
      at: "gruppen" },
    { form: { anzahl: "3", seed: "4", rechenweg: false }, args: ["-n", "3", "-s", "4", "--ohne-rechenweg"],
      at: "rechenweg" },
    { form: { anzahl: "3", seed: "4", teil: "aufgaben" }, args: ["-n", "3", "-s", "4", "--teil", "aufgaben"],
      at: "teil" },
    { form: { anzahl: "3", seed: "4", teil: "loesungen", rechenweg: false },
      args: ["-n", "3", "-s", "4", "--teil", "loesungen", "--ohne-rechenweg"], at: "teil" },
    { form: { anzahl: "2", seed: "12", gruppen: "6", brueche: true },
      args: ["-n", "2", "-s", "12", "--gruppen", "6", "--brueche"], at: "gruppen" },
    // Planes: the default filter, each other one, and back to lines.
    { form: { anzahl: "4", seed: "26", thema: "ebenen" }, args: ["-n", "4", "-s", "26", "--thema", "ebenen"] },
    { form: { anzahl: "3", seed: "27", thema: "ebenen", filter: "parallel", brueche: true },
      args: ["-n", "3", "-s", "27", "--thema", "ebenen", "-f", "parallel", "--brueche"] },
    { form: { anzahl: "3", seed: "28", thema: "ebenen", filter: "ursprung", von: "-2", bis: "9" },
      args: ["-n", "3", "-s", "28", "--thema", "ebenen", "-f", "ursprung", "--von", "-2", "--bis", "9"] },
    { form: { anzahl: "5", seed: "29", thema: "ebenen", filter: "alle", gruppen: "3" },
      args: ["-n", "5", "-s", "29", "--thema", "ebenen", "-f", "alle", "--gruppen", "3"], at: "gruppen" },
    { form: { anzahl: "3", seed: "30", thema: "ebenen", von: "-3000000" },
      args: ["-n", "3", "-s", "30", "--thema", "ebenen", "--von", "-3000000"], at: "von" },
    { form: { anzahl: "2", seed: "31" }, args: ["-n", "2", "-s", "31"] },
  ];

  test("shows the command line's HTML sheet byte for byte", async () => {
    const page = await openPage();
    for (const c of kSheetCases) {
      const label = JSON.stringify(c.form);
      await makeSheet(page, c.form);
      const expected = cli([...c.args, "--format", "html"]);
      if (expected.status === 0) {
        assert.equal(await sheetVisible(page), true, label);
        assert.equal(await shownSheet(page), expected.stdout.toString("utf8"), label);
        assert.equal(await page.$eval("#blatt-hinweis", (p) => p.textContent),
                     shownLines(expected.stderr).join(" "), label);
        assert.equal(await page.$eval("#benutzter-startwert", (o) => o.value), c.shownSeed ?? c.form.seed,
                     label);
      } else {
        assert.equal(await sheetVisible(page), false, label);
        assert.equal(await messageAt(page, c.at), shownLines(expected.stderr).join(" "), label);
      }
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test("an empty seed draws a new one, shows it, and the sheet is that seed's", async () => {
    const page = await openPage();
    const seeds = new Set();
    for (let i = 0; i < 3; ++i) {
      await makeSheet(page, { anzahl: "3" });
      const seed = await page.$eval("#benutzter-startwert", (o) => o.value);
      assert.match(seed, /^[0-9]+$/);
      assert.ok(Number(seed) <= Number.MAX_SAFE_INTEGER, seed);
      assert.equal(await page.$eval("#seed", (i) => i.value), "", "the field stays empty");
      assert.equal(await shownSheet(page), cli(["-n", "3", "-s", seed, "--format", "html"]).stdout.toString(),
                   seed);
      seeds.add(seed);
    }
    assert.equal(seeds.size, 3, [...seeds].join(" "));
    await page.close();
  });

  test("each download is the command line's output for its format", async () => {
    const page = await openPage();
    await makeSheet(page, { anzahl: "3", seed: "2026", brueche: true });
    const kDownloads = [
      { format: "html", file: "spurpunkte-2026.html" },
      { format: "latex", file: "spurpunkte-2026.tex" },
      { format: "json", file: "spurpunkte-2026.json" },
      { format: "moodle", file: "spurpunkte-2026.xml" },
    ];
    for (const d of kDownloads) {
      const expected = cli(["-n", "3", "-s", "2026", "--brueche", "--format", d.format]);
      await page.selectOption("#format", d.format);
      if (expected.status === 0) {
        const [download] = await Promise.all([page.waitForEvent("download"), page.click("#herunterladen")]);
        assert.equal(download.suggestedFilename(), d.file, d.format);
        const saved = fs.readFileSync(await download.path());
        assert.ok(saved.equals(expected.stdout), `${d.format}: the download differs from the command line`);
        assert.equal(await messageAt(page, "format"), "", d.format);
      } else {
        // Not yet a format of this spurpunkte-blatt: its message beside the choice.
        await page.click("#herunterladen");
        assert.equal(await messageAt(page, "format"), shownLines(expected.stderr).join(" "), d.format);
      }
    }
    await page.close();
  });

  // With groups, parts or results alone: the downloads that hold them, and
  // for the formats that always hold everything the refusal beside the control.
  test("downloads a sheet of groups and refuses parts where a format has none", async () => {
    const page = await openPage();
    const kCases = [
      { form: { anzahl: "2", seed: "2026", gruppen: "2" }, format: "moodle",
        args: ["-n", "2", "-s", "2026", "--gruppen", "2"], file: "spurpunkte-2026.xml" },
      { form: { anzahl: "2", seed: "2026", gruppen: "3" }, format: "json",
        args: ["-n", "2", "-s", "2026", "--gruppen", "3"], file: "spurpunkte-2026.json" },
      { form: { anzahl: "2", seed: "2026", gruppen: "2", teil: "aufgaben" }, format: "latex",
        args: ["-n", "2", "-s", "2026", "--gruppen", "2", "--teil", "aufgaben"], file: "spurpunkte-2026.tex" },
      { form: { anzahl: "2", seed: "2026", teil: "aufgaben" }, format: "json",
        args: ["-n", "2", "-s", "2026", "--teil", "aufgaben"], at: "teil" },
      { form: { anzahl: "2", seed: "2026", rechenweg: false }, format: "moodle",
        args: ["-n", "2", "-s", "2026", "--ohne-rechenweg"], at: "rechenweg" },
    ];
    for (const c of kCases) {
      const label = JSON.stringify(c);
      await makeSheet(page, c.form);
      assert.equal(await sheetVisible(page), true, label);
      await page.selectOption("#format", c.format);
      const expected = cli([...c.args, "--format", c.format]);
      if (c.file) {
        assert.equal(expected.status, 0, label);
        const [download] = await Promise.all([page.waitForEvent("download"), page.click("#herunterladen")]);
        assert.equal(download.suggestedFilename(), c.file, label);
        assert.ok(fs.readFileSync(await download.path()).equals(expected.stdout), label);
      } else {
        assert.equal(expected.status, 2, label);
        await page.click("#herunterladen");
        assert.equal(await messageAt(page, c.at), shownLines(expected.stderr).join(" "), label);
      }
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  // Invalid values: the command line's message beside the control it
  // concerns (or beside the button, where no option is to blame), no sheet.
  const kInvalidCases = [
    { form: { von: "abc" }, args: ["--von", "abc"], at: "von" },
    { form: { bis: "99999999999" }, args: ["--bis", "99999999999"], at: "bis" },
    { form: { von: "3", bis: "1" }, args: ["--von", "3", "--bis", "1"], at: "von" },
    { form: { anzahl: "0" }, args: ["--anzahl", "0"], at: "anzahl" },
    { form: { anzahl: "" }, args: ["--anzahl", ""], at: "anzahl" },
    { form: { anzahl: "1001" }, args: ["--anzahl", "1001"], at: "anzahl" },
    { form: { seed: "9007199254740992" }, args: ["--seed", "9007199254740992"], at: "seed" },
    { form: { seed: "-1" }, args: ["--seed", "-1"], at: "seed" },
    { form: { von: "1", bis: "1" }, args: ["--von", "1", "--bis", "1"], at: "erstellen" },
    { form: { von: "1", bis: "5", filter: "keine" }, args: ["--von", "1", "--bis", "5", "-f", "keine"],
      at: "erstellen" },
    { form: { gruppen: "6", anzahl: "1001" }, args: ["--anzahl", "1001", "--gruppen", "6"], at: "anzahl" },
    { form: { gruppen: "6", anzahl: "40", von: "-1", bis: "1", filter: "unendlich" },
      args: ["--anzahl", "40", "--von", "-1", "--bis", "1", "-f", "unendlich", "--gruppen", "6"],
      at: "erstellen" },
  ];

  test("an invalid value shows the command line's message beside its control and no sheet", async () => {
    const page = await openPage();
    for (const c of kInvalidCases) {
      const label = JSON.stringify(c.form);
      await makeSheet(page, { seed: "1", anzahl: "2" });
      assert.equal(await sheetVisible(page), true, label);
      await makeSheet(page, c.form);
      const expected = cli([...c.args, "--format", "html"]);
      assert.notEqual(expected.status, 0, label);
      assert.equal(await sheetVisible(page), false, label);
      assert.equal(await messageAt(page, c.at), shownLines(expected.stderr).join(" "), label);
      const others = await page.$$eval(".fehler", (places, at) =>
        places.filter((p) => p.id !== `${at}-fehler` && p.textContent !== "").map((p) => p.id), c.at);
      assert.deepEqual(others, [], label);
      if (c.at !== "erstellen") {
        assert.equal(await page.$eval(`#${c.at}`, (i) => i.getAttribute("aria-invalid")), "true", label);
        assert.equal(await page.evaluate(() => document.activeElement.id), c.at, label);
      }
    }
    // Corrected, the message goes and the sheet comes.
    await makeSheet(page, { seed: "1" });
    assert.equal(await sheetVisible(page), true);
    assert.equal(await page.$$eval(".fehler", (ps) => ps.map((p) => p.textContent).join("")), "");
    await page.close();
  });

  test("works with the keyboard alone, with visible focus", async () => {
    const page = await openPage();
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "anzahl");
    await page.keyboard.press("Control+A");
    await page.keyboard.type("2");
    await page.keyboard.press("Tab");
    await page.keyboard.type("31");
    let steps = 0;
    while ((await page.evaluate(() => document.activeElement.id)) !== "erstellen") {
      await page.keyboard.press("Tab");
      assert.ok(++steps < 20, "the button is reachable by Tab");
    }
    const outline = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
    assert.notEqual(outline, "none");
    await page.keyboard.press("Enter");
    assert.equal(await shownSheet(page), cli(["-n", "2", "-s", "31", "--format", "html"]).stdout.toString());
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "drucken");
    await page.close();
  });

  test("prints the sheet alone, with the pages of the sheet printed directly", async () => {
    const pageCount = (pdf) => (pdf.toString("latin1").match(/\/Type\s*\/Page[^s]/g) || []).length;
    const page = await openPage();
    await makeSheet(page, { anzahl: "25", seed: "3" });
    // Headless chromium keeps a page in print() busy; the test prints it to PDF itself.
    await page.evaluate(() => {
      const open = window.open;
      window.open = (...args) => {
        const opened = open.apply(window, args);
        opened.print = () => { window.printRequested = true; };
        return opened;
      };
    });
    const [printing] = await Promise.all([page.waitForEvent("popup"), page.click("#drucken")]);
    await printing.waitForLoadState();
    assert.equal(await page.evaluate(() => window.printRequested), true);
    const printed = await printing.pdf({ format: "A4" });

    const dir = fs.mkdtempSync(path.join(os.tmpdir(), "spurpunkte-web-"));
    const file = path.join(dir, "blatt.html");
    fs.writeFileSync(file, cli(["-n", "25", "-s", "3", "--format", "html"]).stdout);
    const direct = await browser.newPage(); // outside the watched context
    await direct.goto(pathToFileURL(file).href);
    const directly = await direct.pdf({ format: "A4" });
    fs.rmSync(dir, { recursive: true });

    assert.ok(pageCount(directly) > 1, "the answer key starts a page of its own");
    assert.equal(pageCount(printed), pageCount(directly));
    assert.equal(await printing.title(), await direct.title());
    await direct.close();
    await page.close();
  });

  test("is usable 400 pixels wide: nothing wider than the screen", async () => {
    const page = await openPage();
    await page.setViewportSize({ width: 400, height: 800 });
    await makeSheet(page, { anzahl: "3", seed: "7", von: "abc" });
    await makeSheet(page, { anzahl: "3", seed: "7" });
    assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 400);
    await page.close();
  });

  test("has no serious or critical axe-core findings", async () => {
    const page = await openPage();
    await page.addScriptTag({ content: axeSource });
    const findings = async (state) => {
      const result = await page.evaluate(() => window.axe.run(document, { iframes: false }));
      return result.violations.filter((v) => ["serious", "critical"].includes(v.impact))
        .map((v) => `${state}: ${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
    };
    const all = [...await findings("empty form")];
    await makeSheet(page, { von: "x", anzahl: "0" });
    all.push(...await findings("with a message"));
    await makeSheet(page, { seed: "5" });
    all.push(...await findings("with a sheet"));
    assert.deepEqual(all, []);
    await page.close();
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
