'use strict';
// TeX -> SVG with MathJax. The result is a self-contained SVG document whose
// user unit is one output pixel, with the formula baseline on a whole pixel row.
// The same TeX also gives MathJax's internal MathML tree (lib/mathml.js writes it).

const { mathjax } = require('mathjax-full/js/mathjax.js');
const { TeX } = require('mathjax-full/js/input/tex.js');
const { SVG } = require('mathjax-full/js/output/svg.js');
const { liteAdaptor } = require('mathjax-full/js/adaptors/liteAdaptor.js');
const { RegisterHTMLHandler } = require('mathjax-full/js/handlers/html.js');
const { STATE } = require('mathjax-full/js/core/MathItem.js');
require('mathjax-full/js/input/tex/ams/AmsConfiguration.js');
require('mathjax-full/js/input/tex/textmacros/TextMacrosConfiguration.js');
const { faceFor } = require('./fonts');

// MathJax's own TeX font: 1 em = 1000 units, x-height 0.442 em.
const UNITS_PER_EM = 1000;
const TEX_X_HEIGHT = 0.442;

const adaptor = liteAdaptor();

// Letters outside MathJax's fonts (Cyrillic above all) are emitted as SVG <text>
// and drawn by resvg with a Liberation face. MathJax cannot measure them without
// a browser, so we measure them here with the very font resvg will use.
adaptor.nodeSize = function (node, em = 1) {
  const text = this.textContent(node);
  const size = parseFloat(this.getAttribute(node, 'font-size')) || UNITS_PER_EM;
  const face = faceFor(this.getAttribute(node, 'font-family'),
    this.getAttribute(node, 'font-style') === 'italic',
    this.getAttribute(node, 'font-weight') === 'bold');
  return [face.getAdvanceWidth(text, size, { kerning: true }) / em, 0.75];
};

RegisterHTMLHandler(adaptor);

const doc = mathjax.document('', {
  InputJax: new TeX({ packages: ['base', 'ams', 'textmacros'] }),
  OutputJax: new SVG({ fontCache: 'none' }),
});

// MathJax sizes foreign text so that its x-height matches the ex/em ratio it is
// given; use Liberation Serif's own ratio so Cyrillic sits level with TeX letters.
const serif = faceFor('serif', false, false);
const FOREIGN_EX_PER_EM = serif.tables.os2.sxHeight / serif.unitsPerEm;

function attr(svgText, name) {
  const m = new RegExp(`\\s${name}="([^"]*)"`).exec(svgText);
  return m ? m[1] : null;
}

// Typesets `tex` (display style) at `exPx` pixels per TeX ex.
// Returns { svg, width, height } in pixels; the drawing is placed with `pad`
// pixels of room on every side and its baseline on a whole pixel.
function typeset(tex, exPx, pad) {
  const node = doc.convert(tex, { display: true, em: 100, ex: 100 * FOREIGN_EX_PER_EM });
  const svg = adaptor.outerHTML(adaptor.firstChild(node));
  if (svg.includes('data-mjx-error') || svg.includes('data-mml-node="merror"')) {
    const m = /data-mjx-error="([^"]*)"/.exec(svg);
    throw new Error(`TeX error: ${m ? m[1] : 'see the formula'}`);
  }
  const [vx, vy, vw, vh] = attr(svg, 'viewBox').split(/\s+/).map(Number);
  const scale = exPx / (TEX_X_HEIGHT * UNITS_PER_EM);
  const inner = svg.replace(/^<svg[^>]*>/, '').replace(/<\/svg>$/, '');
  const x0 = pad - vx * scale;
  const baseline = Math.ceil(pad - vy * scale);
  const width = Math.ceil(vw * scale) + 2 * pad;
  const height = Math.ceil(baseline + (vh + vy) * scale) + pad;
  const f = (v) => Number(v.toFixed(8)).toString();
  const out = `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">` +
    `<g color="#000000" transform="translate(${f(x0)},${baseline}) scale(${f(scale)})">${inner}</g></svg>`;
  return { svg: out, width, height };
}

// The MathML tree of `tex` (display style), as MathJax's TeX input builds it.
function mathTree(tex) {
  return doc.convert(tex, { display: true, end: STATE.CONVERT });
}

module.exports = { typeset, mathTree };
