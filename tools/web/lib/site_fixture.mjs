// What the page checks and the figures share: the site folder, the programs
// whose pages it has, a server with a browser for one test file (of the
// engine OPTICAL_BROWSER names: engines.mjs), and copies of the site for
// tests that change it.
//   const { url, browser, close } = await startSite();  ... await close();
//   const folder = copySite();  ... removeCopies();
// OPTICAL_WEB_SITE names the site folder; else build/web of this tree.
import { cpSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { launch } from './browser.mjs';
import { serveSite } from './site_server.mjs';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..', '..');

export const SITE = process.env.OPTICAL_WEB_SITE || join(ROOT, 'build', 'web');

// The programs of programs.txt, in its order.
export const PROGRAMS = readFileSync(join(ROOT, 'programs.txt'), 'utf8')
  .split('\n').filter((line) => /^[A-Za-z]/.test(line)).map((line) => line.split(/\s+/)[0]);

// options: serveSite's, and `engine` for a tool that needs one engine's own
// features (the figures and the screenshots: 'chromium').
export async function startSite({ engine, ...options } = {}) {
  const server = await serveSite(SITE, options);
  const browser = await launch(engine).catch(async (error) => {
    await server.close();
    throw error;
  });
  return {
    url: server.url,
    browser,
    close: async () => {
      await browser.close();
      await server.close();
    },
  };
}

const copies = [];

// A copy of the site in a new temporary folder; removeCopies() removes all.
export function copySite() {
  const folder = mkdtempSync(join(tmpdir(), 'optical-site-'));
  copies.push(folder);
  cpSync(SITE, folder, { recursive: true });
  return folder;
}

export function removeCopies() {
  for (const folder of copies.splice(0)) rmSync(folder, { recursive: true, force: true });
}
