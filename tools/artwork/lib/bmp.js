'use strict';
// Minimal Windows BMP writer (BITMAPINFOHEADER, uncompressed, bottom-up rows
// padded to 4 bytes). Fixed header values keep the files byte-for-byte stable.

const PELS_PER_METRE = 3780; // 96 dpi: one picture pixel is one screen pixel

// Windows' standard 16-colour palette, in its usual order.
const PALETTE_16 = [
  [0, 0, 0], [128, 0, 0], [0, 128, 0], [128, 128, 0],
  [0, 0, 128], [128, 0, 128], [0, 128, 128], [192, 192, 192],
  [128, 128, 128], [255, 0, 0], [0, 255, 0], [255, 255, 0],
  [0, 0, 255], [255, 0, 255], [0, 255, 255], [255, 255, 255],
];

// 256 colours: the 16 above, a 6x6x6 colour cube and 24 greys.
const PALETTE_256 = (() => {
  const p = PALETTE_16.slice();
  const steps = [0, 51, 102, 153, 204, 255];
  for (const r of steps) for (const g of steps) for (const b of steps) p.push([r, g, b]);
  for (let i = 1; i <= 24; i++) p.push([i * 10, i * 10, i * 10]);
  return p;
})();

// Monochrome: entry 0 is black = ink, entry 1 is white = paper.
const PALETTE_MONO = [[0, 0, 0], [255, 255, 255]];

function header(width, height, bits, palette) {
  const rowBytes = Math.ceil((width * bits) / 32) * 4;
  const paletteBytes = palette ? palette.length * 4 : 0;
  const offset = 14 + 40 + paletteBytes;
  const size = offset + rowBytes * height;
  const buf = Buffer.alloc(size);
  buf.write('BM', 0, 'latin1');
  buf.writeUInt32LE(size, 2);
  buf.writeUInt32LE(offset, 10);
  buf.writeUInt32LE(40, 14);
  buf.writeInt32LE(width, 18);
  buf.writeInt32LE(height, 22); // positive: bottom-up
  buf.writeUInt16LE(1, 26);
  buf.writeUInt16LE(bits, 28);
  buf.writeUInt32LE(0, 30); // BI_RGB
  buf.writeUInt32LE(rowBytes * height, 34);
  buf.writeInt32LE(PELS_PER_METRE, 38);
  buf.writeInt32LE(PELS_PER_METRE, 42);
  buf.writeUInt32LE(palette ? palette.length : 0, 46);
  buf.writeUInt32LE(palette ? palette.length : 0, 50);
  if (palette) {
    palette.forEach(([r, g, b], i) => {
      const o = 54 + i * 4;
      buf[o] = b;
      buf[o + 1] = g;
      buf[o + 2] = r;
    });
  }
  return { buf, offset, rowBytes };
}

function encode24(img) {
  const { buf, offset, rowBytes } = header(img.width, img.height, 24, null);
  for (let y = 0; y < img.height; y++) {
    const row = offset + (img.height - 1 - y) * rowBytes;
    for (let x = 0; x < img.width; x++) {
      const s = (y * img.width + x) * 3;
      buf[row + x * 3] = img.rgb[s + 2];
      buf[row + x * 3 + 1] = img.rgb[s + 1];
      buf[row + x * 3 + 2] = img.rgb[s];
    }
  }
  return buf;
}

function nearest(palette, r, g, b) {
  let best = 0, bestD = Infinity;
  for (let i = 0; i < palette.length; i++) {
    const [pr, pg, pb] = palette[i];
    const d = (r - pr) ** 2 + (g - pg) ** 2 + (b - pb) ** 2;
    if (d < bestD) { best = i; bestD = d; }
  }
  return best;
}

// Palette images (4 or 8 bits): every pixel takes the nearest palette colour,
// no dithering.
function encodeIndexed(img, bits) {
  const palette = bits === 4 ? PALETTE_16 : PALETTE_256;
  const { buf, offset, rowBytes } = header(img.width, img.height, bits, palette);
  const memo = new Map();
  for (let y = 0; y < img.height; y++) {
    const row = offset + (img.height - 1 - y) * rowBytes;
    for (let x = 0; x < img.width; x++) {
      const s = (y * img.width + x) * 3;
      const key = (img.rgb[s] << 16) | (img.rgb[s + 1] << 8) | img.rgb[s + 2];
      let idx = memo.get(key);
      if (idx === undefined) {
        idx = nearest(palette, img.rgb[s], img.rgb[s + 1], img.rgb[s + 2]);
        memo.set(key, idx);
      }
      if (bits === 8) buf[row + x] = idx;
      else buf[row + (x >> 1)] |= (x & 1) ? idx : idx << 4;
    }
  }
  return buf;
}

// 1 bit per pixel: a pixel darker than `threshold` (0..255, luma) is ink,
// stored as index 0 (black); everything else is paper, index 1 (white).
function encodeMono(img, threshold) {
  const { buf, offset, rowBytes } = header(img.width, img.height, 1, PALETTE_MONO);
  for (let y = 0; y < img.height; y++) {
    const row = offset + (img.height - 1 - y) * rowBytes;
    for (let x = 0; x < img.width; x++) {
      const s = (y * img.width + x) * 3;
      const luma = (299 * img.rgb[s] + 587 * img.rgb[s + 1] + 114 * img.rgb[s + 2]) / 1000;
      if (luma >= threshold) buf[row + (x >> 3)] |= 0x80 >> (x & 7);
    }
  }
  return buf;
}

module.exports = { encode24, encodeIndexed, encodeMono, PALETTE_16, PALETTE_256 };
