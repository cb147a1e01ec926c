'use strict';
// Reading a picture source: the declaration block at its top and its body.
//
// A .tex source starts with comment lines, an .svg source with an XML comment;
// in that block the lines "key: value" declare the picture (see README.md).
// Other lines of the block are free description.

const fs = require('fs');
const path = require('path');
const { splitTable } = require('./table');

const KINDS = {
  graf: { dir: 'Graf', bits: 24 },       // colour file picture
  mono: { dir: 'bitmaps', bits: 1 },     // monochrome resource bitmap
  colour: { dir: 'bitmaps', bits: 24 },  // colour resource bitmap
  colour16: { dir: 'bitmaps', bits: 4 },
  colour256: { dir: 'bitmaps', bits: 8 },
  icon: { dir: 'icons/hicolor', bits: 32 }, // desktop icon: PNG at every size and the SVG itself
};

const KEYS = new Set(['picture', 'kind', 'size', 'ex', 'margin', 'align', 'threshold', 'antialias', 'hinting', 'where']);
const TABLE_KEYS = new Set(['title', 'font-size']); // .table sources only

function parseBlock(lines, file, extra = new Set()) {
  const decl = {};
  for (const raw of lines) {
    const m = /^\s*([a-z-]+)\s*:\s*(.*?)\s*$/.exec(raw);
    if (!m || !(KEYS.has(m[1]) || extra.has(m[1]))) continue;
    if (m[1] in decl) throw new Error(`${file}: "${m[1]}" declared twice`);
    decl[m[1]] = m[2];
  }
  return decl;
}

function splitTex(text, file) {
  const lines = text.split(/\r?\n/);
  const head = [];
  while (lines.length && /^\s*%/.test(lines[0])) head.push(lines.shift().replace(/^\s*%+/, ''));
  const body = lines.filter((l) => !/^\s*%/.test(l)).join('\n').trim();
  if (!body) throw new Error(`${file}: no formula after the declaration block`);
  return { decl: parseBlock(head, file), body };
}

function splitSvg(text, file) {
  const m = /^\s*(?:<\?xml[^>]*\?>\s*)?<!--([\s\S]*?)-->/.exec(text);
  if (!m) throw new Error(`${file}: must start with a <!-- declaration --> comment`);
  return { decl: parseBlock(m[1].split(/\r?\n/), file), body: text.slice(m[0].length).trim() };
}

// A .table source: declarations and # comments, then the rows (lib/table.js).
function splitTableSource(text, file) {
  const { head, rows } = splitTable(text, file);
  const decl = parseBlock(head, file, TABLE_KEYS);
  for (const line of head) {
    const key = /^\s*([a-z-]+)/.exec(line)[1];
    if (!KEYS.has(key) && !TABLE_KEYS.has(key)) throw new Error(`${file}: unknown declaration "${key}"`);
  }
  return { decl, body: rows };
}

function positiveNumber(v, key, file) {
  const n = Number(v);
  if (!Number.isFinite(n) || n <= 0) throw new Error(`${file}: ${key} must be a positive number`);
  return n;
}

// The symbols a formula's explanation names: printable ASCII keys, one space apart.
function whereKeys(decl, type, name) {
  if (decl.where === undefined) return null;
  if (type !== 'tex') throw new Error(`${name}: "where:" belongs to TeX formulas only`);
  const keys = decl.where.split(/\s+/).filter(Boolean);
  if (!keys.length || keys.some((k) => !/^[\x21-\x7e]+$/.test(k) || k.includes('--'))) {
    throw new Error(`${name}: "where:" lists printable ASCII keys without "--", like "where: B dt alpha"`);
  }
  return keys;
}

// Where the MathML of a TeX formula goes: mathml/NAME.mml, NAME its picture
// without ".bmp" (TM for TM.bmp, 216 for a built-in bitmap).
function mathmlOutput(type, picture) {
  return type === 'tex' ? `mathml/${picture.replace(/\.bmp$/, '')}.mml` : null;
}

