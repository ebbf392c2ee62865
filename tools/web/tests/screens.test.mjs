// The pages on the screens people have. On a phone (390x844, touch) each
// window stands as one column: nothing wider than the screen, every control
// within reach without sideways scrolling, buttons large enough for a
// finger, and a tap on each 計算 gives the desktop page's lines (Chromium
// only: the one engine here that emulates a phone; the column itself is
// checked in every engine in a narrow window). In an 800x600 browser window
// a window that fits in width keeps its designed place where it can and is
// moved or cut to the viewport where it cannot.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { closePage, openCalculator } from '../lib/browser.mjs';
import { engineName } from '../lib/engines.mjs';
import { PROGRAMS, startSite } from '../lib/site_fixture.mjs';
import { click, read } from '../lib/window_page.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site?.close(); });

const PHONE_ONLY_IN_CHROMIUM = {
  skip: engineName() === 'chromium' ? false : 'phone emulation (a touch screen, a mobile viewport) is Chromium\'s alone',
};

// Every control's box in page coordinates, and the page's own width.
const boxes = (page) => page.evaluate(() => ({
  scrollWidth: document.documentElement.scrollWidth,
  compact: document.body.classList.contains('compact'),
  controls: [...document.querySelectorAll('#client [data-kind]')].map((el) => {
    const r = el.getBoundingClientRect();
    return { name: el.id, kind: el.dataset.kind, left: r.left + scrollX, right: r.right + scrollX,
             top: r.top + scrollY, width: r.width, height: r.height,
             inputmode: el.getAttribute('inputmode'),
             font: parseFloat(getComputedStyle(el).fontSize) };
  }),
}));

const memoTexts = (state) => state.controls.filter((c) => c.kind === 'memo').map((c) => c.text);

// A finger's tap at the middle of the element, once it is scrolled into view.
async function tap(page, name) {
  const element = page.native.locator(`[id="${name}"]`);
  await element.scrollIntoViewIfNeeded();
  const box = await element.boundingBox();
  await page.native.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0))));
}

for (const program of PROGRAMS) {
  test(`${program} on a phone: one column, every control within reach, 計算 by a tap`, PHONE_ONLY_IN_CHROMIUM, async () => {
    const desktop = await openCalculator(site.browser, site.url, program);
    const phone = await openCalculator(site.browser, site.url, program, { phone: true });
    try {
      const shown = await boxes(phone);
      assert.ok(shown.compact, 'the column, not the desktop window');
      assert.ok(shown.scrollWidth <= 390, `no sideways scrolling (page ${shown.scrollWidth} wide)`);
      const designed = await read(desktop);
      for (const c of shown.controls) {
        assert.ok(c.left >= 0 && c.right <= 390, `${c.name} within the screen's width`);
        assert.ok(c.height > 0, `${c.name} shown`);
        const font = designed.controls.find((d) => d.name === c.name).font_px;
        assert.ok(c.font >= font, `${c.name}: text ${c.font} px, designed ${font} px`);
        if (c.kind === 'button') assert.ok(c.width >= 44 && c.height >= 44, `${c.name} large enough for a finger`);
        if (c.kind === 'edit') assert.equal(c.inputmode, null, `${c.name} takes every character of a number`);
      }
      for (const button of shown.controls.filter((c) => c.kind === 'button')) {
        await click(desktop, button.name);
        await tap(phone, button.name);
        assert.deepEqual(memoTexts(await read(phone)), memoTexts(await read(desktop)), button.name);
      }
    } finally {
      await closePage(desktop);
      await closePage(phone);
    }
  });
}

test('the index on a phone: no sideways scrolling', PHONE_ONLY_IN_CHROMIUM, async () => {
  const page = await site.browser.newPage({ phone: true });
  try {
    await page.goto(site.url);
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 390));
  } finally {
    await page.close();
  }
});

// Outer rectangles: Vandrel {325, 128, 499, 531}, Ostrine {350, 171, 641, 687}.
test('in an 800x600 window a window moves into view, or is cut to it with its scroll bars', async () => {
  const expected = { Vandrel: [301, 69, 499, 531], Ostrine: [159, 0, 641, 600] };
  for (const [program, rect] of Object.entries(expected)) {
    const page = await openCalculator(site.browser, site.url, program, { viewport: { width: 800, height: 600 } });
    try {
      assert.deepEqual((await read(page)).rect, rect, program);
      assert.equal((await boxes(page)).compact, false, program);
      // What the cut window does not show, its client area scrolls to.
      const reach = await page.evaluate(() => {
        const client = document.getElementById('client');
        const bottom = Math.max(...[...client.children].map((el) => el.offsetTop + el.offsetHeight));
        return { scrolls: getComputedStyle(client).overflowY, height: client.scrollHeight, bottom };
      });
      assert.equal(reach.scrolls, 'auto', program);
      assert.ok(reach.height >= reach.bottom, `${program}: the client scrolls to its last control`);
    } finally {
      await closePage(page);
    }
  }
  const corvale = await openCalculator(site.browser, site.url, 'Corvale', { viewport: { width: 800, height: 600 } });
  try {
    const shown = await boxes(corvale);
    assert.ok(shown.compact && shown.scrollWidth <= 800, 'Corvale, wider than the window, as the column');
  } finally {
    await closePage(corvale);
  }
});

test('every field shows its whole initial text', async () => {
  for (const program of PROGRAMS) {
    const page = await openCalculator(site.browser, site.url, program);
    try {
      const fields = await page.evaluate(() => {
        const measure = document.createElement('canvas').getContext('2d');
        return [...document.querySelectorAll('[data-kind="edit"]')].map((el) => {
          const style = getComputedStyle(el);
          measure.font = `${style.fontSize} ${style.fontFamily}`;
          const spacing = parseFloat(style.letterSpacing) || 0;
          return {
            name: el.id, text: el.value, scroll: el.scrollWidth, client: el.clientWidth, spacing,
            width: measure.measureText(el.value).width + spacing * el.value.length,
            room: el.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight),
          };
        });
      });
      for (const f of fields) {
        console.log(`${program} ${f.name} "${f.text}": ${f.width.toFixed(1)} px in ${f.room} px` +
                    (f.spacing ? ` (characters ${-f.spacing} px closer)` : ''));
        assert.ok(f.scroll <= f.client, `${program} ${f.name}: "${f.text}" is cut`);
      }
    } finally {
      await closePage(page);
    }
  }
});

test('a window follows the viewport when the browser window is resized', async () => {
  const page = await openCalculator(site.browser, site.url, 'Vandrel');
  try {
    assert.deepEqual((await read(page)).rect, [325, 128, 499, 531], 'at its designed place');
    await page.setViewport({ width: 800, height: 600 });
    await page.waitFor(() => getComputedStyle(document.getElementById('window')).left === '301px');
    assert.deepEqual((await read(page)).rect, [301, 69, 499, 531]);
    // narrower than the window; WebKit's MiniBrowser keeps its viewport at
    // least 447 pixels wide (its tool bar)
    await page.setViewport({ width: engineName() === 'webkit' ? 470 : 390, height: 600 });
    await page.waitFor(() => document.body.classList.contains('compact'));
    // and back: the window again where it was designed to be
    await page.setViewport({ width: 1280, height: 1024 });
    await page.waitFor(() => !document.body.classList.contains('compact'));
    assert.deepEqual((await read(page)).rect, [325, 128, 499, 531]);
  } finally {
    await closePage(page);
  }
});
