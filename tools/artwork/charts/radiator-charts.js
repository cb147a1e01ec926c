'use strict';
// Writes the SVG sources of the three charts of the radiator selection (bitmaps 383, 385, 387)
// from their physical models; run it after changing a model, then tools/artwork/generate.sh.
//   node tools/artwork/charts/radiator-charts.js
// The plot frames written here are the ones the program's dialogs mark their points in
// (src/practices/radiator/chart_frames.h); a test compares the two.

const fs = require('fs');
const path = require('path');

const OUT = path.join(__dirname, '..', '..', '..', 'resources', 'artwork', 'practice11');

// ---- β: equivalent-disc spreading model -------------------------------------------------
function besselI1(x) {
  let term = x / 2;
  let sum = term;
  for (let k = 1; k < 60; k++) {
    term *= (x * x) / 4 / (k * (k + 1));
    sum += term;
  }
  return sum;
}

function besselK1(x) {
  const euler = 0.5772156649015329;
  let psi1 = -euler; // ψ(k + 1)
  let psi2 = 1 - euler; // ψ(k + 2)
  let coeff = 1; // (x²/4)^k / (k! (k+1)!)
  let sum = 0;
  for (let k = 0; k < 60; k++) {
    sum += (psi1 + psi2) * coeff;
    psi1 += 1 / (k + 1);
    psi2 += 1 / (k + 2);
    coeff *= (x * x) / 4 / ((k + 1) * (k + 2));
  }
  return 1 / x + Math.log(x / 2) * besselI1(x) - (x / 4) * sum;
}

function beta(B, ratio) {
  const b = Math.sqrt(B / Math.PI);
  const a = b * Math.sqrt(ratio);
  const D = besselK1(a) - (besselI1(a) * besselK1(b)) / besselI1(b);
  return (1 - 2 * besselI1(a) * D) / ratio;
}

// ---- αэф of free convection: tabulated model values, fitted as a·ϑ^n -----------------
// Plate: vertical plate (Churchill–Chu) plus radiation; fins: channel correlation
// Nu = [576/El² + 2.873/El^0.5]^(−1/2) times fin efficiency and area ratio, plus radiation;
// air at 20 °C, base 100 mm, ε = 0.9, λ = 180 W/(m·K). Pins 32 mm at pitch 7/5 mm likewise.
const THETAS = [10, 20, 30, 40, 50];
const MODEL = {
  plate: [9.8, 10.8, 11.6, 12.3, 13.0],
  fin12: [20, 24, 27, 29, 31],
  fin20: [26, 32, 36, 39, 41],
  fin32: [35, 44, 50, 53, 57],
  pin32: [102, 113, 120, 126, 131],
};

function powerFit(values) {
  const xs = THETAS.map(Math.log);
  const ys = values.map(Math.log);
  const mx = xs.reduce((s, v) => s + v, 0) / xs.length;
  const my = ys.reduce((s, v) => s + v, 0) / ys.length;
  let sxy = 0;
  let sxx = 0;
  xs.forEach((x, i) => {
    sxy += (x - mx) * (ys[i] - my);
    sxx += (x - mx) * (x - mx);
  });
  const n = sxy / sxx;
  const a = Math.exp(my - n * mx);
  return (t) => a * Math.pow(t, n);
}

const plate = powerFit(MODEL.plate);
const fins = { 9: powerFit(MODEL.fin32), 10: powerFit(MODEL.fin20), 11: powerFit(MODEL.fin12) };
const pin32 = powerFit(MODEL.pin32);
// Pins of lower height or wider pitch: the finned part of the 32 mm, 7/5 mm curve scaled by
// (h/32)^0.5 (the pins' surface grows with h, their efficiency falls) and by 0.8 for the wider pitch (fewer pins).
function pin(height, widePitch) {
  return (t) => plate(t) + (pin32(t) - plate(t)) * Math.pow(height / 32, 0.5) * (widePitch ? 0.8 : 1);
}
const PIN_HEIGHTS = [32, 20, 15, 12.5];
const pins = {};
PIN_HEIGHTS.forEach((h, i) => {
  pins[i + 1] = pin(h, false);
  pins[i + 5] = pin(h, true);
});
const BAND = [0.85, 1.15];

