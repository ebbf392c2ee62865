// WebKit for engines.mjs: Debian's WebKitGTK MiniBrowser, which has no
// headless mode, on a private X display (scripts/private-display, one for
// the browser), driven through Debian's WebKitWebDriver by
// selenium-webdriver, told the driver's address so that it never looks
// for a driver or browser to download. A page is a WebDriver session of
// its own (its own driver and MiniBrowser, with their own data: nothing
// shared with another page). What this engine does not give: the page's
// console, a device scale other than 1 (the page lays out in CSS pixels and
// reads no device pixel ratio), offline mode, phone emulation, a clipboard
// the page's scripts may write (xclip writes the display's).
// OPTICAL_WEBKIT_DRIVER and OPTICAL_MINIBROWSER name other programs.
//   const browser = await launch();  const page = await browser.newPage();  -> viewport 1280x1024
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { dirname, join, resolve } from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';

import { Builder, Button, Key, Origin } from 'selenium-webdriver';

import { EnginePage, VIEWPORT, linesAndBreaks, splitKey } from './engines.mjs';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
const DRIVER = process.env.OPTICAL_WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
const MINIBROWSER = process.env.OPTICAL_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// room for the largest viewport and the browser's own bars
const SCREEN = '2560x1600x24';

// playwright's key names -> WebDriver's key codes; a character is itself
const KEYS = {
  Enter: Key.ENTER, Tab: Key.TAB, Escape: Key.ESCAPE, Space: Key.SPACE, Backspace: Key.BACK_SPACE,
  Delete: Key.DELETE, Home: Key.HOME, End: Key.END, PageUp: Key.PAGE_UP, PageDown: Key.PAGE_DOWN,
  ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN,
  Shift: Key.SHIFT, Control: Key.CONTROL, Alt: Key.ALT, Meta: Key.META,
};

function keyCode(name, withModifiers) {
  if (KEYS[name]) return KEYS[name];
  if ([...name].length === 1) return withModifiers ? name.toLowerCase() : name;
  throw new Error(`no key ${name}`);
}

async function freePort() {
  return new Promise((done, fail) => {
    const server = createServer();
    server.once('error', fail);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => done(port));
    });
  });
}

// The private display: its name once it answers, and the process to end.
async function startDisplay() {
  const child = spawn(join(ROOT, 'scripts', 'private-display'), ['--screen', SCREEN],
                      { stdio: ['ignore', 'pipe', 'inherit'] });
  const [name] = await Promise.race([
    createInterface({ input: child.stdout })[Symbol.asyncIterator]().next().then((line) => [line.value]),
    new Promise((done) => child.once('exit', () => done([undefined]))),
  ]);
  if (!name) throw new Error('the private X display for WebKit did not come up');
  return { name, stop: () => new Promise((done) => {
    if (child.exitCode !== null) return done();
    child.once('exit', done);
    child.kill('SIGTERM');
  }) };
}

class WebKitPage extends EnginePage {
  constructor(driver, process, display) {
    super('webkit', driver);
    this.process = process;
    this.display = display;
  }

  async goto(url) { await this.native.get(url); }
  async reload() { await this.native.navigate().refresh(); }

  // The function runs as an async script, its value or failure handed back.
  async evaluate(fn, arg = null) {
    const result = await this.native.executeAsyncScript(
      `const done = arguments[arguments.length - 1];
       Promise.resolve().then(() => (${fn})(arguments[0]))
         .then((value) => done({ value: value === undefined ? null : value }),
               (error) => done({ error: String(error && error.stack || error) }));`, arg);
    if (result.error) throw new Error(result.error);
    return result.value;
  }

  // WebDriver's script: the text is the body of a function, so axe-core's
  // own `window.axe = ...` is what makes it global.
  async runScript(source) { await this.native.executeScript(source); }

  async press(name) {
    const { modifiers, key } = splitKey(name);
    let actions = this.native.actions();
    for (const m of modifiers) actions = actions.keyDown(keyCode(m, false));
    const code = keyCode(key, modifiers.length > 0);
    actions = actions.keyDown(code).keyUp(code);
    for (const m of modifiers.reverse()) actions = actions.keyUp(keyCode(m, false));
    await actions.perform();
  }

