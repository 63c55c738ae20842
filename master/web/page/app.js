// The browser player's game screen. The master runs the game and scores
// every choice; this page shows what it is told, sends the player's name,
// choices and wager, and comes back with its token after a reload.
'use strict';

const $ = (id) => document.getElementById(id);
const TOKEN_KEY = 'tessarin.token';

let socket = null;
let scale = 1;              // the game's time scale: every wait follows it
let playerName = '';
let total = 0;
let ended = false;
let reconnectTimer = 0;

// The running question.
let q = null;               // {n, count, kind, answers, picture, topic}
let counter = null;         // {start, step, tickMs, openedAt, timer}
let shownCount = 0;
let chosen = 0;
let hideAnswer = false;
let previousLeader = '';
let playing = Promise.resolve();  // announcements and standings in their order
let generation = 0;                // a new question cancels what is still playing
let lastStandings = null;          // the latest standings message: records best first, rank, class size
// The wager goes to the master as it is typed, at most every WAGER_SEND_MS.
const WAGER_SEND_MS = 250;
let wagerTimer = 0;
let wagerSent = '';                // the entry the master holds, as typed
let wagerQuestion = 0;             // the question whose wager the box holds

const ms = (designMs) => Math.max(1, designMs * scale);
const sleep = (designMs) => new Promise((resolve) => setTimeout(resolve, ms(designMs)));
// The master's times are on the game's clock already.
const wait = (realMs) => new Promise((resolve) => setTimeout(resolve, Math.max(1, realMs)));

function show(screen) {
  for (const id of ['join', 'wait', 'game', 'over'])
    $(id).hidden = id !== screen;
}

// Words for a screen reader: the live region reads them once, whole, however
// the screen draws them (letter by letter, fading).
function say(words) {
  const region = $('saywords');
  region.textContent = '';
  setTimeout(() => { region.textContent = words; }, 50);
}

// An overlay takes the focus while it is shown and gives it back after.
const focusBefore = new Map();
function openOverlay(id, focusTarget) {
  if ($(id).hidden) focusBefore.set(id, document.activeElement);
  $(id).hidden = false;
  (focusTarget || $(id).querySelector('[role=dialog], [role=alertdialog]')).focus();
}
function closeOverlay(id) {
  if ($(id).hidden) return;
  $(id).hidden = true;
  const back = focusBefore.get(id);
  focusBefore.delete(id);
  if (back && back.isConnected && back !== document.body && !back.closest('[hidden]')) back.focus();
}

// ---- the connection ----

function connect(first) {
  clearTimeout(reconnectTimer);
  const scheme = location.protocol === 'https:' ? 'wss://' : 'ws://';
  socket = new WebSocket(scheme + location.host + '/play');
  socket.onopen = () => socket.send(JSON.stringify(first));
  socket.onmessage = (event) => {
    let message;
    try { message = JSON.parse(event.data); } catch (e) { return; }
    handle(message);
  };
  socket.onclose = () => {
    socket = null;
    const token = sessionStorage.getItem(TOKEN_KEY);
    if (!token && !ended && !$('join').hidden && $('joinbutton').disabled) {
      // Not even joined: the game is over or out of reach.
      $('joinbutton').disabled = false;
      $('joinnote').textContent = tx('WebPage', 'The game cannot be reached');
    }
    if (ended || !token)
      return;
    // A dropped line or a phone that slept: back in as the same player.
    $('status').textContent = tx('WebPage', 'Connection lost - reconnecting');
    reconnectTimer = setTimeout(() => connect({ t: 'rejoin', token }), 1000);
  };
}

function send(message) {
  if (!socket || socket.readyState !== WebSocket.OPEN)
    return false;
  socket.send(JSON.stringify(message));
  return true;
}

function handle(m) {
  switch (m.t) {
  case 'joined': joined(m); break;
  case 'refused': refused(m); break;
  case 'question': question(m); break;
  case 'open': openAnswers(m); break;
  case 'remove': removeAnswer(m.p); break;
  case 'chosen': choiceTaken(m); break;
  case 'reveal': reveal(m); break;
  case 'standings': standings(m); break;
  case 'wager': wagerCorrected(m.entry); break;
  case 'message': playerMessage(m.text, m.removed); break;
  case 'end': endOfGame(tx('WebPage', 'End of game'), true); break;
  case 'replaced': endOfGame(tx('WebPage', 'You are playing in another window')); break;
  }
}

// ---- joining ----

