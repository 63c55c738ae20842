// The page in the browser's language. The English texts are the source:
// tx(text) gives the text in the first of the browser's languages that has a
// table here, and the text itself when that language is English or has no
// table. What the page sends and receives never passes through it.
'use strict';

const translations = {
  de: {
    'Please enter your name': 'Bitte gib deinen Namen ein',
    'Join the game': 'Mitspielen',
    'Player': 'Spieler',
    'Points': 'Punkte',
    'Total': 'Gesamt',
    'Point Counter': 'Punktezähler',
    'Possible Points': 'Mögliche Punkte',
    'Your Answer': 'Deine Antwort',
    'Total Points': 'Gesamtpunkte',
    "(press 'H' to hide)": "('H' drücken zum Ausblenden)",
    'This is the last Question!': 'Das ist die letzte Frage!',
    'Do - OR - Die': 'Alles - ODER - Nichts',
    'Enter Your Wager': 'Gib deinen Einsatz ein',
    'You do not have enough points': 'Du hast nicht genug Punkte',
    'The game cannot be reached': 'Das Spiel ist nicht erreichbar',
    'Connection lost - reconnecting': 'Verbindung verloren - neuer Versuch',
    'End of game': 'Spielende',
    'You are playing in another window': 'Du spielst in einem anderen Fenster',
    'Waiting for the next question\n': 'Warte auf die nächste Frage\n',
    'Question # ': 'Frage Nr. ',
    'Please join the game again': 'Bitte tritt dem Spiel erneut bei',
    ' of ': ' von ',
    'Next': 'Nächste',
    'Question': 'Frage',
    'Get': 'Macht euch',
    'Ready (Get Ready)': 'bereit',
    'Ready': 'Achtung',
    'Set': 'Fertig',
    'Go': 'Los!',
    'Super': 'Super',
    'Countdown': 'Countdown',
    'Round': 'Runde',
    'DO OR DIE!': 'ALLES ODER NICHTS!',
    'Not this time': 'Diesmal nicht',
    'Incorrect': 'Falsch',
    'Ooops': 'Hoppla',
    'You were correct': 'Richtig!',
    'YOU': 'DU',
    'The New Leader': 'Neu in Führung',
    'Takes the Lead!': 'geht in Führung!',
    'Takes The Lead': 'Geht in Führung',
    'The': 'Die',
    'Leader': 'Spitze',
    'is': 'ist',
    'Is The Leader': 'Ist vorne',
    'The Winner is': 'Gewonnen hat',
    'Standings': 'Rangliste',
    'Standings - Top 20! (': 'Rangliste - Top 20! (',
    ' players)': ' Spieler)',
    'You are being removed from the game': 'Du wirst aus dem Spiel entfernt',
    'You have been removed from the game': 'Du wurdest aus dem Spiel entfernt',
    'Rejoining the game': 'Du kehrst ins Spiel zurück',
    'Sorry, this game is full': 'Leider ist dieses Spiel voll',
    'The name %1 is taken in this game': 'Der Name %1 ist in diesem Spiel schon vergeben',
    'Sorry, this game is over': 'Leider ist dieses Spiel vorbei',
    'A name has 3 to 15 characters. Please choose another name.': 'Ein Name hat 3 bis 15 Zeichen. Bitte wähle einen anderen Namen.',
    'A name cannot hold * or /. Please choose another name.': 'Ein Name darf kein * und keinen / enthalten. Bitte wähle einen anderen Namen.',
    'This name holds a character that cannot be used. Please choose another name.': 'Dieser Name enthält ein Zeichen, das nicht erlaubt ist. Bitte wähle einen anderen Namen.',
    'This name cannot be used. Please choose another name.': 'Dieser Name ist nicht erlaubt. Bitte wähle einen anderen Namen.',
    'Your rank: %1 of %2': 'Dein Platz: %1 von %2',
    'Total Points: %1': 'Gesamtpunkte: %1',
    'No answer': 'Keine Antwort',
    'Correct answer: %1, %2. Total Points: %3': 'Richtige Antwort: %1, %2. Gesamtpunkte: %3',
    'You are number %1 of %2 with %3 points.': 'Du bist auf Platz %1 von %2 mit %3 Punkten.',
    'Your total: %1 points.': 'Deine Punkte: %1.',
    'The New Leader %1 Takes the Lead!': 'Neu in Führung: %1 geht in Führung!',
    '%1 Takes The Lead': '%1 geht in Führung',
    'The Leader is %1': 'An der Spitze ist %1',
    '%1 Is The Leader': '%1 ist vorne',
    'The Winner is %1': 'Gewonnen hat %1',
  },
  es: {
    'Please enter your name': 'Escribe tu nombre, por favor',
    'Join the game': 'Unirse a la partida',
    'Player': 'Jugador',
    'Points': 'Puntos',
    'Total': 'Total',
    'Point Counter': 'Contador de puntos',
    'Possible Points': 'Puntos posibles',
    'Your Answer': 'Tu respuesta',
    'Total Points': 'Puntos totales',
    "(press 'H' to hide)": "(pulsa 'H' para ocultar)",
    'This is the last Question!': '¡Esta es la última pregunta!',
    'Do - OR - Die': 'Todo - O - Nada',
    'Enter Your Wager': 'Escribe tu apuesta',
    'You do not have enough points': 'No tienes suficientes puntos',
    'The game cannot be reached': 'No se puede llegar a la partida',
    'Connection lost - reconnecting': 'Conexión perdida - reconectando',
    'End of game': 'Fin de la partida',
    'You are playing in another window': 'Estás jugando en otra ventana',
    'Waiting for the next question\n': 'Esperando la siguiente pregunta\n',
    'Question # ': 'Pregunta n.º ',
    'Please join the game again': 'Vuelve a unirte a la partida, por favor',
    ' of ': ' de ',
    'Next': 'Siguiente',
    'Question': 'Pregunta',
    'Get': 'Todos',
    'Ready (Get Ready)': 'atentos',
    'Ready': 'Preparados',
    'Set': 'Listos',
    'Go': '¡Ya!',
    'Super': 'Súper',
    'Countdown': 'Cuenta',
    'Round': 'atrás',
    'DO OR DIE!': '¡TODO O NADA!',
    'Not this time': 'Esta vez no',
    'Incorrect': 'Incorrecto',
    'Ooops': 'Uy',
    'You were correct': '¡Correcto!',
    'YOU': 'TÚ',
    'The New Leader': 'Nuevo líder',
    'Takes the Lead!': '¡pasa a liderar!',
    'Takes The Lead': 'Pasa a liderar',
    'The': 'El',
    'Leader': 'líder',
    'is': 'es',
    'Is The Leader': 'Es el líder',
    'The Winner is': 'El ganador es',
    'Standings': 'Clasificación',
    'Standings - Top 20! (': 'Clasificación - ¡Top 20! (',
    ' players)': ' jugadores)',
    'You are being removed from the game': 'Te están quitando de la partida',
    'You have been removed from the game': 'Te han quitado de la partida',
    'Rejoining the game': 'Volviendo a la partida',
    'Sorry, this game is full': 'Lo siento, esta partida está llena',
    'The name %1 is taken in this game': 'El nombre %1 ya está en uso en esta partida',
    'Sorry, this game is over': 'Lo siento, esta partida ha terminado',
    'A name has 3 to 15 characters. Please choose another name.': 'Un nombre tiene de 3 a 15 caracteres. Elige otro nombre, por favor.',
    'A name cannot hold * or /. Please choose another name.': 'Un nombre no puede contener * ni /. Elige otro nombre, por favor.',
    'This name holds a character that cannot be used. Please choose another name.': 'Este nombre contiene un carácter que no se puede usar. Elige otro nombre, por favor.',
    'This name cannot be used. Please choose another name.': 'Este nombre no se puede usar. Elige otro nombre, por favor.',
    'Your rank: %1 of %2': 'Tu puesto: %1 de %2',
    'Total Points: %1': 'Puntos totales: %1',
    'No answer': 'Sin respuesta',
    'Correct answer: %1, %2. Total Points: %3': 'Respuesta correcta: %1, %2. Puntos totales: %3',
    'You are number %1 of %2 with %3 points.': 'Vas en el puesto %1 de %2 con %3 puntos.',
    'Your total: %1 points.': 'Tu total: %1 puntos.',
    'The New Leader %1 Takes the Lead!': 'Nuevo líder: ¡%1 pasa a liderar!',
    '%1 Takes The Lead': '%1 pasa a liderar',
    'The Leader is %1': 'El líder es %1',
    '%1 Is The Leader': '%1 es el líder',
    'The Winner is %1': 'El ganador es %1',
  },
};

