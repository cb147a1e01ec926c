'use strict';
// Table pictures: a .table source lists rows of cells; this draws them as a
// grid of one-pixel lines with each cell's text centred in its box, as an SVG
// for the ordinary SVG path (which fits the text to the pixel grid).
//
// Source layout (see README.md):
//   # description lines
//   picture: 194
//   kind: mono
//   size: 392 x 45
//   title: a heading line above the grid (optional)
//   font-size: 13 (optional, pixels)
//
//   l/d     1    2    5
//   ε′_l    1.9  1.7  1.44
//
// Cells are separated by a tab or by two or more spaces. In a cell, ^x or ^{xy}
// raises, _x or _{xy} lowers the text.

const { faceFor } = require('./fonts');

const FAMILY = 'Liberation Sans';
const PAD = 6;            // least room left and right of the widest label
const SMALL = 0.75;       // size of raised and lowered text
const RAISE = 0.42;       // superscript baseline above the line, in font sizes
const DROP = 0.22;        // subscript baseline below the line
const CAP = 0.716;        // height of digits and capitals, in font sizes
const DEPTH = 0.21;       // depth of descenders

function splitCells(line) {
  return line.trim().split(/\s*\t\s*|\s{2,}/);
}

// Splits the head (declarations and # comments) from the rows.
function splitTable(text, file) {
  const lines = text.split(/\r?\n/);
  const head = [];
  const rows = [];
  for (const raw of lines) {
    const line = raw.replace(/\s+$/, '');
    if (!line.trim() || /^\s*#/.test(line)) continue;
    if (!rows.length && /^\s*[a-z-]+\s*:/.test(line)) head.push(line);
    else rows.push(splitCells(line));
  }
  if (!rows.length) throw new Error(`${file}: no rows after the declarations`);
  const n = rows[0].length;
  if (n < 2) throw new Error(`${file}: a row is a label and at least one value`);
  rows.forEach((r, i) => {
    if (r.length !== n) throw new Error(`${file}: row ${i + 1} has ${r.length} cells, the first has ${n}`);
  });
  return { head, rows };
}

// A cell's text as runs: level 0 on the line, 1 raised, -1 lowered.
function runs(cell) {
  const out = [];
  let last = 0;
  for (const m of cell.matchAll(/([\^_])(?:\{([^}]*)\}|(.))/gu)) {
    if (m.index > last) out.push({ text: cell.slice(last, m.index), level: 0 });
    out.push({ text: m[2] !== undefined ? m[2] : m[3], level: m[1] === '^' ? 1 : -1 });
    last = m.index + m[0].length;
  }
  if (last < cell.length) out.push({ text: cell.slice(last), level: 0 });
  return out;
}

function advance(text, size) {
  const face = faceFor(FAMILY, false, false);
  const scale = size / face.unitsPerEm;
  const glyphs = face.stringToGlyphs(text);
  let w = 0;
  glyphs.forEach((g, i) => {
    w += g.advanceWidth * scale;
    if (i + 1 < glyphs.length) w += face.getKerningValue(g, glyphs[i + 1]) * scale;
  });
  return w;
}

// Runs placed on whole pixels from pen 0: sizes, x and baseline offsets.
function layout(cell, size) {
  const small = Math.round(size * SMALL);
  let pen = 0;
  let up = Math.round(size * CAP);
  let down = 0;
  const placed = runs(cell).map((r, i, list) => {
    const s = r.level ? small : size;
    const dy = r.level > 0 ? -Math.round(size * RAISE) : r.level < 0 ? Math.round(size * DROP) : 0;
    // a pixel of air where the text steps up or down, so the letters do not touch
    if (i > 0 && r.level !== list[i - 1].level) pen += 1;
    const lead = advance(r.text.match(/^\s*/)[0], s);
    const x = Math.round(pen + lead);
    pen += advance(r.text, s);
    up = Math.max(up, Math.round(s * CAP) - dy);
    if (r.level < 0) down = Math.max(down, dy + Math.round(s * DEPTH));
    return { text: r.text.trim(), size: s, x, dy };
  }).filter((r) => r.text);
  return { placed, width: pen, up, down };
}

