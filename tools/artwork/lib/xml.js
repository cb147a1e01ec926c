'use strict';
// Reads and writes the plain XML that resvg writes: elements with quoted attributes, no text.

const TOKEN = /<(\/?)([\w:-]+)((?:\s+[\w:-]+="[^"]*")*)\s*(\/?)>|<\?[\s\S]*?\?>|<!--[\s\S]*?-->/g;

function parseAttrs(text) {
  const attrs = {};
  for (const m of text.matchAll(/([\w:-]+)="([^"]*)"/g)) attrs[m[1]] = m[2];
  return attrs;
}

// The root element as { name, attrs, children }.
function parseXml(text) {
  const top = { name: '', attrs: {}, children: [] };
  const open = [top];
  let last = 0;
  for (const m of text.matchAll(TOKEN)) {
    const between = text.slice(last, m.index).trim();
    if (between) throw new Error(`unexpected text in SVG: ${between.slice(0, 40)}`);
    last = m.index + m[0].length;
    if (!m[2]) continue; // declaration or comment
    if (m[1]) {
      if (open.pop().name !== m[2] || !open.length) throw new Error(`unbalanced </${m[2]}> in SVG`);
      continue;
    }
    const element = { name: m[2], attrs: parseAttrs(m[3]), children: [] };
    open[open.length - 1].children.push(element);
    if (!m[4]) open.push(element);
  }
  if (open.length !== 1 || top.children.length !== 1) throw new Error('SVG is not one element');
  return top.children[0];
}

function writeXml(element, indent = '') {
  const attrs = Object.entries(element.attrs).map(([k, v]) => ` ${k}="${v}"`).join('');
  if (!element.children.length) return `${indent}<${element.name}${attrs}/>\n`;
  const inner = element.children.map((c) => writeXml(c, `${indent}    `)).join('');
  return `${indent}<${element.name}${attrs}>\n${inner}${indent}</${element.name}>\n`;
}

module.exports = { parseXml, writeXml };
