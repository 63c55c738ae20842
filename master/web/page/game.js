// What the page decides for itself, without a screen: which announcement
// follows a standings message and what each of the seven draws, the
// countdown words, and the counter's text at a moment from what the master
// told. The master runs the game and tells every number; this file only
// draws, and node's test runner checks it without a browser.
'use strict';

const pick = (k) => Math.floor(Math.random() * k) + 1;
const blankSigned = (n) => (n < 0 ? String(n) : ' ' + n);

// The words before a question: the Super Countdown's, or one of three sets.
function countdownWords(kind, set) {
  if (kind === 'super') return [tx('NetworkGame', 'Super'), tx('NetworkGame', 'Countdown'), tx('NetworkGame', 'Round')];
  return [[tx('NetworkGame', 'Next'), '', tx('NetworkGame', 'Question')],
          [tx('NetworkGame', 'Get'), '', tx('NetworkGame', 'Ready', 'Get Ready')],
          [tx('NetworkGame', 'Ready'), tx('NetworkGame', 'Set'), tx('NetworkGame', 'Go')]][set - 1];
}

// The status after a wrong answer, one of three.
function wrongWords(set) {
  return tx('GameScreenEngine', ['Not this time', 'Incorrect', 'Ooops'][set - 1]);
}

// The counter's text elapsedMs after the answers appeared: the master told
// each text and the moment it shows from.
function counterText(shown, elapsedMs) {
  let text = shown.length ? shown[0][1] : '';
  for (const [fromMs, words] of shown)
    if (fromMs <= elapsedMs) text = words;
  return text;
}

// The announcement after a standings message. records: the master's, best
// first. The last question announces the winner ("YOU" for the player);
// otherwise a new leader or the same one, each drawn one of three ways.
function announcement(question, count, records, previousLeader, playerName) {
  let first = records.length ? records[0].name : '';
  let previous = previousLeader;
  if (question === count) {
    const winner = first && first === playerName ? tx('NetworkGame', 'YOU') : (first || 'Tamsin Reed');
    return winnerEffect(winner);
  }
  if (first !== previousLeader) {
    if (!first) { first = 'Oswin Hale'; previous = 'Quentin Marsh'; }
    return [newLeaderA, newLeaderB, newLeaderC][pick(3) - 1](previous, first);
  }
  return [sameLeaderA, sameLeaderB, sameLeaderC][pick(3) - 1](first || 'Oswin Hale');
}

// An effect: its last tick, the words a screen reader hears, and the items
// of each 100 ms tick (null: the box keeps what it shows). Items: text at x
// ('c': centred, or a fraction of the width), y ('c', 'top' or a fraction),
// a size relative to the box's font and a colour.
const yellow = '#ff0', white = '#fff';
const centred = (text, color, size = 1) => ({ text, x: 'c', y: 'c', size, color });
const onTop = (text, color, size = 1) => ({ text, x: 'c', y: 'top', size, color });
const grey = (g) => `rgb(${g},${g},${g})`;
const effectWords = (text, ...values) => txf('AnnouncementEffect', text, ...values);
const word = (text) => tx('AnnouncementEffect', text);

function newLeaderA(previous, first) {
  previous = previous || first;
  const xs = [];
  for (let x = 10 / 5415; xs.length < 19; x += Math.floor(Math.random() * 350) / 5415) xs.push(x);
  return { end: 66, words: effectWords('The New Leader %1 Takes the Lead!', first), frame: (t) => {
    if (t <= 9) return [{ text: word('The New Leader'), x: 1000 / 5415, y: .3, size: 1, color: yellow }];
    if (t >= 11 && t <= 29) return xs[t - 11] < 1 - 100 / 5415 ? [{ text: previous, x: xs[t - 11], y: 'top', size: 1, color: yellow }] : [];
    if (t >= 31 && t <= 34) return [onTop(previous, yellow)];
    if (t >= 36 && t <= 44) return [onTop(first, yellow)];
    if (t >= 46 && t <= 54) return [onTop(word('Takes the Lead!'), yellow)];
    return [];
  } };
}

