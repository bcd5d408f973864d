// Sessions: the browser's storage, downloads, the file picker and dropped files.
import { $, herunterladen } from './hilfen.js';
import { tarvik } from './logik.js';
import { letzteSitzungBehalten } from './speicher.js';

async function ladeDatei(datei) {
  let bytes;
  try {
    bytes = new Uint8Array(await datei.slice(0, tarvik.maxSitzungsGroesse() + 1).arrayBuffer());
  } catch (e) {
    tarvik.dateiNichtLesbar(datei.name);
    return;
  }
  nachSitzung(tarvik.sitzungLaden(bytes, datei.name));
}

function nachSitzung(geladen) {
  if (!geladen) return;
  letzteSitzungBehalten();
  const anzahl = $('#txtKompzahl');
  if (anzahl) anzahl.focus();
}

export function verdrahteSitzungen() {
  $('#Toolbar1_3').addEventListener('click', () => {
    const text = localStorage.getItem(tarvik.letzteSitzungName());
    if (text === null) {
      tarvik.keineLetzteSitzung();
      return;
    }
    const bytes = Uint8Array.from(text, (c) => c.charCodeAt(0) & 0xff);
    nachSitzung(tarvik.sitzungLaden(bytes, ''));
  });
  const auswahl = $('#sitzungsdatei');
  $('#Toolbar1_5').addEventListener('click', () => auswahl.click());
  auswahl.addEventListener('change', () => {
    const datei = auswahl.files[0];
    auswahl.value = '';
    if (datei) ladeDatei(datei);
  });
  $('#Toolbar1_6').addEventListener('click', () => {
    herunterladen(tarvik.sitzungSpeichern());
    letzteSitzungBehalten();
  });
  // A session file dropped anywhere on the page loads as if picked; other drops do nothing.
  const sitzungIn = (e) => [...(e.dataTransfer ? e.dataTransfer.items : [])].some((i) => i.kind === 'file');
  document.addEventListener('dragover', (e) => {
    if (!sitzungIn(e)) return;
    e.preventDefault();
    e.dataTransfer.dropEffect = 'copy';
  });
  document.addEventListener('drop', (e) => {
    if (!sitzungIn(e)) return;
    e.preventDefault();
    const dateien = [...e.dataTransfer.files];
    const datei = dateien.find((d) => /\.tvk$/i.test(d.name));
    if (dateien.length === 1 && datei) ladeDatei(datei);
  });
}
