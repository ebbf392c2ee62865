// How long a calculator page takes to answer a huge paste, and the page's
// memory: the figures of docs/performance.md, as tools/desktop/huge_paste.py
// gives them for the desktop programs.
//   node huge_paste.mjs SITE_FOLDER [PROGRAM]
// For each case a fresh page in Debian's Chromium headless (the paste
// needs its clipboard permission, as the page monkey's do): the clipboard
// gets the text, the first edit (or memo) takes it with Ctrl+V, then the
// first button is clicked. It prints the seconds until each was answered
// (the next frame after the input: the box that refuses a line too long, or
// the text in the control), the length the control then holds, and the JavaScript heap (the WebAssembly memory is
// not part of it) at the start, after the paste and after the text was
// replaced by "1.5".
import { closePage, launch, openCalculator } from './lib/browser.mjs';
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
  ['edit', '4,096 on one line', '1'.repeat(4096)],
  ['memo', '4,096 on one line', '1'.repeat(4096)],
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
    await page.context.grantPermissions(['clipboard-read', 'clipboard-write']);
    const cdp = await page.context.newCDPSession(page.native);
    await cdp.send('Performance.enable');
    const start = await heapMiB(cdp);
    const target = await page.evaluate((k) => document.querySelector(`#client [data-kind="${k}"]`).id, kind);
    await page.evaluate((t) => navigator.clipboard.writeText(t), text);
    await page.native.locator(`[id="${target}"]`).click();
    await page.native.keyboard.press('ControlOrMeta+A');
    let begun = Date.now();
    await page.native.keyboard.press('ControlOrMeta+V');
    await frame(page);
    const pasted = (Date.now() - begun) / 1000;
    const held = await page.evaluate((id) => document.getElementById(id).value.length, target);
    const refused = await page.evaluate(() => document.getElementById('box').open);
    if (refused) await page.native.locator('#box-ok').click();
    const afterPaste = await heapMiB(cdp);
    begun = Date.now();
    await page.native.locator('#Button1').click({ timeout: 300000 });
    await frame(page);
    const clicked = (Date.now() - begun) / 1000;
    const box = await page.evaluate(() => document.getElementById('box').open);
    if (box) await page.native.locator('#box-ok').click();
    await page.native.locator(`[id="${target}"]`).click();
    await page.native.keyboard.press('ControlOrMeta+A');
    await page.native.keyboard.type('1.5');
    return `${pasted.toFixed(1)} s, ${refused ? 'refused' : 'kept'}, ${held} held | ${clicked.toFixed(1)} s ${box ? 'box' : 'computed'} | ` +
           `${start} / ${afterPaste} / ${await heapMiB(cdp)} MiB`;
  } finally {
    await closePage(page);
  }
}

const server = await serveSite(site);
const browser = await launch('chromium');
try {
  console.log('case | paste | click | JavaScript heap: start / after paste / text replaced');
  for (const [kind, name, text] of CASES) {
    console.log(`${kind}, ${name} | ${await runCase(browser, server.url, kind, text)}`);
  }
} finally {
  await browser.close();
  await server.close();
}
