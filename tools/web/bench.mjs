// Figures of the site in headless Chromium (docs/performance.md), not a test:
//  - the gzipped size of what a first visit of each calculator loads: the
//    files the page asks for, and the whole site that its service worker
//    caches then; each file gzipped at level 6 as a host compresses it;
//  - the time from the start of the navigation to the first possible
//    calculation (the ready signal), in a fresh context (no cache);
//  - one press of each button: a click dispatched to the button until the
//    window has shown the result (the click handler, the calculation in
//    WebAssembly and the DOM updates; no painting), a box closed at once;
//    Ostrine's memo grows by a block each press, as it does for a person.
// Medians of repeated runs.
//   node bench.mjs [runs]    (OPTICAL_WEB_SITE: the site folder)
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { closePage, openCalculator } from './lib/browser.mjs';
import { PROGRAMS, SITE, startSite } from './lib/site_fixture.mjs';

const RUNS = Number(process.argv[2] ?? 15);
const BATCHES = 10;  // of ten presses a button

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const gzipped = (file) => gzipSync(readFileSync(file), { level: 6 }).length;
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

function siteFiles() {
  return readdirSync(SITE).filter((f) => statSync(join(SITE, f)).isFile());
}

const site = await startSite({ engine: 'chromium' });
try {
  const loaded = new Set();
  const rows = [];
  for (const program of PROGRAMS) {
    const asked = new Set();
    const ready = [];
    for (let run = 0; run < RUNS; ++run) {
      const context = await site.browser.native.newContext({ serviceWorkers: 'block' });
      const page = await context.newPage();
      page.on('request', (r) => asked.add(new URL(r.url()).pathname.slice(1) || 'index.html'));
      await page.addInitScript(() => {
        new MutationObserver((_, observer) => {
          if (document.documentElement?.dataset.ready === 'true') {
            window.__readyAt = performance.now();
            observer.disconnect();
          }
        }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });
      });
      await page.goto(new URL(`${program}.html`, site.url).href);
      await page.waitForFunction(() => window.__readyAt !== undefined, null, { polling: 10 });
      ready.push(await page.evaluate(() => window.__readyAt));
      await context.close();
    }
    for (const f of asked) loaded.add(f);
    const page = await openCalculator(site.browser, site.url, program);
    const buttons = await page.native.locator('#client [data-kind="button"]').evaluateAll((bs) => bs.map((b) => b.id));
    const presses = [];
    for (const button of buttons) {
      // performance.now() is coarse in a page (100 µs): batches of ten presses
      const times = await page.evaluate(([id, batches]) => {
        const element = document.getElementById(id);
        const box = document.getElementById('box');
        const out = [];
        for (let i = 0; i < batches; ++i) {
          const start = performance.now();
          for (let k = 0; k < 10; ++k) {
            element.click();
            if (box.open) box.close();
          }
          out.push((performance.now() - start) / 10);
        }
        return out;
      }, [button, BATCHES]);
      presses.push(`${button} ${(median(times) * 1000).toFixed(0)} µs`);
    }
    await closePage(page);
    const pageBytes = [...asked].filter((f) => siteFiles().includes(f))
      .reduce((sum, f) => sum + gzipped(join(SITE, f)), 0);
    rows.push(`| ${program} | ${kb(pageBytes)} | ${median(ready).toFixed(0)} ms | ${presses.join(', ')} |`);
  }
  const all = siteFiles().reduce((sum, f) => sum + gzipped(join(SITE, f)), 0);
  const union = [...loaded].filter((f) => siteFiles().includes(f)).reduce((s, f) => s + gzipped(join(SITE, f)), 0);
  console.log(`Chromium headless, ${RUNS} navigations a page, ${BATCHES * 10} presses a button (medians)\n`);
  console.log('| page | its first visit, gzipped | navigation to ready | one press |');
  console.log('|---|---|---|---|');
  for (const row of rows) console.log(row);
  console.log(`\nthe three pages together: ${kb(union)} gzipped; the whole site (what the service worker ` +
              `caches on a first visit): ${kb(all)} gzipped`);
} finally {
  await site.close();
}