// ---- drawing helpers ---------------------------------------------------------------------
const f1 = (v) => v.toFixed(1);

function frameMapper(frame) {
  const { left, top, right, bottom, x0, x1, y0, y1, logX } = frame;
  const fx = logX
    ? (x) => left + ((Math.log10(x) - Math.log10(x0)) / (Math.log10(x1) - Math.log10(x0))) * (right - left)
    : (x) => left + ((x - x0) / (x1 - x0)) * (right - left);
  const fy = (y) => bottom - ((y - y0) / (y1 - y0)) * (bottom - top);
  return { fx, fy };
}

function polyline(points, attrs) {
  return `<polyline points="${points.map(([x, y]) => `${f1(x)},${f1(y)}`).join(' ')}" fill="none" ${attrs}/>`;
}

function text(x, y, s, attrs = '') {
  return `<text x="${Math.round(x)}" y="${Math.round(y)}" ${attrs}>${s}</text>`;
}

function frameLines(frame) {
  return `frame: ${frame.left} ${frame.top} ${frame.right} ${frame.bottom}; ` +
    `x ${frame.x0} to ${frame.x1}${frame.logX ? ' (logarithmic)' : ''}; y ${frame.y0} to ${frame.y1}`;
}

function svg(header, width, height, body) {
  return `<!--\n${header.join('\n')}\n-->\n` +
    `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" ` +
    `font-family="Liberation Sans" font-size="11">\n` +
    `  <defs><clipPath id="plot"><rect x="LEFT" y="TOP" width="W" height="H"/></clipPath></defs>\n` +
    body.map((l) => `  ${l}`).join('\n') + '\n</svg>\n';
}

function withClip(source, frame) {
  return source.replace('x="LEFT" y="TOP" width="W" height="H"',
    `x="${frame.left}" y="${frame.top}" width="${frame.right - frame.left}" height="${frame.bottom - frame.top}"`);
}

function axes(frame, xTicks, yTicks, xLabel, yLabel) {
  const { fx, fy } = frameMapper(frame);
  const out = [];
  for (const [v, label] of xTicks) {
    const x = Math.round(fx(v)) + 0.5;
    out.push(`<path d="M${x} ${frame.top} V${frame.bottom}" stroke="#d0d0d0" stroke-width="1"/>`);
    out.push(text(Math.min(x - label.length * 3, frame.right + 8 - label.length * 6), frame.bottom + 13, label));
  }
  for (const [v, label] of yTicks) {
    const y = Math.round(fy(v)) + 0.5;
    out.push(`<path d="M${frame.left} ${y} H${frame.right}" stroke="#d0d0d0" stroke-width="1"/>`);
    out.push(text(frame.left - 4 - label.length * 6, y + 4, label));
  }
  out.push(`<rect x="${frame.left + 0.5}" y="${frame.top + 0.5}" width="${frame.right - frame.left - 1}" ` +
    `height="${frame.bottom - frame.top - 1}" fill="none" stroke="#000" stroke-width="1"/>`);
  out.push(xLabel);
  out.push(yLabel);
  return out;
}

function sample(from, to, count, f) {
  const pts = [];
  for (let i = 0; i <= count; i++) {
    const t = from + ((to - from) * i) / count;
    pts.push(f(t));
  }
  return pts;
}

// ---- 387: β against Aи/A ----------------------------------------------------------------
const FRAME_387 = { left: 40, top: 8, right: 376, bottom: 212, x0: 0, x1: 0.55, y0: 1, y1: 3.5, logX: false };
const B_CURVES = [0.1, 1, 2, 5, 10];

