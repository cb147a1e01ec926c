'use strict';
// Makes a vector form one that Qt's SVG renderer draws whole. Qt draws SVG Tiny and leaves out,
// drawing nothing in their place, patterns, clip paths, masks, filters and images. So hatching
// (a pattern of a background and straight lines) becomes the lines themselves, cut to the
// hatched shape, and a clip becomes the clipped shapes; anything else Qt would leave out stops
// the generator. Markers need nothing here: resvg has already drawn them as paths.

const { parseXml, writeXml } = require('./xml');
const g = require('./geometry');

const QT_DRAWS = {
  svg: ['xmlns', 'width', 'height', 'viewBox'],
  defs: [],
  g: ['transform', 'opacity'],
  path: ['d', 'transform', 'opacity', 'fill', 'fill-opacity', 'fill-rule', 'stroke', 'stroke-width',
    'stroke-linecap', 'stroke-linejoin', 'stroke-miterlimit', 'stroke-dasharray', 'stroke-dashoffset',
    'stroke-opacity'],
  linearGradient: ['id', 'x1', 'y1', 'x2', 'y2', 'gradientUnits', 'gradientTransform', 'spreadMethod'],
  radialGradient: ['id', 'cx', 'cy', 'r', 'fx', 'fy', 'gradientUnits', 'gradientTransform', 'spreadMethod'],
  stop: ['offset', 'stop-color', 'stop-opacity'],
};
const CURVE_STEPS = 16; // straight pieces of a curve that a clip cuts
const STROKE = QT_DRAWS.path.filter((a) => a.startsWith('stroke'));

