// Figures of the page as a phone's app, in the benchmark table's format
// (name, value, unit, target, better): what a first and a repeat visit
// transfer over the wire, and the frames per second each graphics preset
// shows at 844x390 CSS pixels (a phone held sideways, two device pixels per
// CSS pixel) while the autopilot drives classic level 1, in headless
// Chromium on software GL.
// Usage: node tools/web_app_figures.js BUILD_WEB_DIR [SECONDS]
"use strict";
const path = require("node:path");
const root = path.resolve(__dirname, "..");
const { chromium } = require(path.join(root, "tests/web/node_modules/playwright-core"));
const { copySite, serveCounted, removeMadeDirs } = require(path.join(root, "tests/web/served.js"));

const ARGS = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-background-networking",
              "--disable-component-update", "--disable-sync", "--no-first-run"];

(async () => {
  const [site, seconds = "6"] = process.argv.slice(2);
  const server = await serveCounted(copySite(path.resolve(site)));
  const browser = await chromium.launch({ executablePath: process.env.SKY_CHROMIUM || "/usr/bin/chromium", headless: true, args: ARGS });
  const up = (page) => page.waitForFunction(() => window.skyFirstFrameMs > 0, null, { timeout: 120000 });
  const run = (page, c) => page.evaluate((c) => Module.ccall("sky_eval", "string", ["string"], [c]), c);
  const out = [];
  try {
    const context = await browser.newContext({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 2 });
    const page = await context.newPage();
    await page.goto(server.base);
    await up(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(async () => (await caches.keys()).length === 1, null, { timeout: 60000 });
    const first = server.bytes;
    await page.reload();
    await up(page);
    await page.waitForTimeout(500);
    out.push(["browser first visit transfer", (first / 1048576).toFixed(2), "MB", "2.5", "lower"]);
    out.push(["browser repeat visit transfer", ((server.bytes - first) / 1024).toFixed(1), "kB", "50", "lower"]);

    await run(page, "wait 1; call privacy_script.accept_privacy; wait 9.2");
    // 30 fps is the goal of the default (auto) and of the preset it falls back
    // to; medium and high are what a phone's GPU is for, and under software GL
    // here they are figures to watch, not goals.
    const fpsGoal = { low: "30", medium: "-", high: "-", auto: "30" };
    for (const [preset, value] of [["low", 1], ["medium", 2], ["high", 3], ["auto", 0]]) {
      await run(page, `pref set skyGraphics int ${value}`);
      // The save reaches the browser's storage before the page goes.
      await page.waitForFunction(() => { const s = Module.skyStorage; return s && !s.pending && !s.syncing && !s.timer; });
      await page.reload();
      await up(page);
      await run(page, `ads fill interstitial off; wait 9.5; pref set DayAndNight int 0; set MenuManager::singleModeIntValue 2;
        load GamePlay; frames 2; click GameManager.objectivebarpanel/8; wait 7.6; autopilot on`);
      // Auto learns from the first seconds of play: its figure is the level it settles on.
      await page.waitForTimeout(preset === "auto" ? 12000 : 1000);
      const fps = await page.evaluate(async (ms) => {
        const n0 = Module.skyFramesShown, t0 = performance.now();
        await new Promise((r) => setTimeout(r, ms));
        return (Module.skyFramesShown - n0) * 1000 / (performance.now() - t0);
      }, Number(seconds) * 1000);
      const graphics = (await run(page, "stats")).split("\n").find((l) => l.startsWith("graphics")) || "";
      out.push([`browser fps at 844x390 (2 px per CSS px), ${preset} (${graphics.replace(/^graphics /, "").split("   ")[0]})`,
                fps.toFixed(1), "fps", fpsGoal[preset], "higher"]);
    }
    await context.close();
  } finally {
    await browser.close();
    await server.stop();
    removeMadeDirs();
  }
  for (const row of out) console.log(row.join("\t"));
})().catch((e) => { console.error(e); process.exit(1); });
