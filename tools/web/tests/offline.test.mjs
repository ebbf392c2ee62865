// After a first visit each page loads and calculates without the network:
// the service worker has cached the site, the browser is then offline.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { closePage, openCalculator, waitForReady } from '../lib/browser.mjs';
import { PROGRAMS, startSite } from '../lib/site_fixture.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site?.close(); });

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
