// Mischungen: the mixture window's fields, which the logic fills and reads through the page
// (`mischungSeite`).
import { $, beiEnter, eingabefeld, markiereBeiFokus, zahlenfeld } from './hilfen.js';
import { vorlage, zeigeFenster } from './fenster.js';
import { aufbau, DICHTE, FORMEL, kenneAufbau, MOLMASSE, RESULT, RESULT2, tarvik, VOLUMEN, VORGABE } from './logik.js';
import { protokollZeigen, zeigeDruckblatt } from './protokoll.js';
import { letzteSitzungBehalten } from './speicher.js';

let mischInfo = { n: 2, letztesVorgabeFeld: 1 };

function mischFeld(feld, i) {
  return $('#' + aufbau.felder[feld] + (feld === VOLUMEN ? '' : '_' + i));
}

// A freshly loaded mixture window with the mode's captions; the logic's load sequence
// (percent option, count, layout pass) follows at once.
function mischungLaden(texte) {
  const f = vorlage('tplFrmMolAndMasse');
  $('#frmMolAndMasseTitel', f).textContent = texte.titel;
  $('#ueberschrift', f).textContent = texte.ueberschrift;
  $('#Label2K', f).textContent = texte.label2;
  for (let k = 1; k <= 6; ++k) $('#lblLineNo' + k, f).textContent = texte.schritte[k];
  $('label[for="optProzent_0"]', f).textContent = texte.prozent;
  $('label[for="optProzent_1"]', f).textContent = texte.anteile;
  for (const name of ['lblText4', 'lblText5', 'lblText6']) if (texte[name] !== undefined) $('#' + name, f).textContent = texte[name];

  const koerper = $('#komponenten', f);
  kenneAufbau();
  for (let i = 1; i <= aufbau.komponenten; ++i) {
    const tr = document.createElement('tr');
    tr.id = 'zeile_' + i;
    const th = document.createElement('th');
    th.scope = 'row';
    th.id = 'lblNr_' + i;
    th.textContent = aufbau.stoffe[i];
    tr.append(th);
    for (const [feld, kopf, klasse] of [[FORMEL, 'Label13', 'formel'], [MOLMASSE, 'Label10', 'zahl'], [DICHTE, 'Label9', 'zahl']]) {
      const td = document.createElement('td');
      td.append(eingabefeld(aufbau.felder[feld] + '_' + i, kopf + ' lblNr_' + i, klasse));
      tr.append(td);
    }
    koerper.append(tr);
    const vorgabe = document.createElement('div');
    vorgabe.className = 'stoff';
    vorgabe.id = 'stoff_' + i;
    const label = document.createElement('label');
    label.id = 'Label8_' + i;
    label.htmlFor = 'txtVorgabe_' + i;
    label.textContent = aufbau.stoffe[i];
    const v = eingabefeld('txtVorgabe_' + i, 'lblText4 Label8_' + i, 'zahl');
    v.value = ' 0';
    vorgabe.append(label, v);
    $('#reiheVorgabe', f).append(vorgabe);
    for (const [feld, reihe, text] of [[RESULT, '#reiheResult', 'lblText5'], [RESULT2, '#reiheResult2', 'lblText6']]) {
      const r = eingabefeld(aufbau.felder[feld] + '_' + i, text + ' Label8_' + i, 'ergebnis');
      r.readOnly = true;
      r.value = ' 0';
      $(reihe, f).append(r);
    }
  }

  const alt = $('#frmMolAndMasse');
  if (alt) alt.remove();
  zeigeFenster(f);
  verdrahteMischung(f);
}

