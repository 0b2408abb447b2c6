// Milliseconds from navigation start to the game's first drawn frame in
// headless Chromium (software WebGL), the median of RUNS fresh pages.
// Usage: node tools/web_first_frame.js BUILD_WEB_DIR [RUNS]
"use strict";
const path = require("node:path");
const { spawn } = require("node:child_process");
const root = path.resolve(__dirname, "..");
const { chromium } = require(path.join(root, "tests/web/node_modules/playwright-core"));

(async () => {
  const [site, runs = "3"] = process.argv.slice(2);
  const server = spawn(process.execPath, [path.join(root, "app/web/serve.js"), site, "127.0.0.1", "0"]);
  const base = await new Promise((resolve) =>
    server.stdout.on("data", (d) => { const m = /http:\/\/\S+/.exec(d.toString()); if (m) resolve(m[0]); }));
  const browser = await chromium.launch({
    executablePath: process.env.SKY_CHROMIUM || "/usr/bin/chromium", headless: true,
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--no-first-run"],
  });
  const times = [];
  try {
    for (let i = 0; i < Number(runs); ++i) {
      const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
      const page = await context.newPage();
      await page.goto(base + "index.html");
      await page.waitForFunction(() => window.skyFirstFrameMs > 0, null, { timeout: 60000 });
      times.push(await page.evaluate(() => window.skyFirstFrameMs));
      await context.close();
    }
  } finally {
    await browser.close();
    server.kill();
  }
  times.sort((a, b) => a - b);
  console.log(times[Math.floor(times.length / 2)].toFixed(0));
})().catch((e) => { console.error(e); process.exit(1); });