// The first of the browser's languages that the page speaks; English ends the search.
const pageLanguage = (() => {
  for (const tag of navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || 'en']) {
    const language = String(tag).toLowerCase().split('-')[0];
    if (language === 'en') return 'en';
    if (Object.prototype.hasOwnProperty.call(translations, language)) return language;
  }
  return 'en';
})();
const table = translations[pageLanguage] || {};

function tx(text, disambiguation) {
  const key = disambiguation ? text + ' (' + disambiguation + ')' : text;
  return Object.prototype.hasOwnProperty.call(table, key) ? table[key] : text;
}

// A text with places %1, %2 ... for names and numbers, which a language may
// put in another order; filled in one pass, so a name holding "%2" stays as it is.
function txf(text, ...values) {
  return tx(text).replace(/%(\d)/g, (place, n) => (n >= 1 && n <= values.length ? String(values[n - 1]) : place));
}

// The master turns a player away with these English texts (a full or ended
// game, a taken or refused name); they keep their bytes on the wire and are
// shown here in the page's language. Any other text the teacher sends is
// shown as it came.
const turnAwayTexts = new Set([
  'Sorry, this game is full',
  'Sorry, this game is over',
  'A name has 3 to 15 characters. Please choose another name.',
  'A name cannot hold * or /. Please choose another name.',
  'This name holds a character that cannot be used. Please choose another name.',
  'This name cannot be used. Please choose another name.',
]);

function shownText(text) {
  if (turnAwayTexts.has(text)) return tx(text);
  const taken = /^The name ([\s\S]*) is taken in this game$/.exec(text);
  if (taken) return tx('The name %1 is taken in this game').replace('%1', () => taken[1]);
  return text;
}

// The page's own fixed texts: every element whose only content is its text,
// and the names a screen reader reads (aria-label).
function translatePage() {
  document.documentElement.lang = pageLanguage;
  for (const element of document.body.querySelectorAll('*')) {
    if (element.childNodes.length === 1 && element.firstChild.nodeType === Node.TEXT_NODE) {
      const text = element.textContent.trim();
      if (text) element.textContent = tx(text);
    }
    const name = element.getAttribute('aria-label');
    if (name) element.setAttribute('aria-label', tx(name));
  }
}
