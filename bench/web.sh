#!/usr/bin/env bash
# Times the web page in headless chromium, opened from file://: from opening
# to ready, and from "Blatt erstellen" to the sheet for 30 exercises with the
# default bounds and with -1000..1000 (best and median of seven each): to the
# sheet all on the page, and to the first frame drawn after that, and of that
# the worker's part (the sheet core and the way there and back). Then the
# largest sheet, 6 groups of 1000 at -1000..1000: its time and the longest
# the page went without answering meanwhile. Prints, judges nothing. Needs
# npm ci --ignore-scripts in web/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake --workflow --preset web >/dev/null
page="$root/build/web/index.html"
echo "page: $(wc -c <"$page") bytes"
node --input-type=module - "$page" "$root/web" "$(command -v chromium)" <<'JS'
import { createRequire } from "node:module";
import path from "node:path";
import { pathToFileURL } from "node:url";
const [page, webDir, chromiumPath] = process.argv.slice(2);
const { chromium } = createRequire(path.join(webDir, "package.json"))("playwright-core");
const browser = await chromium.launch({ executablePath: chromiumPath, args: ["--disable-gpu"] });
const summary = (name, times) => {
  times.sort((a, b) => a - b);
  console.log(`${name}: best ${times[0].toFixed(0)} ms, median ${times[Math.floor(times.length / 2)].toFixed(0)} ms`);
};

// From the click to the sheet all on the page, on to the end of the next
// frame drawn, the worker's part, and the longest pause between two of the
// page's timer ticks meanwhile; measured in the page.
const timeSheet = (tab) => tab.evaluate(() => new Promise((done) => {
  const host = document.getElementById("blatt");
  const start = performance.now();
  let last = start;
  let longest = 0;
  const tick = () => {
    const now = performance.now();
    longest = Math.max(longest, now - last);
    last = now;
    if (host.hasAttribute("aria-busy")) {
      setTimeout(tick, 5);
      return;
    }
    const shown = now - start;
    requestAnimationFrame(() => setTimeout(() => {
      done([shown, performance.now() - start, Number(document.body.dataset.dauer), longest]);
    }, 0));
  };
  document.getElementById("erstellen").click();
  setTimeout(tick, 5);
}));

const fill = async (tab, values) => {
  for (const [id, value] of Object.entries(values)) {
    if (id === "gruppen") await tab.selectOption(`#${id}`, value);
    else await tab.fill(`#${id}`, value);
  }
};

const ready = [];
const kinds = { "30 exercises, -5..5": ["-5", "5"], "30 exercises, -1000..1000": ["-1000", "1000"] };
const shown = {};
const drawn = {};
const worker = {};
for (const name of Object.keys(kinds)) [shown[name], drawn[name], worker[name]] = [[], [], []];
for (let run = 0; run < 7; ++run) {
  const context = await browser.newContext();
  const tab = await context.newPage();
  const opened = Date.now();
  await tab.goto(pathToFileURL(page).href);
  await tab.waitForSelector("body[data-bereit]");
  ready.push(Date.now() - opened);
  for (const [name, [lower, upper]] of Object.entries(kinds)) {
    await fill(tab, { anzahl: "30", seed: String(run), von: lower, bis: upper });
    const [toShown, toDrawn, inWorker] = await timeSheet(tab);
    shown[name].push(toShown);
    drawn[name].push(toDrawn);
    worker[name].push(inWorker);
  }
  await context.close();
}
summary("open to ready (including navigation)", ready);
for (const name of Object.keys(kinds)) {
  summary(`${name}, click to sheet shown`, shown[name]);
  summary(`${name}, click to the next frame drawn`, drawn[name]);
  summary(`${name}, of that in the worker`, worker[name]);
}

const context = await browser.newContext();
const tab = await context.newPage();
await tab.goto(pathToFileURL(page).href);
await tab.waitForSelector("body[data-bereit]");
await fill(tab, { anzahl: "1000", gruppen: "6", seed: "1", von: "-1000", bis: "1000" });
const [toShown, , inWorker, longest] = await timeSheet(tab);
console.log(`6 groups of 1000 exercises, -1000..1000: shown after ${toShown.toFixed(0)} ms ` +
            `(${inWorker.toFixed(0)} ms in the worker), the page answering within ${longest.toFixed(0)} ms throughout`);
await context.close();
await browser.close();
JS
