// Every page keeps to the Content-Security-Policy it declares, and the
// policy is in force: the index and each calculator, loaded and used (every
// button pressed, a failure with its box, a paste), report no violation,
// also under the headers docs/packaging.md asks a host to add (and then
// offline too), while what the policy forbids (a script or style written
// into the page, another origin's data or image) is refused and reported.
// That the module needs no eval shows in the pages working without a
// violation: a driver's own script may eval whatever the page's policy says
// in some engines (Chromium's), so a check's eval would prove nothing there.
// The record is the page's own (policy_watch.mjs), the same in every engine.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { closePage, openCalculator, waitForReady } from '../lib/browser.mjs';
import { policyViolations } from '../lib/policy_watch.mjs';
import { PROGRAMS, SITE, startSite } from '../lib/site_fixture.mjs';
import { serveSite } from '../lib/site_server.mjs';
import { click, clickAt, set } from '../lib/window_page.mjs';

let site;
before(async () => { site = await startSite({ watchPolicy: true }); });
after(async () => { await site?.close(); });

test('the index loads and registers its service worker with no violation', async () => {
  const page = await site.browser.newPage();
  try {
    await page.goto(site.url);
    const registered = await page.waitFor(() => navigator.serviceWorker.getRegistration()
      .then((r) => Boolean(r?.active)), null, { timeout: 10000 }).catch(() => false);
    assert.deepEqual(await policyViolations(page), []);
    assert.ok(registered, 'the index registers the service worker');
  } finally {
    await page.close();
  }
});

for (const program of PROGRAMS) {
  test(`${program}: computing, a failure box and a paste bring no violation`, async () => {
    const page = await openCalculator(site.browser, site.url, program);
    try {
      const [buttons, edit] = await page.evaluate(() => [
        [...document.querySelectorAll('#client [data-kind="button"]')].map((b) => b.id),
        document.querySelector('#client [data-kind="edit"]').id,
      ]);
      for (const button of buttons) assert.equal(await click(page, button), null, `${button} computes`);
      assert.equal(await set(page, edit, 'edit', 'x'), null);
      const boxes = [];
      for (const button of buttons) boxes.push(await click(page, button));
      assert.ok(boxes.some((box) => box !== null), `"x" in ${edit} brings a failure box`);
      await page.setClipboard('1.5');
      await clickAt(page, `#${edit}`);
      await page.press('ControlOrMeta+A');
      await page.press('ControlOrMeta+V');
      await page.waitFor((id) => document.getElementById(id).value === '1.5', edit, { timeout: 5000 });
      await page.waitFor(() => navigator.serviceWorker.getRegistration().then((r) => Boolean(r?.active)));
      assert.deepEqual(await policyViolations(page), []);
    } finally {
      await closePage(page);
    }
  });
}

// What the policy refuses: what the page then tries (true: it took effect),
// and the directive that refuses it (as the engines name it, with or
// without its -elem or -attr part).
const REFUSED = [
  ['a script written into the page', 'script-src', async () => {
    const script = document.createElement('script');
    script.textContent = 'window.opticalInlineRan = true;';
    document.head.append(script);
    await new Promise((done) => setTimeout(done, 100));
    return window.opticalInlineRan === true;
  }],
  ['a style attribute', 'style-src', () => {
    const caption = document.getElementById('caption');
    caption.setAttribute('style', 'color: rgb(1, 2, 3)');
    return getComputedStyle(caption).color === 'rgb(1, 2, 3)';
  }],
  ['a style element', 'style-src', () => {
    const style = document.createElement('style');
    style.textContent = '#caption { color: rgb(4, 5, 6) !important; }';
    document.head.append(style);
    return getComputedStyle(document.getElementById('caption')).color === 'rgb(4, 5, 6)';
  }],
  ['a fetch from another origin', 'connect-src', (other) =>
    fetch(`${other}Vandrel.form.json`, { mode: 'no-cors' }).then(() => true, () => false)],
  ['an image from another origin', 'img-src', (other) => new Promise((done) => {
    const image = new Image();
    image.onload = () => done(true);
    image.onerror = () => done(false);
    image.src = `${other}icon-192.png`;
  })],
];

test('the policy is in force: what it forbids is refused and reported', async () => {
  const page = await openCalculator(site.browser, site.url, 'Vandrel');
  // the same server under another name: another origin
  const other = site.url.replace('127.0.0.1', 'localhost');
  try {
    for (const [what, directive, attempt] of REFUSED) {
      const before = (await policyViolations(page)).length;
      assert.equal(await page.evaluate(attempt, other), false, `${what} took effect`);
      await page.waitFor((count) => window.opticalPolicyViolations.length > count, before, { timeout: 5000 })
        .catch(() => {});
      const reported = (await policyViolations(page)).slice(before).map((v) => v.directive.replace(/-(elem|attr)$/, ''));
      assert.ok(reported.includes(directive), `${what}: reported ${JSON.stringify(reported)}, not ${directive}`);
    }
  } finally {
    await closePage(page);
  }
});

// The headers docs/packaging.md asks a host to add: the pages' own policy
// with frame-ancestors, which only a header can give, and the others.
function hostHeaders() {
  const page = readFileSync(join(SITE, `${PROGRAMS[0]}.html`), 'utf8');
  const policy = page.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/)[1];
  return {
    'content-security-policy': `${policy}; frame-ancestors 'none'`,
    'x-content-type-options': 'nosniff',
    'referrer-policy': 'no-referrer',
    'x-frame-options': 'DENY',
  };
}

test("with a host's headers the pages still start, compute and go offline, with no violation", async () => {
  const server = await serveSite(SITE, { watchPolicy: true, headers: hostHeaders() });
  let closed = false;
  try {
    const page = await openCalculator(site.browser, server.url, PROGRAMS[0]);
    try {
      const button = await page.evaluate(() => document.querySelector('#client [data-kind="button"]').id);
      assert.equal(await click(page, button), null);
      const registered = await page.waitFor(() => navigator.serviceWorker.getRegistration()
        .then((r) => Boolean(r?.active)), null, { timeout: 10000 }).catch(() => false);
      assert.deepEqual(await policyViolations(page), []);
      assert.ok(registered, 'the service worker runs under the header');
      await page.waitFor(() => navigator.serviceWorker.controller !== null);
      await server.close();
      closed = true;
      await page.reload();
      await waitForReady(page);
    } finally {
      await closePage(page);
    }
  } finally {
    if (!closed) await server.close();
  }
});
