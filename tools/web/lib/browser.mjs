// Debian's Chromium, headless, through playwright-core (which brings no
// browser of its own), and the calculator pages opened in it: each page in
// a fresh browser context (no cache, storage or service worker shared with
// another), with a viewport that holds the largest window.
//   const browser = await launchChromium();
//   const page = await openCalculator(browser, 'http://127.0.0.1:4000/', 'Vandrel');
//   -> the page once its window has started (data-ready="true")
// OPTICAL_CHROMIUM names another Chromium than /usr/bin/chromium.
import { chromium } from 'playwright-core';

// Corvale's outer rectangle ends at (238+875, 189+778); room to spare.
export const VIEWPORT = { width: 1280, height: 1024 };

const READY_MS = 20000;

const LAUNCH = {
  executablePath: process.env.OPTICAL_CHROMIUM || '/usr/bin/chromium',
  headless: true,
  // as root Chromium refuses its sandbox
  args: process.getuid?.() === 0 ? ['--no-sandbox'] : [],
};

export async function launchChromium() {
  return chromium.launch(LAUNCH);
}

// A browser with a profile in userDataDir, as a person's is: what Chromium
// checks only outside a private window (installability) needs one.
export async function launchWithProfile(userDataDir) {
  return chromium.launchPersistentContext(userDataDir, { ...LAUNCH, viewport: VIEWPORT });
}

// Waits for the ready signal; a page that reports an error first (an
// uncaught exception, a failed load of its module) fails with it.
export async function waitForReady(page) {
  const failures = [];
  const onError = (error) => failures.push(String(error));
  page.on('pageerror', onError);
  try {
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', null,
                               { timeout: READY_MS, polling: 10 });
  } catch (error) {
    throw new Error(`the page never became ready${failures.length ? ': ' + failures.join('; ') : ''}` +
                    ` (${error.message.split('\n')[0]})`);
  } finally {
    page.off('pageerror', onError);
  }
}

// contextOptions: playwright's, such as a phone's {viewport, deviceScaleFactor,
// isMobile, hasTouch}; by default a desktop window of VIEWPORT.
export async function openCalculator(browser, siteUrl, program, contextOptions = { viewport: VIEWPORT }) {
  const context = await browser.newContext(contextOptions);
  const page = await context.newPage();
  try {
    const response = await page.goto(new URL(`${program}.html`, siteUrl).href);
    if (!response || !response.ok()) {
      throw new Error(`${program}.html: HTTP ${response ? response.status() : 'no answer'}`);
    }
    await waitForReady(page);
  } catch (error) {
    await context.close();
    throw error;
  }
  return page;
}

export async function closePage(page) {
  await page.context().close();
}
