'use strict';
// SVG -> pixels with resvg, always on white paper, at exactly the SVG's own
// pixel size (no scaling, so nothing is resampled).

const { Resvg } = require('@resvg/resvg-js');
const { resvgFontOptions } = require('./fonts');

let fontOptions = null;

// Returns { width, height, rgb } where rgb is a Buffer of width*height*3 bytes,
// rows top to bottom.
// `fonts: false` for drawings that hold no text: spares loading the fonts.
function rasterise(svg, { antialias = true, fonts = true } = {}) {
  if (fonts && !fontOptions) fontOptions = resvgFontOptions();
  const resvg = new Resvg(svg, {
    background: '#ffffff',
    fitTo: { mode: 'original' },
    font: fonts ? fontOptions : { loadSystemFonts: false },
    // 0 = optimizeSpeed / 1 = crispEdges switch anti-aliasing off
    shapeRendering: antialias ? 2 : 1,
    textRendering: antialias ? 1 : 0,
    imageRendering: 0,
  });
  const img = resvg.render();
  const { width, height } = img;
  const rgba = img.pixels;
  const rgb = Buffer.alloc(width * height * 3);
  for (let i = 0, j = 0; i < rgba.length; i += 4, j += 3) {
    rgb[j] = rgba[i];
    rgb[j + 1] = rgba[i + 1];
    rgb[j + 2] = rgba[i + 2];
  }
  return { width, height, rgb };
}

function isPaper(img, x, y) {
  const i = (y * img.width + x) * 3;
  return img.rgb[i] === 255 && img.rgb[i + 1] === 255 && img.rgb[i + 2] === 255;
}

// Smallest rectangle holding every pixel that is not white, or null.
function inkBox(img) {
  let x0 = img.width, y0 = img.height, x1 = -1, y1 = -1;
  for (let y = 0; y < img.height; y++) {
    for (let x = 0; x < img.width; x++) {
      if (!isPaper(img, x, y)) {
        if (x < x0) x0 = x;
        if (x > x1) x1 = x;
        if (y < y0) y0 = y;
        if (y > y1) y1 = y;
      }
    }
  }
  return x1 < 0 ? null : { x: x0, y: y0, width: x1 - x0 + 1, height: y1 - y0 + 1 };
}

// Copies the rectangle `box` of `img` onto a white canvas of `width` x `height`
// at (dx, dy).
function place(img, box, width, height, dx, dy) {
  const rgb = Buffer.alloc(width * height * 3, 255);
  for (let y = 0; y < box.height; y++) {
    const src = ((box.y + y) * img.width + box.x) * 3;
    const dst = ((dy + y) * width + dx) * 3;
    img.rgb.copy(rgb, dst, src, src + box.width * 3);
  }
  return { width, height, rgb };
}

module.exports = { rasterise, inkBox, place, isPaper };
