// A static file server for the site folder (build/web) on 127.0.0.1, on a
// port the system picks; for the page driver, the checks of the pages and
// the figures. Serves GET and HEAD of files under the folder with their
// content types, and gzip-compressed when the request accepts it and
// `gzip` is set (so that the figures see what a host that compresses sends).
// Browsers are told to ask again each time, or, with `cacheSeconds`, that
// they may keep a file that long, as many hosts do. With `hold`, each
// answer waits for hold(path) (a test's way to keep a file back, in any
// browser). With `watchPolicy`, every page records what its policy refuses
// (policy_watch.mjs). `headers` are added to every answer (a host's own).
//   const server = await serveSite('build/web');  server.url -> "http://127.0.0.1:41234/"
//   GET /Vandrel.html -> 200 text/html; GET /../etc/passwd -> 404; GET / -> index.html
//   serveSite(folder, { hold: (path) => path === '/optical_calculators.wasm' ? released : null })
//   serveSite(folder, { watchPolicy: true }) -> pages with policy_watch.mjs's record
//   await server.close();
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

import { WATCH_PATH, WATCH_SCRIPT, withWatch } from './policy_watch.mjs';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
};

// The file a request path names inside root, or null for one outside it.
function fileFor(root, urlPath) {
  let path;
  try {
    path = decodeURIComponent(urlPath.split('?')[0]);
  } catch {
    return null;
  }
  if (path.endsWith('/')) path += 'index.html';
  const file = resolve(join(root, path));
  return file === root || file.startsWith(root + sep) ? file : null;
}

export async function serveSite(folder, { gzip = false, cacheSeconds = 0, hold = () => null,
                                          watchPolicy = false, headers: extra = {} } = {}) {
  const root = resolve(folder);
  if (!(await stat(root).catch(() => null))?.isDirectory()) {
    throw new Error(`no site at ${root}: build it first (the wasm preset's site)`);
  }
  const server = createServer(async (request, response) => {
    await hold(request.url.split('?')[0]);
    let file, body;
    if (watchPolicy && request.url.split('?')[0] === WATCH_PATH) {
      [file, body] = [WATCH_PATH, Buffer.from(WATCH_SCRIPT)];
    } else {
      file = fileFor(root, request.url);
      body = file && (await readFile(file).catch(() => null));
      if (body && watchPolicy && extname(file) === '.html') body = Buffer.from(withWatch(String(body)));
    }
    if (body === null || (request.method !== 'GET' && request.method !== 'HEAD')) {
      response.writeHead(body === null ? 404 : 405, { 'content-type': 'text/plain' });
      response.end(body === null ? 'not found' : 'method not allowed');
      return;
    }
    const headers = {
      ...extra,
      'content-type': TYPES[extname(file)] ?? 'application/octet-stream',
      'cache-control': cacheSeconds > 0 ? `max-age=${cacheSeconds}` : 'no-cache',
    };
    let data = body;
    if (gzip && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
      data = gzipSync(body, { level: 9 });
      headers['content-encoding'] = 'gzip';
    }
    headers['content-length'] = data.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : data);
  });
  await new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(0, '127.0.0.1', done);
  });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((done) => { server.closeAllConnections(); server.close(() => done()); }),
  };
}
