'use strict';
// A desktop icon: the SVG source itself for the scalable size, and a PNG for every fixed size
// of the hicolor theme, drawn from the same SVG on a transparent background.

const { Resvg } = require('@resvg/resvg-js');
const { resvgFontOptions } = require('./fonts');

const SIZES = [16, 22, 24, 32, 48, 64, 128, 256];

function iconFiles(src, { width, height }) {
  if (width !== height) throw new Error(`${src.name}: an icon is square, not ${width} x ${height}`);
  const scalable = src.output;
  const fixed = (n) => scalable.replace('/scalable/', `/${n}x${n}/`).replace(/\.svg$/, '.png');
  const files = [{ output: scalable, data: Buffer.from(`${src.body}\n`, 'utf8') }];
  for (const n of SIZES) {
    const resvg = new Resvg(src.body, {
      fitTo: { mode: 'width', value: n },
      font: resvgFontOptions(),
      shapeRendering: 2,
      textRendering: 1,
    });
    files.push({ output: fixed(n), data: resvg.render().asPng() });
  }
  return files;
}

module.exports = { iconFiles };
