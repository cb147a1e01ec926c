'use strict';
// Plane geometry for the vector forms: affine transforms, the path data resvg writes
// (absolute M, L, Q, C, Z) and the cutting of straight lines and polygons by an area.

const EPS = 1e-9;

// [a b c d e f]: x' = a x + c y + e, y' = b x + d y + f, as in SVG.
const IDENTITY = [1, 0, 0, 1, 0, 0];

// m after n.
function multiply(m, n) {
  return [
    m[0] * n[0] + m[2] * n[1], m[1] * n[0] + m[3] * n[1],
    m[0] * n[2] + m[2] * n[3], m[1] * n[2] + m[3] * n[3],
    m[0] * n[4] + m[2] * n[5] + m[4], m[1] * n[4] + m[3] * n[5] + m[5],
  ];
}

function invert(m) {
  const det = m[0] * m[3] - m[1] * m[2];
  if (Math.abs(det) < EPS) throw new Error('a transform that flattens the drawing');
  return [
    m[3] / det, -m[1] / det, -m[2] / det, m[0] / det,
    (m[2] * m[5] - m[3] * m[4]) / det, (m[1] * m[4] - m[0] * m[5]) / det,
  ];
}

function apply(m, [x, y]) {
  return [m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]];
}

function parseTransform(text) {
  if (!text) return IDENTITY;
  const m = /^\s*(matrix|translate)\(([^)]*)\)\s*$/.exec(text);
  if (!m) throw new Error(`transform "${text}" is not a matrix`);
  const v = m[2].split(/[\s,]+/).filter(Boolean).map(Number);
  return m[1] === 'matrix' ? v : [1, 0, 0, 1, v[0], v[1] || 0];
}

// Subpaths as { points, closed, curved, segments }; the points of a curve include its control
// points; each segment is { type: 'L' | 'Q' | 'C', points } and starts where the last ended.
function parsePath(d) {
  const tokens = d.match(/[MLQCZ]|-?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?/gi) || [];
  const subpaths = [];
  let current = null;
  for (let i = 0; i < tokens.length;) {
    const type = tokens[i++];
    const take = (n) => {
      const pts = [];
      for (let k = 0; k < n; k++, i += 2) pts.push([Number(tokens[i]), Number(tokens[i + 1])]);
      return pts;
    };
    if (type === 'M') {
      current = { points: take(1), closed: false, curved: false, segments: [] };
      subpaths.push(current);
    } else if (type === 'L' || type === 'Q' || type === 'C') {
      const points = take({ L: 1, Q: 2, C: 3 }[type]);
      current.points.push(...points);
      current.segments.push({ type, points });
      current.curved ||= type !== 'L';
    } else if (type === 'Z') {
      current.closed = true;
    } else {
      throw new Error(`path command "${type}" is not one resvg writes`);
    }
  }
  return subpaths;
}

// A subpath's points with each curve replaced by `steps` straight pieces.
function straightened(subpath, steps) {
  const points = [subpath.points[0]];
  for (const { type, points: pts } of subpath.segments) {
    const from = points[points.length - 1];
    if (type === 'L') {
      points.push(pts[0]);
      continue;
    }
    const control = [from, ...pts];
    for (let k = 1; k <= steps; k++) {
      let row = control; // de Casteljau
      while (row.length > 1) row = row.slice(1).map((p, n) => lerp(row[n], p, k / steps));
      points.push(row[0]);
    }
  }
  return points;
}

const num = (v) => Number(v.toFixed(5)).toString();

function writePolylines(polylines) {
  return polylines.map(({ points, closed }) => points
    .map(([x, y], k) => `${k ? 'L' : 'M'} ${num(x)} ${num(y)}`).join(' ') + (closed ? ' Z' : '')).join(' ');
}

function boxOf(points) {
  const box = { x0: Infinity, y0: Infinity, x1: -Infinity, y1: -Infinity };
  for (const [x, y] of points) {
    box.x0 = Math.min(box.x0, x); box.y0 = Math.min(box.y0, y);
    box.x1 = Math.max(box.x1, x); box.y1 = Math.max(box.y1, y);
  }
  return box;
}

