// The calculator pages opened in a browser of engines.mjs (the engine
// OPTICAL_BROWSER names, Chromium by default): each page in a fresh context
// (no cache, storage or service worker shared with another), with a
// viewport that holds the largest window unless told another.
//   const browser = await launch();
//   const page = await openCalculator(browser, 'http://127.0.0.1:4000/', 'Vandrel');
//   -> the page once its window has started (data-ready="true")
//   await openCalculator(browser, url, 'Ostrine', { viewport: { width: 800, height: 600 } });
//   await closePage(page);
export { VIEWPORT, launch } from './engines.mjs';

const READY_MS = 20000;

// Waits for the ready signal; a page that does not start fails with what
// it says about it, and with the errors it reported where the engine tells
// them (Chromium, Firefox: an uncaught exception, a failed load of its module).
export async function waitForReady(page) {
  const failures = [];
  const onError = (error) => failures.push(String(error));
  page.native.on?.('pageerror', onError);
  try {
    await page.waitFor(() => document.documentElement.dataset.ready === 'true', null, { timeout: READY_MS });
  } catch (error) {
    const said = await page.evaluate(() => {
      const failure = document.getElementById('start-failure');
      return failure && !failure.hidden ? failure.textContent.trim() : '';
    }).catch(() => '');
    if (said) failures.push(said);
    throw new Error(`the page never became ready${failures.length ? ': ' + failures.join('; ') : ''}` +
                    ` (${error.message.split('\n')[0]})`);
  } finally {
    page.native.off?.('pageerror', onError);
  }
}

// options: engines.mjs's newPage options ({viewport, scale} or {phone: true}).
export async function openCalculator(browser, siteUrl, program, options = {}) {
  const url = new URL(`${program}.html`, siteUrl).href;
  // the status from the server, as no engine's WebDriver tells it
  const response = await fetch(url, { method: 'HEAD' }).catch(() => null);
  if (!response || !response.ok) {
    throw new Error(`${program}.html: HTTP ${response ? response.status : 'no answer'}`);
  }
  const page = await browser.newPage(options);
  try {
    await page.goto(url);
    await waitForReady(page);
  } catch (error) {
    await page.close();
    throw error;
  }
  return page;
}

export async function closePage(page) {
  await page.close();
}