function escapeXml(s) {
  return s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

function textAt(lay, left, baseline) {
  return lay.placed.map((r) =>
    `  <text x="${left + r.x}" y="${baseline + r.dy}" font-family="${FAMILY}" font-size="${r.size}">` +
    `${escapeXml(r.text)}</text>`).join('\n');
}

// Splits `total` pixels into `n` equal parts; the first takes what is left over.
function share(total, n) {
  const each = Math.floor(total / n);
  return [total - each * (n - 1), ...Array(n - 1).fill(each)];
}

// The SVG of a table: `size` {width, height}, `rows` of cell strings, an
// optional `title`, `fontSize` in pixels.
function tableSvg({ size, rows, title, fontSize }) {
  const { width, height } = size;
  const fs = fontSize;
  const nCols = rows[0].length - 1;
  const nRows = rows.length;
  const lays = rows.map((r) => r.map((c) => layout(c, fs)));
  const titleLay = title ? layout(title, fs) : null;

  // columns: values share the width equally, the label column takes the rest
  const labelMin = Math.ceil(Math.max(...lays.map((r) => r[0].width))) + 2 * PAD;
  const colW = Math.floor((width - 1 - labelMin) / nCols);
  if (colW < 1) throw new Error(`the labels leave no room for the values`);
  const xs = [0, width - 1 - nCols * colW];
  for (let i = 1; i <= nCols; i++) xs.push(xs[1] + i * colW);

  // rows: equal heights below the title, the first row takes the rest
  const top = titleLay ? titleLay.up + titleLay.down + Math.round(fs * 0.6) : 0;
  const heights = share(height - 1 - top, nRows);
  const ys = [top];
  heights.forEach((h) => ys.push(ys[ys.length - 1] + h));

  for (const [i, r] of lays.entries()) {
    for (const [j, c] of r.entries()) {
      const room = xs[j + 1] - xs[j] - 3;
      if (c.width > room) {
        throw new Error(`"${rows[i][j]}" is ${Math.ceil(c.width)} px wide, its cell holds ${room}`);
      }
    }
    const inkH = Math.max(...r.map((c) => c.up)) + Math.max(...r.map((c) => c.down));
    if (inkH > ys[i + 1] - ys[i] - 3) throw new Error(`row ${i + 1} is too low for its text`);
  }

  const out = [`<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}">`];
  const d = [`M0.5 ${top + 0.5}H${width - 0.5}V${height - 0.5}H0.5Z`];
  for (const y of ys.slice(1, -1)) d.push(`M0.5 ${y + 0.5}H${width - 0.5}`);
  for (const x of xs.slice(1, -1)) d.push(`M${x + 0.5} ${top + 0.5}V${height - 0.5}`);
  out.push(`  <path d="${d.join(' ')}" fill="none" stroke="#000" stroke-width="1"/>`);

  if (titleLay) {
    const left = Math.round((width - titleLay.width) / 2);
    const baseline = Math.round((top - titleLay.up - titleLay.down) / 2) + titleLay.up;
    out.push(textAt(titleLay, left, baseline));
  }
  lays.forEach((r, i) => {
    // one baseline for the whole row, its ink centred between the lines
    const up = Math.max(...r.map((c) => c.up));
    const down = Math.max(...r.map((c) => c.down));
    const inner = ys[i + 1] - ys[i] - 1;
    const baseline = ys[i] + 1 + Math.round((inner - up - down) / 2) + up;
    r.forEach((c, j) => {
      const left = xs[j] + 1 + Math.round((xs[j + 1] - xs[j] - 1 - c.width) / 2);
      out.push(textAt(c, left, baseline));
    });
  });
  out.push('</svg>');
  return out.join('\n');
}

module.exports = { splitTable, tableSvg, runs };
