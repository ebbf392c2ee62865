// The site installs as an app: the manifest parses with its icons (each
// fetched and of its stated size), and the service worker is activated and
// controls the page, in every engine; Chromium, the one engine that tells,
// parses the manifest itself and finds no installability error.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { closePage, openCalculator, waitForReady } from '../lib/browser.mjs';
import { launchWithProfile } from '../lib/engine_chromium.mjs';
import { PROGRAMS, startSite } from '../lib/site_fixture.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site?.close(); });

const chromium = () => site.browser.engine === 'chromium';

// Width and height of a PNG from its header.
function pngSize(bytes) {
  assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG');
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

// The manifest the page links, as {url, text}: by Chromium's own parser
// (with its errors none), elsewhere as fetched by the page.
async function manifestOf(page) {
  if (chromium()) {
    const cdp = await page.native.context().newCDPSession(page.native);
    const { url, errors, data } = await cdp.send('Page.getAppManifest');
    assert.deepEqual(errors, [], 'no manifest parse error');
    return { url, text: data };
  }
  return page.evaluate(async () => {
    const url = document.querySelector('link[rel="manifest"]').href;
    return { url, text: await (await fetch(url)).text() };
  });
}

test('the manifest parses, and its icons are there at their sizes', async () => {
  const page = await openCalculator(site.browser, site.url, PROGRAMS[0]);
  try {
    const { url, text } = await manifestOf(page);
    const manifest = JSON.parse(text);
    assert.ok(manifest.name && manifest.start_url && manifest.display, text);
    const sizes = [];
    for (const icon of manifest.icons) {
      const response = await fetch(new URL(icon.src, url).href);
      assert.ok(response.ok, icon.src);
      if (icon.type === 'image/png') {
        assert.equal(pngSize(Buffer.from(await response.arrayBuffer())), icon.sizes, icon.src);
        sizes.push(icon.sizes);
      }
    }
    assert.ok(sizes.includes('192x192') && sizes.includes('512x512'), `PNG icons: ${sizes}`);
  } finally {
    await closePage(page);
  }
});

// A page in a profile of its own where installability is judged (Chromium
// judges it only with a profile, not in a private context), else a fresh
// page; and its end.
async function freshPage(program) {
  if (!chromium()) return openCalculator(site.browser, site.url, program);
  const profile = mkdtempSync(join(tmpdir(), 'optical-profile-'));
  const page = await launchWithProfile(profile);
  const close = page.close.bind(page);
  page.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  try {
    await page.goto(new URL(`${program}.html`, site.url).href);
    await waitForReady(page);
  } catch (error) {
    await page.close();
    throw error;
  }
  return page;
}

for (const program of PROGRAMS) {
  test(`${program}: its service worker activated and controlling; installable in Chromium`, async () => {
    const page = await freshPage(program);
    try {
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
      if (chromium()) {
        const cdp = await page.context.newCDPSession(page.native);
        const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors, []);
      }
    } finally {
      await page.close();
    }
  });
}
