// What every section's controls share: the query helper, the numeric key filter, Enter,
// selecting on focus, a new text field, a download.
import { kenneAufbau, tarvik } from './logik.js';

// A declaration, not a const: fenster.js uses it while the page's modules are evaluated.
export function $(auswahl, wurzel = document) {
  return wurzel.querySelector(auswahl);
}

// Whole text selected when a field gets the focus, as in the windows.
export function markiereBeiFokus(feld) {
  feld.addEventListener('focus', () => feld.select());
  feld.addEventListener('mouseup', (e) => {
    if (feld.dataset.frisch) e.preventDefault();
    delete feld.dataset.frisch;
  });
  feld.addEventListener('mousedown', () => {
    if (document.activeElement !== feld) feld.dataset.frisch = '1';
  });
}

// The numeric key filter of the windows: each typed key passes the logic's filter (a comma
// becomes a point, letters other than E are dropped). Pasting passes unfiltered, as there.
export function zahlenfeld(feld) {
  feld.addEventListener('beforeinput', (e) => {
    if (e.inputType !== 'insertText' || !e.data) return;
    const erlaubt = tarvik.getippt(e.data);
    if (erlaubt === e.data) return;
    e.preventDefault();
    if (!erlaubt) return;
    feld.setRangeText(erlaubt, feld.selectionStart, feld.selectionEnd, 'end');
    feld.dispatchEvent(new Event('input', { bubbles: true }));
  });
}

export function beiEnter(feld, f) {
  feld.addEventListener('keydown', (e) => {
    if (e.key !== 'Enter' || e.isComposing) return;
    e.preventDefault();
    f();
  });
}

export function eingabefeld(id, beschriftetVon, klasse) {
  const f = document.createElement('input');
  f.id = id;
  f.autocomplete = 'off';
  f.spellcheck = false;
  f.maxLength = kenneAufbau().maxLaenge;
  f.setAttribute('aria-labelledby', beschriftetVon);
  if (klasse) f.className = klasse;
  return f;
}

export function herunterladen(datei) {
  const url = URL.createObjectURL(new Blob([datei.bytes], { type: 'application/octet-stream' }));
  const a = document.createElement('a');
  a.href = url;
  a.download = datei.name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}