$('joinform').addEventListener('submit', (event) => {
  event.preventDefault();
  // The master applies the name rule and says why it refuses a name.
  const name = $('name').value;
  $('joinnote').textContent = '';
  $('joinbutton').disabled = true;
  connect({ t: 'join', name });
});

function joined(m) {
  sessionStorage.setItem(TOKEN_KEY, m.token);
  playerName = m.name;
  scale = m.scale > 0 ? m.scale : 1;
  total = m.total;
  $('pname').textContent = '   ' + playerName + '   ';
  $('Point_Total').textContent = String(total);
  if (!q) {
    $('wait_label').textContent = tx('WebPage', 'Waiting for the next question\n') + playerName.toUpperCase();
    show('wait');
  } else {
    $('status').textContent = tx('NetworkGame', 'Question # ') + blankSigned(q.n);
  }
}

function refused(m) {
  sessionStorage.removeItem(TOKEN_KEY);
  q = null;
  $('joinbutton').disabled = false;
  $('joinnote').textContent = m.why === 'name' ? shownText(m.text || 'This name cannot be used. Please choose another name.')
                                                : tx('WebPage', 'Please join the game again');
  show('join');
  $('name').focus();
}

// ---- a question ----

function question(m) {
  ++generation;
  playing = Promise.resolve();
  stopCounter();
  q = m;
  chosen = 0;
  shownCount = 0;
  total = m.total;
  show('game');
  $('standbox').hidden = true;
  $('go1').hidden = true;
  $('answers').replaceChildren();
  $('Questionbox').hidden = true;
  $('imgpic').hidden = true;
  $('youranswer').textContent = '';
  $('pospoints').textContent = '';
  $('Point_Total').textContent = String(total);
  $('topic').textContent = (m.topic || '') + '  ' + m.n + tx('NetworkGame', ' of ') + blankSigned(m.count);
  $('status').textContent = tx('NetworkGame', 'Question # ') + blankSigned(m.n);
  const mine = generation;
  // Back in a question whose answers are already out (a reload): no countdown.
  const intro = m.appearIn === 0 ? Promise.resolve() : m.kind === 'last' ? doOrDie(mine, m)
    : countdown(mine, countdownWords(m.kind, pick(3)));
  intro.then(() => {
    if (mine !== generation || !q)
      return;
    $('Questionbox').textContent = m.text || '';
    $('Questionbox').hidden = false;
    if (m.picture) {
      $('imgpic').src = '/pictures/' + encodeURIComponent(m.picture);
      $('imgpic').className = counter ? 'small' : 'large';
      $('imgpic').hidden = false;
    }
  });
}

// The countdown words: word 1 at tick 1, word 2 at 6, word 3 at 12, gone at 22.
async function countdown(mine, words) {
  const box = $('go1');
  const at = [[1, words[0]], [6, words[1]], [12, words[2]]];
  let tick = 0;
  for (const [t, word] of at) {
    await sleep((t - tick) * 100);
    tick = t;
    if (mine !== generation) return;
    if (t === 1) label(words.filter((w) => w).join(' '));
    drawBox([{ text: word, x: 'c', y: 'c', size: 1, color: '#fff' }]);
  }
  await sleep((22 - tick) * 100);
  if (mine === generation) box.hidden = true;
}

// The last question: the banner, then the wager form's ticks, as long as
// the master says. Back in the middle of it (a reload, a dropped line), the
// page goes on with the time that is left and the wager the master holds.
async function doOrDie(mine, m) {
  const banner = m.bannerMs, step = m.wagerTickMs, ticks = m.wagerTicks;
  const full = banner + ticks * step;
  const gone = m.wagerLeft >= 0 ? Math.max(0, full - m.wagerLeft) : 0;
  if (gone >= full) return;
  if (gone < banner) {
    label(tx('AnnouncementEffect', 'DO OR DIE!'));
    drawBox([{ text: tx('AnnouncementEffect', 'DO OR DIE!'), x: 'c', y: 'c', size: .75, color: '#fff' }]);
    await wait(banner - gone);
    if (mine !== generation) return;
  }
  $('go1').hidden = true;
  const box = $('wagerbox');
  const enough = m.wagerEnabled;
  box.disabled = !enough;
  // What was typed here and has not reached the master yet stays, and goes.
  const unsent = wagerQuestion === m.n && box.value !== wagerSent;
  if (!unsent) {
    box.value = m.wager !== undefined ? String(m.wager) : m.wagerEntry;
    wagerSent = box.value;
  }
  wagerQuestion = m.n;
  $('Label2').textContent = enough ? tx('Wager', 'Enter Your Wager') : tx('Wager', 'You do not have enough points');
  let tick = gone <= banner ? 0 : Math.floor((gone - banner) / step);
  $('lasttimeleft').textContent = tick >= 1 && tick < ticks ? String(ticks - tick) : '';
  openOverlay('lastquestion', enough ? box : null);
  if (enough) box.select();
  if (unsent) sendWager();
  // Enter in the box takes the wager at once.
  const entered = new Promise((resolve) => { wagerEntered = resolve; });
  let at = Math.max(gone, banner);
  for (++tick; tick <= ticks; ++tick) {
    if (await Promise.race([wait(banner + tick * step - at).then(() => false), entered])) break;
    at = banner + tick * step;
    // The page came back meanwhile: the form is the new question message's.
    if (mine !== generation) { wagerEntered = null; return; }
    $('lasttimeleft').textContent = tick < ticks ? String(ticks - tick) : '';
  }
  wagerEntered = null;
  closeOverlay('lastquestion');
  sendWager();
}

