// The browser build's budgets, measured (not tested): the page's transfer
// size gzipped, the load to the first drawn frame in headless chromium from
// localhost, and the game's time per displayed frame at a phone's viewport
// (the frame step: simulation and draw submission) on arcade stage 1 and on
// the survival run, as wall time and as the animation frame's thread time.
//
//   node tests/web/bench.mjs [SECONDS_PER_SCENE]     (make bench-web)
import { readFileSync } from "node:fs";
import path from "node:path";
import { gzipSync } from "node:zlib";
import { launch, phone, serve, site, waitForState } from "./site.mjs";

const seconds = Number(process.argv[2] || 15);
const mb = (n) => (n / 1e6).toFixed(2);
const quantile = (sorted, q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];

let total = 0;
console.log("transfer (gzip -6), MB:");
for (const file of ["index.html", "lilyhop.js", "lilyhop.wasm", "lilyhop.data"]) {
  const bytes = readFileSync(path.join(site, file));
  const packed = gzipSync(bytes, { level: 6 }).length;
  total += packed;
  console.log(`  ${file.padEnd(14)} ${mb(bytes.length)} raw, ${mb(packed)} gzip`);
}
console.log(`  page total     ${mb(total)} MB gzip (budget 4.00)`);

const server = await serve();
const browser = await launch();
try {
  const loads = [];
  for (let i = 0; i < 5; ++i) {
    const context = await browser.newContext({ ...phone, serviceWorkers: "block" });
    const page = await context.newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => window.lilyhop && window.lilyhop.firstFrameMs, null, { timeout: 30000 });
    loads.push(await page.evaluate(() => window.lilyhop.firstFrameMs));
    await context.close();
  }
  loads.sort((a, b) => a - b);
  console.log(`load to first drawn frame, ms (5 cold loads): median ${loads[2].toFixed(0)}, ` +
    `worst ${loads[4].toFixed(0)} (budget 1500)`);

  for (const scene of ["Arcade_Stage1", "Survival_Endless"]) {
    const context = await browser.newContext({ ...phone, serviceWorkers: "block" });
    const page = await context.newPage();
    await page.goto(`${server.url}?scene=${scene}`);
    await waitForState(page, (s) => s.scene === scene, 30000);
    await page.waitForTimeout(2000);  // loading and the first frames settle
    await page.evaluate(() => { window.lilyhop.frameTimes.length = 0; });
    // The browser's own trace gives each animation frame's thread time (CPU,
    // not wall: a busy machine's preemption is left out) beside its wall time.
    await browser.startTracing(page, { categories: ["devtools.timeline"] });
    await page.waitForTimeout(seconds * 1000);
    const trace = JSON.parse((await browser.stopTracing()).toString()).traceEvents
      .filter((e) => e.name === "FireAnimationFrame" && e.ph === "X" && e.tdur !== undefined);
    const times = (await page.evaluate(() => window.lilyhop.frameTimes.slice())).sort((a, b) => a - b);
    const cpu = trace.map((e) => e.tdur / 1000).sort((a, b) => a - b);
    const state = await page.evaluate(() => window.lilyhop.state());
    const ms = (a, q) => quantile(a, q).toFixed(2);
    console.log(`${scene} (ended in ${state.scene}): ${times.length} displayed frames in ${seconds} s`);
    console.log(`  frame step, wall ms:          p50 ${ms(times, 0.5)} p99 ${ms(times, 0.99)} ` +
      `worst ${times[times.length - 1].toFixed(2)}`);
    console.log(`  animation frame, thread CPU ms: p50 ${ms(cpu, 0.5)} p99 ${ms(cpu, 0.99)} ` +
      `worst ${cpu[cpu.length - 1].toFixed(2)} (budget p99 4.00)`);
    await context.close();
  }
} finally {
  await browser.close();
  await server.close();
}
