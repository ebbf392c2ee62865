// One way to drive a calculator page in any of the three browser engines
// the pages are checked in: Chromium (Debian's, headless, through
// playwright-core), Firefox (Debian's ESR, headless, through puppeteer-core
// over WebDriver BiDi) and WebKit (Debian's WebKitGTK MiniBrowser through
// WebKitWebDriver and selenium-webdriver, on a private X display). The
// tests, the page driver and the figures are written once against this;
// OPTICAL_BROWSER chooses the engine (chromium by default).
//
//   const browser = await launch();              OPTICAL_BROWSER=firefox -> browser.engine 'firefox'
//   const page = await browser.newPage();        a fresh context of its own, viewport VIEWPORT
//   const page = await browser.newPage({ viewport: { width: 800, height: 600 }, scale: 1.5 });
//   const page = await browser.newPage({ phone: true })  -> Chromium: 390x844 at 3, touch;
//                                                            elsewhere throws (no phone emulation)
//   await page.goto(url);  await page.reload();
//   await page.evaluate((id) => document.getElementById(id).value, 'Edit1')  -> '1.51633'
//   await page.runScript(source)     a library's script (axe-core) run in the page as the driver's own
//   await page.waitFor(() => document.title !== '', null, { timeout: 5000 })  -> its truthy value
//   await page.press('Shift+Tab');  page.press('ControlOrMeta+A')   (playwright's key names)
//   await page.type('1.5\n2');       keys; a line break is Enter
//   await page.insertText('1\n2');   text without keys, as an input method gives it
//   await page.click(100, 200, { button: 'right', count: 2 })   viewport CSS pixels
//   await page.setClipboard('1.5');  page.press('Control+V')  -> '1.5' pasted
//   await page.rect('#Button1')      -> { x, y, width, height } in the viewport, or null
//   await page.setViewport({ width: 800, height: 600 });
//   await page.setOffline(true)      -> true, or false where the engine cannot (WebKit)
//   await page.close();              the page and its context
//   page.engine -> 'firefox';  page.native: the library's own page, for what one engine alone has
//   await browser.close();
// Each new page is a fresh context: no cache, storage or service worker
// shared with another page (in WebKit a browser session of its own).
export const ENGINES = ['chromium', 'firefox', 'webkit'];

// Corvale's outer rectangle ends at (238+875, 189+778); room to spare.
export const VIEWPORT = { width: 1280, height: 1024 };

// A phone: what screens.test.mjs checks the one-column layout on.
export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// OPTICAL_BROWSER, checked: 'firefox' -> 'firefox'; unset -> 'chromium'.
export function engineName() {
  const name = process.env.OPTICAL_BROWSER || 'chromium';
  if (!ENGINES.includes(name)) throw new Error(`OPTICAL_BROWSER must be one of ${ENGINES.join(', ')}, not ${name}`);
  return name;
}

export async function launch(engine = engineName()) {
  const module = await import(`./engine_${engine}.mjs`);
  return module.launch();
}

// 'Shift+Tab' -> { modifiers: ['Shift'], key: 'Tab' }; 'ControlOrMeta+A'
// -> { modifiers: ['Control'], key: 'A' } (these are Linux browsers); '+' -> key '+'.
export function splitKey(name) {
  const parts = name.length > 1 ? name.split('+') : [name];
  const key = parts.pop() || '+';
  return { modifiers: parts.map((m) => (m === 'ControlOrMeta' ? 'Control' : m)), key };
}

// 'a\nb' -> ['a', '\n', 'b']: the text between line breaks, and each break.
export function linesAndBreaks(text) {
  return text.split(/(\n)/).filter((part) => part !== '');
}

// What the engines' pages share: their names, the library's page and its
// context (none in WebKit); goto, reload, evaluate and close as playwright's
// and puppeteer's pages have them alike (WebKit's page has its own); and
// waitFor and rect on top of evaluate.
export class EnginePage {
  constructor(engine, native, context = null) {
    this.engine = engine;
    this.native = native;
    this.context = context;
  }

  async goto(url) { await this.native.goto(url); }
  async reload() { await this.native.reload(); }
  evaluate(fn, arg = null) { return this.native.evaluate(fn, arg); }
  // A script's text, run at the page's global scope as the driver's own
  // script: the page's Content-Security-Policy, which allows no eval, does
  // not stop it (a function that evals the text would be stopped in WebKit).
  async runScript(source) { await this.native.evaluate(source); }
  close() { return this.context.close(); }

  // The system's clipboard, written as a page may write it (Firefox lets
  // the driver's scripts; Chromium asks for the permission first).
  async setClipboard(text) {
    await this.evaluate((t) => navigator.clipboard.writeText(t), text);
  }

  // Polls fn(arg) in the page every 20 ms until it is truthy; a poll that
  // fails (the page navigating away meanwhile) is tried again.
  async waitFor(fn, arg = null, { timeout = 20000 } = {}) {
    const end = Date.now() + timeout;
    let failure = '';
    for (;;) {
      try {
        const value = await this.evaluate(fn, arg);
        if (value) return value;
      } catch (error) {
        failure = `; the last poll failed: ${String(error?.message ?? error).split('\n')[0]}`;
      }
      if (Date.now() > end) throw new Error(`waited ${timeout} ms in vain for ${String(fn).slice(0, 120)}${failure}`);
      await new Promise((done) => setTimeout(done, 20));
    }
  }

  async rect(selector) {
    return this.evaluate((s) => {
      const element = document.querySelector(s);
      if (!element) return null;
      const r = element.getBoundingClientRect();
      return r.width === 0 && r.height === 0 ? null : { x: r.x, y: r.y, width: r.width, height: r.height };
    }, selector);
  }
}
