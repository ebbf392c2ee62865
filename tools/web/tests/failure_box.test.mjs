// The failure box keeps the focus on its OK button whatever the user
// presses outside it, so that Enter closes it and the focus goes back to
// the button that raised it; the box raised by the mouse or by Enter on the
// focused button alike. Vandrel with Vd "0" fails: "0 による浮動小数点数除算."
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { closePage, openCalculator } from '../lib/browser.mjs';
import { startSite } from '../lib/site_fixture.mjs';
import { clickAt, set } from '../lib/window_page.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site?.close(); });

const state = (page) => page.evaluate(() => ({
  open: document.getElementById('box').open,
  focus: document.activeElement.id,
}));

// How the box comes up; each leaves it open.
const RAISE = {
  'a click on the button': (page) => clickAt(page, '#Button1'),
  'Enter on the focused button': async (page) => {
    await page.evaluate(() => document.getElementById('Button1').focus());
    await page.press('Enter');
  },
  'a double click on the button': async (page) => {
    const r = await page.rect('#Button1');
    await page.click(r.x + r.width / 2, r.y + r.height / 2, { count: 2 });
  },
};

// Where the user then presses before Enter.
const PRESS = {
  nowhere: async () => {},
  'the page behind the box': (page) => page.click(5, 5),
  "the box's caption": (page) => clickAt(page, '#box-caption'),
  "the box's text": (page) => clickAt(page, '#box-text'),
};

for (const [raised, raise] of Object.entries(RAISE)) {
  test(`a box raised by ${raised}: OK keeps the focus, Enter closes the box`, async () => {
    const page = await openCalculator(site.browser, site.url, 'Vandrel');
    try {
      assert.equal(await set(page, 'Edit2', 'edit', '0'), null);
      for (const [where, press] of Object.entries(PRESS)) {
        await raise(page);
        assert.deepEqual(await state(page), { open: true, focus: 'box-ok' }, `raised, ${where}`);
        assert.equal(await page.evaluate(() => document.getElementById('box-text').textContent),
                     '0 による浮動小数点数除算.');
        await press(page);
        assert.deepEqual(await state(page), { open: true, focus: 'box-ok' }, `a press on ${where}`);
        await page.press('Enter');
        await page.waitFor(() => !document.getElementById('box').open);
        assert.equal((await state(page)).focus, 'Button1', `closed after a press on ${where}`);
      }
    } finally {
      await closePage(page);
    }
  });
}