function chart387() {
  const fr = FRAME_387;
  const { fx, fy } = frameMapper(fr);
  const body = axes(fr,
    [0, 0.1, 0.2, 0.3, 0.4, 0.5].map((v) => [v, String(v)]),
    [1, 1.5, 2, 2.5, 3, 3.5].map((v) => [v, String(v)]),
    text(fr.right - 36, fr.bottom + 24, 'Aи/A', 'font-size="12"'),
    text(4, 34, 'β', 'font-family="Liberation Serif" font-size="15" font-style="italic"'));
  const colours = ['#006000', '#0000c0', '#c00000', '#806000', '#800080'];
  const curves = [];
  B_CURVES.forEach((B, i) => {
    const pts = sample(Math.log(0.004), Math.log(0.55), 160, (lr) => {
      const r = Math.exp(lr);
      return [fx(r), fy(beta(B, r))];
    });
    curves.push(polyline(pts, `stroke="${colours[i]}" stroke-width="1.5"`));
  });
  // The legend, in the empty upper right, from the highest curve down as the curves lie.
  const placed = [];
  B_CURVES.slice().reverse().forEach((B, k) => {
    const i = B_CURVES.length - 1 - k;
    const y = fr.top + 18 + k * 15;
    placed.push(`<path d="M${fr.right - 92} ${y - 3.5} H${fr.right - 68}" stroke="${colours[i]}" stroke-width="2"/>`);
    placed.push(text(fr.right - 62, y, `B = ${B}`, `fill="${colours[i]}"`));
  });
  const header = [
    'The spreading factor β of the radiator base against the share Aи/A of the base that the',
    'element covers, one curve per similarity number B = αэф·A/(λ·δ).',
    'Model: the base as an equivalent disc of area A with a concentric source of area Aи, uniform',
    'flux from the source, one heat-transfer coefficient over the disc, adiabatic rim; β is the',
    'mean over the source: b = sqrt(B/π), a = b·sqrt(Aи/A), D = K1(a) − I1(a)·K1(b)/I1(b),',
    'β = (A/Aи)·[1 − 2·I1(a)·D]. The program computes the same function (SpreadingFactor).',
    'Generated by tools/artwork/charts/radiator-charts.js.',
    frameLines(fr),
    'picture: 387',
    'kind: colour256',
    'size: 384 x 238',
    'antialias: yes',
  ];
  return withClip(svg(header, 384, 238, [...body, '<g clip-path="url(#plot)">', ...curves, '</g>', ...placed]), fr);
}

// ---- 385: αэф against ϑs -----------------------------------------------------------------
const FRAME_385 = { left: 30, top: 24, right: 224, bottom: 372, x0: 10, x1: 50, y0: 0, y1: 100, logX: false };

function band(fr, f, colour, id) {
  const { fx, fy } = frameMapper(fr);
  const lower = sample(10, 50, 40, (t) => [fx(t), fy(BAND[0] * f(t))]);
  const upper = sample(10, 50, 40, (t) => [fx(t), fy(BAND[1] * f(t))]).reverse();
  const d = [...lower, ...upper].map(([x, y], i) => `${i ? 'L' : 'M'}${f1(x)} ${f1(y)}`).join(' ') + ' Z';
  return [
    `<pattern id="${id}" width="6" height="6" patternUnits="userSpaceOnUse" patternTransform="rotate(45)">` +
      `<rect width="6" height="6" fill="#ffffff"/><path d="M0 0 V6" stroke="${colour}" stroke-width="2"/></pattern>`,
    `<path d="${d}" fill="url(#${id})" stroke="${colour}" stroke-width="1"/>`,
  ];
}

