// What the browser tests and the benchmark share: a plain static server for
// the built site on 127.0.0.1, and Debian's chromium driven by playwright-core
// at a phone's viewport with touch. Nothing here downloads a browser.
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync, statSync } from "node:fs";
import http from "node:http";
import path from "node:path";
import { chromium } from "playwright-core";

export const site = process.env.LILYHOP_SITE || path.resolve(import.meta.dirname, "../../build-web");

const types = {
  ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".webmanifest": "application/manifest+json",
  ".png": "image/png", ".json": "application/json",
};

// Serves `root` until close(); the port is chosen by the system.
export async function serve(root = site) {
  if (!existsSync(path.join(root, "index.html")))
    throw new Error(`no browser build in ${root}: run make web`);
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://x").pathname);
    const file = path.join(root, path.normalize(name).replace(/^(\.\.[/\\])+/, ""));
    const target = file.endsWith("/") ? path.join(file, "index.html") : file;
    if (!target.startsWith(root) || !existsSync(target) || !statSync(target).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { "Content-Type": types[path.extname(target)] || "application/octet-stream",
      "Cache-Control": "no-cache" });
    res.end(readFileSync(target));
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }) };
}

// Debian's chromium: LILYHOP_CHROMIUM, else chromium on PATH.
export function chromiumPath() {
  if (process.env.LILYHOP_CHROMIUM) return process.env.LILYHOP_CHROMIUM;
  try {
    return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
  } catch {
    throw new Error("chromium not found on PATH (install Debian's chromium, or set LILYHOP_CHROMIUM)");
  }
}

export async function launch() {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    // This machine's network is closed: no background connections. WebGL
    // comes from the software rasterizer.
    args: ["--disable-background-networking", "--disable-component-update", "--disable-sync",
      "--no-first-run", "--disable-quic", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
  });
}

// A phone: 390 x 844 CSS pixels at 3 device pixels each, touch.
export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
  isMobile: true, hasTouch: true };

// Waits until the game's state query answers and `test(state)` holds.
export async function waitForState(page, test, timeout = 15000) {
  const start = Date.now();
  for (;;) {
    const state = await page.evaluate(() => {
      try { return window.lilyhop && window.Module && Module._lilyhop_state ? window.lilyhop.state() : null; }
      catch { return null; }
    });
    if (state && test(state)) return state;
    if (Date.now() - start > timeout)
      throw new Error(`timed out waiting for the game; last state ${JSON.stringify(state)}`);
    await page.waitForTimeout(50);
  }
}

// A tap at CSS pixel (x, y) through the touch screen.
export async function tap(page, x, y) {
  await page.touchscreen.tap(x, y);
}

// A swipe from (x, y) by (dx, dy) CSS pixels over `ms`, as touch events.
export async function swipe(page, x, y, dx, dy, ms = 120) {
  const cdp = await page.context().newCDPSession(page);
  const steps = 6;
  const point = (i) => [{ x: x + (dx * i) / steps, y: y + (dy * i) / steps, id: 1 }];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point(0) });
  for (let i = 1; i <= steps; ++i) {
    await page.waitForTimeout(ms / steps);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: point(i) });
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
}
