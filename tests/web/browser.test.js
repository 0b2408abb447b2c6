// The browser build played in Debian's headless Chromium: the page boots to
// the menu through the real privacy dialog, classic level 1 runs to its
// complete popup, a car is bought in the garage and is still owned after a
// reload, the touch buttons drive the car on a phone-sized page, the touch
// schemes steer by touch and the pause panel's Sound toggle mutes.
// Screenshots land in SKY_WEB_SHOTS (default build-web/screenshots).
//
// Console commands run in the page through its sky_eval export (as
// ?eval= does); taps, touches and keys are the browser's own input events.
// The page is served in its QA form (serve.js --qa: ?eval= on, a save of its
// own); the QA channel's cases also open a player's page beside it.
"use strict";
const { test, before, after, describe } = require("node:test");
const assert = require("node:assert/strict");
const { spawn } = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");
const { chromium } = require("playwright-core");

const root = path.resolve(__dirname, "../..");
const site = process.env.SKY_WEB_DIR || path.join(root, "build-web");
const shots = process.env.SKY_WEB_SHOTS || path.join(site, "screenshots");
const DESKTOP = { width: 1280, height: 720 };
const PHONE = { width: 844, height: 390 };

let server, base, browser;

// The page server on a free port; resolves to the process and its address.
async function serve(extra = []) {
  const proc = spawn(process.execPath, [path.join(root, "app/web/serve.js"), site, "127.0.0.1", "0", ...extra]);
  const address = await new Promise((resolve, reject) => {
    proc.stdout.on("data", (d) => {
      const m = /http:\/\/[^\s/]+\//.exec(d.toString());
      if (m) resolve(m[0]);
    });
    proc.on("exit", (code) => reject(new Error(`server exited with ${code}`)));
  });
  return { server: proc, base: address };
}

before(async () => {
  fs.mkdirSync(shots, { recursive: true });
  ({ server, base } = await serve(["--qa"]));
  browser = await chromium.launch({
    executablePath: process.env.SKY_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--no-first-run"],
  });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
});

// A browser context whose requests stay on this machine: the game's links
// point at the internet, and a test only needs to see the tab open.
async function newContext(options) {
  const context = await browser.newContext(options);
  context.leaving = [];  // what the pages asked for beyond this machine
  await context.route((url) => url.hostname !== "127.0.0.1", (route) => {
    context.leaving.push(route.request().url());
    return route.abort();
  });
  return context;
}

// A page of the game in `context`, up to its first drawn frame (from the
// QA server unless `from` names another).
async function open(context, query = "", from = base) {
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  page.errors = errors;
  await page.goto(from + "index.html" + query);
  await page.waitForFunction(() => window.skyFirstFrameMs > 0, null, { timeout: 60000 });
  return page;
}

const run = (page, commands) => page.evaluate((c) => Module.ccall("sky_eval", "string", ["string"], [c]), commands);
const lines = async (page, commands) => (await run(page, commands)).trimEnd().split("\n");

// The centre of a UI element in CSS pixels (uirect gives the canvas's own
// pixels, more than one a CSS pixel on a high-density page).
async function centre(page, ref) {
  const out = await run(page, `uirect ${ref}`);
  const [x, y, w, h] = out.trim().split(/\s+/).map(Number);
  assert.ok(w > 0 && h > 0, `${ref} is not on screen: ${out}`);
  const k = await page.evaluate(() => Module.canvas.width / Module.canvas.clientWidth);
  return { x: (x + w / 2) / k, y: (y + h / 2) / k };
}

// The ref of `parent`'s child called `name` (children are reached by index).
async function child(page, parent, name) {
  for (let i = 0; i < 12; ++i) {
    const out = (await run(page, `name ${parent}/${i}`)).trim();
    if (out === name) return `${parent}/${i}`;
  }
  throw new Error(`${parent} has no child ${name}`);
}

// Full-screen house ads come up as they do for a player (at launch, on the
// way into the garage); each is closed with Escape once its close delay has
// passed. Banners stay.
async function dismissAds(page) {
  for (let i = 0; i < 4; ++i) {
    const shown = (await run(page, "ads visible")).split("\n").some((l) => /^(interstitial|appopen|rewarded)/.test(l));
    if (!shown) return;
    await run(page, "wait 2.2");
    await page.keyboard.press("Escape");
    // What was under the ad takes presses a moment after it has gone.
    await run(page, "wait 0.5");
  }
  assert.fail("a full-screen ad did not close: " + (await run(page, "ads visible")));
}

// Splash on a fresh save: the launch's interstitial is closed, then the
// privacy dialog's ACCEPT is pressed, and the menu follows.
async function throughSplash(page, tap) {
  assert.match(await run(page, "wait 3; ads visible"), /^interstitial /);
  await dismissAds(page);
  const accept = await child(page, "privacy_script.privacy_panel/1", "Accept");
  await tap(await centre(page, accept));
  await run(page, "frames 2");
  assert.deepEqual(await lines(page, "pref get policyAccepted; wait 9.5; scene"), ["int 1", "MainMenu"]);
}

const click = (page) => (p) => page.mouse.click(p.x, p.y);

async function synced(page) {
  await page.waitForFunction(() => {
    const s = Module.skyStorage;
    return s && s.ok && !s.pending && !s.syncing && !s.timer && s.syncs > 0;
  }, null, { timeout: 10000 });
}

test("boots to the menu through the privacy dialog, with a menu picture at 1280x720", async () => {
  const context = await newContext({ viewport: DESKTOP });
  const page = await open(context);
  await throughSplash(page, click(page));
  await run(page, "wait 1");
  // The taps started the page's audio; the context says so on a later task.
  await page.waitForFunction(() => Module.skyAudio.ctx.state === "running", null, { timeout: 10000 }).catch(() => {});
  assert.equal(await page.evaluate(() => Module.skyAudio.ctx.state), "running");
  // The in-game console: backquote opens it, a typed command runs on Enter.
  await page.keyboard.press("Backquote");
  await page.keyboard.type("pref set TotalCash int 42");
  await page.keyboard.press("Enter");
  await page.keyboard.press("Backquote");
  assert.equal(await run(page, "pref get TotalCash"), "int 42\n");
  await page.screenshot({ path: path.join(shots, "menu-1280x720.png") });
  assert.deepEqual(page.errors, []);
  await context.close();
});

