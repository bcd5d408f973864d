// Message boxes: one at a time, in the order the logic shows them.
import { $ } from './hilfen.js';

// Message box icons: none, information, warning, stop (drawn by the style sheet, so that
// they need no emoji font).
const SYMBOLE = ['', 'information', 'warnung', 'stopp'];
const ZEICHEN = ['', 'i', '!', '×'];

const meldungen = [];
const nachMeldungen = [];
export let meldungOffen = false;
let fokusVorMeldung = null;

export function meldung(icon, titel, text) {
  meldungen.push({ icon, titel, text: text.replace(/\r\n/g, '\n') });
  if (!meldungOffen) naechsteMeldung();
}

export function naechsteMeldung() {
  const m = meldungen.shift();
  const dialog = $('#meldung');
  if (!m) {
    meldungOffen = false;
    if (fokusVorMeldung && fokusVorMeldung.isConnected) fokusVorMeldung.focus();
    fokusVorMeldung = null;
    nachMeldungen.splice(0).forEach((f) => f());
    return;
  }
  if (!meldungOffen) fokusVorMeldung = document.activeElement;
  meldungOffen = true;
  $('#meldungTitel').textContent = m.titel;
  $('#meldungText').textContent = m.text;
  const symbol = $('#meldungSymbol');
  symbol.className = SYMBOLE[m.icon] || '';
  symbol.textContent = ZEICHEN[m.icon] || '';
  dialog.showModal();
  $('#meldungOK').focus();
}

export function wennMeldungenGelesen(f) {
  if (meldungOffen) nachMeldungen.push(f);
  else f();
}