const refOf = (paint) => (/^url\(#(.+)\)$/.exec(paint || '') || [])[1];
const number = (v, fallback) => (v === undefined ? fallback : Number(v));
const f = (v) => Number(v.toFixed(5)).toString();

function without(attrs, names) {
  return Object.fromEntries(Object.entries(attrs).filter(([k]) => !names.includes(k)));
}

function straightRings(path, what) {
  const subpaths = g.parsePath(path.attrs.d);
  if (subpaths.some((s) => s.curved)) throw new Error(`${what} has curved edges; draw it with straight ones`);
  return subpaths.map((s) => s.points);
}

// --- hatching ---

// The tile shows only the part of a stroke inside it: a straight line along the tile's side
// shows as a thinner line beside it (or not at all).
function inTile(points, width, tile) {
  const axis = points.length !== 2 ? -1 : points[0][0] === points[1][0] ? 0 : points[0][1] === points[1][1] ? 1 : -1;
  if (axis < 0) return { points, width };
  const at = points[0][axis];
  const [from, to] = [Math.max(at - width / 2, 0), Math.min(at + width / 2, axis === 0 ? tile.w : tile.h)];
  if (to <= from) return null;
  return { points: points.map((p) => p.map((v, k) => (k === axis ? (from + to) / 2 : v))), width: to - from };
}

// A pattern's background colour (a fill over the whole tile, first) and its straight lines.
function hatchingOf(pattern) {
  const { attrs } = pattern;
  if ((attrs.patternUnits || 'objectBoundingBox') !== 'userSpaceOnUse' || attrs.viewBox ||
      attrs.patternContentUnits === 'objectBoundingBox') {
    throw new Error(`pattern "${attrs.id}" is not laid out in user space`);
  }
  const tile = { x: number(attrs.x, 0), y: number(attrs.y, 0), w: Number(attrs.width), h: Number(attrs.height) };
  const hatching = { tile, transform: g.parseTransform(attrs.patternTransform), background: null, lines: [] };
  const visit = (el, outer) => {
    const opacity = outer * number(el.attrs.opacity, 1);
    if (el.name === 'g' && !el.attrs.transform) {
      for (const child of el.children) visit(child, opacity);
      return;
    }
    const rings = el.name === 'path' && !el.attrs.transform ? straightRings(el, `pattern "${attrs.id}"`) : null;
    const box = rings && g.boxOf(rings.flat());
    const stroked = el.attrs.stroke && el.attrs.stroke !== 'none';
    const fills = (el.attrs.fill || '#000000') !== 'none' && rings && rings.some((r) => r.length > 2);
    if (fills && !stroked && !hatching.background && !hatching.lines.length &&
        box.x0 <= 0 && box.y0 <= 0 && box.x1 >= tile.w && box.y1 >= tile.h) {
      hatching.background = { fill: el.attrs.fill || '#000000', opacity: opacity * number(el.attrs['fill-opacity'], 1) };
    } else if (rings && stroked && !fills && !refOf(el.attrs.stroke)) {
      const style = Object.fromEntries(STROKE.map((k) => [k, el.attrs[k]]).filter(([, v]) => v !== undefined));
      style.opacity = opacity * number(el.attrs['stroke-opacity'], 1);
      for (const points of rings) {
        const line = inTile(points, number(style['stroke-width'], 1), tile);
        if (line) hatching.lines.push({ points: line.points, style: { ...style, 'stroke-width': line.width } });
      }
    } else {
      throw new Error(`pattern "${attrs.id}" holds more than a background and straight lines`);
    }
  };
  for (const child of pattern.children) visit(child, 1);
  return hatching;
}

// The pattern's segments tile by tile over `box` (user space), cut to their tiles and joined
// where they go on from one tile into the next.
function tiledSegments(hatching, points, box) {
  const { tile, transform } = hatching;
  const inverse = g.invert(transform);
  const inPattern = g.boxOf([[box.x0, box.y0], [box.x1, box.y0], [box.x0, box.y1], [box.x1, box.y1]]
    .map((p) => g.apply(inverse, p)));
  const tileRing = [[0, 0], [tile.w, 0], [tile.w, tile.h], [0, tile.h]];
  const pieces = [];
  for (let i = Math.floor((inPattern.x0 - tile.x) / tile.w) - 1; i <= Math.ceil((inPattern.x1 - tile.x) / tile.w); i++) {
    for (let j = Math.floor((inPattern.y0 - tile.y) / tile.h) - 1; j <= Math.ceil((inPattern.y1 - tile.y) / tile.h); j++) {
      const toUser = (p) => g.apply(transform, [p[0] + tile.x + i * tile.w, p[1] + tile.y + j * tile.h]);
      for (let k = 1; k < points.length; k++) {
        for (const [t0, t1] of g.stretchesInside(points[k - 1], points[k], [tileRing], false)) {
          pieces.push([toUser(g.lerp(points[k - 1], points[k], t0)), toUser(g.lerp(points[k - 1], points[k], t1))]);
        }
      }
    }
  }
  const key = (p) => `${p[0].toFixed(4)},${p[1].toFixed(4)}`;
  const byStart = new Map(pieces.map((p) => [key(p[0]), p]));
  const ends = new Set(pieces.map((p) => key(p[1])));
  const joined = [];
  for (const first of pieces.filter((p) => !ends.has(key(p[0])))) {
    let last = first;
    for (let next = byStart.get(key(last[1])); next; next = byStart.get(key(next[1]))) last = next;
    joined.push([first[0], last[1]]);
  }
  return joined;
}

// The hatched shape as its background, its hatch lines and its outline.
function hatched(path, hatching) {
  const { attrs } = path;
  const rings = straightRings(path, 'a hatched shape');
  const evenOdd = attrs['fill-rule'] === 'evenodd';
  const box = g.boxOf(rings.flat());
  const scale = Math.sqrt(Math.abs(hatching.transform[0] * hatching.transform[3] - hatching.transform[1] * hatching.transform[2]));
  const shared = Object.fromEntries(['transform', 'opacity'].filter((k) => attrs[k]).map((k) => [k, attrs[k]]));
  const drawn = [];
  if (hatching.background) {
    const opacity = hatching.background.opacity * number(attrs['fill-opacity'], 1);
    drawn.push({ ...without(attrs, [...STROKE, 'fill-opacity']), fill: hatching.background.fill, stroke: 'none',
      ...(opacity < 1 ? { 'fill-opacity': f(opacity) } : {}) });
  }
  for (const { points, style } of hatching.lines) {
    const segments = tiledSegments(hatching, points, box).flatMap(([a, b]) => g.stretchesInside(a, b, rings, evenOdd)
      .map(([t0, t1]) => ({ points: [g.lerp(a, b, t0), g.lerp(a, b, t1)] })));
    if (!segments.length) continue;
    const opacity = style.opacity * number(attrs['fill-opacity'], 1);
    drawn.push({ ...shared, fill: 'none', ...without(style, ['opacity', 'stroke-opacity']),
      'stroke-width': f(style['stroke-width'] * scale),
      ...(opacity < 1 ? { 'stroke-opacity': f(opacity) } : {}), d: g.writePolylines(segments) });
  }
  if (attrs.stroke && attrs.stroke !== 'none') drawn.push({ ...without(attrs, ['fill-opacity', 'fill-rule']), fill: 'none' });
  return drawn.map((a) => ({ name: 'path', attrs: moveD(a), children: [] }));
}

// resvg writes the path data last; so do we, for files that read alike.
function moveD(attrs) {
  const { d, ...rest } = attrs;
  return { ...rest, d };
}

// --- clips ---

function clipRing(clipPath) {
  const paths = clipPath.children;
  if (Object.keys(clipPath.attrs).some((k) => k !== 'id' && k !== 'transform')) {
    throw new Error(`clip "${clipPath.attrs.id}" is not one shape in user space`);
  }
  if (paths.length !== 1 || paths[0].name !== 'path') throw new Error(`clip "${clipPath.attrs.id}" is not one shape`);
  const rings = straightRings(paths[0], `clip "${clipPath.attrs.id}"`);
  const transform = g.multiply(g.parseTransform(clipPath.attrs.transform), g.parseTransform(paths[0].attrs.transform));
  if (rings.length !== 1 || !g.isConvex(rings[0])) throw new Error(`clip "${clipPath.attrs.id}" is not one convex polygon`);
  return rings[0].map((p) => g.apply(transform, p));
}

// `path` cut to the convex polygon `ring` (in the path's own coordinates).
function clipped(path, ring) {
  const { attrs } = path;
  const subpaths = g.parsePath(attrs.d);
  const stroked = attrs.stroke && attrs.stroke !== 'none';
  const reach = stroked ? number(attrs['stroke-width'], 1) / 2 : 0;
  const box = g.boxOf(subpaths.flatMap((s) => s.points));
  const corners = [[box.x0 - reach, box.y0 - reach], [box.x1 + reach, box.y0 - reach],
    [box.x0 - reach, box.y1 + reach], [box.x1 + reach, box.y1 + reach]];
  if (corners.every((p) => g.inside(p, [ring], false))) return [path];
  const rings = subpaths.map((s) => g.straightened(s, CURVE_STEPS));
  const drawn = [];
  if ((attrs.fill || '#000000') !== 'none') {
    const parts = rings.map((r) => g.polygonInside(r, ring)).filter((r) => r.length > 2);
    if (parts.length) {
      drawn.push({ ...without(attrs, STROKE), fill: attrs.fill || '#000000', stroke: 'none',
        d: g.writePolylines(parts.map((points) => ({ points, closed: true }))) });
    }
  }
  if (stroked) {
    const dashed = attrs['stroke-dasharray'] && attrs['stroke-dasharray'] !== 'none';
    const parts = rings.flatMap((r, k) => g.polylineInside(subpaths[k].closed ? [...r, r[0]] : r, [ring], false));
    const line = { ...without(attrs, ['fill', 'fill-opacity', 'fill-rule']), fill: 'none' };
    if (dashed) {
      for (const part of parts) {
        drawn.push({ ...line, 'stroke-dashoffset': f(number(attrs['stroke-dashoffset'], 0) + part.before),
          d: g.writePolylines([part]) });
      }
    } else if (parts.length) {
      drawn.push({ ...line, d: g.writePolylines(parts) });
    }
  }
  return drawn.map((a) => ({ name: 'path', attrs: moveD(a), children: [] }));
}

// The children of a clipped group, cut to the clip given in the group's coordinates.
function clipChildren(children, ring, transform) {
  return children.flatMap((child) => {
    const own = g.multiply(transform, g.parseTransform(child.attrs.transform));
    if (child.name === 'g') return [{ ...child, children: clipChildren(child.children, ring, own) }];
    if (child.name !== 'path') throw new Error(`a clip holds a <${child.name}>`);
    const inverse = g.invert(own);
    return clipped(child, ring.map((p) => g.apply(inverse, p)));
  });
}

// --- the whole drawing ---

function check(element, defs) {
  const allowed = QT_DRAWS[element.name];
  if (!allowed) throw new Error(`<${element.name}> is something Qt's SVG renderer does not draw`);
  for (const [name, value] of Object.entries(element.attrs)) {
    if (!allowed.includes(name)) throw new Error(`${name}="${value}" on <${element.name}> is something Qt's SVG renderer does not draw`);
    const ref = refOf(value);
    if (ref && !/Gradient$/.test((defs.get(ref) || {}).name)) throw new Error(`${name}="${value}" names no gradient`);
  }
  for (const child of element.children) check(child, defs);
}

function flattenForQt(svg) {
  const root = parseXml(svg);
  const defs = new Map();
  const collect = (el) => {
    if (el.attrs.id) defs.set(el.attrs.id, el);
    el.children.forEach(collect);
  };
  collect(root);
  let changed = false;
  const rewrite = (el) => {
    el.children = el.children.flatMap((child) => {
      if (child.name === 'pattern' || child.name === 'clipPath') {
        changed = true;
        return [];
      }
      rewrite(child);
      const pattern = defs.get(refOf(child.attrs.fill));
      if (child.name === 'path' && pattern && pattern.name === 'pattern') {
        changed = true;
        return hatched(child, hatchingOf(pattern));
      }
      const clip = defs.get(refOf(child.attrs['clip-path']));
      if (child.name === 'g' && clip) {
        changed = true;
        return [{ ...child, attrs: without(child.attrs, ['clip-path']),
          children: clipChildren(child.children, clipRing(clip), g.IDENTITY) }];
      }
      return [child];
    });
  };
  rewrite(root);
  check(root, defs);
  return changed ? writeXml(root) : svg;
}

module.exports = { flattenForQt };
