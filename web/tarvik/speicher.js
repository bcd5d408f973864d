// The browser's storage: the last session and the first windows the user has closed.
import { tarvik } from './logik.js';

// The Molmasse-Rechner and the Einheitenumrechnung are open on a visit until the user closes
// them; that is remembered, so the page starts without them from then on.
const ERSTE_FENSTER = ['frmCalcMolmasse', 'Frmunits'];
const geschlossenSchluessel = (id) => 'tarvik.geschlossen.' + id;
export function geschlossen(id) {
  try {
    return localStorage.getItem(geschlossenSchluessel(id)) !== null;
  } catch (e) {
    return false;
  }
}

export function merkeGeschlossen(id) {
  if (!ERSTE_FENSTER.includes(id)) return;
  try {
    localStorage.setItem(geschlossenSchluessel(id), '1');
  } catch (e) {
    // Without storage the windows simply open again on the next visit.
  }
}

// The last session is kept in the browser at every change; the page has no end at which
// the program would write it.
let speicherFehlerGemeldet = false;
export function letzteSitzungBehalten() {
  try {
    const bytes = tarvik.letzteSitzung();
    let text = '';
    for (const b of bytes) text += String.fromCharCode(b);
    localStorage.setItem(tarvik.letzteSitzungName(), text);
  } catch (e) {
    if (!speicherFehlerGemeldet) tarvik.letzteSitzungNichtGespeichert();
    speicherFehlerGemeldet = true;
  }
}
