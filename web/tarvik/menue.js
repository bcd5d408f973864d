// The menu
import { zeigeFrmunits } from './einheiten.js';
import { $ } from './hilfen.js';
import { tarvik } from './logik.js';
import { zeigeLoesungen } from './loesungen.js';
import { zeigeMolmasse } from './molmasse.js';
import { letzteSitzungBehalten } from './speicher.js';

export function verdrahteMenue() {
  const knopf = $('#mnuKonzentration');
  const liste = $('#mnuKonz');
  const oeffnen = (auf) => {
    liste.hidden = !auf;
    knopf.setAttribute('aria-expanded', String(auf));
    if (auf) $('button', liste).focus();
  };
  tarvik.menue().forEach((caption, k) => {
    const li = document.createElement('li');
    if (caption === '-') {
      li.setAttribute('role', 'separator');
      li.append(document.createElement('hr'));
    } else {
      const b = document.createElement('button');
      b.type = 'button';
      b.id = 'mnuKonz_' + (k + 1);
      b.textContent = caption;
      b.addEventListener('click', () => {
        oeffnen(false);
        tarvik.mnuKonz(k + 1);
        letzteSitzungBehalten();
        $('#txtKompzahl').focus();
      });
      li.append(b);
    }
    liste.append(li);
  });
  knopf.addEventListener('click', () => oeffnen(liste.hidden));
  liste.addEventListener('keydown', (e) => {
    const knoepfe = [...liste.querySelectorAll('button')];
    const k = knoepfe.indexOf(document.activeElement);
    if (e.key === 'Escape') {
      e.stopPropagation();
      oeffnen(false);
      knopf.focus();
    } else if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
      e.preventDefault();
      knoepfe[(k + (e.key === 'ArrowDown' ? 1 : knoepfe.length - 1)) % knoepfe.length].focus();
    }
  });
  document.addEventListener('click', (e) => {
    if (!liste.hidden && !e.target.closest('.untermenue')) oeffnen(false);
  });
  $('#mnuUnit').addEventListener('click', zeigeFrmunits);
  $('#mnuLoesungen').addEventListener('click', zeigeLoesungen);
  $('#mnuMolCalc').addEventListener('click', zeigeMolmasse);
}
