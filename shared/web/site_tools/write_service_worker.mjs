// node write_service_worker.mjs TEMPLATE SITE_DIR FILE...: writes
// SITE_DIR/sw.js from TEMPLATE, with the site's files (paths relative to
// SITE_DIR) sorted in @OPTICAL_WEB_FILES@ and in @OPTICAL_WEB_VERSION@ the
// first 16 hex digits of a SHA-256 over their names and contents, so that
// every change of the site makes a new cache.
//   ... build/web index.html Vandrel.html -> sw.js with
//   const FILES = ["Vandrel.html","index.html"]; CACHE "optical-calculators-3f2a..."
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [template, siteDir, ...listed] = process.argv.slice(2);
const files = [...new Set(listed)].filter((f) => f !== 'sw.js').sort();
const hash = createHash('sha256');
for (const file of files) hash.update(file).update('\0').update(readFileSync(join(siteDir, file)));
const text = readFileSync(template, 'utf8')
  .replace('@OPTICAL_WEB_VERSION@', hash.digest('hex').slice(0, 16))
  .replace('@OPTICAL_WEB_FILES@', JSON.stringify(files));
writeFileSync(join(siteDir, 'sw.js'), text);
