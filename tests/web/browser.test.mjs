// The browser build played in Debian's headless chromium at a phone's
// viewport with touch: the front end passed by taps, a swipe that hops,
// stored files that survive a reload, the offline start after the service
// worker is in, the back gesture, a hidden page, one writing tab of two,
// and a console without errors.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import { launch, phone, serve, site, swipe, tap, waitForState } from "./site.mjs";

let server, browser, context, page;
const problems = [];  // console errors and uncaught exceptions, from every page

before(async () => {
  server = await serve();
  browser = await launch();
  context = await browser.newContext(phone);
  page = await context.newPage();
  page.on("console", (m) => { if (m.type() === "error") problems.push(`console: ${m.text()}`); });
  page.on("pageerror", (e) => problems.push(`page: ${e.message}`));
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// The CSS pixel of the object at `path` on the 390 x 844 canvas: the game's
// portrait 9:16 view letterboxed into it.
async function screenPoint(path) {
  const [state, where] = await page.evaluate((p) => [window.lilyhop.state(),
    JSON.parse(Module.ccall("lilyhop_find", "string", ["string"], [p]))], path);
  if (!where || !state.camera) return null;
  const w = phone.viewport.width, h = phone.viewport.height;
  const boxW = Math.min(w, (h * 9) / 16), boxH = (boxW * 16) / 9;
  const scale = boxH / (2 * state.camera[2]);
  return { x: (w - boxW) / 2 + boxW / 2 + (where[0] - state.camera[0]) * scale,
    y: (h - boxH) / 2 + boxH / 2 - (where[1] - state.camera[1]) * scale };
}

// Taps the object at `path` once it has come to rest on screen.
async function tapObject(path) {
  let last = null;
  for (let i = 0; i < 100; ++i) {
    const p = await screenPoint(path);
    const inside = p && p.x > 0 && p.x < phone.viewport.width && p.y > 0 && p.y < phone.viewport.height;
    if (inside && last && Math.abs(p.x - last.x) < 0.5 && Math.abs(p.y - last.y) < 0.5) {
      await tap(page, p.x, p.y);
      return;
    }
    last = p;
    await page.waitForTimeout(100);
  }
  throw new Error(`${path} never came to rest on screen`);
}

async function storedPrefs() {
  return page.evaluate(() => {
    try { return FS.readFile("/save/lilyhop/prefs.json", { encoding: "utf8" }); } catch { return ""; }
  });
}

async function flushed() {
  await page.evaluate(() => new Promise((resolve) => window.lilyhop.flush(resolve)));
}

test("the splash, the title and the menu pass by taps (the first asks for fullscreen and starts the sound) and arcade starts on stage 1", async () => {
  await page.goto(server.url);
  await waitForState(page, (s) => s.scene === "Splash");
  await waitForState(page, (s) => s.scene === "Title", 20000);
  await tapObject("Canvas/Buttons/Start");
  await waitForState(page, (s) => s.scene === "Steam_MainMenu");
  // The first tap asked for fullscreen and let the sound start.
  await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 5000 });
  await page.waitForFunction(() => Module.SDL2?.audioContext?.state === "running", null,
    { timeout: 5000 });
  await tapObject("Canvas/First/Play");
  await tapObject("Canvas/Modes/Arcade");
  await waitForState(page, (s) => s.scene === "Arcade_Stage1" && s.frog !== null, 20000);
});

let bestAfterHop = null;  // the stored preferences that changed with the hop's score

test("the on-screen arrow hops the frog aside, a swipe up hops it forward, and the best score is stored", async () => {
  await waitForState(page, (s) => s.scene === "Arcade_Stage1" && s.frog !== null);
  const stored = JSON.parse((await storedPrefs()) || "{}");
  const start = (await page.evaluate(() => window.lilyhop.state())).frog;
  // The frog takes no hops while the stage opens. The on-screen left arrow
  // first (along the safe pavement), then a swipe up.
  let aside = null;
  for (let i = 0; i < 20 && !aside; ++i) {
    await tapObject("Canvas/ArrowLeft");
    aside = await waitForState(page, (s) => s.frog && s.frog[0] < start[0] - 0.3, 700).catch(() => null);
  }
  assert.ok(aside, "the on-screen arrow hopped the frog to the left");
  await page.waitForTimeout(400);  // the hop lands
  let moved = null;
  for (let i = 0; i < 20 && !moved; ++i) {
    await swipe(page, 195, 600, 0, -120);
    moved = await waitForState(page, (s) => s.frog && s.frog[1] > aside.frog[1] + 0.3, 700).catch(() => null);
  }
  assert.ok(moved, "the frog hopped forward");
  // A hop scores, and a rising best score is written at once.
  for (let i = 0; i < 50 && !bestAfterHop; ++i) {
    const now = JSON.parse((await storedPrefs()) || "{}");
    const risen = Object.keys(now).filter((k) => now[k] > (stored[k] ?? 0));
    if (risen.length) bestAfterHop = Object.fromEntries(risen.map((k) => [k, now[k]]));
    else await page.waitForTimeout(100);
  }
  assert.ok(bestAfterHop, "a best score was stored after the hop");
});