function chart385() {
  const fr = FRAME_385;
  const { fx, fy } = frameMapper(fr);
  const body = axes(fr,
    [10, 20, 30, 40, 50].map((v) => [v, String(v)]),
    [0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100].map((v) => [v, String(v)]),
    text(fr.left + 50, fr.bottom + 26, 'ϑs = ts − tc, °C', 'font-size="11"'),
    text(4, 14, 'αэф, Вт/(м²·К)', 'font-size="11"'));
  const drawn = [];
  const labels = [];
  drawn.push(...band(fr, plate, '#806000', 'h12'));
  const bandLabel = (f, t, s, colour) => [
    `<rect x="${Math.round(fx(t)) - 2}" y="${Math.round(fy(f(t))) - 6}" width="${s.length * 7 + 4}" height="12" fill="#ffffff"/>`,
    text(fx(t), fy(f(t)) + 5, s, `fill="${colour}" font-weight="bold"`)];
  labels.push(...bandLabel(plate, 40, '12', '#806000'));
  [[9, '#c00000'], [10, '#0000c0'], [11, '#006000']].forEach(([n, colour]) => {
    drawn.push(...band(fr, fins[n], colour, `h${n}`));
    labels.push(...bandLabel(fins[n], 14, String(n), colour));
  });
  for (let n = 1; n <= 8; n++) {
    const pts = sample(10, 50, 40, (t) => [fx(t), fy(pins[n](t))]);
    drawn.push(polyline(pts, `stroke="#000000" stroke-width="1.2"${n > 4 ? ' stroke-dasharray="5 3"' : ''}`));
    // Each number at the right end of its curve, or where the curve enters the frame.
    // Solid curves numbered above their right end, dashed ones below the middle; a curve
    // entirely above the frame gets its number at the top with an arrow.
    if (pins[n](10) > 100) labels.push(text(fx(11), fy(100) + 12, `${n} ↑`));
    else if (n <= 4) {
      let t = 47;
      while (pins[n](t) > 96) t -= 0.5; // where the curve leaves the frame
      labels.push(text(fx(t) - (t < 47 ? 12 : 0), fy(pins[n](t)) + (t < 47 ? 12 : -3), String(n)));
    }
    else labels.push(text(fx(30), fy(pins[n](30)) + 12, String(n)));
  }
  const header = [
    'Effective heat-transfer coefficient αэф of radiators in free convection against the base',
    'overheat ϑs = ts − tc: pins as curves 1–4 (pitch S′ш, heights 32, 20, 15, 12.5 mm, solid)',
    'and 5–8 (pitch S″ш, dashed), fins as hatched bands 9, 10, 11 (heights 32, 20, 12.5 mm),',
    'the plate as the hatched band 12.',
    'Models (air at 20 °C, base 100 mm long, ε = 0.9, λ = 180 W/(m·K)): plate — vertical plate',
    '(Churchill–Chu) plus radiation; fins — channel correlation Nu = [576/El² + 2.873/El^0.5]^(−1/2),',
    'El = Ra·s/L, times fin efficiency tanh(mH)/(mH) and the finned-to-base area ratio, plus',
    'radiation; their values at 10…50 °C drawn as a·ϑ^n fits. A band is 0.85…1.15 of its model.',
    'Pins (low confidence): the 32 mm, 7/5 mm curve from the same models; shorter pins scale its',
    'finned part by (h/32)^0.5, the wider pitch by 0.8. Curves above 100 are cut at the frame.',
    'Generated by tools/artwork/charts/radiator-charts.js.',
    frameLines(fr),
    'picture: 385',
    'kind: colour256',
    'size: 231 x 402',
    'antialias: yes',
  ];
  const approx = text(fr.right - 84, fy(3), 'ориентировочно', 'font-size="10" fill="#606060"');
  return withClip(svg(header, 231, 402,
    [...body, '<g clip-path="url(#plot)">', ...drawn, '</g>', ...labels, approx]), fr);
}

// ---- 383: ts − tc against Ф/A ------------------------------------------------------------
const FRAME_383 = { left: 40, top: 10, right: 432, bottom: 244, x0: 100, x1: 50000, y0: 0, y1: 45, logX: true };

function typeRange(type) {
  if (type === 1) return [(t) => BAND[0] * plate(t), (t) => BAND[1] * plate(t)];
  if (type === 2) return [(t) => BAND[0] * fins[11](t), (t) => BAND[1] * fins[9](t)];
  return [pins[8], pins[1]];
}