const cross = (a, b) => a[0] * b[1] - a[1] * b[0];
const sub = (a, b) => [a[0] - b[0], a[1] - b[1]];
const lerp = (a, b, t) => [a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])];

function edgesOf(ring) {
  return ring.map((p, k) => [p, ring[(k + 1) % ring.length]]);
}

// Whether `p` lies in the area of the closed rings, by the nonzero or the even-odd rule.
function inside(p, rings, evenOdd) {
  let winding = 0;
  for (const ring of rings) {
    for (const [a, b] of edgesOf(ring)) {
      if (a[1] <= p[1] && b[1] > p[1] && cross(sub(b, a), sub(p, a)) > 0) winding++;
      else if (a[1] > p[1] && b[1] <= p[1] && cross(sub(b, a), sub(p, a)) < 0) winding--;
    }
  }
  return evenOdd ? winding % 2 !== 0 : winding !== 0;
}

// The stretches [t0, t1] of segment a–b that lie in the area of `rings`.
function stretchesInside(a, b, rings, evenOdd) {
  const d = sub(b, a);
  const cuts = [0, 1];
  for (const ring of rings) {
    for (const [p, q] of edgesOf(ring)) {
      const e = sub(q, p);
      const den = cross(d, e);
      if (Math.abs(den) < EPS) continue;
      const t = cross(sub(p, a), e) / den;
      const u = cross(sub(p, a), d) / den;
      if (t > 0 && t < 1 && u >= -EPS && u <= 1 + EPS) cuts.push(t);
    }
  }
  cuts.sort((x, y) => x - y);
  const stretches = [];
  for (let k = 1; k < cuts.length; k++) {
    const [t0, t1] = [cuts[k - 1], cuts[k]];
    if (t1 - t0 < EPS || !inside(lerp(a, b, (t0 + t1) / 2), rings, evenOdd)) continue;
    const last = stretches[stretches.length - 1];
    if (last && Math.abs(last[1] - t0) < EPS) last[1] = t1;
    else stretches.push([t0, t1]);
  }
  return stretches;
}

// The parts of a polyline inside the area, each with the length of the line before it (for
// dashes, which go on where the line comes back).
function polylineInside(points, rings, evenOdd) {
  const parts = [];
  let run = null;
  let travelled = 0;
  for (let k = 1; k < points.length; k++) {
    const [a, b] = [points[k - 1], points[k]];
    const length = Math.hypot(b[0] - a[0], b[1] - a[1]);
    let reachingEnd = null;
    for (const [t0, t1] of stretchesInside(a, b, rings, evenOdd)) {
      if (!(run && t0 < EPS)) {
        run = { points: [lerp(a, b, t0)], before: travelled + t0 * length };
        parts.push(run);
      }
      run.points.push(lerp(a, b, t1));
      reachingEnd = t1 > 1 - EPS ? run : null;
    }
    run = reachingEnd;
    travelled += length;
  }
  return parts;
}

function signedArea(ring) {
  return edgesOf(ring).reduce((s, [a, b]) => s + cross(a, b), 0) / 2;
}

function isConvex(ring) {
  const turns = edgesOf(ring).map(([a, b], k) => cross(sub(b, a), sub(ring[(k + 2) % ring.length], b)));
  return turns.every((t) => t >= -EPS) || turns.every((t) => t <= EPS);
}

// Sutherland–Hodgman: the part of polygon `ring` inside the convex polygon `clip`.
function polygonInside(ring, clip) {
  const turn = Math.sign(signedArea(clip));
  let out = ring;
  for (const [p, q] of edgesOf(clip)) {
    const side = (v) => turn * cross(sub(q, p), sub(v, p));
    const input = out;
    out = [];
    input.forEach((v, k) => {
      const w = input[(k + 1) % input.length];
      const [sv, sw] = [side(v), side(w)];
      if (sv >= 0) out.push(v);
      if ((sv >= 0) !== (sw >= 0)) out.push(lerp(v, w, sv / (sv - sw)));
    });
    if (!out.length) break;
  }
  return out;
}

module.exports = {
  IDENTITY, multiply, invert, apply, lerp, parseTransform, parsePath, straightened, writePolylines, boxOf,
  inside, stretchesInside, polylineInside, isConvex, polygonInside,
};
