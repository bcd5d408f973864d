// Tarvik im Browser: the windows of the desktop program as sections of one page. Every rule,
// text and number comes from the logic (tarvik-logik.js, the same C++ compiled to WebAssembly);
// this file only builds the controls, passes each event on and shows what comes back.
// Outside text (formulas, session files, the clipboard) only ever goes into value or
// textContent, never into HTML.
'use strict';

(() => {
  // The logic's facts about the fields (the mixture window's text fields in the order it
  // numbers them, the component rows, a field's longest text, the rows' names), asked for when
  // the first field is built, not at start.
  let aufbau = null;
  let FORMEL, MOLMASSE, DICHTE, VORGABE, RESULT, RESULT2, VOLUMEN;
  function kenneAufbau() {
    if (aufbau) return aufbau;
    aufbau = tarvik.aufbau();
    const art = (id) => aufbau.felder.indexOf(id);
    [FORMEL, MOLMASSE, DICHTE, VORGABE, RESULT, RESULT2, VOLUMEN] =
      ['txtFormel', 'txtMolmasse', 'txtDichte', 'txtVorgabe', 'txtResult', 'txtResult2', 'txtVolumen'].map(art);
    return aufbau;
  }
  // Message box icons: none, information, warning, stop (drawn by the style sheet, so that
  // they need no emoji font).
  const SYMBOLE = ['', 'information', 'warnung', 'stopp'];
  const ZEICHEN = ['', 'i', '!', '×'];

  const $ = (auswahl, wurzel = document) => wurzel.querySelector(auswahl);
  const main = $('#fenster');
  let tarvik = null;
  let mischInfo = { n: 2, letztesVorgabeFeld: 1 };

  // ---- Message boxes: one at a time, in the order the logic shows them.
  const meldungen = [];
  const nachMeldungen = [];
  let meldungOffen = false;
  let fokusVorMeldung = null;

  function meldung(icon, titel, text) {
    meldungen.push({ icon, titel, text: text.replace(/\r\n/g, '\n') });
    if (!meldungOffen) naechsteMeldung();
  }

  function naechsteMeldung() {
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

  function wennMeldungenGelesen(f) {
    if (meldungOffen) nachMeldungen.push(f);
    else f();
  }

  // ---- Clipboard: written at once inside the click, so the confirmation the logic shows next
  // is true; the asynchronous clipboard interface only where the synchronous copy is refused.
  function zwischenablage(text) {
    let geschrieben = false;
    const kopieren = (e) => {
      e.clipboardData.setData('text/plain', text);
      e.preventDefault();
      geschrieben = true;
    };
    document.addEventListener('copy', kopieren);
    try {
      document.execCommand('copy');
    } finally {
      document.removeEventListener('copy', kopieren);
    }
    if (!geschrieben && navigator.clipboard) navigator.clipboard.writeText(text).catch(() => {});
  }

  // What the page offers the logic: message boxes, clipboard, date, the locale's number text,
  // and the mixture window's fields.
  const seite = {
    meldung,
    zwischenablage,
    heute() {
      const d = new Date();
      return { tag: d.getDate(), monat: d.getMonth() + 1, jahr: d.getFullYear() };
    },
    zahlText(x) {
      return new Intl.NumberFormat(navigator.languages && navigator.languages.length ? navigator.languages : undefined).format(x);
    },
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

  // ---- Windows: each at most once; showing an open one brings it to the front (the top).
  function vorlage(id) {
    return document.importNode($('#' + id).content, true).firstElementChild;
  }

  function zeigeFenster(fenster) {
    main.prepend(fenster);
    $('#start').hidden = true;
    fenster.scrollIntoView({ block: 'nearest' });
  }

  // The Molmasse-Rechner and the Einheitenumrechnung are open on a visit until the user closes
  // them; that is remembered, so the page starts without them from then on.
  const ERSTE_FENSTER = ['frmCalcMolmasse', 'Frmunits'];
  const geschlossenSchluessel = (id) => 'tarvik.geschlossen.' + id;
  function geschlossen(id) {
    try {
      return localStorage.getItem(geschlossenSchluessel(id)) !== null;
    } catch (e) {
      return false;
    }
  }

  function schliesseFenster(fenster) {
    if (fenster.id === 'frmMolAndMasse') tarvik.mischungGeschlossen();
    if (ERSTE_FENSTER.includes(fenster.id)) {
      try {
        localStorage.setItem(geschlossenSchluessel(fenster.id), '1');
      } catch (e) {
        // Without storage the windows simply open again on the next visit.
      }
    }
    fenster.remove();
    const naechstes = $('.fenster', main);
    $('#start').hidden = !!naechstes;
    const ziel = naechstes ? naechstes.querySelector('input:not([readonly]):not([disabled]), textarea, button') : $('#mnuUnit');
    if (ziel) ziel.focus();
  }

  // Whole text selected when a field gets the focus, as in the windows.
  function markiereBeiFokus(feld) {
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
  function zahlenfeld(feld) {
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

  function beiEnter(feld, f) {
    feld.addEventListener('keydown', (e) => {
      if (e.key !== 'Enter' || e.isComposing) return;
      e.preventDefault();
      f();
    });
  }

  // The last session is kept in the browser at every change; the page has no end at which
  // the program would write it.
  let speicherFehlerGemeldet = false;
  function letzteSitzungBehalten() {
    try {
      const bytes = tarvik.letzteSitzung();
      let text = '';
      for (const b of bytes) text += String.fromCharCode(b);
      localStorage.setItem(tarvik.letzteSitzungName(), text);
    } catch (e) {
      if (!speicherFehlerGemeldet) tarvik.letzteSitzungNichtGespeichert();
      speicherFehlerGemeldet = true;
    }
  }

  function herunterladen(datei) {
    const url = URL.createObjectURL(new Blob([datei.bytes], { type: 'application/octet-stream' }));
    const a = document.createElement('a');
    a.href = url;
    a.download = datei.name;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  // ---- Einheitenumrechnung
  const einheit = { q: 1, s: 1, n: 0 };

  function zeigeFrmunits() {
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

  // ---- Molmasse-Rechner and the atom table
  function zeigeMolmasse() {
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

  // ---- Mischungen
  function mischFeld(feld, i) {
    return $('#' + aufbau.felder[feld] + (feld === VOLUMEN ? '' : '_' + i));
  }

  function eingabefeld(id, beschriftetVon, klasse) {
    const f = document.createElement('input');
    f.id = id;
    f.autocomplete = 'off';
    f.spellcheck = false;
    f.maxLength = kenneAufbau().maxLaenge;
    f.setAttribute('aria-labelledby', beschriftetVon);
    if (klasse) f.className = klasse;
    return f;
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

  // ---- Lösungen: three parts over the solution calculator. The last result stays marked in
  // its field until edited, so Enter again solves for the same quantity; the inputs are kept in
  // the browser, apart from the session file, whose bytes stay as they are.
  const LOESUNG_SPEICHER = 'tarvik-loesungen';
  let loesungTeile = null;
  const loesungBerechnet = [];

  const loesungId = (teil, feld) => 'lsg-' + teil.schluessel + '-' + feld.schluessel;

  function zeigeLoesungen() {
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

  // ---- Ergebnis-Tabelle (the protocol sheet)
  function zeigeDruckblatt() {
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
  function protokollZeigen() {
    const t = $('#Text1');
    if (t) t.value = tarvik.protText();
  }

  // ---- Sessions: the browser's storage, downloads, the file picker and dropped files.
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

  function verdrahteSitzungen() {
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

  // ---- Menu
  function verdrahteMenue() {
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

  function verdrahteFenster() {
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

  function start(modul) {
    tarvik = new modul.Tarvik(seite);
    const hinweis = document.createElement('p');
    hinweis.id = 'start';
    hinweis.className = 'hinweis';
    hinweis.textContent = 'Einheitenumrechnung, Mischungen, Lösungen und Molmasse-Rechner öffnen oben die Fenster; die Sitzung bleibt in diesem Browser erhalten.';
    $('#laden').replaceWith(hinweis);
    verdrahteMenue();
    verdrahteSitzungen();
    verdrahteFenster();
    // The Einheitenumrechnung opened last, so it is on top, as in the README's picture.
    if (!geschlossen('frmCalcMolmasse')) zeigeMolmasse();
    if (!geschlossen('Frmunits')) zeigeFrmunits();
    window.scrollTo(0, 0);
    document.body.dataset.bereit = '1';
    document.dispatchEvent(new Event('tarvik-bereit'));
  }

  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
  TarvikLogik().then(start, () => {
    $('#laden').textContent = 'Die Rechenlogik ließ sich nicht laden: dieser Browser kann kein WebAssembly ausführen.';
  });
})();