function chart383() {
  const fr = FRAME_383;
  const { fx, fy } = frameMapper(fr);
  const xTicks = [[100, '10²'], [1000, '10³'], [10000, '10⁴'], [50000, '5·10⁴']];
  const minor = [];
  for (const decade of [100, 1000, 10000])
    for (let k = 2; k <= 9; k++) {
      const v = decade * k;
      if (v > 50000) break;
      const x = Math.round(fx(v)) + 0.5;
      minor.push(`<path d="M${x} ${fr.top} V${fr.bottom}" stroke="#ececec" stroke-width="1"/>`);
    }
  const body = [...minor, ...axes(fr, xTicks,
    [0, 5, 10, 15, 20, 25, 30, 35, 40, 45].map((v) => [v, String(v)]),
    text(fr.right - 70, fr.bottom + 26, 'Ф/А, Вт/м²', 'font-size="11"'),
    text(4, 8 + 0, '', ''))];
  body.push(text(fr.left + 4, fr.top + 12, 'ts − tc, °C', 'font-size="11"'));
  const colours = ['#806000', '#c00000', '#0000c0'];
  const fills = ['#ffffcc', '#ffcccc', '#ccccff'];
  const drawn = [];
  const labels = [];
  for (let type = 1; type <= 3; type++) {
    const [low, high] = typeRange(type);
    const a = sample(1, 45, 88, (t) => [fx(Math.max(low(t) * t, 1)), fy(t)]);
    const b = sample(1, 45, 88, (t) => [fx(Math.max(high(t) * t, 1)), fy(t)]);
    const area = [...a, ...b.reverse()].map(([x, y], i) => `${i ? 'L' : 'M'}${f1(x)} ${f1(y)}`).join(' ') + ' Z';
    drawn.push(`<path d="${area}" fill="${fills[type - 1]}" stroke="none"/>`);
    drawn.push(polyline(a.slice().reverse(), `stroke="${colours[type - 1]}" stroke-width="1.5"`));
    drawn.push(polyline(b, `stroke="${colours[type - 1]}" stroke-width="1.5" stroke-dasharray="6 3"`));
    // а on the left of its curve near the top, б on the right lower down, so pairs do not meet.
    // (б2 on the left: the pin band starts right beside it.)
    labels.push(text(fx(low(42) * 42) - 24, fy(42) + 4, `а${type}`, `fill="${colours[type - 1]}" font-weight="bold"`));
    labels.push(text(fx(high(30) * 30) + (type === 2 ? -22 : 5), fy(30) + 4, `б${type}`,
      `fill="${colours[type - 1]}" font-weight="bold"`));
  }
  const legend = [
    text(fr.right - 150, fr.bottom - 40, 'а1-б1 пластинчатые', `fill="${colours[0]}"`),
    text(fr.right - 150, fr.bottom - 26, 'а2-б2 ребристые', `fill="${colours[1]}"`),
    text(fr.right - 150, fr.bottom - 12, 'а3-б3 штыревые', `fill="${colours[2]}"`),
    text(fr.right - 150, fr.bottom - 54, 'ориентировочно', 'font-size="10" fill="#606060"'),
  ];
  const header = [
    'Radiator types in free convection: the base overheat ts − tc against the heat-flux density',
    'Ф/A. A type works where q = αэф(ϑ)·ϑ for the αэф of that type (bitmap 385): curve аi is',
    'q = αэф,min(ϑ)·ϑ, curve бi is q = αэф,max(ϑ)·ϑ — 1 plate (its band), 2 ribbed (lowest to',
    'highest fin band), 3 pins (lowest to highest pin curve). Only the three free-convection',
    'pairs the dialog names are drawn.',
    'Generated by tools/artwork/charts/radiator-charts.js.',
    frameLines(fr),
    'picture: 383',
    'kind: colour256',
    'size: 444 x 278',
    'antialias: yes',
  ];
  return withClip(svg(header, 444, 278,
    [...body, '<g clip-path="url(#plot)">', ...drawn, '</g>', ...labels, ...legend]), fr);
}

// The β model must give the published table of the chart within 0.01.
const TABLE = [[0.01, [1.03, 1.28, 1.56, 2.36, 3.59]], [0.05, [1.02, 1.16, 1.32, 1.75, 2.40]],
  [0.1, [1.01, 1.11, 1.22, 1.51, 1.94]], [0.2, [1.01, 1.06, 1.12, 1.29, 1.53]],
  [0.3, [1.00, 1.04, 1.08, 1.18, 1.33]], [0.55, [1.00, 1.01, 1.02, 1.05, 1.10]]];
for (const [ratio, row] of TABLE)
  row.forEach((expected, i) => {
    const got = beta(B_CURVES[i], ratio);
    if (Math.abs(got - expected) > 0.01) throw new Error(`β(${B_CURVES[i]}, ${ratio}) = ${got}, table ${expected}`);
  });

fs.writeFileSync(path.join(OUT, '387-beta-chart.svg'), chart387());
fs.writeFileSync(path.join(OUT, '385-alpha-chart.svg'), chart385());
fs.writeFileSync(path.join(OUT, '383-type-chart.svg'), chart383());
