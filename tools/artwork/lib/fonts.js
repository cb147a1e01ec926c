'use strict';
// The one place that knows which font files the pictures are drawn with.
// Only these files are given to the rasteriser, so a picture never depends on
// whatever fonts the machine happens to have.

const fs = require('fs');
const path = require('path');
const opentype = require('opentype.js');

const FONT_DIR = process.env.QOR_ARTWORK_FONT_DIR || '/usr/share/fonts/truetype/liberation2';

const FACES = {
  serif: 'LiberationSerif',
  sans: 'LiberationSans',
  mono: 'LiberationMono',
};
const STYLES = ['Regular', 'Bold', 'Italic', 'BoldItalic'];

function fontFiles() {
  const files = [];
  for (const face of Object.values(FACES)) {
    for (const style of STYLES) {
      const file = path.join(FONT_DIR, `${face}-${style}.ttf`);
      if (!fs.existsSync(file)) {
        throw new Error(`font file ${file} is missing (Debian package fonts-liberation2)`);
      }
      files.push(file);
    }
  }
  return files;
}

// Options for resvg: our fonts only, generic CSS families mapped onto them.
function resvgFontOptions() {
  return {
    fontFiles: fontFiles(),
    loadSystemFonts: false,
    defaultFontFamily: 'Liberation Sans',
    serifFamily: 'Liberation Serif',
    sansSerifFamily: 'Liberation Sans',
    monospaceFamily: 'Liberation Mono',
  };
}

const cache = new Map();

// The opentype.js face resvg will pick for these SVG text attributes, used to
// measure text the formula typesetter cannot measure itself.
function faceFor(family, italic, bold) {
  const f = (family || '').toLowerCase();
  const face = f.includes('mono') ? FACES.mono : f.includes('sans') ? FACES.sans : FACES.serif;
  const style = bold && italic ? 'BoldItalic' : bold ? 'Bold' : italic ? 'Italic' : 'Regular';
  const file = path.join(FONT_DIR, `${face}-${style}.ttf`);
  if (!cache.has(file)) cache.set(file, opentype.loadSync(file));
  return cache.get(file);
}

module.exports = { fontFiles, resvgFontOptions, faceFor };
