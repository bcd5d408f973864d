// Molmasse-Rechner and the atom table
import { $, beiEnter, markiereBeiFokus } from './hilfen.js';
import { vorlage, zeigeFenster } from './fenster.js';
import { tarvik } from './logik.js';
import { letzteSitzungBehalten } from './speicher.js';

export function zeigeMolmasse() {
  let f = $('#frmCalcMolmasse');
  if (!f) {
    f = vorlage('tplFrmCalcMolmasse');
    const formel = $('#txtInputFormel', f);
    formel.value = tarvik.molFormel();
    markiereBeiFokus(formel);
    formel.addEventListener('input', () => {
      tarvik.setMolFormel(formel.value);
      letzteSitzungBehalten();
    });
    beiEnter(formel, () => {
      $('#cmdCalcMolmasse').focus();
      berechneMolmasse();
    });
    $('#cmdCalcMolmasse', f).addEventListener('click', berechneMolmasse);
    $('#cmdAtomtabelle', f).addEventListener('click', zeigeAtomtabelle);
    $('#cmdListe', f).addEventListener('click', () => {
      // A read-only text, not a text field: a field takes far longer to fill with many lines.
      $('#txtListe').textContent = tarvik.molmassenListe($('#txtFormelliste').value);
    });
    zeigeFenster(f);
  } else {
    zeigeFenster(f);
  }
  $('#txtInputFormel').focus();
}

function berechneMolmasse() {
  const eingabe = $('#txtInputFormel');
  const formel = eingabe.value;
  const r = tarvik.molmasseBerechnen();
  const feld = $('#txtMolmasse');
  feld.value = r.text;
  feld.classList.toggle('fehler', r.fehler);

  // The extended reading of the same text, with the reason of a refusal and its place.
  const e = tarvik.erweitert(formel);
  const erweitert = $('#txtMolmasseErweitert');
  erweitert.value = e.text;
  erweitert.classList.toggle('fehler', e.fehler);
  const z = tarvik.zusammensetzung(formel);
  $('#lblLesefehler').textContent = e.meldung || z.meldung || '';
  $('#lblHill').textContent = z.hill || '';
  const tabelle = $('#tblZusammensetzung');
  const koerper = $('tbody', tabelle);
  koerper.replaceChildren();
  for (const zelle of z.elemente) {
    const tr = document.createElement('tr');
    zelle.forEach((text, k) => {
      const td = document.createElement(k === 0 ? 'th' : 'td');
      if (k === 0) td.scope = 'row';
      td.textContent = text;
      tr.append(td);
    });
    koerper.append(tr);
  }
  tabelle.hidden = z.hill === undefined;
  letzteSitzungBehalten();
  eingabe.focus();
  eingabe.select();
}

function zeigeAtomtabelle() {
  let f = $('#frmAtomtabelle');
  if (!f) {
    f = vorlage('tplFrmAtomtabelle');
    $('#Text1A', f).textContent = tarvik.atomtabelle();
  }
  zeigeFenster(f);
  $('#Text1A').focus();
}
