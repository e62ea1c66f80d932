#!/usr/bin/env bash
# Times the web page in headless chromium, opened from file://: from opening
# to ready, and from "Blatt erstellen" to the sheet for 30 exercises with the
# default bounds and with -1000..1000 (best and median of seven each): to its
# frame loaded, and to the first frame drawn after that; and prints its
# size. Prints, judges nothing. Needs npm ci --ignore-scripts in web/.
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
  console.log(`${name}: best ${times[0].toFixed(0)} ms, median ${times[3].toFixed(0)} ms`);
};
const ready = [];
const sheets = { "30 exercises, -5..5": [], "30 exercises, -1000..1000": [] };
const drawn = { "30 exercises, -5..5": [], "30 exercises, -1000..1000": [] };
const composing = { "30 exercises, -5..5": [], "30 exercises, -1000..1000": [] };
for (let run = 0; run < 7; ++run) {
  const tab = await browser.newPage();
  const opened = Date.now();
  await tab.goto(pathToFileURL(page).href);
  await tab.waitForSelector("body[data-bereit]");
  ready.push(Date.now() - opened);
  for (const [name, bounds] of [["30 exercises, -5..5", ["-5", "5"]],
                                ["30 exercises, -1000..1000", ["-1000", "1000"]]]) {
    await tab.fill("#anzahl", "30");
    await tab.fill("#seed", String(run));
    await tab.fill("#von", bounds[0]);
    await tab.fill("#bis", bounds[1]);
    // From the click to the sheet's frame loaded, and on to the end of the
    // next frame drawn (the task after its animation frame), measured in the page.
    const elapsed = await tab.evaluate(() => new Promise((done) => {
      const frame = document.getElementById("blatt");
      const start = performance.now();
      frame.addEventListener("load", () => {
        const loaded = performance.now() - start;
        requestAnimationFrame(() => setTimeout(() => {
          done([loaded, performance.now() - start, Number(document.body.dataset.dauer)]);
        }, 0));
      }, { once: true });
      document.getElementById("erstellen").click();
    }));
    sheets[name].push(elapsed[0]);
    drawn[name].push(elapsed[1]);
    composing[name].push(elapsed[2]);
  }
  await tab.close();
}
summary("open to ready (including navigation)", ready);
for (const [name, times] of Object.entries(sheets)) {
  summary(`${name}, click to sheet shown`, times);
  summary(`${name}, click to the next frame drawn`, drawn[name]);
  summary(`${name}, of that in the module`, composing[name]);
}
await browser.close();
JS
