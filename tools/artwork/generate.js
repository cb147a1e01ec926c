#!/usr/bin/env node
'use strict';
// Generates every picture of resources/artwork into OUTDIR/Graf and
// OUTDIR/bitmaps, and the MathML of every formula into OUTDIR/mathml.
//   usage: node generate.js OUTDIR [SOURCE...]

const fs = require('fs');
const path = require('path');
const { readSource } = require('./lib/source');
const { typeset } = require('./lib/tex');
const { mathmlFile } = require('./lib/mathml');
const { rasterise, inkBox, place, isPaper } = require('./lib/raster');
const { hintText } = require('./lib/text');
const { tableSvg } = require('./lib/table');
const { encode24, encodeIndexed, encodeMono } = require('./lib/bmp');
const { iconFiles } = require('./lib/icon');
const { vectorSvg } = require('./lib/vector');

const ARTWORK = path.resolve(__dirname, '../../resources/artwork');
const PAD = 16; // room around a drawing to catch ink that spills over its box

function listSources(dir) {
  const found = [];
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, entry.name);
    if (entry.isDirectory()) found.push(...listSources(p));
    else if (/\.(tex|svg|table)$/.test(entry.name)) found.push(p);
  }
  return found.sort();
}

function fail(src, msg) {
  throw new Error(`${path.relative(ARTWORK, src.file)}: ${msg}`);
}

// The rectangle `box` of the drawing `svg` (rasterised as `img`) of `src` placed at
// (dx, dy) of a width x height picture: its pixels and its vector form.
function positioned(src, svg, img, box, width, height, dx, dy) {
  let vector;
  try {
    vector = vectorSvg(svg, width, height, dx - box.x, dy - box.y);
  } catch (e) {
    fail(src, `vector form: ${e.message}`);
  }
  return { img: place(img, box, width, height, dx, dy), vector };
}

// Centre (or left-align) the ink box on a canvas of the declared size.
function onCanvas(src, svg, img, box) {
  const { width, height } = src.size;
  const left = src.align === 'left' ? src.margin[3] : Math.floor((width - box.width) / 2);
  if (left < 0 || left + box.width > width || box.height > height) {
    const margin = src.align === 'left' ? ` after a left margin of ${left} px` : '';
    fail(src, `drawing is ${box.width} x ${box.height} px, it does not fit the declared ` +
      `${width} x ${height}${margin}`);
  }
  return positioned(src, svg, img, box, width, height, left, Math.floor((height - box.height) / 2));
}

function renderTex(src) {
  let t;
  try {
    t = typeset(src.body, src.ex, PAD);
  } catch (e) {
    fail(src, e.message);
  }
  const img = rasterise(t.svg, { antialias: src.antialias });
  const box = inkBox(img);
  if (!box) fail(src, 'the formula draws nothing');
  if (src.size) return onCanvas(src, t.svg, img, box);
  const [top, right, bottom, left] = src.margin;
  return positioned(src, t.svg, img, box, left + box.width + right, top + box.height + bottom, left, top);
}

function svgSize(src) {
  const open = /<svg\b[^>]*>/.exec(src.body);
  if (!open) fail(src, 'no <svg> element');
  const get = (n) => {
    const m = new RegExp(`\\s${n}="\\s*(\\d+)(?:px)?\\s*"`).exec(open[0]);
    if (!m) fail(src, `the <svg> element needs a whole-pixel ${n}`);
    return Number(m[1]);
  };
  return { width: get('width'), height: get('height') };
}

function renderSvg(src) {
  const { width, height } = svgSize(src);
  // Draw with a border of PAD pixels, so that anything drawn outside the
  // picture's own area shows up and can be refused instead of being cut off.
  // The vector form keeps the font's own outlines: hinting only serves the pixel grid.
  const padded = (body) => `<svg xmlns="http://www.w3.org/2000/svg" width="${width + 2 * PAD}" ` +
    `height="${height + 2 * PAD}">${body.replace(/<svg\b/, `<svg x="${PAD}" y="${PAD}" overflow="visible"`)}</svg>`;
  const outer = padded(src.body);
  const img = rasterise(src.hinting ? padded(hintText(src.body, src.name)) : outer, { antialias: src.antialias });
  for (let y = 0; y < img.height; y++) {
    for (let x = 0; x < img.width; x++) {
      const inside = x >= PAD && x < PAD + width && y >= PAD && y < PAD + height;
      if (!inside && !isPaper(img, x, y)) fail(src, `drawing runs over the edge of its ${width} x ${height} area (at ${x - PAD}, ${y - PAD})`);
    }
  }
  const box = { x: PAD, y: PAD, width, height };
  if (!src.size) return positioned(src, outer, img, box, width, height, 0, 0);
  if (width > src.size.width || height > src.size.height) {
    fail(src, `<svg> is ${width} x ${height}, larger than the declared ${src.size.width} x ${src.size.height}`);
  }
  return onCanvas(src, outer, img, box);
}

// A table is drawn as an SVG of exactly its declared size.
function renderTable(src) {
  if (!src.size) fail(src, 'a table needs "size: W x H"');
  let svg;
  try {
    svg = tableSvg({ size: src.size, rows: src.body, title: src.title, fontSize: src.fontSize });
  } catch (e) {
    fail(src, e.message);
  }
  return renderSvg({ ...src, body: svg });
}

function writeOutput(outDir, output, data) {
  const target = path.join(outDir, output);
  fs.mkdirSync(path.dirname(target), { recursive: true });
  fs.writeFileSync(target, data);
}

function encode(src, img) {
  switch (src.bits) {
    case 1: return encodeMono(img, src.threshold);
    case 4: return encodeIndexed(img, 4);
    case 8: return encodeIndexed(img, 8);
    default: return encode24(img);
  }
}

function main() {
  const outDir = path.resolve(process.argv[2] || path.resolve(__dirname, '../../resources'));
  const only = process.argv.slice(3).map((f) => path.resolve(f));
  const sources = listSources(ARTWORK).map(readSource);
  const seen = new Map();
  for (const src of sources) {
    for (const output of [src.output, src.mathml].filter(Boolean)) {
      if (seen.has(output)) {
        throw new Error(`${output} is declared by both ${seen.get(output)} and ${src.name}`);
      }
      seen.set(output, src.name);
    }
  }
  for (const src of sources) {
    if (only.length && !only.includes(path.resolve(src.file))) continue;
    if (src.kind === 'icon') {
      for (const { output, data } of iconFiles(src, svgSize(src))) {
        writeOutput(outDir, output, data);
        console.log(`${output.padEnd(20)} <- ${path.relative(ARTWORK, src.file)}`);
      }
      continue;
    }
    const { img, vector } = src.type === 'tex' ? renderTex(src) : src.type === 'table' ? renderTable(src) : renderSvg(src);
    writeOutput(outDir, src.output, encode(src, img));
    writeOutput(outDir, src.output.replace(/\.bmp$/, '.svg'), vector);
    if (src.mathml) writeOutput(outDir, src.mathml, mathmlFile(src.body, src.where));
    console.log(`${src.output.padEnd(20)} ${String(img.width).padStart(4)} x ${String(img.height).padEnd(4)} ` +
      `${String(src.bits).padStart(2)}-bit  <- ${path.relative(ARTWORK, src.file)}`);
  }
}

try {
  main();
} catch (e) {
  console.error(`artwork: ${e.message}`);
  process.exit(1);
}
