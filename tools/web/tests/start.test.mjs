// How a calculator page starts: the application title comes from the page's
// file name, the window takes no input before the calculator runs, and a
// site that lacks a part of the calculator shows why the page cannot start,
// with the window left inert rather than looking alive.
import assert from 'node:assert/strict';
import { cpSync, renameSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { launch, waitForReady } from '../lib/browser.mjs';
import { copySite, removeCopies } from '../lib/site_fixture.mjs';
import { serveSite } from '../lib/site_server.mjs';
import { clickAt, set } from '../lib/window_page.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => {
  await browser?.close();
  removeCopies();
});

// A copy of the site, changed by change(folder), served (with the server's
// options) while use(page, url) runs.
async function withSite(change, use, options = {}) {
  const folder = copySite();
  change(folder);
  const server = await serveSite(folder, options);
  const page = await browser.newPage();
  try {
    await use(page, server.url);
  } finally {
    await page.close();
    await server.close();
  }
}

const started = (page) => page.evaluate(() => ({
  ready: document.documentElement.dataset.ready === 'true',
  inert: document.getElementById('window').inert,
  failure: !document.getElementById('start-failure').hidden,
}));

test('the application title is the page\'s file name up to its first dot', async () => {
  const pages = { 'vandrel.old.html': 'vandrel', 'Vandrel.html': 'Vandrel', 'ヴァンドレル 2.html': 'ヴァンドレル 2' };
  await withSite((folder) => {
    for (const name of Object.keys(pages)) {
      if (name !== 'Vandrel.html') cpSync(join(folder, 'Vandrel.html'), join(folder, name));
    }
  }, async (page, url) => {
    for (const [name, title] of Object.entries(pages)) {
      await page.goto(url + encodeURIComponent(name));
      await waitForReady(page);
      assert.equal(await page.evaluate(() => window.optical.title()), title, name);
      // the caption is the window's own, the failure box's the title
      assert.equal(await page.evaluate(() => document.title), 'Vandrel', name);
      await set(page, 'Edit2', 'edit', '0');
      await clickAt(page, '#Button1');
      assert.equal(await page.waitFor(() => document.getElementById('box').open &&
                                            document.getElementById('box-caption').textContent), title, name);
    }
  });
});

test('the window takes no input until the calculator runs', async () => {
  let release;
  const held = new Promise((done) => { release = done; });
  await withSite(() => {}, async (page, url) => {
    // navigated by the page itself: a driver's navigation may wait for
    // what is held back
    await page.evaluate((href) => { location.href = href; }, url + 'Vandrel.html');
    await page.waitFor(() => document.getElementById('Memo1') !== null);
    assert.deepEqual(await started(page), { ready: false, inert: true, failure: false });
    release();
    await waitForReady(page);
    assert.deepEqual(await started(page), { ready: true, inert: false, failure: false });
  }, { hold: (path) => (path === '/optical_calculators.wasm' ? held : null) });
});

const MISSING = ['optical_calculators.wasm', 'optical_calculators.mjs', 'Vandrel.form.json'];

for (const file of MISSING) {
  test(`a site without ${file}: the page says it cannot start`, async () => {
    await withSite((folder) => renameSync(join(folder, file), join(folder, `${file}.gone`)), async (page, url) => {
      await page.goto(url + 'Vandrel.html');
      await page.waitFor(() => !document.getElementById('start-failure').hidden, null, { timeout: 10000 });
      assert.deepEqual(await started(page), { ready: false, inert: true, failure: true });
    });
  });
}
