'use strict';
// Turns the <text> elements of an SVG source into outlines fitted to the
// pixel grid, for pictures drawn without smoothing (one-bit and few-colour).
// Unfitted, a stem that straddles two pixel columns lights neither of them and
// small letters fall apart.
//
// Vertically the font's own TrueType hints (run by opentype.js) fit the
// outlines. The Liberation hints leave the horizontal alone, so each glyph is
// moved by the fraction of a pixel that makes its smoothed image most nearly
// black-and-white: that is where its stems cover whole pixel columns.
//
// Only plain <text x y ...>characters</text> is understood: one line, no
// <tspan>; put a superscript in a <text> of its own. Give x and y in whole
// pixels.

const { faceFor } = require('./fonts');
const { rasterise } = require('./raster');

const TEXT_ATTRS = new Set(['x', 'y', 'font-family', 'font-size', 'font-style', 'font-weight',
  'text-anchor', 'letter-spacing']);

// tried in this order; on equal sharpness the earlier (smaller) shift wins
const SHIFTS = [0, -0.125, 0.125, -0.25, 0.25, -0.375, 0.375, -0.5];

function parseAttrs(s) {
  const attrs = {};
  for (const m of s.matchAll(/([a-zA-Z:-]+)\s*=\s*"([^"]*)"/g)) attrs[m[1]] = m[2];
  return attrs;
}

function unescapeXml(s) {
  return s.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|amp|lt|gt|quot|apos);/g, (_, e) => {
    if (e[0] === '#') return String.fromCodePoint(e[1] === 'x' ? parseInt(e.slice(2), 16) : parseInt(e.slice(1), 10));
    return { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" }[e];
  });
}

// How far the smoothed image of path data `d` is from pure black and white
// (0 = every pixel either fully inked or untouched).
function greyness(d, size) {
  const box = Math.ceil(size * 2) + 4;
  const img = rasterise(`<svg xmlns="http://www.w3.org/2000/svg" width="${box}" height="${box}">` +
    `<path transform="translate(2 ${Math.ceil(size * 1.5)})" d="${d}"/></svg>`, { fonts: false });
  let g = 0;
  for (let i = 0; i < img.rgb.length; i += 3) {
    const v = img.rgb[i];
    g += Math.min(v, 255 - v);
  }
  return g;
}

// Hinted outline of `glyph` as path data, its pen at (x, y). opentype.js
// rounds the pen of a hinted glyph to whole pixels, so the offset is added here.
function glyphPath(face, glyph, size, x, y) {
  const p = glyph.getPath(0, 0, size, { hinting: true }, face);
  for (const c of p.commands) {
    for (const k of ['x', 'x1', 'x2']) if (k in c) c[k] += x;
    for (const k of ['y', 'y1', 'y2']) if (k in c) c[k] += y;
  }
  return p.toPathData(3);
}

const fitted = new Map();

// Outline of one glyph with its pen at whole pixel (0, 0), vertically hinted
// and horizontally shifted to its sharpest position.
function fittedGlyph(face, glyph, size) {
  const key = `${face.names.fullName.en}|${glyph.index}|${size}`;
  if (!fitted.has(key)) {
    let best = null;
    for (const s of SHIFTS) {
      const d = glyphPath(face, glyph, size, s, 0);
      const g = d ? greyness(d, size) : 0;
      if (!best || g < best.g) best = { g, s };
    }
    fitted.set(key, best.s);
  }
  return fitted.get(key);
}

function outline(attrs, text, where) {
  const size = parseFloat(attrs['font-size']);
  if (!(size > 0)) throw new Error(`${where}: <text> needs a font-size in pixels`);
  const face = faceFor(attrs['font-family'] || 'sans', attrs['font-style'] === 'italic',
    attrs['font-weight'] === 'bold' || Number(attrs['font-weight']) >= 600);
  const spacing = parseFloat(attrs['letter-spacing'] || '0');
  const scale = size / face.unitsPerEm;
  const glyphs = face.stringToGlyphs(text);
  // pen positions first, so that the anchor can shift the whole line
  const pens = [];
  let pen = 0;
  glyphs.forEach((g, i) => {
    pens.push(pen);
    pen += g.advanceWidth * scale + spacing;
    if (i + 1 < glyphs.length) pen += face.getKerningValue(g, glyphs[i + 1]) * scale;
  });
  const width = pen - spacing;
  const anchor = attrs['text-anchor'] || 'start';
  const x0 = parseFloat(attrs.x || '0') - (anchor === 'middle' ? width / 2 : anchor === 'end' ? width : 0);
  const y = Math.round(parseFloat(attrs.y || '0'));
  return glyphs.map((g, i) => {
    const x = Math.round(x0 + pens[i]) + fittedGlyph(face, g, size);
    return glyphPath(face, g, size, x, y);
  }).join('');
}

function hintText(svg, where) {
  return svg.replace(/<text\b([^>]*)>([\s\S]*?)<\/text>/g, (whole, attrText, content) => {
    if (/</.test(content)) throw new Error(`${where}: hinted <text> holds plain characters only (no <tspan>)`);
    const attrs = parseAttrs(attrText);
    const keep = Object.entries(attrs).filter(([k]) => !TEXT_ATTRS.has(k))
      .map(([k, v]) => ` ${k}="${v}"`).join('');
    const text = unescapeXml(content).trim().replace(/\s+/g, ' ');
    return `<path${keep} d="${outline(attrs, text, where)}"/>`;
  });
}

module.exports = { hintText };
