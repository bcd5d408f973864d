// Windows: each at most once; showing an open one brings it to the front (the top).
import { $ } from './hilfen.js';
import { tarvik } from './logik.js';
import { meldungOffen, naechsteMeldung } from './meldungen.js';
import { merkeGeschlossen } from './speicher.js';

const main = $('#fenster');

export function vorlage(id) {
  return document.importNode($('#' + id).content, true).firstElementChild;
}

export function zeigeFenster(fenster) {
  main.prepend(fenster);
  $('#start').hidden = true;
  fenster.scrollIntoView({ block: 'nearest' });
}

export function schliesseFenster(fenster) {
  if (fenster.id === 'frmMolAndMasse') tarvik.mischungGeschlossen();
  merkeGeschlossen(fenster.id);
  fenster.remove();
  const naechstes = $('.fenster', main);
  $('#start').hidden = !!naechstes;
  const ziel = naechstes ? naechstes.querySelector('input:not([readonly]):not([disabled]), textarea, button') : $('#mnuUnit');
  if (ziel) ziel.focus();
}

export function verdrahteFenster() {
  // "Schließen <Esc>": the button, or Esc anywhere in the window.
  main.addEventListener('click', (e) => {
    const knopf = e.target.closest('button.schliessen');
    if (knopf) schliesseFenster(knopf.closest('.fenster'));
  });
  main.addEventListener('keydown', (e) => {
    if (e.key !== 'Escape' || e.altKey || e.ctrlKey || e.shiftKey || meldungOffen) return;
    const fenster = e.target.closest('.fenster');
    if (!fenster) return;
    e.preventDefault();
    schliesseFenster(fenster);
  });
  $('#meldung').addEventListener('close', naechsteMeldung);
}
