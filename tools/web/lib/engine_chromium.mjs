// Chromium for engines.mjs: Debian's, headless, through playwright-core
// (which brings no browser of its own); a page is a new browser context.
// OPTICAL_CHROMIUM names another Chromium than /usr/bin/chromium.
//   const browser = await launch();  await browser.newPage({ phone: true })  -> a phone's page
//   const profile = await launchWithProfile(dir)  -> { page, close } in a persistent profile
import { chromium } from 'playwright-core';

import { EnginePage, PHONE, VIEWPORT } from './engines.mjs';

const LAUNCH = {
  executablePath: process.env.OPTICAL_CHROMIUM || '/usr/bin/chromium',
  headless: true,
  // as root Chromium refuses its sandbox
  args: process.getuid?.() === 0 ? ['--no-sandbox'] : [],
};

class ChromiumPage extends EnginePage {
  constructor(context, page) {
    super('chromium', page, context);
  }

  press(key) { return this.native.keyboard.press(key); }
  type(text) { return this.native.keyboard.type(text); }
  insertText(text) { return this.native.keyboard.insertText(text); }

  click(x, y, { button = 'left', count = 1 } = {}) {
    return this.native.mouse.click(x, y, { button, clickCount: count });
  }

  setViewport(size) { return this.native.setViewportSize(size); }

  async setClipboard(text) {
    if (!this.clipboardAllowed) {
      await this.context.grantPermissions(['clipboard-read', 'clipboard-write']);
      this.clipboardAllowed = true;
    }
    await super.setClipboard(text);
  }

  async setOffline(offline) {
    await this.context.setOffline(offline);
    return true;
  }
}

class ChromiumBrowser {
  constructor(browser) {
    this.engine = 'chromium';
    this.native = browser;
  }

  async newPage({ viewport = VIEWPORT, scale = 1, phone = false } = {}) {
    const context = await this.native.newContext(phone ? PHONE : { viewport, deviceScaleFactor: scale });
    return new ChromiumPage(context, await context.newPage());
  }

  close() { return this.native.close(); }
}

export async function launch() {
  return new ChromiumBrowser(await chromium.launch(LAUNCH));
}

// A browser with a profile in userDataDir, as a person's is: what Chromium
// checks only outside a private window (installability) needs one. Its
// page's close() ends the browser.
export async function launchWithProfile(userDataDir) {
  const context = await chromium.launchPersistentContext(userDataDir, { ...LAUNCH, viewport: VIEWPORT });
  return new ChromiumPage(context, context.pages()[0] ?? await context.newPage());
}