// The entry as it stands, when the master does not hold it yet. Nothing typed
// sends nothing: the master then wagers the whole total.
function sendWager() {
  clearTimeout(wagerTimer);
  wagerTimer = 0;
  const box = $('wagerbox');
  if (!wagerQuestion || box.value === wagerSent || box.disabled) return;
  const entry = parseInt(box.value, 10);
  // Within the bounds of the master's message reader; the master applies the wager's rule.
  if (send({ t: 'wager', entry: Number.isFinite(entry) ? Math.max(-1e12, Math.min(1e12, entry)) : 0 }))
    wagerSent = box.value;
}

// The master put an entry back (above the total): the box shows it, unless
// the player typed on meanwhile (that entry goes to the master in its turn).
function wagerCorrected(entry) {
  const box = $('wagerbox');
  if ($('lastquestion').hidden || box.value !== wagerSent) return;
  box.value = entry;
  wagerSent = entry;
  box.select();
}

let wagerEntered = null;
$('wagerbox').addEventListener('keydown', (event) => {
  if (event.key === 'Enter' && wagerEntered) {
    event.preventDefault();
    wagerEntered(true);
  }
});

$('wagerbox').addEventListener('input', () => {
  if (!wagerTimer) wagerTimer = setTimeout(sendWager, WAGER_SEND_MS);
});

// A reload or a closed tab: what was typed goes before the page does.
window.addEventListener('pagehide', () => { if (wagerTimer) sendWager(); });

function openAnswers(m) {
  if (!q) return;
  $('go1').hidden = true;
  closeOverlay('lastquestion');
  if (!$('imgpic').hidden) $('imgpic').className = 'small';
  $('Questionbox').textContent = q.text || '';
  $('Questionbox').hidden = false;
  const list = $('answers');
  list.replaceChildren();
  shownCount = 0;
  q.answers.forEach((answer, i) => {
    if (!answer) return;
    const p = i + 1;
    const strip = document.createElement('button');
    strip.type = 'button';
    strip.className = 'strip';
    strip.id = 'picbox' + p;
    strip.textContent = blankSigned(p) + '  ' + answer;
    strip.hidden = m.hidden.includes(p);
    strip.addEventListener('click', () => {
      strip.classList.add('pressed');
      setTimeout(() => strip.classList.remove('pressed'), 200);
      choose(p);
    });
    list.append(strip);
    ++shownCount;
  });
  if (m.chosen) choiceTaken({ p: m.chosen, points: m.points });
  say((q.text || '') + ' ' + q.answers.map((a, i) => (a ? (i + 1) + ', ' + a + '.' : '')).filter((a) => a).join(' '));
  // The counter's texts and their moments, as the master's round shows them.
  counter = { shown: m.counter, openedAt: performance.now() - m.elapsed };
  counter.timer = setInterval(showCounter, Math.min(100, m.tickMs));
  showCounter();
}

function showCounter() {
  if (counter) $('points').textContent = counterText(counter.shown, performance.now() - counter.openedAt);
}

function stopCounter() {
  if (counter) clearInterval(counter.timer);
  counter = null;
}

function choose(p) {
  if (!counter || !q || !q.answers[p - 1]) return;
  send({ t: 'choose', p });
}

function choiceTaken(m) {
  chosen = m.p;
  $('pospoints').textContent = String(m.points);
  if (!hideAnswer) $('youranswer').textContent = String(m.p);
  for (const strip of document.querySelectorAll('.strip'))
    strip.classList.toggle('chosen', strip.id === 'picbox' + m.p);
}

