// The focus and the keys a desktop window has: Tab and Shift+Tab cycle
// through the tab order, selecting an edit field's text (a click does not);
// Enter in an edit field and Escape do nothing; a press where no control
// takes the focus (a label, the note, the client area, the page around the
// window) leaves the focus where it was, so typing still goes there.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { closePage, openCalculator } from '../lib/browser.mjs';
import { startSite } from '../lib/site_fixture.mjs';
import { clickAt } from '../lib/window_page.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site?.close(); });

const state = (page) => page.evaluate(() => {
  const active = document.activeElement;
  const selected = active.selectionStart === undefined || active.dataset.kind === 'memo'
    ? '' : active.value.slice(active.selectionStart, active.selectionEnd);
  return `${active.id}:${selected}`;
});

test('Tab and Shift+Tab cycle, selecting an edit field\'s text; a click does not', async () => {
  const page = await openCalculator(site.browser, site.url, 'Vandrel');
  try {
    const steps = [
      ['start', 'Edit1:1.51633'], ['Tab', 'Edit2:64.15'], ['Tab', 'Memo1:'], ['Tab', 'Button1:'],
      ['Tab', 'Edit1:1.51633'], ['Shift+Tab', 'Button1:'], ['Shift+Tab', 'Memo1:'],
      ['Shift+Tab', 'Edit2:64.15'], ['click Edit1', 'Edit1:'], ['Enter', 'Edit1:'], ['Escape', 'Edit1:'],
    ];
    for (const [step, expected] of steps) {
      if (step === 'click Edit1') await clickAt(page, '#Edit1');
      else if (step !== 'start') await page.press(step);
      assert.equal(await state(page), expected, step);
    }
    assert.equal(await page.evaluate(() => document.getElementById('Edit1').value), '1.51633');
  } finally {
    await closePage(page);
  }
});

test('a press where no control takes the focus leaves it on Edit2', async () => {
  const page = await openCalculator(site.browser, site.url, 'Vandrel');
  try {
    await page.press('Tab');
    const client = await page.rect('#client');
    const places = {
      Label1: () => clickAt(page, '#Label1'),
      'the note': () => clickAt(page, '#RichEdit1'),
      'the caption bar': () => clickAt(page, '#caption'),
      'the client area': () => page.click(client.x + 5, client.y + client.height - 5),
      'the page around the window': () => page.click(5, client.y + client.height + 40),
    };
    for (const [place, press] of Object.entries(places)) {
      await press();
      assert.equal(await state(page), 'Edit2:64.15', place);
    }
    await page.type('7');
    assert.equal(await page.evaluate(() => document.getElementById('Edit2').value), '7');
  } finally {
    await closePage(page);
  }
});