function newLeaderB(previous, first) {
  const letters = [...first].slice(0, 19).map((c) => ({ text: c, x: Math.random() * .95, y: Math.random() * .8, size: 1, color: white }));
  return { end: 56, big: true, clears: true, words: effectWords('%1 Takes The Lead', first), frame: (t) => {
    if (t === 1) return [];
    if (t <= 9) return previous ? [centred(previous, white)] : [];
    if (t === 10 || t === 30 || t === 44) return [];
    if (t >= 11 && t <= 29) return letters.slice(0, t - 10);
    if (t >= 32 && t <= 39) return [centred(first, white)];
    if (t >= 45) return [centred(word('Takes The Lead'), yellow)];
    return null;
  } };
}

function newLeaderC(previous, first) {
  previous = previous || 'Tamsin Reed';
  return { end: 56, words: effectWords('%1 Takes The Lead', first), frame: (t) => {
    if (t === 1 || t === 20 || t === 21) return [];
    if (t <= 19) return [centred(previous, grey(255 - 12 * (t - 2)))];
    if (t <= 40) return [centred(first, grey(39 + 12 * (t - 22)))];
    return [centred(word('Takes The Lead'), yellow)];
  } };
}

function sameLeaderA(first) {
  const parts = [[1, word('The'), 100], [12, word('Leader'), 100 + 4 * 180], [21, word('is'), 100 + 10 * 180],
                 [31, '.', 100 + 13 * 180], [32, '.', 100 + 14 * 180], [33, '.', 100 + 15 * 180]];
  return { end: 65, words: effectWords('The Leader is %1', first), frame: (t) => {
    if (t >= 44) return [centred(first, yellow)];
    return parts.filter(([from]) => t >= from).map(([, text, x]) => ({ text, x: x / 5415, y: 'c', size: 1, color: yellow }));
  } };
}

// The name's letters shuffled, then put back in order one bubble pass a tick.
function sameLeaderB(first) {
  const letters = [...first].slice(0, 15).map((c, i) => ({ c, home: i }));
  for (let i = 0; i < letters.length; ++i) {
    const j = pick(letters.length) - 1;
    [letters[i], letters[j]] = [letters[j], letters[i]];
  }
  const frames = [letters.map((l) => l.c).join('')];
  for (let r = letters.length - 1; r >= 1; --r) {
    for (let j = 0; j < r; ++j)
      if (letters[j + 1].home < letters[j].home) [letters[j], letters[j + 1]] = [letters[j + 1], letters[j]];
    frames.push(letters.map((l) => l.c).join(''));
  }
  return { end: 56, clears: true, words: effectWords('%1 Is The Leader', first), frame: (t) => {
    if (t >= 46) return [onTop(word('Is The Leader'), yellow)];
    const pass = t <= 5 ? 0 : Math.min(t - 5, frames.length - 1);
    return [centred(frames[pass], white)];
  } };
}

function sameLeaderC(first) {
  const size = (t) => (t <= 3 ? null : t <= 11 ? 14 + (t - 3) : t <= 19 ? 22 - (t - 11) : t === 20 ? 14 : t <= 36 ? 14 + (t - 20) : 30);
  return { end: 56, words: effectWords('%1 Is The Leader', first), frame: (t) => {
    if (t >= 45) return [onTop(word('Is The Leader'), yellow, .75)];
    const s = size(t);
    return s ? [centred(first, yellow, s / 24)] : [];
  } };
}

function winnerEffect(winner) {
  return { end: 56, words: effectWords('The Winner is %1', winner), frame: (t) => {
    if (t < 16) return [centred(word('The Winner is'), white)];
    const c = 15 * (Math.min(t, 29) - 15);
    return [centred(winner, `rgb(${c},${c},${255 - c})`)];
  } };
}
