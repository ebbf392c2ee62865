// What a paste brings into an edit or memo of a page, as on the desktop: an
// empty clipboard changes nothing (a browser would delete the selection),
// and a text with a line longer than 4,096 characters is refused with the
// box that says so while the control keeps its text; a line of 4,096 comes
// in whole.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { closePage, openCalculator } from '../lib/browser.mjs';
import { startSite } from '../lib/site_fixture.mjs';
import { clickAt } from '../lib/window_page.mjs';

let site;
before(async () => { site = await startSite(); });
after(async () => { await site?.close(); });

const refused = (units) =>
  `貼り付けようとしたテキストには ${units} 文字の行があります。1 行 4096 文字までのテキストを貼り付けてください。`;

// clipboard text -> what the control then holds and the box's text (null: no box)
const CASES = [
  ['an empty clipboard', '', (start) => ({ text: start, box: null })],
  ['one line of 4,097 characters', 'x\r\n' + '1'.repeat(4097), (start) => ({ text: start, box: refused(4097) })],
  ['one line of 4,096 characters', '1'.repeat(4096), () => ({ text: '1'.repeat(4096), box: null })],
  // counted in UTF-16 units, as the desktop programs count them: 2,049
  // characters beyond the BMP are 4,098
  ['a line of 2,049 characters of two units each', '𝟙'.repeat(2049), (start) => ({ text: start, box: refused(4098) })],
  // the page hands a long text to the module in parts of 65,536 units: a
  // line of 4,097 that runs across the first cut is still one line
  ['a line of 4,097 characters across the first part the page hands over', '1\n'.repeat(30766) + '1'.repeat(4097),
   (start) => ({ text: start, box: refused(4097) })],
];

for (const [control, selector] of [['an edit', 'Edit1'], ['a memo', 'Memo1']]) {
  for (const [what, clip, expected] of CASES) {
    test(`${what} pasted into ${control} of Vandrel`, async () => {
      const page = await openCalculator(site.browser, site.url, 'Vandrel');
      try {
        await page.setClipboard(clip);
        await clickAt(page, `#${selector}`);
        const start = await page.evaluate((id) => document.getElementById(id).value, selector);
        await page.press('ControlOrMeta+A');
        await page.press('ControlOrMeta+V');
        // the paste may come a moment after the key (WebKit asks the X
        // clipboard's owner); a paste that changes nothing waits it out
        await page.waitFor(([id, text]) => document.getElementById('box').open ||
                                           document.getElementById(id).value !== text,
                           [selector, start], { timeout: 1500 }).catch(() => {});
        const seen = await page.evaluate((id) => ({
          text: document.getElementById(id).value,
          box: document.getElementById('box').open ? document.getElementById('box-text').textContent : null,
        }), selector);
        assert.deepEqual(seen, expected(start));
      } finally {
        await closePage(page);
      }
    });
  }
}