function removeAnswer(p) {
  const strip = $('picbox' + p);
  if (strip) strip.hidden = true;
}

function reveal(m) {
  // The counter ran out: its last text (0, or nothing once the Super Countdown is over).
  if (counter) $('points').textContent = counterText(counter.shown, Infinity);
  stopCounter();
  for (const strip of document.querySelectorAll('.strip'))
    strip.hidden = strip.id !== 'picbox' + m.correct;
  if (m.result === 'right') $('status').textContent = tx('NetworkGame', 'You were correct');
  else if (m.result === 'wrong') $('status').textContent = wrongWords(pick(3));
  else if (!hideAnswer) $('youranswer').textContent = '0';
  total = m.total;
  $('Point_Total').textContent = String(total);
  if (q && q.answers[m.correct - 1])
    say((m.result === 'right' || m.result === 'wrong' ? $('status').textContent : tx('GameScreenEngine', 'No answer')) + '. ' +
        txf('WebPage', 'Correct answer: %1, %2. Total Points: %3', m.correct, q.answers[m.correct - 1], total));
  const mine = generation;
  sleep(2000).then(() => {
    if (mine === generation) hideQuestion();
  });
}

// The question, its picture and its strips leave the screen.
function hideQuestion() {
  $('Questionbox').hidden = true;
  $('imgpic').hidden = true;
  $('answers').replaceChildren();
  counter = null;
}

document.addEventListener('keydown', (event) => {
  if ($('game').hidden || !$('lastquestion').hidden || event.ctrlKey || event.altKey || event.metaKey) return;
  if (event.key === 'h' || event.key === 'H') {
    hideAnswer = !hideAnswer;
    $('youranswer').textContent = hideAnswer ? '' : String(chosen);
    $('hideinfo').textContent = hideAnswer ? '' : tx('GameScreenEngine', "(press 'H' to hide)");
    event.preventDefault();
  } else if (/^[1-5]$/.test(event.key) && Number(event.key) <= shownCount) {
    choose(Number(event.key));
    event.preventDefault();
  }
});

// ---- standings and the leader announcement ----

// The master sends the top of the class best first, the class size, and the
// player's own rank (equal totals share one) and total.
function standings(m) {
  const ranked = m.records.map(([name, total, points, socket]) => ({ name, total, points, socket }));
  const told = { ranked, players: m.players, rank: m.rank || 0, total: m.total };
  lastStandings = told;
  const mine = generation;
  playing = playing.then(() => announce(mine, ranked)).then(() => standbox(mine, told));
}

async function announce(mine, ranked) {
  if (!q) return;
  const effect = announcement(q.n, q.count, ranked, previousLeader, playerName);
  label(effect.words);
  say(effect.words);
  // Ticks on the clock, not one after another, so the effect lasts as long as the student's.
  const start = performance.now();
  try {
    for (let tick = 1; tick <= effect.end; ++tick) {
      await new Promise((resolve) => setTimeout(resolve, start + tick * ms(100) - performance.now()));
      if (mine !== generation) return;
      // The new-leader and same-leader effects B clear the screen for themselves.
      if (tick === 1 && effect.clears) { hideQuestion(); $('standbox').hidden = true; }
      if (tick === 1 && effect.big) growBox();
      const items = effect.frame(tick);
      if (items) drawBox(items);
    }
    $('go1').hidden = true;
  } finally {
    // Every effect ends with the box at its normal size and place.
    $('go1').removeAttribute('style');
  }
}

// The box's normal size stands for 5415 x 1455 twips at top 2040. New-leader
// effect B makes it 6000 x 3000 at top 1500 in that proportion; its left edge
// stays where the normal width put it, so it grows to the right (at most to
// the edge of the screen, which must never scroll sideways).
function growBox() {
  const box = $('go1');
  box.hidden = false;
  const stage = box.offsetParent.getBoundingClientRect();
  const rect = box.getBoundingClientRect();
  const perX = rect.width / 5415, perY = rect.height / 1455;
  const left = rect.left - stage.left;
  Object.assign(box.style, {
    transform: 'none',
    left: left + 'px',
    top: Math.max(0, rect.top - stage.top - 540 * perY) + 'px',
    width: Math.min(6000 * perX, stage.width - left) + 'px',
    height: 3000 * perY + 'px',
  });
}

// The announcement box's words as a whole: what a screen reader reads for it.
function label(words) {
  $('go1').setAttribute('aria-label', words);
}

