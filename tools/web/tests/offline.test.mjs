// After a first visit each page loads and calculates without the network:
// the service worker has cached the site, then the host is gone (its server
// closed) and the browser is offline where the engine can be told so
// (Chromium, Firefox; WebKit's driver has no offline mode). A new build of
// the site replaces the cached one whole, also on a host that lets browsers
// keep files for a while.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { closePage, openCalculator, waitForReady } from '../lib/browser.mjs';
import { PROGRAMS, SITE, copySite, removeCopies, startSite } from '../lib/site_fixture.mjs';
import { serveSite } from '../lib/site_server.mjs';
import { clickAt } from '../lib/window_page.mjs';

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

// The host gone and the browser offline (where the engine can be).
async function offline(page, server) {
  await server.close();
  await page.setOffline(true);
}

for (const program of PROGRAMS) {
  test(`${program} loads and calculates offline after a first visit`, async () => {
    const server = await serveSite(SITE);
    const page = await openCalculator(site.browser, server.url, program);
    try {
      await controlled(page);
      const before = await page.evaluate(() => JSON.stringify(window.optical.fields()));
      await offline(page, server);
      await page.reload();
      await waitForReady(page);
      await clickAt(page, '#Button1');
      const fields = await page.waitFor((old) => {
        const now = JSON.stringify(window.optical.fields());
        return now !== old && now;
      }, before, { timeout: 5000 }).catch(() => before);
      assert.notEqual(fields, before, 'the button computed new fields');
      assert.equal(await page.evaluate(() => document.getElementById('box').open), false);
    } finally {
      await closePage(page);
      await server.close();
    }
  });
}

test('the index leads to every calculator offline after a first visit', async () => {
  const server = await serveSite(SITE);
  const page = await site.browser.newPage();
  try {
    await page.goto(server.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await offline(page, server);
    await page.reload();
    const links = await page.evaluate(() => [...document.querySelectorAll('a')].map((a) => a.getAttribute('href')));
    for (const program of PROGRAMS) assert.ok(links.includes(`${program}.html`), program);
    await clickAt(page, `a[href="${PROGRAMS[0]}.html"]`);
    await page.waitFor(() => location.pathname.endsWith('.html'));
    await waitForReady(page);
  } finally {
    await page.close();
    await server.close();
  }
});

test('a new build replaces the cached site on a host that lets browsers keep files', { timeout: 30000 }, async () => {
  const folder = copySite();
  const server = await serveSite(folder, { cacheSeconds: 600 });
  const page = await site.browser.newPage();
  try {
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
    await page.close();
    await server.close();
  }
});
