// The site installs as an app: the manifest parses with its icons (each
// fetched and of its stated size), Chromium finds no installability error,
// and the service worker is activated and controls the page.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { closePage, launchWithProfile, openCalculator, waitForReady } from '../lib/browser.mjs';
import { PROGRAMS, startSite } from '../lib/site_fixture.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site?.close(); });

// Width and height of a PNG from its header.
function pngSize(bytes) {
  assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG');
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

test('the manifest parses, and its icons are there at their sizes', async () => {
  const page = await openCalculator(site.browser, site.url, PROGRAMS[0]);
  try {
    const cdp = await page.context().newCDPSession(page);
    const { url, errors, data } = await cdp.send('Page.getAppManifest');
    assert.deepEqual(errors, [], 'no manifest parse error');
    const manifest = JSON.parse(data);
    assert.ok(manifest.name && manifest.start_url && manifest.display, data);
    const sizes = [];
    for (const icon of manifest.icons) {
      const response = await page.request.get(new URL(icon.src, url).href);
      assert.ok(response.ok(), icon.src);
      if (icon.type === 'image/png') {
        assert.equal(pngSize(await response.body()), icon.sizes, icon.src);
        sizes.push(icon.sizes);
      }
    }
    assert.ok(sizes.includes('192x192') && sizes.includes('512x512'), `PNG icons: ${sizes}`);
  } finally {
    await closePage(page);
  }
});

// Chromium judges installability only with a profile (not in a private
// context): one profile, one page per program.
for (const program of PROGRAMS) {
  test(`${program}: installable, its service worker activated and controlling`, async () => {
    const profile = mkdtempSync(join(tmpdir(), 'optical-profile-'));
    const context = await launchWithProfile(profile);
    try {
      const page = context.pages()[0] ?? await context.newPage();
      await page.goto(new URL(`${program}.html`, site.url).href);
      await waitForReady(page);
      const state = await page.evaluate(async () => {
        const worker = (await navigator.serviceWorker.ready).active;
        if (worker.state === 'activating') {
          await new Promise((done) => worker.addEventListener('statechange', done, { once: true }));
        }
        return worker.state;
      });
      assert.equal(state, 'activated');
      await page.reload();
      await waitForReady(page);
      assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'controlling');
      const cdp = await context.newCDPSession(page);
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, []);
    } finally {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    }
  });
}
