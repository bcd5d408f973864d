// Tarvik im Browser: the windows of the desktop program as sections of one page. Every rule,
// text and number comes from the logic (tarvik-logik.js, the same C++ compiled to WebAssembly);
// these modules only build the controls, pass each event on and show what comes back. Outside
// text (formulas, session files, the clipboard) only ever goes into value or textContent, never
// into HTML. This one starts the page: the logic, the menu, the first windows.
import { zeigeFrmunits } from './einheiten.js';
import { $ } from './hilfen.js';
import { setzeLogik } from './logik.js';
import { meldung } from './meldungen.js';
import { verdrahteFenster } from './fenster.js';
import { verdrahteMenue } from './menue.js';
import { mischungSeite } from './mischungen.js';
import { zeigeMolmasse } from './molmasse.js';
import { verdrahteSitzungen } from './sitzungen.js';
import { geschlossen } from './speicher.js';

// Clipboard: written at once inside the click, so the confirmation the logic shows next
// is true; the asynchronous clipboard interface only where the synchronous copy is refused.
function zwischenablage(text) {
  let geschrieben = false;
  const kopieren = (e) => {
    e.clipboardData.setData('text/plain', text);
    e.preventDefault();
    geschrieben = true;
  };
  document.addEventListener('copy', kopieren);
  try {
    document.execCommand('copy');
  } finally {
    document.removeEventListener('copy', kopieren);
  }
  if (!geschrieben && navigator.clipboard) navigator.clipboard.writeText(text).catch(() => {});
}

// What the page offers the logic: message boxes, clipboard, date, the locale's number text,
// and the mixture window's fields (mischungen.js).
const seite = {
  meldung,
  zwischenablage,
  heute() {
    const d = new Date();
    return { tag: d.getDate(), monat: d.getMonth() + 1, jahr: d.getFullYear() };
  },
  zahlText(x) {
    return new Intl.NumberFormat(navigator.languages && navigator.languages.length ? navigator.languages : undefined).format(x);
  },
  ...mischungSeite,
};

function start(modul) {
  setzeLogik(new modul.Tarvik(seite));
  const hinweis = document.createElement('p');
  hinweis.id = 'start';
  hinweis.className = 'hinweis';
  hinweis.textContent = 'Einheitenumrechnung, Mischungen, Lösungen und Molmasse-Rechner öffnen oben die Fenster; die Sitzung bleibt in diesem Browser erhalten.';
  $('#laden').replaceWith(hinweis);
  verdrahteMenue();
  verdrahteSitzungen();
  verdrahteFenster();
  // The Einheitenumrechnung opened last, so it is on top, as in the README's picture.
  if (!geschlossen('frmCalcMolmasse')) zeigeMolmasse();
  if (!geschlossen('Frmunits')) zeigeFrmunits();
  window.scrollTo(0, 0);
  document.body.dataset.bereit = '1';
  document.dispatchEvent(new Event('tarvik-bereit'));
}

// A browser without WebAssembly makes TarvikLogik throw at once; inside the promise that
// becomes its refusal, so the page can say so.
const logikLaedt = new Promise((fertig) => fertig(TarvikLogik()));
logikLaedt.then(start, () => {
  $('#laden').textContent = 'Die Rechenlogik ließ sich nicht laden: dieser Browser kann kein WebAssembly ausführen.';
});
// The offline copy is made once the first screen stands: its install fetches every file of the
// page again, which would otherwise share the line with the logic's own download.
logikLaedt.catch(() => {}).finally(() => {
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
});