function readSource(file) {
  const text = fs.readFileSync(file, 'utf8');
  const type = path.extname(file).slice(1);
  const split = { tex: splitTex, svg: splitSvg, table: splitTableSource }[type];
  if (!split) throw new Error(`${file}: unknown source type .${type}`);
  const { decl, body } = split(text, file);
  const name = path.basename(file);

  if (!decl.picture) throw new Error(`${name}: missing "picture:"`);
  if (!KINDS[decl.kind]) {
    throw new Error(`${name}: "kind:" must be one of ${Object.keys(KINDS).join(', ')}`);
  }
  const kind = KINDS[decl.kind];
  let output;
  if (decl.kind === 'graf') {
    if (!/^[A-Za-z0-9_]+\.bmp$/.test(decl.picture)) {
      throw new Error(`${name}: a graf picture is a file name like D_12.bmp`);
    }
    output = `${kind.dir}/${decl.picture}`;
  } else if (decl.kind === 'icon') {
    if (!/^(apps|mimetypes)\/[A-Za-z0-9.-]+$/.test(decl.picture)) {
      throw new Error(`${name}: an icon picture is its context and name, like apps/ru.qor.QOR`);
    }
    output = `${kind.dir}/scalable/${decl.picture}.svg`;
  } else {
    if (!/^[1-9][0-9]*$/.test(decl.picture)) {
      throw new Error(`${name}: a resource bitmap picture is its number, like 396`);
    }
    if (!decl.size) throw new Error(`${name}: a resource bitmap needs "size: W x H"`);
    output = `${kind.dir}/${decl.picture}.bmp`;
  }

  let size = null;
  if (decl.size) {
    const m = /^(\d+)\s*[x×]\s*(\d+)$/.exec(decl.size);
    if (!m) throw new Error(`${name}: size must read like "137 x 165"`);
    size = { width: Number(m[1]), height: Number(m[2]) };
  }

  let margin = [3, 6, 3, 3]; // top right bottom left; room on the right for the value
  if (decl.margin) {
    const v = decl.margin.split(/\s+/).map(Number);
    if (v.some((n) => !Number.isInteger(n) || n < 0) || ![1, 2, 4].includes(v.length)) {
      throw new Error(`${name}: margin is 1, 2 or 4 whole pixel counts`);
    }
    margin = v.length === 1 ? [v[0], v[0], v[0], v[0]] : v.length === 2 ? [v[0], v[1], v[0], v[1]] : v;
  }

  const align = decl.align || 'center';
  if (!['center', 'left'].includes(align)) throw new Error(`${name}: align is center or left`);
  // Few-colour pictures are drawn without smoothing: a half-covered pixel has
  // no colour to take there. Unsmoothed text needs hinting to stay legible.
  const aa = decl.antialias || (kind.bits <= 8 ? 'no' : 'yes');
  if (!['yes', 'no'].includes(aa)) throw new Error(`${name}: antialias is yes or no`);
  const hinting = decl.hinting || (aa === 'yes' ? 'no' : 'yes');
  if (!['yes', 'no'].includes(hinting)) throw new Error(`${name}: hinting is yes or no`);

  return {
    file,
    name,
    type,
    body,
    kind: decl.kind,
    bits: kind.bits,
    output,
    mathml: mathmlOutput(type, decl.picture),
    where: whereKeys(decl, type, name),
    size,
    ex: decl.ex ? positiveNumber(decl.ex, 'ex', name) : 8,
    margin,
    align,
    threshold: decl.threshold ? positiveNumber(decl.threshold, 'threshold', name) : 128,
    antialias: aa === 'yes',
    hinting: hinting === 'yes',
    title: decl.title || null,
    fontSize: decl['font-size'] ? positiveNumber(decl['font-size'], 'font-size', name) : 13,
  };
}

module.exports = { readSource, KINDS };
