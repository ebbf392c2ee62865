// axe-core finds no violation on the index, on each calculator, and on a
// calculator with its failure box open; and every control that takes the
// focus has, as the engine's accessibility tree computes it, the accessible
// name its window description gives (the desktop programs' names), or its
// caption where the description names none; and, in Chromium, the one
// engine whose driver reads it, the accessible description.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { closePage, openCalculator } from '../lib/browser.mjs';
import { PROGRAMS, SITE, startSite } from '../lib/site_fixture.mjs';
import { click, set } from '../lib/window_page.mjs';

const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

let site;
before(async () => { site = await startSite(); });
after(async () => { await site?.close(); });

// What the engine's accessibility tree says of the element with the id:
// Chromium's [name, description]; WebKit's [name] (WebDriver's computed
// label); Firefox's tree is searched by the name the element should have,
// [name] when it finds the element, [''] when not.
async function accessibleTexts(page, id, name) {
  switch (page.engine ?? '') {
    case 'webkit':
      return [await page.native.findElement({ id }).getAccessibleName()];
    case 'firefox': {
      const found = await page.native.$$(`::-p-aria(${JSON.stringify(name)})`);
      const ids = await Promise.all(found.map((handle) => handle.evaluate((el) => el.id)));
      return [ids.includes(id) ? name : ''];
    }
    default: {
      const cdp = await page.native.context().newCDPSession(page.native);
      try {
        const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
        const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: `#${id}` });
        const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
        return [nodes[0].name?.value ?? '', nodes[0].description?.value ?? ''];
      } finally {
        await cdp.detach();
      }
    }
  }
}

// The violations, one line each: rule, impact, the elements.
async function violations(page) {
  await page.runScript(AXE);
  const found = await page.evaluate(async () => (await window.axe.run(document)).violations);
  return found.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

test('the index', async () => {
  const page = await site.browser.newPage();
  try {
    await page.goto(site.url);
    assert.deepEqual(await violations(page), []);
  } finally {
    await page.close();
  }
});

for (const program of PROGRAMS) {
  test(program, async () => {
    const page = await openCalculator(site.browser, site.url, program);
    try {
      assert.deepEqual(await violations(page), []);
      const form = JSON.parse(readFileSync(join(SITE, `${program}.form.json`), 'utf8'));
      for (const control of form.controls.filter((c) => c.focusable)) {
        const name = control.accessible_name || control.text;
        const texts = await accessibleTexts(page, control.name, name);
        assert.deepEqual(texts, [name, control.accessible_description ?? ''].slice(0, texts.length),
          `${program}'s ${control.name}`);
      }
    } finally {
      await closePage(page);
    }
  });
}

test('a calculator with its failure box open', async () => {
  const page = await openCalculator(site.browser, site.url, 'Vandrel');
  try {
    await set(page, 'Edit2', 'edit', '0');
    // the click's own box is read and closed by the driver; open it again
    // by a click the driver does not close
    assert.notEqual(await click(page, 'Button1'), null, 'the failure box came');
    await page.evaluate(() => document.getElementById('Button1').click());
    assert.ok(await page.evaluate(() => document.getElementById('box').open));
    assert.deepEqual(await violations(page), []);
  } finally {
    await closePage(page);
  }
});