test("links open in a new tab, and only http(s) addresses", async () => {
  const context = await newContext({ viewport: DESKTOP });
  const page = await open(context);
  await run(page, "wait 3");
  await dismissAds(page);
  const popup = context.waitForEvent("page", { timeout: 10000 });
  await click(page)(await centre(page, await child(page, "privacy_script.privacy_panel/1", "ReadPolicy")));
  await popup;
  const policy = "https://skystunt.example.com/privacy";
  for (let i = 0; i < 50 && !context.leaving.includes(policy); ++i) await page.waitForTimeout(100);
  assert.deepEqual(context.leaving, [policy]);
  const opened = [];
  context.on("page", (p) => opened.push(p));
  for (const url of ["javascript:alert(1)", "file:///etc/passwd", "data:text/html,hi"])
    assert.equal(await run(page, `set OpenLink.url "${url}"; get OpenLink.url; call OpenLink.open; frames 2`), `${url}\n`);
  // An http(s) link after them opens the next tab: a tab that one of the
  // refused links had opened would have come first.
  const after = "https://skystunt.example.com/after";
  const next = context.waitForEvent("page", { timeout: 10000 });
  await run(page, `set OpenLink.url "${after}"; call OpenLink.open; frames 2`);
  assert.deepEqual(opened, [await next]);
  for (let i = 0; i < 50 && !context.leaving.includes(after); ++i) await page.waitForTimeout(100);
  assert.deepEqual(context.leaving, [policy, after]);
  await context.close();
});

test("?eval runs the commands once the game is up and says so in the title", async () => {
  const context = await newContext({ viewport: DESKTOP });
  const page = await context.newPage();
  await page.goto(base + "index.html?eval=" + encodeURIComponent("scene; echo two words; nosuchcommand"));
  await page.waitForFunction(() => document.title === "skystunt: done", null, { timeout: 60000 });
  const out = (await page.textContent("#console")).split("\n");
  assert.equal(out[0], "Splash");
  assert.equal(out[1], "two words");
  assert.match(out[2], /nosuchcommand/);
  await context.close();
});

