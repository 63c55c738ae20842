// The page's own logic without a browser: its scripts run in a bare context
// with the generated catalogue, in the language a test names.
// TESSARIN_PAGE_SOURCE: master/web/page; TESSARIN_PAGE_GENERATED: the build's
// generated page scripts (catalogue.js, rules.js).
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const source = process.env.TESSARIN_PAGE_SOURCE;
const generated = process.env.TESSARIN_PAGE_GENERATED;

// The page's scripts in a browser that prefers language; returns an evaluator.
function page(language, random = 0.5) {
  const context = vm.createContext({ navigator: { languages: [language] } });
  for (const file of [path.join(generated, 'rules.js'), path.join(generated, 'catalogue.js'),
                      path.join(source, 'i18n.js'), path.join(source, 'game.js')])
    vm.runInContext(fs.readFileSync(file, 'utf8'), context, { filename: file });
  vm.runInContext(`Math.random = () => ${random};`, context);
  // Values come back as plain data of this realm.
  return (expression) => {
    const value = vm.runInContext(expression, context);
    return value === undefined ? value : JSON.parse(JSON.stringify(value));
  };
}

// Every tick of an effect, as the page draws it.
const frames = (run, effect) => run(`(() => { const e = ${effect}; const f = [];
  for (let t = 1; t <= e.end; ++t) f.push(e.frame(t)); return { words: e.words, end: e.end, frames: f }; })()`);
const drawn = (frame) => (frame || []).map((item) => item.text).join('');

const effects = ["newLeaderA('Bo', 'Ann')", "newLeaderB('Bo', 'Ann')", "newLeaderC('Bo', 'Ann')",
                 "sameLeaderA('Ann')", "sameLeaderB('Ann')", "sameLeaderC('Ann')", "winnerEffect('Ann')"];

test('every text the page shows is in the catalogue', () => {
  const run = page('de');
  const html = fs.readFileSync(path.join(source, 'index.html'), 'utf8');
  const app = fs.readFileSync(path.join(source, 'app.js'), 'utf8');
  const asked = [];
  // The page's fixed texts: each element names its context.
  for (const [, attributes, text] of html.matchAll(/<\w+([^>]*data-context="\w+"[^>]*)>([^<]*)</g)) {
    const context = /data-context="(\w+)"/.exec(attributes)[1];
    const label = /aria-label="([^"]*)"/.exec(attributes);
    asked.push([context, label ? label[1] : text.trim()]);
  }
  // The texts the page's script asks for by name.
  for (const [, context, , text] of app.matchAll(/\btxf?\('(\w+)', (['"])((?:(?!\2).)*)\2/g))
    asked.push([context, text.replace(/\\n/g, '\n')]);
  assert.ok(asked.length > 30);
  for (const [context, text] of asked) run(`tx(${JSON.stringify(context)}, ${JSON.stringify(text)})`);
  // And what the game logic draws.
  for (const effect of effects) frames(run, effect);
  for (const set of [1, 2, 3]) run(`countdownWords('first', ${set}); wrongWords(${set})`);
  run("countdownWords('super', 1)");
  assert.deepEqual(run('[...unknownTexts]'), []);
});

test('the page speaks the first of the browser languages that has a catalogue', () => {
  for (const [language, expected] of [['de-AT', 'de'], ['es', 'es'], ['en-US', 'en'], ['xx', 'en']])
    assert.equal(page(language)('pageLanguage'), expected, language);
  const de = page('de');
  assert.equal(de("txf('AnnouncementEffect', 'The Winner is %1', 'Ann')"), 'Gewonnen hat Ann');
  assert.deepEqual(de("countdownWords('super', 1)"), ['Super', 'Countdown', 'Runde']);
  assert.deepEqual(de("countdownWords('first', 2)"), ['Macht euch', '', 'bereit']);
  assert.equal(page('en')("txf('AnnouncementEffect', 'The Winner is %1', 'Ann')"), 'The Winner is Ann');
  // A name holding a place stays as it is.
  assert.equal(de("txf('WebPage', 'Your rank: %1 of %2', '%2', 7)"), 'Dein Platz: %2 von 7');
});

test("the master's English texts are shown in the page's language", () => {
  const de = page('de');
  assert.equal(de("shownText('Sorry, this game is full')"), 'Leider ist dieses Spiel voll');
  assert.equal(de("shownText('A name cannot hold * or /. Please choose another name.')"),
               'Ein Name darf kein * und keinen / enthalten. Bitte wähle einen anderen Namen.');
  assert.equal(de("shownText('The name %2$ is taken in this game')"), 'Der Name %2$ ist in diesem Spiel schon vergeben');
  assert.equal(de("shownText('Well done, Ann')"), 'Well done, Ann');
});

test('the announcement follows the standings', () => {
  const records = "[{ name: 'Ann', total: 900 }, { name: 'Bo', total: 500 }]";
  // random 0.1, 0.5, 0.9: the first, second and third way of drawing it.
  for (const [random, newWords, sameWords] of [[0.1, 'The New Leader Ann Takes the Lead!', 'The Leader is Ann'],
                                               [0.5, 'Ann Takes The Lead', 'Ann Is The Leader'],
                                               [0.9, 'Ann Takes The Lead', 'Ann Is The Leader']]) {
    const run = page('en', random);
    assert.equal(run(`announcement(3, 5, ${records}, 'Bo', 'Cy').words`), newWords);
    assert.equal(run(`announcement(3, 5, ${records}, 'Ann', 'Cy').words`), sameWords);
  }
  const run = page('en');
  assert.equal(run(`announcement(5, 5, ${records}, 'Ann', 'Cy').words`), 'The Winner is Ann');
  assert.equal(run(`announcement(5, 5, ${records}, 'Ann', 'Ann').words`), 'The Winner is YOU');
  assert.equal(page('de')(`announcement(5, 5, ${records}, 'Ann', 'Ann').words`), 'Gewonnen hat DU');
});

test('each announcement ends on its closing words', () => {
  const run = page('en');
  const closing = ['Takes the Lead!', 'Takes The Lead', 'Takes The Lead', 'Ann', 'Is The Leader', 'Is The Leader', 'Ann'];
  effects.forEach((effect, i) => {
    const played = frames(run, effect);
    const shown = played.frames.filter((frame) => frame !== null).map(drawn).filter((text) => text);
    assert.ok(shown.length > 0, effect);
    assert.equal(shown[shown.length - 1], closing[i], effect);
  });
  // The shuffled letters come back in order before the closing words.
  const sorted = frames(page('en', 0.99), "sameLeaderB('Annabel')").frames.map(drawn);
  assert.equal(sorted[44], 'Annabel');
  // The letters of a new leader fall in one by one, at most 19.
  const letters = frames(run, "newLeaderB('Bo', 'Maximilian Alexander')").frames;
  assert.equal(letters[28].length, 19);
});

test('the counter shows what the master told, from its moment on', () => {
  const run = page('en');
  const shown = "[[0, '1000'], [6000, '800'], [8000, '600'], [10000, '0']]";
  for (const [elapsed, text] of [[0, '1000'], [5999, '1000'], [6000, '800'], [9999, '600'], [99999, '0']])
    assert.equal(run(`counterText(${shown}, ${elapsed})`), text, String(elapsed));
  assert.equal(run("counterText([[0, '1000'], [7700, '']], Infinity)"), '');
});

test('the rules the page needs before the master speaks', () => {
  assert.equal(page('en')('pageRules.nameLongest'), 15);
});