  async type(text) {
    for (const part of linesAndBreaks(text)) {
      if (part === '\n') await this.press('Enter');
      else await this.native.actions().sendKeys(part).perform();
    }
  }

  insertText(text) {
    return this.evaluate((t) => { document.execCommand('insertText', false, t); }, text);
  }

  async click(x, y, { button = 'left', count = 1 } = {}) {
    const which = button === 'right' ? Button.RIGHT : button === 'middle' ? Button.MIDDLE : Button.LEFT;
    let actions = this.native.actions().move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT });
    for (let i = 0; i < count; ++i) actions = actions.press(which).release(which);
    await actions.perform();
  }

  // The window's size is the viewport's and what the browser's bars take.
  async setViewport({ width, height }) {
    const window = this.native.manage().window();
    for (let attempt = 0; attempt < 3; ++attempt) {
      const inner = await this.evaluate(() => [innerWidth, innerHeight]);
      if (inner[0] === width && inner[1] === height) return;
      const outer = await window.getRect();
      await window.setRect({ x: 0, y: 0, width: outer.width + width - inner[0],
                             height: outer.height + height - inner[1] });
      await this.waitFor(([w, h]) => innerWidth === w && innerHeight === h, [width, height], { timeout: 3000 })
        .catch(() => {});
    }
    const inner = await this.evaluate(() => [innerWidth, innerHeight]);
    if (inner[0] !== width || inner[1] !== height) {
      throw new Error(`WebKit's viewport stayed ${inner.join('x')}, not ${width}x${height}`);
    }
  }

  async setOffline() { return false; }

  // A page's script may not write the clipboard here: the display's
  // clipboard is given the text by xclip, which holds it until another
  // program takes the clipboard.
  async setClipboard(text) {
    const xclip = spawn('xclip', ['-selection', 'clipboard'], {
      stdio: ['pipe', 'ignore', 'ignore'], env: { ...globalThis.process.env, DISPLAY: this.display.name },
    });
    const ended = new Promise((done, fail) => {
      xclip.once('error', fail);
      xclip.once('exit', (code) => (code === 0 ? done() : fail(new Error(`xclip ended with ${code}`))));
    });
    xclip.stdin.end(text);
    await ended;
  }

  async close() {
    this.closed?.();
    try {
      await this.native.quit();
    } finally {
      this.process.kill('SIGTERM');
    }
  }
}

class WebKitBrowser {
  constructor(display) {
    this.engine = 'webkit';
    this.display = display;
    this.pages = new Set();
  }

  async newPage({ viewport = VIEWPORT, phone = false } = {}) {
    if (phone) throw new Error('WebKit here has no phone emulation');
    const port = await freePort();
    const process = spawn(DRIVER, [`--port=${port}`, '--host=127.0.0.1'], {
      stdio: ['ignore', 'ignore', 'inherit'], env: { ...globalThis.process.env, DISPLAY: this.display.name },
    });
    try {
      const url = `http://127.0.0.1:${port}`;
      for (let i = 0; ; ++i) {
        if (process.exitCode !== null) throw new Error(`${DRIVER} ended at once`);
        if (await fetch(`${url}/status`).then((r) => r.ok, () => false)) break;
        if (i > 500) throw new Error(`${DRIVER} did not answer`);
        await new Promise((done) => setTimeout(done, 20));
      }
      const driver = await new Builder().usingServer(url).withCapabilities({
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] },
      }).build();
      await driver.manage().setTimeouts({ script: 60000, pageLoad: 60000 });
      const page = new WebKitPage(driver, process, this.display);
      this.pages.add(page);
      page.closed = () => this.pages.delete(page);
      await page.setViewport(viewport);
      return page;
    } catch (error) {
      process.kill('SIGTERM');
      throw error;
    }
  }

  // Ends the pages still open, then the display.
  async close() {
    for (const page of [...this.pages]) await page.close().catch(() => {});
    await this.display.stop();
  }
}

export async function launch() {
  return new WebKitBrowser(await startDisplay());
}
