// The page side of the browser front end's window driver
// (shared/web/driver): serves the site on 127.0.0.1, launches the browser
// once (the engine OPTICAL_BROWSER names: chromium, the default, firefox or
// webkit; lib/engines.mjs), and answers one JSON line on stdout for each JSON
// line on stdin, in order:
//   {"op":"open","program":"Vandrel"}                 -> {"page":1}
//   {"op":"open","program":"Vandrel","viewport":{"width":1366,"height":738},"scale":1.5}
//                                                     -> {"page":2} (a screen of another size and
//                                                        resolution; by default 1280x1024 at 1)
//   {"op":"set","page":1,"control":"Edit1","kind":"edit","text":"2"} -> {"box":null}
//   {"op":"click","page":1,"control":"Button1"}       -> {"box":{"caption":"Vandrel","text":"...",
//                                                         "icon":"stop","buttons":["OK"]}}
//   {"op":"key","page":1,"key":"Enter"}               -> {"box":null}
//   {"op":"read","page":1}                            -> {"caption":...,"rect":[...],"controls":[...],
//                                                         "focus":...,"selection":...,"fields":[...]}
//   {"op":"close","page":1}                           -> {}
//   anything that fails                               -> {"error":"..."}
// Each open is a fresh page of its own. The browser starts with the first
// line, so that a process that is never asked costs nothing; it and the
// server end when stdin ends.
//   node page_driver.mjs SITE_FOLDER
import { createInterface } from 'node:readline';

import { closePage, launch, openCalculator } from './lib/browser.mjs';
import { serveSite } from './lib/site_server.mjs';
import { click, key, read, set } from './lib/window_page.mjs';

const site = process.argv[2];
if (!site) {
  process.stderr.write('usage: node page_driver.mjs SITE_FOLDER\n');
  process.exit(2);
}

let started = null;  // {server, browser} once the first line came
const pages = new Map();
let nextPage = 1;

async function start() {
  const server = await serveSite(site);
  try {
    return { server, browser: await launch() };
  } catch (error) {
    await server.close();
    throw error;
  }
}

function pageOf(request) {
  const page = pages.get(request.page);
  if (!page) throw new Error(`no page ${request.page}`);
  return page;
}

async function answer(request) {
  started ??= start();
  const { server, browser } = await started;
  switch (request.op) {
    case 'open': {
      const options = request.viewport
        ? { viewport: request.viewport, scale: Number(request.scale ?? 1) }
        : {};
      const page = await openCalculator(browser, server.url, String(request.program), options);
      pages.set(nextPage, page);
      return { page: nextPage++ };
    }
    case 'set':
      return { box: await set(pageOf(request), request.control, request.kind, String(request.text)) };
    case 'click':
      return { box: await click(pageOf(request), request.control) };
    case 'key':
      return { box: await key(pageOf(request), request.key) };
    case 'read':
      return read(pageOf(request));
    case 'close': {
      const page = pageOf(request);
      pages.delete(request.page);
      await closePage(page);
      return {};
    }
    default:
      throw new Error(`no op '${request.op}'`);
  }
}

async function finish() {
  if (started) {
    const { server, browser } = await started.catch(() => ({}));
    await browser?.close().catch(() => {});
    await server?.close();
  }
}

const lines = createInterface({ input: process.stdin, crlfDelay: Infinity });
for await (const line of lines) {
  if (line.trim() === '') continue;
  let reply;
  try {
    reply = await answer(JSON.parse(line));
  } catch (error) {
    reply = { error: String(error?.message ?? error).split('\n')[0] };
  }
  process.stdout.write(JSON.stringify(reply) + '\n');
}
await finish();
