'use strict';
// A formula as plain presentation MathML, for an editable formula object in a
// document: MathJax's serialization without the attributes only MathJax reads.

const { SerializedMmlVisitor } = require('mathjax-full/js/core/MmlTree/SerializedMmlVisitor.js');
const { mathTree } = require('./tex');

// MathJax's bookkeeping attributes: TeX spacing classes, its own font variants.
const MATHJAX_ONLY = / (?:data-[\w.-]+|texClass|class(?="MJX-))="[^"]*"/g;
// Invisible characters (function application, thin spaces) stay legible as references.
const INVISIBLE = /[\p{C}\p{Z}]/gu;

class PresentationMml extends SerializedMmlVisitor {
  getDataAttributes() {
    return {};
  }

  getAttributes(node) {
    return super.getAttributes(node).replace(MATHJAX_ONLY, '');
  }

  quoteHTML(value) {
    return value.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;')
      .replace(INVISIBLE, (c) => (c === ' ' ? c : `&#x${c.codePointAt(0).toString(16).toUpperCase()};`));
  }
}

const visitor = new PresentationMml();

// The .mml file of `tex`: the symbols the explanation under it names (`where`,
// a list of keys, or null) in a leading comment, then the <math> element.
function mathmlFile(tex, where) {
  const head = where ? `<!-- where: ${where.join(' ')} -->\n` : '';
  return `${head}${visitor.visitTree(mathTree(tex))}\n`;
}

module.exports = { mathmlFile };
