#!/usr/bin/env node
'use strict';
// Contact sheet of BMP pictures as one PNG, for looking at the results.
//   usage: node preview.js OUT.png [--scale N] FILE.bmp...
// Pictures are stacked top to bottom on grey, each enlarged N times (no smoothing).

const fs = require('fs');
const zlib = require('zlib');

function readBmp(file) {
  const b = fs.readFileSync(file);
  if (b.toString('latin1', 0, 2) !== 'BM') throw new Error(`${file}: not a BMP`);
  const offset = b.readUInt32LE(10);
  const width = b.readInt32LE(18);
  const rawH = b.readInt32LE(22);
  const height = Math.abs(rawH);
  const bits = b.readUInt16LE(28);
  if (b.readUInt32LE(30) !== 0) throw new Error(`${file}: compressed BMP`);
  const colours = b.readUInt32LE(46) || (bits <= 8 ? 1 << bits : 0);
  const palette = [];
  for (let i = 0; i < colours; i++) {
    const o = 14 + b.readUInt32LE(14) + i * 4;
    palette.push([b[o + 2], b[o + 1], b[o]]);
  }
  const rowBytes = Math.ceil((width * bits) / 32) * 4;
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; y++) {
    const row = offset + (rawH > 0 ? height - 1 - y : y) * rowBytes;
    for (let x = 0; x < width; x++) {
      let c;
      if (bits === 24) c = [b[row + x * 3 + 2], b[row + x * 3 + 1], b[row + x * 3]];
      else if (bits === 8) c = palette[b[row + x]];
      else if (bits === 4) c = palette[(b[row + (x >> 1)] >> ((x & 1) ? 0 : 4)) & 15];
      else if (bits === 1) c = palette[(b[row + (x >> 3)] >> (7 - (x & 7))) & 1];
      else throw new Error(`${file}: ${bits}-bit BMP`);
      rgb.set(c, (y * width + x) * 3);
    }
  }
  return { width, height, rgb };
}

function crc32(buf) {
  let c = ~0;
  for (const byte of buf) {
    c ^= byte;
    for (let k = 0; k < 8; k++) c = (c >>> 1) ^ (0xedb88320 & -(c & 1));
  }
  return ~c >>> 0;
}

function png(width, height, rgb) {
  const raw = Buffer.alloc((width * 3 + 1) * height);
  for (let y = 0; y < height; y++) rgb.copy(raw, y * (width * 3 + 1) + 1, y * width * 3, (y + 1) * width * 3);
  const chunk = (type, data) => {
    const len = Buffer.alloc(4);
    len.writeUInt32BE(data.length);
    const td = Buffer.concat([Buffer.from(type, 'latin1'), data]);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(td));
    return Buffer.concat([len, td, crc]);
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(width, 0);
  ihdr.writeUInt32BE(height, 4);
  ihdr[8] = 8; ihdr[9] = 2;
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', ihdr),
    chunk('IDAT', zlib.deflateSync(raw)), chunk('IEND', Buffer.alloc(0))]);
}

const args = process.argv.slice(2);
const out = args.shift();
let scale = 1;
const si = args.indexOf('--scale');
if (si >= 0) { scale = Number(args[si + 1]); args.splice(si, 2); }
const pics = args.map(readBmp);
const gap = 6;
const W = Math.max(...pics.map((p) => p.width)) * scale + 2 * gap;
const H = pics.reduce((s, p) => s + p.height * scale + gap, gap);
const sheet = Buffer.alloc(W * H * 3, 160);
let top = gap;
for (const p of pics) {
  for (let y = 0; y < p.height * scale; y++) {
    for (let x = 0; x < p.width * scale; x++) {
      const s = (Math.floor(y / scale) * p.width + Math.floor(x / scale)) * 3;
      p.rgb.copy(sheet, ((top + y) * W + gap + x) * 3, s, s + 3);
    }
  }
  top += p.height * scale + gap;
}
fs.writeFileSync(out, png(W, H, sheet));