function verdrahteMischung(f) {
  const anzahl = $('#txtKompzahl', f);
  anzahl.addEventListener('input', () => {
    const n = Number.parseInt(anzahl.value, 10);
    if (Number.isNaN(n)) return;
    tarvik.kompzahl(n);
    letzteSitzungBehalten();
  });
  for (const k of [0, 1]) {
    $('#optProzent_' + k, f).addEventListener('change', () => {
      tarvik.optProzent(k);
      letzteSitzungBehalten();
    });
  }
  for (const feld of f.querySelectorAll('input:not([type=radio]):not([type=number])')) {
    const [name, nummer] = feld.id.split('_');
    const art = aufbau.felder.indexOf(name);
    const i = Number(nummer || 0);
    markiereBeiFokus(feld);
    if (art !== FORMEL) zahlenfeld(feld);
    feld.addEventListener('input', () => {
      tarvik.feldGeaendert(art, i, feld.value);
      letzteSitzungBehalten();
    });
    if (art === FORMEL || art === MOLMASSE || art === DICHTE) {
      // Enter goes down the column, from the last row back to the first.
      beiEnter(feld, () => mischFeld(art, i < mischInfo.n ? i + 1 : 1).focus());
    } else if (art === VORGABE) {
      beiEnter(feld, () => {
        if (i < mischInfo.letztesVorgabeFeld) mischFeld(VORGABE, i + 1).focus();
        else berechnen();
      });
    } else if (art === VOLUMEN) {
      beiEnter(feld, () => {});
    }
  }
  markiereBeiFokus(anzahl);
  $('#cmdCalcMM', f).addEventListener('click', () => {
    tarvik.cmdCalcMM();
    letzteSitzungBehalten();
  });
  $('#cmdCalc', f).addEventListener('click', berechnen);
  $('#cmdDruckblatt', f).addEventListener('click', zeigeDruckblatt);
}

function berechnen() {
  if (tarvik.cmdCalc()) protokollZeigen();
  letzteSitzungBehalten();
}

// The layout pass: rows 1..n, densities and the sample volume only for recipes, the second
// result row where the mode has one, the remainder field read-only.
function baueMaske(info) {
  mischInfo = info;
  for (let i = 1; i <= aufbau.komponenten; ++i) {
    const da = i <= info.n;
    $('#zeile_' + i).hidden = !da;
    $('#stoff_' + i).hidden = !da;
    mischFeld(RESULT, i).hidden = !da;
    mischFeld(RESULT2, i).hidden = !da || !info.zweiteErgebnisse;
    mischFeld(DICHTE, i).disabled = !info.dichten;
    const vorgabe = mischFeld(VORGABE, i);
    const rest = info.rest && i === info.n;
    vorgabe.readOnly = rest;
    vorgabe.classList.toggle('ergebnis', rest);
    if (rest) vorgabe.setAttribute('aria-description', aufbau.rest);
    else vorgabe.removeAttribute('aria-description');
    $('#Label8_' + i).classList.toggle('rest', rest);
  }
  $('#kopfDichte').classList.toggle('aus', !info.dichten);
  $('#zeileText6').hidden = !info.zweiteErgebnisse;
  $('#reiheResult2').hidden = !info.zweiteErgebnisse;
  $('#zeileVolumen').hidden = !info.volumen;
}

// The logic's calls into the mixture window (through the page's object, start.js).
export const mischungSeite = {
  feldText(feld, i) { return mischFeld(feld, i).value; },
  setzeFeld(feld, i, text) { mischFeld(feld, i).value = text; },
  molmasseFehler(i, fehler) { mischFeld(MOLMASSE, i).classList.toggle('fehler', fehler); },
  option(index) {
    for (const k of [0, 1]) {
      const o = $('#optProzent_' + k);
      o.checked = k === index;
      $('label[for="optProzent_' + k + '"]').classList.toggle('gewaehlt', k === index);
    }
  },
  beschriftung(texte) {
    for (const name of ['lblText4', 'lblText5', 'lblText6']) if (texte[name] !== undefined) $('#' + name).textContent = texte[name];
  },
  kompzahl(n) {
    const f = $('#txtKompzahl');
    if (f.value !== String(n)) f.value = String(n);
  },
  baueMaske(info) { baueMaske(info); },
  mischungLaden(texte) { mischungLaden(texte); },
};
