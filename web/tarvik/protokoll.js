// Ergebnis-Tabelle (the protocol sheet)
import { $, herunterladen } from './hilfen.js';
import { vorlage, zeigeFenster } from './fenster.js';
import { tarvik } from './logik.js';
import { wennMeldungenGelesen } from './meldungen.js';

export function zeigeDruckblatt() {
  let f = $('#frmDruckblatt');
  if (!f) {
    f = vorlage('tplFrmDruckblatt');
    const text = $('#Text1', f);
    text.value = tarvik.protText();
    text.addEventListener('input', () => tarvik.setProtText(text.value));
    $('#cmdPrint', f).addEventListener('click', () => {
      $('#druck').textContent = tarvik.drucken();
      wennMeldungenGelesen(() => window.print());
    });
    $('#cmdFile', f).addEventListener('click', () => herunterladen(tarvik.protokollDatei()));
    $('#cmdCtrlC', f).addEventListener('click', () => {
      const t = $('#Text1');
      tarvik.zwischenablage(t.value.substring(t.selectionStart, t.selectionEnd));
      t.focus();
    });
  }
  zeigeFenster(f);
  $('#Text1').focus();
}

// A calculation appended to the protocol: an open sheet shows it.
export function protokollZeigen() {
  const t = $('#Text1');
  if (t) t.value = tarvik.protText();
}