test("a browser that blocks storage shows one message and the game plays on", async () => {
  const context = await newContext({ viewport: DESKTOP });
  await context.addInitScript(() => {
    Object.defineProperty(window, "indexedDB", {
      get() { throw new DOMException("The user denied permission to access the database.", "SecurityError"); },
    });
  });
  const page = await open(context);
  const notice = page.locator("#notice");
  assert.ok(await notice.isVisible());
  assert.match(await notice.textContent(), /does not let the game keep a save/);
  assert.deepEqual(await lines(page, "scene; pref set TotalCash int 7; pref get TotalCash; wait 1; scene"),
                   ["Splash", "int 7", "Splash"]);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// Reads `car` until `done(lines)` holds or `ms` of wall time pass, and
// returns the last reading: a slow machine draws few frames a second, so a
// held key or finger needs real time that a fixed wait cannot promise.
async function carUntil(page, done, ms = 20000) {
  const end = Date.now() + ms;
  let car = await lines(page, "car");
  while (!done(car) && Date.now() < end) {
    await page.waitForTimeout(250);
    car = await lines(page, "car");
  }
  return car;
}

test("classic level 1 with the autopilot reaches the complete popup", async () => {
  const context = await newContext({ viewport: DESKTOP });
  const page = await open(context);
  await throughSplash(page, click(page));
  assert.equal(await run(page, `set MenuManager::singleModeIntValue 2; load GamePlay; frames 2;
    click GameManager.objectivebarpanel/8; wait 7.6; active GameManager.controlbuttonspanel`), "true\n");
  // The keyboard drives first: the Up arrow held across the page's frames.
  await page.keyboard.down("ArrowUp");
  const speedOf = (car) => Number(car[0].split(" ")[1]);
  const car = await carUntil(page, (c) => speedOf(c) > 3);
  const voices = await page.evaluate(() => Object.keys(Module.skyAudio.voices).length);
  await page.keyboard.up("ArrowUp");
  assert.ok(voices > 0, "nothing sounds while the car drives");
  assert.ok(speedOf(car) > 3, `the Up arrow did not drive the car: ${car[0]}`);
  const out = await lines(page, `autopilot on; wait 40; active GameManager.winbarpanel;
    active gamead_manager.Panel_PopupLevelComplete; pref get LevelComplete`);
  assert.deepEqual(out, ["autopilot on", "true", "true", "int 1"]);
  await page.waitForTimeout(300);
  await page.screenshot({ path: path.join(shots, "level-complete-1280x720.png") });
  await context.close();
});

test("a car bought in the garage is still owned after a reload", async () => {
  const context = await newContext({ viewport: DESKTOP });
  let page = await open(context);
  await throughSplash(page, click(page));
  const garage = `call MenuManager.showLoadingSinglePlayer_selectbtn 2; call MenuManager.single_player_click;
    call MenuManager.select_level 0; call MenuManager.select_day_and_night 0; frames 2`;
  // The menu is loaded again to show the new cash; the garage's loading
  // screen covers it for a moment, as a player sees.
  await run(page, `pref set TotalCash int 2500; load MainMenu; frames 2; ${garage}; wait 4`);
  await dismissAds(page);
  // The next car and its BUY button, pressed with the mouse.
  await page.mouse.click(...Object.values(await centre(page, "store_final.rightbtn")));
  await run(page, "wait 0.5");
  assert.equal((await run(page, "text store_final.CarsPrice")).trim(), "2000");
  await page.mouse.click(...Object.values(await centre(page, "store_final.buy")));
  await run(page, "frames 2");
  assert.deepEqual(await lines(page, "pref get TotalCash; pref get PurchasedCar1"), ["int 500", "int 1"]);
  await synced(page);

  await page.reload();
  await page.waitForFunction(() => window.skyFirstFrameMs > 0, null, { timeout: 60000 });
  assert.deepEqual(await lines(page, "pref get TotalCash; pref get PurchasedCar1; pref get policyAccepted"),
                   ["int 500", "int 1", "int 1"]);
  await context.close();
});

test("a phone held upright is asked to turn; held sideways it is not", async () => {
  for (const [viewport, shown] of [[{ width: 390, height: 844 }, true], [PHONE, false]]) {
    const context = await newContext({ viewport, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
    const page = await open(context);
    assert.equal(await page.locator("#rotate").isVisible(), shown, `${viewport.width}x${viewport.height}`);
    await context.close();
  }
});

// A landscape phone page with touch, and the browser's own touch events
// on it: touch(type, points) sends one; tap(p) is a finger down and up at p.
async function phonePage() {
  const context = await newContext({ viewport: PHONE, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
  const page = await open(context);
  const cdp = await context.newCDPSession(page);
  const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  const tap = async (p) => {
    await touch("touchStart", [{ x: p.x, y: p.y, id: 1 }]);
    await touch("touchEnd", []);
  };
  return { context, page, touch, tap };
}

test("the touch buttons drive the car on a phone-sized page", async () => {
  const { context, page, touch, tap } = await phonePage();
  await throughSplash(page, tap);
  await run(page, `pref set carcontrols int 0; set MenuManager::singleModeIntValue 2; load GamePlay; frames 2;
    click GameManager.objectivebarpanel/8; wait 7.6`);
  assert.equal((await run(page, "active GameManager.controlbuttonspanel/0")).trim(), "true");
  const gas = await centre(page, "GameManager.controlbuttonspanel/3");
  const right = await centre(page, "GameManager.controlbuttonspanel/0/1");
  const yawOf = (car) => Number(car[3].split(" ")[2]);
  // Fingers held down across the page's own frames: the gas first, then
  // the gas and the right arrow together.
  const gasFinger = { x: gas.x, y: gas.y, id: 1 };
  await touch("touchStart", [gasFinger]);
  const fast = await carUntil(page, (c) => Number(c[0].split(" ")[1]) > 3);
  const speed = Number(fast[0].split(" ")[1]);
  assert.ok(speed > 3, `the car did not speed up under the gas button: ${fast[0]}`);
  await touch("touchStart", [gasFinger, { x: right.x, y: right.y, id: 2 }]);
  const turned = await carUntil(page, (c) => yawOf(c) - yawOf(fast) > 2);
  await page.screenshot({ path: path.join(shots, "driving-844x390.png") });
  await touch("touchEnd", []);
  assert.ok(yawOf(turned) - yawOf(fast) > 2, `the car did not turn right under the right button: ${fast[3]} -> ${turned[3]}`);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// The touch control schemes and the pause panel's Sound toggle, by the
// browser's own touch events on a phone-sized page: for each (scheme,
// fingers, gesture) the car's heading must swing right; the Sound toggle
// stands clear of the rectangle banner the pause shows and mutes the game.
// (Tilt is steered headless, tests/scripts/steering_schemes.sh.)
test("the touch schemes steer by touch, and the pause panel's Sound toggle mutes, on a phone page", async () => {
  const context = await newContext({ viewport: PHONE, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
  const page = await open(context);
  const cdp = await context.newCDPSession(page);
  let touching = false;
  const touch = (type, points) => {
    touching = type !== "touchEnd";
    return cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  };
  const tap = async (p) => {
    await touch("touchStart", [{ x: p.x, y: p.y, id: 1 }]);
    await touch("touchEnd", []);
  };
  await throughSplash(page, tap);
  const yawOf = (car) => Number(car[3].split(" ")[2]);
  const turnedRight = (from, to) => ((yawOf(to) - yawOf(from) + 540) % 360) - 180 > 2;
  const drive = async (scheme) => {
    await run(page, `pref set carcontrols int ${scheme}; set MenuManager::singleModeIntValue 2; load GamePlay; frames 2;
      click GameManager.objectivebarpanel/8; wait 7.6; input key Up down; wait 0.5; input key Up up`);
    return lines(page, "car");
  };
  // A quarter turn clockwise on the wheel from its top, in steps, with the
  // finger held down across the page's own frames.
  const sweep = async (id, others) => {
    const w = await centre(page, "GameManager.controlbuttonspanel/1/0");
    const rect = (await run(page, "uirect GameManager.controlbuttonspanel/1/0")).trim().split(/\s+/).map(Number);
    const r = rect[2] * 0.3;
    for (let deg = 0; deg <= 90; deg += 15) {
      const a = ((90 - deg) * Math.PI) / 180;
      const finger = { x: w.x + r * Math.cos(a), y: w.y - r * Math.sin(a), id };
      await touch(deg === 0 ? "touchStart" : "touchMove", [...others, finger]);
      await page.waitForTimeout(60);
    }
    assert.equal((await run(page, "get SteeringWheel.held")).trim(), "true", "the wheel is held");
  };
  const cases = [
    { scheme: 0, what: "the right arrow alone", gesture: async () => {
      const right = await centre(page, "GameManager.controlbuttonspanel/0/1");
      await touch("touchStart", [{ x: right.x, y: right.y, id: 1 }]);
    } },
    { scheme: 1, what: "the wheel alone, first finger", gesture: () => sweep(1, []) },
    { scheme: 1, what: "the wheel as a second finger, the gas held", gesture: async () => {
      const gas = await centre(page, "GameManager.controlbuttonspanel/3");
      const g = { x: gas.x, y: gas.y, id: 4 };
      await touch("touchStart", [g]);
      await sweep(7, [g]);
    } },
  ];
  for (const c of cases) {
    const before = await drive(c.scheme);
    await run(page, "input key Up down");
    await c.gesture();
    const after = await carUntil(page, (car) => turnedRight(before, car), 8000);
    if (touching) await touch("touchEnd", []);
    await run(page, "input key Up up");
    assert.ok(turnedRight(before, after), `scheme ${c.scheme}, ${c.what}: ${before[3]} -> ${after[3]}`);
  }
  // Pause: the rectangle banner comes up at the bottom left; the Sound
  // toggle is pressed with a finger and the game is muted.
  await tap(await centre(page, "/GamePlay/Canvas/HUD/PauseButton"));
  await run(page, "wait 1.5");
  await dismissAds(page);  // the pause's interstitial, closed as a player would
  assert.match(await run(page, "ads visible"), /^rect .* bottom-left$/m);
  // The rectangle banner: 300 x 250 dp at the bottom left, a dp being 1/360 of the page's height.
  const dp = PHONE.height / 360;
  const [sx, sy, sw, sh] = (await run(page, "uirect GameManager.sound_onbtn")).trim().split(/\s+/).map(Number);
  assert.ok(sx >= 300 * dp || sy + sh <= PHONE.height - 250 * dp,
            `the Sound toggle (${sx} ${sy} ${sw} ${sh}) lies under the rectangle banner`);
  assert.ok(Math.min(sw, sh) >= 48, `the Sound toggle is ${sw}x${sh} px, under a finger's size`);
  await tap(await centre(page, "GameManager.sound_onbtn"));
  await run(page, "frames 2");
  assert.deepEqual(await lines(page, "pref get sound; active GameManager.sound_offbtn"), ["int 1", "true"]);
  await page.screenshot({ path: path.join(shots, "pause-844x390.png") });
  assert.deepEqual(page.errors, []);
  await context.close();
});

// A phone player's way from the menu to the customization view, every step
// a tap of the browser's own touch events on a landscape phone page: play,
// single player, the classic card, its SELECT, the first level, the day,
// CUSTOMIZE. SELECT is tapped near its top edge: on the shortest screens
// the chosen card's QUICK PLAY lay over that edge and took the tap.
test("a phone player taps from the menu to the customization view", async () => {
  const { context, page, touch, tap } = await phonePage();
  await throughSplash(page, tap);
  const M = "/MainMenu/Canvas";
  const steps = [
    [`${M}/MainPanel/Play`, 0.5, 1, `${M}/ModeSelection`],
    [`${M}/ModeSelection/SinglePlayer/Select`, 0.5, 1, `${M}/SinglePlayerModes`],
    [`${M}/SinglePlayerModes/Cards/Row/Classic/Card`, 0.5, 1, `${M}/SinglePlayerModes/SelectButtons/SelectClassic`],
    [`${M}/SinglePlayerModes/SelectButtons/SelectClassic`, 0.1, 2, `${M}/ModeIntro`],
    [`${M}/ModeIntro/Levels`, 0.5, 2, `${M}/ClassicLevels`],
    [`${M}/ClassicLevels/Viewport/Content/Level1`, 0.5, 2, `${M}/DayNight`],
    [`${M}/DayNight/Day`, 0.5, 4, `${M}/Store`],
    [`${M}/Store/Customize`, 0.5, 3, "store_final.customization_panel"],
  ];
  for (const [ref, fy, wait, shown] of steps) {
    const out = (await run(page, `uirect ${ref}`)).trim();
    const [x, y, w, h] = out.split(/\s+/).map(Number);
    assert.ok(w > 0 && h > 0, `${ref} is not on screen: ${out}`);
    const k = await page.evaluate(() => Module.canvas.width / Module.canvas.clientWidth);
    await tap({ x: (x + w / 2) / k, y: (y + h * fy) / k });
    await run(page, `wait ${wait}`);
    await dismissAds(page);
    assert.equal((await run(page, `active ${shown}`)).trim(), "true", `the tap on ${ref} did not show ${shown}`);
  }
  await page.screenshot({ path: path.join(shots, "customization-844x390.png") });
  assert.deepEqual(page.errors, []);
  await context.close();
});

// ---------------------------------------------------------------------------
// The page as an installed app: manifest and worker, offline start and play,
// a new build taking over whole, compressed and cached files, and what a
// visit costs on the wire. Each test serves its own copy of the site, so it
// can take the server away (no network) or publish another build into it.
const zlib = require("node:zlib");
const { publish } = require(path.join(root, "app/web/publish.js"));

const { copySite, serveCounted, removeMadeDirs, tempDir } = require("./served.js");
after(removeMadeDirs);

async function openAt(context, url) {
  const page = await context.newPage();
  page.errors = [];
  page.on("pageerror", (e) => page.errors.push(e.message));
  await page.goto(url);
  await page.waitForFunction(() => window.skyFirstFrameMs > 0, null, { timeout: 60000 });
  return page;
}

// The worker of this build active, controlling the page, with the build in its cache.
async function workerReady(page) {
  return page.evaluate(async () => {
    const reg = await navigator.serviceWorker.ready;
    const build = window.skyBuild.id;
    for (let i = 0; i < 300; ++i) {
      const keys = await caches.keys();
      if (reg.active && reg.active.state === "activated" && keys.length === 1 && keys[0] === "skystunt-" + build) {
        const cached = await (await caches.open(keys[0])).keys();
        return { state: reg.active.state, caches: keys, cached: cached.map((r) => new URL(r.url).pathname).sort() };
      }
      await new Promise((r) => setTimeout(r, 100));
    }
    return { state: reg.active && reg.active.state, caches: await caches.keys() };
  });
}

// The game's files this page loaded (from the server or the worker's cache).
const loadedGameFiles = (page) =>
  page.evaluate(() => performance.getEntriesByType("resource").map((e) => new URL(e.name).pathname)
                                 .filter((p) => /^\/skystunt\./.test(p)).sort());

// From a fresh save with no network: no ad comes up, the privacy dialog's
// ACCEPT leads to the menu.
async function throughSplashOffline(page) {
  assert.equal((await run(page, "wait 3; ads visible")).split("\n").filter((l) => /^(interstitial|appopen|rewarded)/.test(l)).length, 0);
  const accept = await child(page, "privacy_script.privacy_panel/1", "Accept");
  await click(page)(await centre(page, accept));
  await run(page, "frames 2");
  assert.deepEqual(await lines(page, "pref get policyAccepted; wait 9.5; scene"), ["int 1", "MainMenu"]);
}

describe("the page as an installed app", () => {
  test("meets the install criteria: a valid manifest, its icons and an active worker", async () => {
    const server = await serveCounted(copySite(site));
    // A profile on disk: Chromium offers no install from an incognito one.
    const profile = tempDir("sky-profile-");
    const context = await chromium.launchPersistentContext(profile, {
      executablePath: process.env.SKY_CHROMIUM || "/usr/bin/chromium", headless: true, viewport: PHONE,
      args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--no-first-run"],
    });
    try {
      const page = await openAt(context, server.base);
      const worker = await workerReady(page);
      assert.equal(worker.state, "activated");
      const cdp = await context.newCDPSession(page);
      const { errors, data, url } = await cdp.send("Page.getAppManifest");
      assert.deepEqual(errors, [], "manifest parse errors");
      assert.equal(url, server.base + "manifest.webmanifest");
      const m = JSON.parse(data);
      assert.equal(m.name, "Sky Stunt");
      assert.equal(m.short_name, "SkyStunt");
      assert.equal(m.display, "fullscreen");
      assert.equal(m.orientation, "landscape");
      assert.match(m.theme_color, /^#[0-9a-f]{6}$/);
      for (const size of [192, 512]) {
        const icon = m.icons.find((i) => i.sizes === `${size}x${size}`);
        assert.ok(icon, `no ${size} px icon`);
        const png = await page.evaluate(async (src) => {
          const r = await fetch(src);
          const b = await createImageBitmap(await r.blob());
          return { ok: r.ok, type: r.headers.get("content-type"), w: b.width, h: b.height };
        }, icon.src);
        assert.deepEqual(png, { ok: true, type: "image/png", w: size, h: size });
      }
      // Chromium's own verdict: what keeps it from offering to install.
      await page.reload();
      await page.waitForFunction(() => window.skyFirstFrameMs > 0 && navigator.serviceWorker.controller, null, { timeout: 60000 });
      const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
      assert.deepEqual(installabilityErrors, []);
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
      await server.stop();
    }
  });

  test("after one visit it starts and plays level 1 with no network; a visit's transfer stays small", async () => {
    const server = await serveCounted(copySite(site));
    const context = await browser.newContext({ viewport: DESKTOP });
    try {
      const page = await openAt(context, server.base);
      await workerReady(page);
      const first = server.bytes;
      // A repeat visit: the page asked of the server, the rest from the worker.
      await page.reload();
      await page.waitForFunction(() => window.skyFirstFrameMs > 0, null, { timeout: 60000 });
      await page.waitForTimeout(500);
      const repeat = server.bytes - first;
      console.log(`# transfer: first visit ${(first / 1048576).toFixed(2)} MB, repeat visit ${(repeat / 1024).toFixed(1)} kB`);
      assert.ok(first <= 2.5 * 1048576, `first visit sent ${first} bytes`);
      assert.ok(repeat <= 50 * 1024, `repeat visit sent ${repeat} bytes`);

      await server.stop();
      await context.setOffline(true);
      await page.reload();
      await page.waitForFunction(() => window.skyFirstFrameMs > 0, null, { timeout: 60000 });
      assert.equal(await page.evaluate(() => navigator.onLine), false);
      assert.equal((await run(page, "scene")).trim(), "Splash");
      await throughSplashOffline(page);
      assert.equal(await run(page, `set MenuManager::singleModeIntValue 2; load GamePlay; frames 2;
        click GameManager.objectivebarpanel/8; wait 7.6; active GameManager.controlbuttonspanel`), "true\n");
      const out = await lines(page, `autopilot on; wait 40; active GameManager.winbarpanel; pref get LevelComplete`);
      assert.deepEqual(out, ["autopilot on", "true", "int 1"]);
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
      await server.stop().catch(() => {});
    }
  });

  test("a new build is taken up whole at the next launch, and kept for offline play", async () => {
    const dir = copySite(site);
    const server = await serveCounted(dir);
    const context = await browser.newContext({ viewport: DESKTOP });
    try {
      const page = await openAt(context, server.base);
      const a = await page.evaluate(() => window.skyBuild);
      await workerReady(page);
      // Another build: the same game with a changed script.
      const built = tempDir("sky-built-");
      for (const [base, name] of Object.entries(a.files)) fs.copyFileSync(path.join(dir, name), path.join(built, base));
      fs.appendFileSync(path.join(built, "skystunt.js"), "\n// the next build\n");
      const b = publish(built, path.join(root, "app/web/page"), dir);
      assert.notEqual(b.build, a.id);
      assert.notEqual(b.files["skystunt.js"], a.files["skystunt.js"]);

      await page.reload();
      await page.waitForFunction(() => window.skyFirstFrameMs > 0, null, { timeout: 60000 });
      assert.equal(await page.evaluate(() => window.skyBuild.id), b.build);
      assert.deepEqual(await loadedGameFiles(page), Object.values(b.files).map((n) => "/" + n).sort());
      const worker = await workerReady(page);
      assert.deepEqual(worker.caches, ["skystunt-" + b.build], "the old build's cache is gone");
      assert.ok(worker.cached.includes("/" + b.files["skystunt.js"]));
      assert.ok(!worker.cached.includes("/" + a.files["skystunt.js"]));

      await server.stop();
      await context.setOffline(true);
      await page.reload();
      await page.waitForFunction(() => window.skyFirstFrameMs > 0, null, { timeout: 60000 });
      assert.equal(await page.evaluate(() => window.skyBuild.id), b.build);
      assert.deepEqual(await loadedGameFiles(page), Object.values(b.files).map((n) => "/" + n).sort());
      assert.equal((await run(page, "scene")).trim(), "Splash");
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
      await server.stop().catch(() => {});
    }
  });

  test("files go compressed, with validators; hashed ones are kept a year, the rest asked about", async () => {
    const dir = copySite(site);
    const server = await serveCounted(dir);
    const listing = JSON.parse(fs.readFileSync(path.join(dir, "site.json"), "utf8")).files;
    const get = (name, headers) => new Promise((resolve, reject) => {
      require("node:http").get(server.base + name.slice(1), { headers }, (res) => {
        const chunks = [];
        res.on("data", (c) => chunks.push(c));
        res.on("end", () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
      }).on("error", reject);
    });
    const decode = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync };
    try {
      for (const [name, entry] of Object.entries(listing)) {
        const plain = fs.readFileSync(path.join(dir, name.slice(1)));
        const hashed = /^\/skystunt\.[0-9a-f]{12}\./.test(name);
        for (const accept of ["gzip, deflate, br", "gzip", "identity"]) {
          const r = await get(name, { "Accept-Encoding": accept });
          const want = entry.encodings.find((e) => accept.includes(e)) || undefined;
          assert.equal(r.status, 200, name);
          assert.equal(r.headers["content-encoding"], want, `${name} for ${accept}`);
          assert.ok((want ? decode[want](r.body) : r.body).equals(plain), `${name} for ${accept}: not the file`);
          assert.equal(r.headers["cache-control"], hashed ? "public, max-age=31536000, immutable" : "no-cache", name);
          assert.ok(r.headers.etag, `${name} has no ETag`);
          const again = await get(name, { "Accept-Encoding": accept, "If-None-Match": r.headers.etag });
          assert.equal(again.status, 304, `${name} for ${accept} with its ETag`);
          assert.equal(again.body.length, 0);
        }
      }
      for (const big of ["js", "wasm", "data"]) {
        const name = Object.keys(listing).find((n) => n.endsWith("." + big));
        assert.ok(listing[name].encodings.includes("br") && listing[name].encodings.includes("gzip"), name);
      }
      // A file changed in place has a new validator.
      const r = await get("/sw.js", {});
      fs.appendFileSync(path.join(dir, "sw.js"), "\n");
      const changed = await get("/sw.js", { "If-None-Match": r.headers.etag });
      assert.equal(changed.status, 200);
      assert.notEqual(changed.headers.etag, r.headers.etag);
    } finally {
      await server.stop();
    }
  });
});

// ---------------------------------------------------------------------------
// Graphics presets, the frame cap, calibrated tilt, vibration and the real
// frame figures, through the page's own buttons and events.
describe("graphics, tilt and figures in the page", () => {
  const S = "/MainMenu/Canvas/Settings/Window";
  const G = "/MainMenu/Canvas/Graphics/Window";
  const tapAt = (page) => async (ref) => click(page)(await centre(page, ref));

  // The Graphics panel open from the menu's Settings, pressed as a player does.
  async function graphicsPanel(page) {
    await run(page, "call MenuManager.setting; frames 1");
    await tapAt(page)(`${S}/Graphics`);
    await run(page, "frames 1");
    assert.equal((await run(page, "active /MainMenu/Canvas/Graphics")).trim(), "true");
  }
  const statLine = async (page, start) => (await lines(page, "stats")).find((l) => l.startsWith(start)) || "";
  const classicRun = `set MenuManager::singleModeIntValue 2; load GamePlay; frames 2; click GameManager.objectivebarpanel/8; wait 7.6`;
  // Until the page has shown `n` more frames of its own (a slow software GL takes its time).
  const shown = (page, n = 2) => page.evaluate(async (n) => {
    const until = Module.skyFramesShown + n;
    while (Module.skyFramesShown < until) await new Promise((r) => requestAnimationFrame(r));
  }, n);

  test("each preset draws what it says: canvas pixels, scale, shadows, effects and night lights", async () => {
    // A phone of two device pixels per CSS pixel.
    const context = await newContext({ viewport: PHONE, deviceScaleFactor: 2 });
    const page = await open(context);
    await throughSplash(page, click(page));
    const seen = {};
    // From auto (high on this page: no coarse pointer) the button steps low, medium, high.
    for (const [preset, ratio, shadows, lights] of [["low", 1, false, 2], ["medium", 1.5, true, 6], ["high", 2, true, 12]]) {
      await run(page, "load MainMenu; frames 2; wait 1");
      await dismissAds(page);
      await graphicsPanel(page);
      const label = async () => (await run(page, `frames 1; text ${G}/Preset/Text`)).trim();
      for (let i = 0; i < 4 && (await label()) !== preset.toUpperCase(); ++i) await tapAt(page)(`${G}/Preset`);
      assert.equal(await label(), preset.toUpperCase());
      await run(page, `pref set DayAndNight int 0; ${classicRun}`);
      await shown(page);  // the page's own frames, at the preset's size
      const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
      assert.deepEqual(size, [PHONE.width * ratio, PHONE.height * ratio], `${preset}: canvas pixels`);
      const graphics = await statLine(page, "graphics");
      const level = { low: [0.6, 0, 35, 2], medium: [0.8, 1024, 70, 6], high: [1.0, 2048, 100, 12] }[preset];
      assert.equal(graphics, `graphics ${preset}   scale ${level[0].toFixed(2)}   shadows ${level[1]}   effects ${level[2]}%   ` +
                             `night lights ${level[3]}   msaa ${preset === "high" ? 4 : 0}   cap 60 fps`);
      const shadowDraws = Number(/shadow draws (\d+)/.exec(await statLine(page, "renderers"))[1]);
      assert.equal(shadowDraws > 0, shadows, `${preset}: shadow draws ${shadowDraws}`);
      await page.screenshot({ path: path.join(shots, `preset-${preset}-844x390.png`) });
      // At night the lamps and headlights light the deck, as many as the preset allows.
      await run(page, `load MainMenu; frames 2; pref set DayAndNight int 1; ${classicRun}`);
      await shown(page);
      const nightLights = Number(/lights (\d+)/.exec(await statLine(page, "draw calls"))[1]);
      assert.ok(nightLights > 0 && nightLights <= lights, `${preset}: ${nightLights} lights at night`);
      seen[preset] = nightLights;
      await page.screenshot({ path: path.join(shots, `preset-${preset}-night-844x390.png`) });
    }
    assert.ok(seen.low < seen.high, `night lights low ${seen.low}, high ${seen.high}`);
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test("on a phone, auto starts at medium: the canvas stays at 1.5 device pixels per CSS pixel", async () => {
    const context = await newContext({ viewport: PHONE, hasTouch: true, isMobile: true, deviceScaleFactor: 3 });
    const page = await open(context);
    await page.waitForTimeout(300);
    assert.deepEqual(await page.evaluate(() => [Module.canvas.width, Module.canvas.height]),
                     [Math.round(PHONE.width * 1.5), Math.round(PHONE.height * 1.5)]);
    assert.match(await statLine(page, "graphics"), /^graphics auto: medium /);
    await context.close();
  });

  test("the frame cap holds, and stats reports the frame time the page measures", async () => {
    const context = await newContext({ viewport: { width: 480, height: 270 } });
    const page = await open(context);
    await throughSplash(page, click(page));
    // Low: software GL draws the menu fast enough at this size to show what a cap holds back.
    await graphicsPanel(page);
    await tapAt(page)(`${G}/Preset`);
    assert.equal(await run(page, `frames 1; text ${G}/Preset/Text`), "LOW\n");
    // Shown frames a second, and the browser's own frame intervals meanwhile.
    const measure = () => page.evaluate(async () => {
      const first = Module.skyFramesShown, t0 = performance.now();
      const gaps = [];
      let last = t0;
      await new Promise((resolve) => {
        const tick = (t) => {
          gaps.push(t - last);
          last = t;
          if (t - t0 < 2500) requestAnimationFrame(tick);
          else resolve();
        };
        requestAnimationFrame(tick);
      });
      return { fps: (Module.skyFramesShown - first) * 1000 / (performance.now() - t0), gaps };
    });
    const at60 = await measure();
    const frameMs = Number(/^frame ([\d.]+) ms/.exec(await statLine(page, "frame"))[1]);
    const gaps = at60.gaps.slice(1).sort((a, b) => a - b);
    const mean = gaps.reduce((a, b) => a + b, 0) / gaps.length;
    console.log(`# 60 fps cap: ${at60.fps.toFixed(1)} fps shown; stats frame ${frameMs} ms, page mean ${mean.toFixed(1)} ms`);
    // The game draws on every animation frame at 60: its frame time is the page's interval.
    assert.ok(frameMs >= gaps[0] * 0.9 && frameMs <= gaps[gaps.length - 1] * 1.1,
              `stats frame ${frameMs} ms outside the page's intervals ${gaps[0]}..${gaps[gaps.length - 1]} ms`);
    assert.ok(Math.abs(frameMs - mean) <= mean * 0.35, `stats frame ${frameMs} ms, the page's mean ${mean} ms`);
    const counts = await statLine(page, "draw calls");
    assert.match(counts, /^draw calls [1-9]\d*   triangles [1-9]\d*   lights \d+   memory \d+ MB \(wasm heap/);

    await tapAt(page)(`${G}/FrameCap`);
    assert.equal((await run(page, `frames 1; text ${G}/FrameCap/Text; pref get skyFrameCap`)), "30 FPS\nint 30\n");
    const at30 = await measure();
    const capped = Number(/^frame ([\d.]+) ms/.exec(await statLine(page, "frame"))[1]);
    console.log(`# 30 fps cap: ${at30.fps.toFixed(1)} fps shown; stats frame ${capped} ms`);
    assert.ok(at30.fps <= 31.5, `${at30.fps} fps shown under a 30 fps cap`);
    if (at60.fps > 45) assert.ok(capped >= 30, `stats frame ${capped} ms under a 30 fps cap`);
    // The battery saver holds 30 with the cap back at 60.
    await tapAt(page)(`${G}/FrameCap`);
    await tapAt(page)(`${G}/BatterySaver`);
    assert.equal((await run(page, `frames 1; pref get skyFrameCap; pref get skyBatterySaver`)), "int 60\nint 1\n");
    const saver = await measure();
    assert.ok(saver.fps <= 31.5, `${saver.fps} fps shown with the battery saver`);
    assert.match(await statLine(page, "graphics"), /cap 30 fps   battery saver$/);

    // F3 shows the figures over the game.
    const corner = { x: 0, y: 0, width: 240, height: 60 };
    const before = await page.screenshot({ clip: corner });
    await page.keyboard.press("F3");
    await page.waitForTimeout(300);
    assert.ok(!before.equals(await page.screenshot({ clip: corner })), "F3 drew nothing");
    await page.screenshot({ path: path.join(shots, "figures-f3-480x270.png") });
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test("tilt re-centres on a tap, holds straight in its neutral zone, and yields to a gamepad", async () => {
    const context = await newContext({ viewport: PHONE, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
    // A gamepad that the test plugs in, and a vibrator that records its buzzes.
    await context.addInitScript(() => {
      window.testPad = null;
      navigator.getGamepads = () => [window.testPad];
      window.testBuzzes = [];
      navigator.vibrate = (ms) => { window.testBuzzes.push(ms); return true; };
    });
    const page = await open(context);
    const cdp = await context.newCDPSession(page);
    const tap = async (p) => {
      await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: p.x, y: p.y, id: 1 }] });
      await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    };
    await throughSplash(page, tap);
    await run(page, `pref set carcontrols int 2; ${classicRun}`);
    // The sensor's roll as the page hears it.
    const roll = async (degrees) => {
      // The roll across the screen's long side is beta or gamma by how the screen is turned.
      await page.evaluate((d) => {
        const angle = screen.orientation ? screen.orientation.angle : 0;
        const [beta, gamma] = { 90: [d, 0], 270: [-d, 0], 180: [0, -d] }[angle] || [0, d];
        window.dispatchEvent(new DeviceOrientationEvent("deviceorientation", { alpha: 0, beta, gamma }));
      }, degrees);
      return Number((await run(page, "frames 2; get TiltSteering.steer")).trim());
    };
    assert.ok(await roll(20) > 0.5, "20 degrees of roll steers");
    await tap(await centre(page, "/GamePlay/Canvas/ControlButtons/Tilt/Recentre"));
    assert.equal(await roll(20), 0, "re-centred: 20 degrees is straight ahead");
    assert.equal(await roll(22), 0, "2 degrees off is inside the 3 degree zone");
    assert.equal(await roll(17.5), 0);
    const right = await roll(30), left = await roll(10);
    assert.ok(right > 0.2 && Math.abs(right + left) < 1e-3, `10 degrees either way steers alike: ${right} ${left}`);
    // A pad plugged in: the phone's attitude no longer steers.
    await page.evaluate(() => {
      window.testPad = { id: "test pad", index: 0, connected: true, mapping: "standard", timestamp: performance.now(),
                         axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
    });
    assert.equal(await roll(40), 0, "a connected gamepad takes priority over tilt");
    await page.evaluate(() => { window.testPad = null; });
    assert.ok(await roll(40) > 0.5, "unplugged, the tilt steers again");
    // A crash buzzes the phone.
    await run(page, "drive Crash; frames 3");
    assert.deepEqual(await page.evaluate(() => window.testBuzzes), [180]);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});

describe("the QA channel and a player's page", () => {
  let player;
  before(async () => { player = await serve(); });
  after(() => { if (player) player.server.kill(); });

  const hostile = "pref set TotalCash int 987654; pref set policyAccepted int 1; pref set Name string Hacked";
  const savedNames = (page) => page.evaluate(async () => (await indexedDB.databases()).map((d) => d.name).sort());

  test("a player's page ignores ?eval= and keeps the save", async () => {
    const context = await newContext({ viewport: DESKTOP });
    let page = await open(context, "", player.base);
    await run(page, "pref set TotalCash int 100");
    await synced(page);
    // The page decides at its start whether ?eval= may run, and says so when it may not.
    const ignored = page.waitForEvent("console", { predicate: (m) => /\?eval= runs only on a page served for QA/.test(m.text()),
                                                  timeout: 60000 });
    await page.goto(player.base + "index.html?eval=" + encodeURIComponent(hostile));
    await ignored;
    await page.waitForFunction(() => window.skyFirstFrameMs > 0, null, { timeout: 60000 });
    assert.notEqual(await page.title(), "skystunt: done");
    assert.equal(await page.textContent("#console"), "");
    await page.reload();
    await page.waitForFunction(() => window.skyFirstFrameMs > 0, null, { timeout: 60000 });
    assert.deepEqual(await lines(page, "pref get TotalCash; pref get policyAccepted; pref get Name"),
                     ["int 100", "missing", "missing"]);
    assert.deepEqual(await savedNames(page), ["/save"]);
    await context.close();
  });

  test("a QA page runs ?eval= on a save of its own, apart from a player's", async () => {
    const context = await newContext({ viewport: DESKTOP });
    const page = await context.newPage();
    await page.goto(base + "index.html?eval=" + encodeURIComponent(hostile + "; pref get TotalCash"));
    await page.waitForFunction(() => document.title === "skystunt: done", null, { timeout: 60000 });
    assert.equal((await page.textContent("#console")).trim(), "int 987654");
    await synced(page);
    assert.deepEqual(await savedNames(page), ["/qa-save"]);
    await context.close();
  });

  test("a NUL byte in ?eval= refuses the whole line", async () => {
    const context = await newContext({ viewport: DESKTOP });
    const page = await context.newPage();
    await page.goto(base + "index.html?eval=" + encodeURIComponent("pref set TotalCash int 5; echo a\0; echo b"));
    await page.waitForFunction(() => document.title === "skystunt: done", null, { timeout: 60000 });
    assert.match(await page.textContent("#console"), /^error: .*NUL.*none of its commands ran\n$/);
    assert.equal(await run(page, "pref get TotalCash"), "missing\n");
    await context.close();
  });

  // Nothing here may touch the page before the check: every call playwright
  // makes into a page counts as a press of the player's (and a press lets
  // links open for some seconds), so only page events are awaited.
  test("a link in ?eval= opens nothing: links open only from a player's press", async () => {
    const context = await newContext({ viewport: DESKTOP });
    // Counts every call of window.open, whatever becomes of it.
    await context.addInitScript(() => {
      const open = window.open;
      window.skyOpens = 0;
      window.open = function (...args) { ++window.skyOpens; return open.apply(this, args); };
    });
    const page = await context.newPage();
    let opened = 0;
    context.on("page", () => { ++opened; });
    const refused = page.waitForEvent("console", { predicate: (m) => /links open only from a player's press/.test(m.text()),
                                                  timeout: 60000 });
    const link = `set OpenLink.url "https://elsewhere.example.com/"; call OpenLink.open; frames 2`;
    await page.goto(base + "index.html?eval=" + encodeURIComponent(link));
    await refused;
    // The commands have all run once the title says so; a tab they opened
    // would have gone through window.open before.
    await page.waitForFunction(() => document.title === "skystunt: done", null, { timeout: 60000 });
    assert.equal(await page.evaluate(() => window.skyOpens), 0);
    assert.equal(opened, 0);
    assert.deepEqual(context.leaving, []);
    await context.close();
  });

  test("screenshot writes only to the page's own folder, never into the save", async () => {
    const context = await newContext({ viewport: DESKTOP });
    const page = await open(context);
    await run(page, "frames 2");
    for (const target of ["/qa-save/x.png", "/save/x.png", "/shots/../qa-save/x.png", "../qa-save/x.png", "/x.png"]) {
      const out = await page.evaluate((c) => Module.ccall("sky_eval", "string", ["string"], [c]), `screenshot ${target}`);
      assert.match(out, /error: .*\/shots/, target);
    }
    assert.equal(await run(page, "screenshot menu.png; screenshot /shots/again.png"), "");
    assert.deepEqual(await page.evaluate(() => Module.FS.readdir("/shots").filter((n) => n.endsWith(".png")).sort()),
                     ["again.png", "menu.png"]);
    assert.deepEqual(await page.evaluate(() => Module.FS.readdir("/qa-save").filter((n) => n.endsWith(".png"))), []);
    await context.close();
  });

  test("storage with no room left says so once, in a player's words, and play goes on", async () => {
    const context = await newContext({ viewport: DESKTOP });
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (e) => errors.push(e.message));
    const cdp = await context.newCDPSession(page);
    await cdp.send("Storage.overrideQuotaForOrigin", { origin: new URL(base).origin, quotaSize: 1 });
    await page.goto(base + "index.html");
    await page.waitForFunction(() => window.skyFirstFrameMs > 0, null, { timeout: 60000 });
    await run(page, "pref set TotalCash int 5; frames 2");
    await page.waitForFunction(() => Module.skyStorage.told, null, { timeout: 30000 });
    const notice = page.locator("#notice span");
    assert.match(await notice.textContent(), /^Your progress cannot be stored in this browser/);
    await run(page, "pref set TotalCash int 6; frames 2");
    // Any sync the second write asked for has run and answered (a failed
    // store asks for none).
    await page.waitForFunction(() => !Module.skyStorage.timer && !Module.skyStorage.syncing, null, { timeout: 30000 });
    assert.match(await notice.textContent(), /^Your progress cannot be stored in this browser/);
    assert.doesNotMatch(await notice.textContent(), /undefined|TypeError|IndexedDB|Error/);
    assert.deepEqual(await lines(page, "pref get TotalCash; wait 1; scene"), ["int 6", "Splash"]);
    assert.deepEqual(errors, []);
    await context.close();
  });
});
