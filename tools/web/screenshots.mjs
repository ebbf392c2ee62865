// Screenshots of the site in headless Chromium: the index, each calculator
// at its start, each after a press of its first button, each on a phone
// (its one column, the whole page), and a failure box.
//   node screenshots.mjs [folder]   -> folder/web-index.png, web-Vandrel.png,
//                                      web-Vandrel-phone.png, ...
// (default folder: build/screenshots of this tree; OPTICAL_WEB_SITE: the site)
import { mkdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { closePage, openCalculator, VIEWPORT } from './lib/browser.mjs';
import { PROGRAMS, startSite } from './lib/site_fixture.mjs';
import { click, set } from './lib/window_page.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const folder = resolve(process.argv[2] ?? join(here, '..', '..', 'build', 'screenshots'));
mkdirSync(folder, { recursive: true });

const site = await startSite({ engine: 'chromium' });
try {
  const context = await site.browser.native.newContext({ viewport: VIEWPORT });
  const index = await context.newPage();
  await index.goto(site.url);
  await index.screenshot({ path: join(folder, 'web-index.png') });
  await context.close();

  for (const program of PROGRAMS) {
    const page = await openCalculator(site.browser, site.url, program);
    const frame = page.native.locator('#window');
    await frame.screenshot({ path: join(folder, `web-${program}.png`) });
    await click(page, 'Button1');
    await frame.screenshot({ path: join(folder, `web-${program}-computed.png`) });
    await closePage(page);

    const phone = await openCalculator(site.browser, site.url, program, { phone: true });
    await phone.native.screenshot({ path: join(folder, `web-${program}-phone.png`), fullPage: true });
    await closePage(phone);
  }

  // The box as a person sees it: opened by a click the driver does not close.
  const page = await openCalculator(site.browser, site.url, 'Vandrel');
  await set(page, 'Edit2', 'edit', '0');
  await page.native.mouse.move(0, 0);
  await page.evaluate(() => document.getElementById('Button1').click());
  await page.native.screenshot({ path: join(folder, 'web-Vandrel-failure-box.png') });
  await closePage(page);
  console.log(`screenshots in ${folder}`);
} finally {
  await site.close();
}
