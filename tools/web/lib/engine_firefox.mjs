// Firefox for engines.mjs: Debian's ESR, headless, through puppeteer-core
// over WebDriver BiDi (no browser of its own downloaded); a page is a new
// tab in a new browser context. The tab Firefox opens with is never used:
// in it Enter on a focused button did nothing under this driver, in a new
// tab it presses the button. No phone emulation (isMobile, touch) here.
// OPTICAL_FIREFOX names another Firefox than /usr/bin/firefox-esr.
//   const browser = await launch();  const page = await browser.newPage({ scale: 1.5 });
import puppeteer from 'puppeteer-core';

import { EnginePage, VIEWPORT, linesAndBreaks, splitKey } from './engines.mjs';

// playwright's key names that puppeteer spells otherwise
const KEYS = { Space: ' ' };

class FirefoxPage extends EnginePage {
  constructor(context, page) {
    super('firefox', page, context);
  }


  async press(name) {
    const { modifiers, key } = splitKey(name);
    const keyboard = this.native.keyboard;
    for (const m of modifiers) await keyboard.down(m);
    // a letter with Control is the letter's key ('Control+A' selects all)
    await keyboard.press(KEYS[key] ?? (modifiers.length && key.length === 1 ? key.toLowerCase() : key));
    for (const m of modifiers.reverse()) await keyboard.up(m);
  }

  async type(text) {
    for (const part of linesAndBreaks(text)) {
      if (part === '\n') await this.native.keyboard.press('Enter');
      else await this.native.keyboard.type(part);
    }
  }

  insertText(text) {
    return this.native.evaluate((t) => { document.execCommand('insertText', false, t); }, text);
  }

  click(x, y, { button = 'left', count = 1 } = {}) {
    return this.native.mouse.click(x, y, { button, count });
  }

  async setViewport(size) {
    await this.native.setViewport({ ...this.native.viewport(), ...size });
  }

  async setOffline(offline) {
    await this.native.setOfflineMode(offline);
    return true;
  }
}

class FirefoxBrowser {
  constructor(browser) {
    this.engine = 'firefox';
    this.native = browser;
  }

  async newPage({ viewport = VIEWPORT, scale = 1, phone = false } = {}) {
    if (phone) throw new Error('Firefox here has no phone emulation');
    const context = await this.native.createBrowserContext();
    try {
      const page = await context.newPage();
      await page.setViewport({ ...viewport, deviceScaleFactor: scale });
      return new FirefoxPage(context, page);
    } catch (error) {
      await context.close();
      throw error;
    }
  }

  close() { return this.native.close(); }
}

export async function launch() {
  return new FirefoxBrowser(await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.OPTICAL_FIREFOX || '/usr/bin/firefox-esr',
    headless: true,
  }));
}
