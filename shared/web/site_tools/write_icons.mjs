// node write_icons.mjs ICON_JSON SITE_DIR SIZE...: the site's icons from the
// icon picture that site_export writes (palette and 32 x 32 pixels):
// SITE_DIR/icon-SIZE.png for each size, a whole multiple of 32 (each design
// pixel as a square block, as the launcher icons enlarge it), and
// SITE_DIR/icon.svg (one rect for the most common colour, then one per
// horizontal run of any other colour).
//   node write_icons.mjs icon.json build/web 192 512 -> icon-192.png icon-512.png icon.svg
import { readFileSync, writeFileSync } from 'node:fs';
import { deflateSync } from 'node:zlib';

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

// An 8-bit palette PNG of the picture enlarged scale times.
function png(icon, scale) {
  const n = icon.pixels.length;
  const size = n * scale;
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8;  // bit depth
  header[9] = 3;  // palette colours
  const palette = Buffer.from(icon.palette.flatMap((hex) =>
    [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16))));
  const rows = Buffer.alloc(size * (size + 1));
  for (let y = 0; y < size; y++) {
    const row = icon.pixels[Math.floor(y / scale)];
    rows[y * (size + 1)] = 0;  // no filter
    for (let x = 0; x < size; x++) rows[y * (size + 1) + 1 + x] = row[Math.floor(x / scale)];
  }
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('PLTE', palette),
    chunk('IDAT', deflateSync(rows, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

function svg(icon) {
  const n = icon.pixels.length;
  const counts = new Map();
  for (const row of icon.pixels) for (const c of row) counts.set(c, (counts.get(c) ?? 0) + 1);
  const background = [...counts].sort((a, b) => b[1] - a[1])[0][0];
  const rects = [`<rect width="${n}" height="${n}" fill="${icon.palette[background]}"/>`];
  icon.pixels.forEach((row, y) => {
    for (let x = 0; x < n;) {
      let end = x + 1;
      while (end < n && row[end] === row[x]) end++;
      if (row[x] !== background) {
        rects.push(`<rect x="${x}" y="${y}" width="${end - x}" height="1" fill="${icon.palette[row[x]]}"/>`);
      }
      x = end;
    }
  });
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${n} ${n}" width="${n}" height="${n}" ` +
    `shape-rendering="crispEdges">\n${rects.join('\n')}\n</svg>\n`;
}

const [iconJson, siteDir, ...sizes] = process.argv.slice(2);
const icon = JSON.parse(readFileSync(iconJson, 'utf8'));
for (const size of sizes.map(Number)) {
  if (!(size > 0 && size % icon.pixels.length === 0)) {
    console.error(`write_icons: ${size} is no whole multiple of ${icon.pixels.length}`);
    process.exit(2);
  }
  writeFileSync(`${siteDir}/icon-${size}.png`, png(icon, size / icon.pixels.length));
}
writeFileSync(`${siteDir}/icon.svg`, svg(icon));
