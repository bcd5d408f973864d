// Lösungen: three parts over the solution calculator. The last result stays marked in
// its field until edited, so Enter again solves for the same quantity; the inputs are kept in
// the browser, apart from the session file, whose bytes stay as they are.
import { $, beiEnter, eingabefeld, markiereBeiFokus, zahlenfeld } from './hilfen.js';
import { vorlage, zeigeFenster } from './fenster.js';
import { tarvik } from './logik.js';
import { wennMeldungenGelesen } from './meldungen.js';
import { protokollZeigen, zeigeDruckblatt } from './protokoll.js';

const LOESUNG_SPEICHER = 'tarvik-loesungen';
let loesungTeile = null;
const loesungBerechnet = [];

const loesungId = (teil, feld) => 'lsg-' + teil.schluessel + '-' + feld.schluessel;

export function zeigeLoesungen() {
  let f = $('#frmLoesungen');
  if (!f) {
    f = vorlage('tplFrmLoesungen');
    loesungTeile = tarvik.loesungTeile();
    loesungTeile.forEach((teil, k) => $('#loesungTeile', f).append(baueLoesungTeil(teil, k)));
    $('#cmdDruckblattLoesungen', f).addEventListener('click', zeigeDruckblatt);
    zeigeFenster(f);
    ladeLoesungen();
  } else {
    zeigeFenster(f);
  }
  $('#frmLoesungen input:not([readonly])').focus();
}

function baueLoesungTeil(teil, k) {
  const t = vorlage('tplLoesungTeil');
  t.id = 'lsg-' + teil.schluessel;
  const legende = $('legend', t);
  legende.id = t.id + '-titel';
  legende.textContent = teil.titel;
  const formel = $('.formelzeile', t);
  formel.id = t.id + '-gleichung';
  formel.textContent = teil.formel;
  t.setAttribute('aria-describedby', formel.id);
  const antwort = $('.antwort', t);
  antwort.id = t.id + '-antwort';
  antwort.setAttribute('aria-label', 'Ergebnis: ' + teil.titel);
  loesungBerechnet[k] = -1;
  const felder = $('.loesungsfelder', t);
  teil.felder.forEach((feld, i) => {
    const zeile = document.createElement('div');
    zeile.className = 'feldzeile';
    const id = loesungId(teil, feld);
    const label = document.createElement('label');
    label.htmlFor = id;
    label.textContent = feld.name;
    const eingabe = eingabefeld(id, '', feld.einheiten.length ? 'zahl' : 'formel');
    eingabe.removeAttribute('aria-labelledby');
    zeile.append(label, eingabe);
    if (feld.ergebnis) {
      eingabe.readOnly = true;
      eingabe.classList.add('ergebnis');
    } else {
      markiereBeiFokus(eingabe);
      if (feld.einheiten.length) {
        zahlenfeld(eingabe);
        eingabe.inputMode = 'decimal';
      }
      eingabe.addEventListener('input', () => {
        if (loesungBerechnet[k] === i) loesungBerechnet[k] = -1;
        eingabe.classList.remove('berechnet');
        speichereLoesungen();
      });
      beiEnter(eingabe, () => loesungRechnen(k));
    }
    if (feld.einheiten.length > 1) {
      const liste = document.createElement('select');
      liste.id = id + '-einheit';
      liste.setAttribute('aria-label', 'Einheit ' + feld.name);
      feld.einheiten.forEach((text, u) => liste.add(new Option(text, String(u))));
      liste.value = String(feld.standard);
      liste.addEventListener('change', speichereLoesungen);
      beiEnter(liste, () => loesungRechnen(k));
      zeile.append(liste);
    } else if (feld.einheiten.length === 1) {
      const einheit = document.createElement('span');
      einheit.className = 'einheitstext';
      einheit.textContent = feld.einheiten[0];
      zeile.append(einheit);
    } else {
      // The formula's molar mass and Hill formula as it is typed, or why it cannot be read.
      const stoff = document.createElement('p');
      stoff.id = id + '-stoff';
      stoff.className = 'hill';
      stoff.setAttribute('aria-live', 'polite');
      eingabe.setAttribute('aria-describedby', stoff.id);
      eingabe.addEventListener('input', () => zeigeStoff(eingabe, stoff));
      zeile.append(stoff);
    }
    felder.append(zeile);
  });
  $('.berechnen', t).addEventListener('click', () => loesungRechnen(k));
  return t;
}