test("a hidden page stops the sound and the game comes back paused", async () => {
  await waitForState(page, (s) => s.scene === "Arcade_Stage1" && s.timeScale > 0);
  const visibility = (state) => page.evaluate((v) => {
    Object.defineProperty(document, "visibilityState", { value: v, configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, state);
  await visibility("hidden");
  await page.waitForFunction(() => Module.SDL2.audioContext.state === "suspended");
  await visibility("visible");
  await waitForState(page, (s) => s.timeScale === 0, 5000);
  await page.evaluate(() => { delete document.visibilityState; });
});

test("a preference set in the menu and the best score survive a reload", async () => {
  await page.goto(server.url + "?scene=Steam_MainMenu");
  await waitForState(page, (s) => s.scene === "Steam_MainMenu");
  await flushed();
  const stored = await storedPrefs();
  await tapObject("Canvas/First/Music");  // the music switch
  await waitForState(page, () => true);
  for (let i = 0; i < 50 && (await storedPrefs()) === stored; ++i) await page.waitForTimeout(100);
  const changed = await storedPrefs();
  assert.notEqual(changed, stored, "the switch wrote the preferences file");
  await flushed();
  await page.reload();
  await waitForState(page, (s) => s.scene === "Steam_MainMenu");
  const reloaded = await storedPrefs();
  assert.equal(reloaded, changed);
  const table = JSON.parse(reloaded);
  for (const [key, value] of Object.entries(bestAfterHop ?? {})) assert.equal(table[key], value, key);
});

test("the back gesture (a history step back) is the game's back key", async () => {
  await page.goto(server.url + "?scene=Steam_MainMenu");
  await waitForState(page, (s) => s.scene === "Steam_MainMenu");
  const onScreen = async () => {
    const p = await screenPoint("Canvas/First/Play");
    return p && p.x > 0 && p.x < phone.viewport.width;
  };
  await tapObject("Canvas/First/Play");  // on to the modes panel
  for (let i = 0; i < 50 && (await onScreen()); ++i) await page.waitForTimeout(100);
  assert.equal(await onScreen(), false, "the first panel moved away");
  await page.waitForTimeout(1000);  // the modes panel comes to rest
  await page.goBack();
  for (let i = 0; i < 50 && !(await onScreen()); ++i) await page.waitForTimeout(100);
  assert.equal(await onScreen(), true, "back brought the first panel again");
  assert.equal((await page.evaluate(() => window.lilyhop.state())).scene, "Steam_MainMenu");
});

test("after the service worker is in, the game starts with the network cut", async () => {
  await page.goto(server.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();  // now under the worker's control
  await waitForState(page, (s) => s.scene === "Splash");
  // One cache, named by this build's hash (written into sw.js at build time).
  const worker = readFileSync(path.join(site, "sw.js"), "utf8");
  const name = worker.match(/const CACHE = "(lilyhop-[0-9a-f]{16})"/)?.[1];
  assert.ok(name, "sw.js names its cache by the build's hash");
  const caches = await page.evaluate(() => caches.keys());
  assert.deepEqual(caches.filter((n) => n.startsWith("lilyhop-")), [name]);
  await server.close();
  await context.setOffline(true);
  await page.reload();
  await waitForState(page, (s) => s.scene === "Splash" && s.frame > 10);
  await context.setOffline(false);
  server = await serve();  // for after()
});

test("a second tab plays but never writes the stored files", async () => {
  await page.goto(server.url + "?scene=Steam_MainMenu");
  await waitForState(page, (s) => s.scene === "Steam_MainMenu");
  const second = await context.newPage();
  second.on("console", (m) => { if (m.type() === "error") problems.push(`console: ${m.text()}`); });
  await second.goto(server.url + "?scene=Steam_MainMenu");
  await waitForState(second, (s) => s.scene === "Steam_MainMenu");
  await second.waitForFunction(() => !document.getElementById("notice").hidden);
  assert.equal(await second.evaluate(() => window.lilyhop.storageOwner), false);
  assert.equal(await page.evaluate(() => window.lilyhop.storageOwner), true);
  await second.close();
});

test("the console shows no errors", () => {
  assert.deepEqual(problems, []);
});
