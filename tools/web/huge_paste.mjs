// How long a calculator page takes to answer a huge paste, and the page's
// memory: the figures of docs/performance.md, as tools/desktop/huge_paste.py
// gives them for the desktop programs.
//   node huge_paste.mjs SITE_FOLDER [PROGRAM]
// For each case a fresh page in Debian's Chromium headless: the clipboard
// gets the text, the first edit (or memo) takes it with Ctrl+V, then the
// first button is clicked. It prints the seconds until each was answered
// (the next frame after the input: the page holds every character, and a
// failure box shows at most its first and last characters), the length the
// control then holds, and the JavaScript heap (the WebAssembly memory is
// not part of it) at the start, after the paste and after the text was
// replaced by "1.5".
import { closePage, launchChromium, openCalculator } from './lib/browser.mjs';
import { serveSite } from './lib/site_server.mjs';

const [site, program = 'Vandrel'] = process.argv.slice(2);
if (!site) {
  process.stderr.write('usage: node huge_paste.mjs SITE_FOLDER [PROGRAM]\n');
  process.exit(2);
}

const CASES = [
  ['edit', '10 MB on one line', '1'.repeat(10_000_000)],
  ['memo', '10 MB on one line', '1'.repeat(10_000_000)],
  ['memo', '200,000 lines', '1\n'.repeat(200_000)],
];

const frame = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0))));

async function heapMiB(cdp) {
  await cdp.send('HeapProfiler.collectGarbage');
  const { metrics } = await cdp.send('Performance.getMetrics');
  return Math.round(metrics.find((m) => m.name === 'JSHeapUsedSize').value / 2 ** 20);
}

async function runCase(browser, url, kind, text) {
  const page = await openCalculator(browser, url, program);
  try {
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Performance.enable');
    const start = await heapMiB(cdp);
    const target = await page.evaluate((k) => document.querySelector(`#client [data-kind="${k}"]`).id, kind);
    await page.evaluate((t) => navigator.clipboard.writeText(t), text);
    await page.locator(`[id="${target}"]`).click();
    await page.keyboard.press('ControlOrMeta+A');
    let begun = Date.now();
    await page.keyboard.press('ControlOrMeta+V');
    await frame(page);
    const pasted = (Date.now() - begun) / 1000;
    const held = await page.evaluate((id) => document.getElementById(id).value.length, target);
    const afterPaste = await heapMiB(cdp);
    begun = Date.now();
    await page.locator('#Button1').click({ timeout: 300000 });
    await frame(page);
    const clicked = (Date.now() - begun) / 1000;
    const box = await page.evaluate(() => document.getElementById('box').open);
    if (box) await page.locator('#box-ok').click();
    await page.locator(`[id="${target}"]`).click();
    await page.keyboard.press('ControlOrMeta+A');
    await page.keyboard.type('1.5');
    return `${pasted.toFixed(1)} s, ${held} held | ${clicked.toFixed(1)} s ${box ? 'box' : 'computed'} | ` +
           `${start} / ${afterPaste} / ${await heapMiB(cdp)} MiB`;
  } finally {
    await closePage(page);
  }
}

const server = await serveSite(site);
const browser = await launchChromium();
try {
  console.log('case | paste | click | JavaScript heap: start / after paste / text replaced');
  for (const [kind, name, text] of CASES) {
    console.log(`${kind}, ${name} | ${await runCase(browser, server.url, kind, text)}`);
  }
} finally {
  await browser.close();
  await server.close();
}