function zeigeStoff(eingabe, zeile) {
  const s = tarvik.loesungStoff(eingabe.value);
  zeile.textContent = s.text || '';
  zeile.classList.toggle('lesefehler', !!s.fehler);
}

function loesungFeld(k, i) {
  return $('#' + loesungId(loesungTeile[k], loesungTeile[k].felder[i]));
}

function loesungEinheit(k, i) {
  const liste = $('#' + loesungId(loesungTeile[k], loesungTeile[k].felder[i]) + '-einheit');
  return liste ? Number(liste.value) : 0;
}

function loesungRechnen(k) {
  const teil = loesungTeile[k];
  const stand = loesungStand(k);
  const r = tarvik.loesungRechnen(k, stand.werte, stand.berechnet);
  const antwort = $('#lsg-' + teil.schluessel + '-antwort');
  if (!r.ok) {
    // A refused calculation shows no result: neither answer lines nor the stock's molarity.
    antwort.textContent = '';
    teil.felder.forEach((feld, i) => {
      if (feld.ergebnis) loesungFeld(k, i).value = '';
    });
    if (r.feld >= 0) {
      const feld = loesungFeld(k, r.feld);
      wennMeldungenGelesen(() => feld.readOnly ? $('#lsg-' + teil.schluessel + ' .berechnen').focus() : feld.focus());
    }
    return;
  }
  for (const e of r.felder) {
    const feld = loesungFeld(k, e.i);
    feld.value = e.text;
    const liste = $('#' + feld.id + '-einheit');
    if (liste) liste.value = String(e.einheit);
    if (!teil.felder[e.i].ergebnis) {
      teil.felder.forEach((_, i) => loesungFeld(k, i).classList.remove('berechnet'));
      feld.classList.add('berechnet');
      loesungBerechnet[k] = e.i;
    }
  }
  antwort.textContent = r.antwort;
  protokollZeigen();
  speichereLoesungen();
}

// The window's settings text (its format and limits are the logic's), kept in the browser.
function loesungStand(k) {
  return { werte: loesungTeile[k].felder.map((feld, i) => ({ wert: loesungFeld(k, i).value, einheit: loesungEinheit(k, i) })), berechnet: loesungBerechnet[k] };
}

function speichereLoesungen() {
  try {
    localStorage.setItem(LOESUNG_SPEICHER, tarvik.loesungSpeicherText(loesungTeile.map((_, k) => loesungStand(k))));
  } catch (e) {
    // A full or switched-off storage loses only the convenience of finding the fields again.
  }
}

// The stored inputs back into the fields; the logic skips what is too long, foreign or of a
// unit outside the list, and gives the start value there.
function ladeLoesungen() {
  let text;
  try {
    text = localStorage.getItem(LOESUNG_SPEICHER);
  } catch (e) {
    return;
  }
  if (text === null) return;
  tarvik.loesungGespeichert(text).forEach((stand, k) => {
    const teil = loesungTeile[k];
    teil.felder.forEach((feld, i) => {
      // c(Stamm) shows no value until calculated, but keeps the unit chosen for it.
      const liste = $('#' + loesungId(teil, feld) + '-einheit');
      if (liste) liste.value = String(stand.werte[i].einheit);
      if (feld.ergebnis) return;
      const eingabe = loesungFeld(k, i);
      eingabe.value = stand.werte[i].wert;
      const stoff = $('#' + eingabe.id + '-stoff');
      if (stoff) zeigeStoff(eingabe, stoff);
      if (stand.berechnet === i) {
        loesungBerechnet[k] = i;
        eingabe.classList.add('berechnet');
      }
    });
  });
}
