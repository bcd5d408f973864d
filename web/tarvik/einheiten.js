// Einheitenumrechnung
import { $, beiEnter, markiereBeiFokus, zahlenfeld } from './hilfen.js';
import { vorlage, zeigeFenster } from './fenster.js';
import { tarvik } from './logik.js';
import { letzteSitzungBehalten } from './speicher.js';

const einheit = { q: 1, s: 1, n: 0 };

export function zeigeFrmunits() {
  let f = $('#Frmunits');
  if (!f) {
    f = vorlage('tplFrmunits');
    const texte = tarvik.einheitenTexte();
    for (const el of f.querySelectorAll('[data-text]')) el.textContent = texte[el.dataset.text];
    const liste = $('#cmbEinheiten', f);
    tarvik.groessen().forEach((name, k) => liste.add(new Option(name, String(k + 1))));
    liste.addEventListener('change', () => {
      zeigeGroesse(tarvik.waehleGroesse(Number(liste.value)));
      letzteSitzungBehalten();
    });
    const eingabe = $('#txtQuantInput', f);
    markiereBeiFokus(eingabe);
    zahlenfeld(eingabe);
    beiEnter(eingabe, umrechnen);
    $('#cmdUmrechnen', f).addEventListener('click', umrechnen);
    f.addEventListener('keydown', (e) => {
      if (!e.altKey || e.ctrlKey || e.shiftKey || e.metaKey) return;
      if (e.key !== 'ArrowUp' && e.key !== 'ArrowDown') return;
      e.preventDefault();
      if (tarvik.istVergleichstabelle(einheit.q)) return;
      const s = e.key === 'ArrowUp' ? Math.max(1, einheit.s - 1) : Math.min(einheit.n, einheit.s + 1);
      waehleEinheit(s);
    });
    zeigeFenster(f);
    // The window shows the selected quantity; a damaged session's number falls back to 1.
    const q = tarvik.waehleGroesse(tarvik.aktGroesse());
    liste.value = String(q);
    zeigeGroesse(q);
  } else {
    zeigeFenster(f);
    if (!tarvik.istVergleichstabelle(einheit.q)) $('#txtQuantInput').focus();
  }
}

function zeigeGroesse(q) {
  einheit.q = q;
  const f = $('#Frmunits');
  const zeilen = $('#einheiten', f);
  const eingabe = $('#eingabe', f);
  f.append(eingabe);
  zeilen.replaceChildren();
  const vergleich = tarvik.istVergleichstabelle(q);
  $('#lblR', f).hidden = !vergleich;
  eingabe.hidden = vergleich;
  $('#Label2', f).hidden = vergleich;
  $('#cmdUmrechnen', f).disabled = vergleich;
  if (vergleich) {
    $('#lblR', f).textContent = tarvik.gaskonstanten();
    $('.schliessen', f).focus();
    return;
  }
  const einheiten = tarvik.einheiten(q);
  einheit.n = einheiten.length;
  einheiten.forEach((e, k) => {
    const u = k + 1;
    const zeile = vorlage('tplEinheit');
    const wahl = $('input[type=radio]', zeile);
    const name = $('.name', zeile);
    const ergebnis = $('.ergebnis', zeile);
    const lbl = $('.lblQuant', zeile);
    const kurz = e.name.replace(/\s+/g, ' ').trim();
    wahl.id = 'optQuant_' + u;
    wahl.value = String(u);
    wahl.setAttribute('aria-label', 'Vorgabe in ' + kurz);
    name.htmlFor = wahl.id;
    name.textContent = e.name;
    if (e.tooltip) name.title = e.tooltip;
    ergebnis.id = 'txtWert_' + u;
    lbl.id = 'lblQuant_' + u;
    lbl.textContent = e.name;
    ergebnis.setAttribute('aria-labelledby', lbl.id);
    wahl.addEventListener('change', () => waehleEinheit(u));
    zeilen.append(zeile);
  });
  waehleEinheit(1);
}

// The source unit: the input field moves into its row, every result shows " 0" again.
function waehleEinheit(s) {
  einheit.s = s;
  const f = $('#Frmunits');
  const null0 = tarvik.einheitenTexte().null;
  f.querySelectorAll('.einheit').forEach((zeile, k) => {
    const quelle = k + 1 === s;
    zeile.classList.toggle('quelle', quelle);
    $('input[type=radio]', zeile).checked = quelle;
    $('.ergebnis', zeile).value = null0;
    if (quelle) $('.platz', zeile).append($('#eingabe', f));
  });
  const eingabe = $('#txtQuantInput', f);
  eingabe.setAttribute('aria-description', 'in ' + $('#lblQuant_' + s).textContent.replace(/\s+/g, ' ').trim());
  eingabe.focus();
  eingabe.select();
}

function umrechnen() {
  const eingabe = $('#txtQuantInput');
  const texte = tarvik.umrechnen(einheit.q, einheit.s, eingabe.value);
  texte.forEach((text, k) => {
    if (text !== '') $('#txtWert_' + (k + 1)).value = text;
  });
  eingabe.focus();
  eingabe.select();
}
