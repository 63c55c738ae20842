// The page in the browser's language. Its texts and their translations are
// the programs' own (catalogue.js, generated at build time from the .ts
// files): tx(context, text) gives the text as the programs translate it in
// the first of the browser's languages that has a catalogue, and the English
// text where that language is English or has none. What the page sends and
// receives never passes through it.
'use strict';

// The first of the browser's languages that the page speaks; English ends the search.
const pageLanguage = (() => {
  const languages = pageCatalogue.languages;
  for (const tag of navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || 'en']) {
    const language = String(tag).toLowerCase().split('-')[0];
    if (language === 'en') return 'en';
    if (Object.prototype.hasOwnProperty.call(languages, language)) return language;
  }
  return 'en';
})();
const catalogueKey = (context, text, comment) => context + '\u0004' + text + '\u0004' + comment;
const textIndex = new Map(pageCatalogue.texts.map(([context, text, comment], i) => [catalogueKey(context, text, comment), i]));
const shownTexts = pageCatalogue.languages[pageLanguage] || [];
// Texts asked for that the catalogue does not hold: a test reads it.
const unknownTexts = new Set();

// As QCoreApplication::translate(context, text, comment).
function tx(context, text, comment = '') {
  const i = textIndex.get(catalogueKey(context, text, comment));
  if (i === undefined) {
    unknownTexts.add(context + ': ' + text);
    return text;
  }
  return typeof shownTexts[i] === 'string' ? shownTexts[i] : text;
}

// A text with places %1, %2 ... for names and numbers, which a language may
// put in another order; filled in one pass, so a name holding "%2" stays as it is.
function txf(context, text, ...values) {
  return tx(context, text).replace(/%(\d)/g, (place, n) => (n >= 1 && n <= values.length ? String(values[n - 1]) : place));
}

// The master turns a player away with English texts (a full or ended game,
// a taken or refused name); they keep their bytes on the wire and are shown
// here in the page's language. Any other text the teacher sends is shown as
// it came.
function shownText(text) {
  for (const context of ['Reception', 'NameFilter'])
    if (textIndex.has(catalogueKey(context, text, ''))) return tx(context, text);
  const taken = /^The name ([\s\S]*) is taken in this game$/.exec(text);
  if (taken) return tx('Reception', 'The name %1 is taken in this game').replace('%1', () => taken[1]);
  return text;
}

// The page's own fixed texts: every element that names its context in
// data-context, by its text or, where it has one, the name a screen reader
// reads (aria-label).
function translatePage() {
  document.documentElement.lang = pageLanguage;
  for (const element of document.querySelectorAll('[data-context]')) {
    const context = element.dataset.context;
    const name = element.getAttribute('aria-label');
    if (name) element.setAttribute('aria-label', tx(context, name));
    else element.textContent = tx(context, element.textContent.trim());
  }
}