// Items: text at x ('c': centred, or a fraction of the width), y ('c' or
// 'top'), a size relative to the box's font and a colour.
function drawBox(items) {
  const box = $('go1');
  box.replaceChildren();
  box.hidden = false;
  for (const item of items) {
    const span = document.createElement('span');
    span.textContent = item.text;
    span.style.fontSize = item.size + 'em';
    span.style.color = item.color;
    box.append(span);
    const w = box.clientWidth, h = box.clientHeight;
    const x = item.x === 'c' ? (w - span.offsetWidth) / 2 : item.x * w;
    const y = item.y === 'c' ? (h - span.offsetHeight) / 2 : item.y === 'top' ? h * .12 : item.y * h;
    span.style.left = Math.max(0, x) + 'px';
    span.style.top = Math.max(0, y) + 'px';
  }
}

async function standbox(mine, told) {
  if (mine !== generation) return;
  const ranked = told.ranked;
  $('status').textContent = tx('NetworkGame', 'Standings');
  const rows = Math.min(ranked.length, 20);
  $('standtitle').textContent = tx('StandingsBox', 'Standings - Top 20! (') + blankSigned(told.players)
                                + tx('StandingsBox', ' players)');
  const body = $('standrows');
  body.replaceChildren();
  $('standbox').hidden = false;
  previousLeader = ranked.length ? ranked[0].name : '';
  const own = told.total !== undefined ? told.total : total;
  say($('standtitle').textContent.replace(/\s+/g, ' ') + '. ' + (told.rank
    ? txf('GameScreenEngine', 'You are number %1 of %2 with %3 points.', told.rank, told.players, own)
    : txf('GameScreenEngine', 'Your total: %1 points.', own)));
  for (let i = 0; i < rows; ++i) {
    const r = ranked[i];
    const tr = document.createElement('tr');
    if (r.name === playerName) tr.className = 'own';
    for (const text of [r.name, blankSigned(r.points), blankSigned(r.total)]) {
      const td = document.createElement('td');
      td.textContent = text;
      tr.append(td);
    }
    body.append(tr);
    await sleep(100);
    if (mine !== generation) return;
  }
}

// ---- messages from the master and the end ----

function playerMessage(text, removed) {
  if (removed && !playerName) {
    // Turned away at the join (a taken name, a full game): not a removal,
    // the player chooses again.
    refused({ why: 'turned' });
    $('joinnote').textContent = shownText(text);
    return;
  }
  $('messagecaption').textContent = playerName || 'Tessarin';
  $('txtthemessage').textContent = removed ? shownText(text) + '\n' + tx('Reception', 'You are being removed from the game') : shownText(text);
  openOverlay('rcvmessage');
  if (removed) {
    sessionStorage.removeItem(TOKEN_KEY);
    ended = true;
  }
  setTimeout(() => {
    closeOverlay('rcvmessage');
    if (removed) endOfGame(tx('WebPage', 'You have been removed from the game'));
  }, ms(3000));
}

// final: the game's own end, which keeps the final standings on the screen.
function endOfGame(text, final) {
  ended = true;
  ++generation;
  stopCounter();
  sessionStorage.removeItem(TOKEN_KEY);
  if (socket) socket.close();
  closeOverlay('lastquestion');
  $('overtext').textContent = text;
  const rows = $('finalrows');
  rows.replaceChildren();
  const ranked = lastStandings ? lastStandings.ranked : [];
  $('finalstandings').hidden = !final || !ranked.length;
  $('yourrank').textContent = '';
  if (final && playerName) {
    // The rank the master counted in the whole class.
    const rank = lastStandings ? lastStandings.rank : 0;
    $('yourrank').textContent = (rank ? txf('WebPage', 'Your rank: %1 of %2', rank, lastStandings.players) + '\n' : '')
      + txf('GameScreenEngine', 'Total Points: %1', total);
  }
  if (final) {
    for (const r of ranked.slice(0, 20)) {
      const tr = document.createElement('tr');
      if (r.name === playerName) tr.className = 'own';
      for (const text of [r.name, blankSigned(r.total)]) {
        const td = document.createElement('td');
        td.textContent = text;
        tr.append(td);
      }
      rows.append(tr);
    }
  }
  show('over');
}

translatePage();
$('name').maxLength = pageRules.nameLongest;

// A page that was playing in this tab comes back as the same player.
const saved = sessionStorage.getItem(TOKEN_KEY);
if (saved) {
  $('wait_label').textContent = tx('WebPage', 'Rejoining the game');
  show('wait');
  connect({ t: 'rejoin', token: saved });
} else {
  show('join');
  $('name').focus();
}
