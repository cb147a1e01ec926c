'use strict';
// The vector form of a picture: the same drawing as its bitmap, text turned
// into outlines, on a view box that is exactly the bitmap's pixel area, in
// what Qt's SVG renderer draws. The program draws it instead of the bitmap
// whenever the page is scaled.

const { Resvg } = require('@resvg/resvg-js');
const { resvgFontOptions } = require('./fonts');
const { flattenForQt } = require('./flatten');

let fontOptions = null;

const f = (v) => Number(v.toFixed(6)).toString();

// `svg` is the document the bitmap was rasterised from; the picture shows it
// moved by (dx, dy) and cut to width x height.
function vectorSvg(svg, width, height, dx, dy) {
  if (!fontOptions) fontOptions = resvgFontOptions();
  const simplified = flattenForQt(new Resvg(svg, { font: fontOptions }).toString());
  const inner = simplified.replace(/^[\s\S]*?<svg\b[^>]*>/, '').replace(/<\/svg>\s*$/, '').trim();
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" ` +
    `viewBox="0 0 ${width} ${height}">\n<g transform="translate(${f(dx)},${f(dy)})">\n${inner}\n</g>\n</svg>\n`;
}

module.exports = { vectorSvg };
