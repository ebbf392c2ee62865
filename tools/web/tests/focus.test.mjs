// The focus and the keys a desktop window has: Tab and Shift+Tab cycle
// through the tab order, selecting an edit field's text (a click does not);
// Enter in an edit field and Escape do nothing; a press where no control
// takes the focus (a label, the note, the client area, the page around the
// window) leaves the focus where it was, so typing still goes there.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { closePage, openCalculator } from '../lib/browser.mjs';
import { startSite } from '../lib/site_fixture.mjs';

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
      if (step === 'click Edit1') await page.locator('#Edit1').click();
      else if (step !== 'start') await page.keyboard.press(step);
      assert.equal(await state(page), expected, step);
    }
    assert.equal(await page.locator('#Edit1').inputValue(), '1.51633');
  } finally {
    await closePage(page);
  }
});

test('a press where no control takes the focus leaves it on Edit2', async () => {
  const page = await openCalculator(site.browser, site.url, 'Vandrel');
  try {
    await page.keyboard.press('Tab');
    const client = await page.locator('#client').boundingBox();
    const places = {
      Label1: () => page.locator('#Label1').click(),
      'the note': () => page.locator('#RichEdit1').click({ force: true }),
      'the caption bar': () => page.locator('#caption').click(),
      'the client area': () => page.mouse.click(client.x + 5, client.y + client.height - 5),
      'the page around the window': () => page.mouse.click(5, client.y + client.height + 40),
    };
    for (const [place, press] of Object.entries(places)) {
      await press();
      assert.equal(await state(page), 'Edit2:64.15', place);
    }
    await page.keyboard.type('7');
    assert.equal(await page.locator('#Edit2').inputValue(), '7');
  } finally {
    await closePage(page);
  }
});
