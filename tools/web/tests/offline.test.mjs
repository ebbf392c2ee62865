// After a first visit each page loads and calculates without the network:
// the service worker has cached the site, the browser is then offline. A new
// build of the site replaces the cached one whole, also on a host that lets
// browsers keep files for a while.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { closePage, openCalculator, waitForReady } from '../lib/browser.mjs';
import { PROGRAMS, copySite, removeCopies, startSite } from '../lib/site_fixture.mjs';
import { serveSite } from '../lib/site_server.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => {
  await site?.close();
  removeCopies();
});

// Waits until a service worker is active and controls the page.
async function controlled(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  if (!(await page.evaluate(() => navigator.serviceWorker.controller !== null))) {
    await page.reload();
    await waitForReady(page);
  }
  assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null),
            'a service worker controls the page');
}

for (const program of PROGRAMS) {
  test(`${program} loads and calculates offline after a first visit`, async () => {
    const page = await openCalculator(site.browser, site.url, program);
    try {
      await controlled(page);
      const before = await page.evaluate(() => JSON.stringify(window.optical.fields()));
      await page.context().setOffline(true);
      await page.reload();
      await waitForReady(page);
      await page.locator('#Button1').click();
      const fields = await page.evaluate(() => JSON.stringify(window.optical.fields()));
      assert.notEqual(fields, before, 'the button computed new fields');
      assert.equal(await page.evaluate(() => document.getElementById('box').open), false);
    } finally {
      await closePage(page);
    }
  });
}

test('the index leads to every calculator offline after a first visit', async () => {
  const context = await site.browser.newContext();
  try {
    const page = await context.newPage();
    await page.goto(site.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    await page.reload();
    const links = await page.locator('a').evaluateAll((as) => as.map((a) => a.getAttribute('href')));
    for (const program of PROGRAMS) assert.ok(links.includes(`${program}.html`), program);
    await page.locator(`a[href="${PROGRAMS[0]}.html"]`).click();
    await waitForReady(page);
  } finally {
    await context.close();
  }
});

test('a new build replaces the cached site on a host that lets browsers keep files', { timeout: 30000 }, async () => {
  const folder = copySite();
  const server = await serveSite(folder, { cacheSeconds: 600 });
  const context = await site.browser.newContext();
  try {
    const page = await context.newPage();
    await page.goto(`${server.url}${PROGRAMS[0]}.html`);
    await page.evaluate(() => navigator.serviceWorker.ready);

    // the next build: a changed script, and so a service worker of a new version
    const script = join(folder, 'page.mjs');
    writeFileSync(script, `${readFileSync(script, 'utf8')}// the next build\n`);
    const worker = join(folder, 'sw.js');
    const text = readFileSync(worker, 'utf8');
    const [old] = /optical-calculators-[0-9a-f]+/.exec(text);
    writeFileSync(worker, text.replace(old, 'optical-calculators-next'));

    await page.reload();
    await waitForReady(page);
    // until the new service worker has taken over and dropped the old cache
    await page.evaluate(async () => {
      while ((await caches.keys()).join() !== 'optical-calculators-next') {
        await new Promise((done) => setTimeout(done, 100));
      }
    });
    const cached = await page.evaluate(async () =>
      (await (await caches.open('optical-calculators-next')).match('page.mjs')).text());
    assert.ok(cached.endsWith('// the next build\n'), 'the new cache holds the new build\'s script');
  } finally {
    await context.close();
    await server.close();
  }
});
