// Pictures of the browser build at a phone's 390 x 844 viewport: the title,
// the menu and arcade stage 1, each started directly and left to settle.
//
//   node tests/web/screenshots.mjs OUT_FOLDER
import path from "node:path";
import { launch, phone, serve, waitForState } from "./site.mjs";

const out = process.argv[2] || ".";
const server = await serve();
const browser = await launch();
try {
  for (const [scene, file, settle] of [["Title", "title.png", 3000],
    ["Steam_MainMenu", "menu.png", 2500], ["Arcade_Stage1", "stage1.png", 4000]]) {
    const context = await browser.newContext({ ...phone, deviceScaleFactor: 1 });
    const page = await context.newPage();
    await page.goto(`${server.url}?scene=${scene}`);
    await waitForState(page, (s) => s.scene === scene, 30000);
    await page.waitForTimeout(settle);
    await page.screenshot({ path: path.join(out, file) });
    await context.close();
  }
} finally {
  await browser.close();
  await server.close();
}
