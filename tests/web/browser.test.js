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

// The centre of a UI element in CSS pixels (the tests' pages draw at one pixel per CSS pixel).
async function centre(page, ref) {
  const out = await run(page, `uirect ${ref}`);
  const [x, y, w, h] = out.trim().split(/\s+/).map(Number);
  assert.ok(w > 0 && h > 0, `${ref} is not on screen: ${out}`);
  return { x: x + w / 2, y: y + h / 2 };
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

test("the touch buttons drive the car on a phone-sized page", async () => {
  const context = await newContext({ viewport: PHONE, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
  const page = await open(context);
  const cdp = await context.newCDPSession(page);
  const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  const tap = async (p) => {
    await touch("touchStart", [{ x: p.x, y: p.y, id: 1 }]);
    await touch("touchEnd", []);
  };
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
    await page.goto(player.base + "index.html?eval=" + encodeURIComponent(hostile));
    await page.waitForFunction(() => window.skyFirstFrameMs > 0, null, { timeout: 60000 });
    await page.waitForTimeout(1000);  // past the moment a QA page runs its commands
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
    const page = await context.newPage();
    let opened = 0;
    context.on("page", () => { ++opened; });
    const refused = page.waitForEvent("console", { predicate: (m) => /links open only from a player's press/.test(m.text()),
                                                  timeout: 60000 });
    const link = `set OpenLink.url "https://elsewhere.example.com/"; call OpenLink.open; frames 2`;
    await page.goto(base + "index.html?eval=" + encodeURIComponent(link));
    await refused;
    await page.waitForTimeout(500);
    assert.equal(opened, 0);
    assert.deepEqual(context.leaving, []);
    assert.equal(await page.title(), "skystunt: done");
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
    await page.waitForTimeout(500);
    assert.match(await notice.textContent(), /^Your progress cannot be stored in this browser/);
    assert.doesNotMatch(await notice.textContent(), /undefined|TypeError|IndexedDB|Error/);
    assert.deepEqual(await lines(page, "pref get TotalCash; wait 1; scene"), ["int 6", "Splash"]);
    assert.deepEqual(errors, []);
    await context.close();
  });
});
