// The web page in headless Chromium: for a table of cases it shows exactly what tarvik-rechner
// prints for the same input; controls are found through their labels, as a user finds them.
// Hostile input shows as text with a message, and the page asks for nothing outside its folder.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { bereit, browser, rechne, server, skriptfehler, wurzel } from './hilfe.mjs';

const site = process.env.TARVIK_SITE || join(wurzel, 'build', 'web', 'site');
const ablage = mkdtempSync(join(tmpdir(), 'tarvik-web-'));
let srv;
let kontext;

before(async () => {
  srv = await server(site);
  kontext = await browser();
  await kontext.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: srv.url });
  const page = await kontext.newPage();
  await page.goto(srv.url);
  await ersterBesuchVorbei(page);
  await page.close();
});

// Past the first visit: each test opens the windows it needs (the first visit has its own test).
const ersterBesuchVorbei = (page) =>
  page.evaluate(() => ['frmCalcMolmasse', 'Frmunits'].forEach((id) => localStorage.setItem('tarvik.geschlossen.' + id, '1')));

after(async () => {
  await kontext.schliessen();
  await srv.schliessen();
});

// A fresh page on the served folder; every request it makes and every script error is kept.
async function seite(t, breite = 1280) {
  const page = await kontext.newPage();
  await page.setViewportSize({ width: breite, height: 900 });
  const fremd = [];
  const fehler = skriptfehler(page);
  page.on('request', (r) => {
    const url = r.url();
    if (!url.startsWith(srv.url) && !url.startsWith('data:') && !url.startsWith('blob:')) fremd.push(url);
  });
  t.after(async () => {
    await page.close();
    assert.deepEqual(fremd, [], 'Anfragen außerhalb des Ordners der Seite');
    assert.deepEqual(fehler, [], 'Skriptfehler der Seite');
  });
  await page.goto(srv.url);
  await bereit(page);
  return page;
}

// Keys typed into a field the way a user reaches it: the focus selects its whole text first.
async function tippe(feld, text) {
  await feld.focus();
  await feld.page().keyboard.type(text);
}

const einfach = (s) => s.replace(/\s+/g, ' ').trim();
const fenster = (page, titel) => page.getByRole('region', { name: titel, exact: true });

// Reads and closes every message box the page shows now, in order.
async function meldungen(page) {
  const gelesen = [];
  const dialog = page.locator('dialog#meldung[open]');
  while (await dialog.count()) {
    gelesen.push({ titel: await dialog.locator('h2').textContent(), text: await page.locator('#meldungText').textContent() });
    await page.getByRole('button', { name: 'OK', exact: true }).click();
  }
  return gelesen;
}

// ---- Formulas: the window's reading, the extended one with its reasons, the composition.
const FORMELN = ['C2H6O', 'CH3-CH2-OH', 'BR', 'Br', 'H2O', 'C100', 'CuSO4.5H2O', 'NaCl', 'Ca(OH)2', '[Cu(NH3)4]SO4',
  'CuSO4·5H2O', 'Ca(OH', '(C2H4)n', 'Uuo', 'Xy2', 'H2O)', 'C6H12O6 · H2O'];

test('Molmasse-Rechner: jede Formel wie tarvik-rechner molmasse, --erweitert und zusammensetzung', async (t) => {
  const page = await seite(t);
  await page.getByRole('button', { name: 'Molmasse-Rechner' }).click();
  const w = fenster(page, 'Molmasse-Rechner');
  const eingabe = w.getByLabel('Formel-Eingabe', { exact: true });
  for (const formel of FORMELN) {
    await eingabe.fill(formel);
    await eingabe.press('Enter');
    const fensterwert = rechne(['molmasse', formel]).aus.replace(/\n$/, '');
    assert.equal(await w.getByLabel('M /(kg/kmol) =', { exact: true }).inputValue(), fensterwert, formel);

    const e = rechne(['molmasse', '--erweitert', formel]);
    assert.equal(await w.getByLabel('erweitert: M /(kg/kmol) =').inputValue(), e.aus.replace(/\n$/, ''), formel);
    const z = rechne(['zusammensetzung', formel]);
    const grund = (e.fehler || z.fehler).replace(/^tarvik-rechner: /, '').replace(/\n$/, '');
    assert.equal(await w.getByRole('status').textContent(), grund, formel);
    const zeilen = z.status === 0 ? z.aus.replace(/\n$/, '').split('\n') : [];
    const tabelle = w.getByRole('table', { name: 'Zusammensetzung in Hill-Ordnung' });
    if (!zeilen.length) {
      assert.equal(await tabelle.count(), 0, formel);
      continue;
    }
    assert.equal(await w.locator('#lblHill').textContent(), 'Hill-Formel: ' + zeilen[0].split('\t')[2]);
    const reihen = await tabelle.locator('tbody tr').evaluateAll((trs) => trs.map((tr) => [...tr.cells].map((c) => c.textContent).join('\t')));
    assert.deepEqual(reihen, zeilen.slice(1), formel);
  }

  // The list: one result per line, as molmasse reads standard input; with thousands of made-up
  // formulas, so that the page's number texts meet the command line's on many values.
  const symbole = ['H', 'C', 'N', 'O', 'Na', 'Cl', 'Fe', 'U', 'Uuo', 'D', 'T', 'Br', 'Xe', 'Pb'];
  let zufall = 12345;
  const naechste = (n) => (zufall = (zufall * 1103515245 + 12345) % 2147483648) % n;
  const viele = [...FORMELN];
  for (let k = 0; k < 1000; ++k) {
    let f = '';
    for (let teil = 0; teil <= naechste(4); ++teil) f += symbole[naechste(symbole.length)] + (naechste(3) ? String(naechste(10 ** (1 + naechste(7)))) : '');
    viele.push(f);
  }
  const liste = viele.join('\n');
  await w.getByLabel(/^Formeln, eine je Zeile/).fill(liste);
  await w.getByRole('button', { name: 'Liste berechnen' }).click();
  assert.equal(await w.getByLabel('M /(kg/kmol) je Zeile').textContent(), rechne(['molmasse'], liste).aus);
  // Line ends of any system, a last one, an empty line and an empty list: split as molmasse
  // splits standard input, so no result stands where the command line prints none.
  for (const text of ['H2O\r\nNaCl\rBR\n', '\n', 'H2O\n\nNaCl', '']) {
    await w.getByLabel(/^Formeln, eine je Zeile/).fill(text);
    await w.getByRole('button', { name: 'Liste berechnen' }).click();
    assert.equal(await w.getByLabel('M /(kg/kmol) je Zeile').textContent(), rechne(['molmasse'], text).aus, JSON.stringify(text));
  }

  await w.getByRole('button', { name: 'Zeige Atomtabelle' }).click();
  const tabelle = fenster(page, 'Molmassen der Atome in kg/kmol (IUPAC 2007)').locator('pre');
  assert.equal(await tabelle.textContent(), rechne(['atomtabelle']).aus.replace(/\n$/, ''));
});

// ---- Conversions: several quantities, each unit field found by its unit's name.
const UMRECHNUNGEN = [
  // Quantity, source unit, keys typed into "Vorgabewert"
  { q: 1, s: 2, tippen: '1,5' },
  { q: 9, s: 1, tippen: '0.25' },
  { q: 11, s: 7, tippen: '2.5E3' },
  { q: 13, s: 1, tippen: '-101325' },
  { q: 14, s: 20, tippen: '12' },
  { q: 16, s: 5, tippen: '7,7E1' },
];

async function pruefeUmrechnung(page, q, s, wert) {
  const w = fenster(page, ' Einheitenumrechnung ');
  const zeilen = rechne(['umrechnen', String(q), String(s), wert]).aus.replace(/\n$/, '').split('\n');
  assert.ok(zeilen.length > 0);
  for (const zeile of zeilen) {
    const [u, text, name] = zeile.split('\t');
    assert.equal(await w.getByRole('textbox', { name: einfach(name), exact: true }).inputValue(), text, `Größe ${q}, Einheit ${u}`);
  }
}

test('Einheitenumrechnung: jede Einheit wie tarvik-rechner umrechnen, auch die Gaskonstanten', async (t) => {
  const page = await seite(t);
  await page.getByRole('button', { name: 'Einheitenumrechnung' }).click();
  const w = fenster(page, ' Einheitenumrechnung ');
  const groessen = rechne(['groessen']).aus.replace(/\n$/, '').split('\n').map((z) => z.split('\t'));
  const liste = w.getByLabel('Physikalische Größe');
  for (const { q, s, tippen } of UMRECHNUNGEN) {
    await liste.selectOption({ label: groessen[q - 1][1] });
    const einheiten = rechne(['einheiten', String(q)]).aus.split('\n');
    const quelle = einfach(einheiten[s - 1].split('\t')[1]);
    await w.getByRole('radio', { name: 'Vorgabe in ' + quelle, exact: true }).check();
    const eingabe = w.getByLabel('Vorgabewert', { exact: true });
    await tippe(eingabe, tippen);
    await eingabe.press('Enter');
    await pruefeUmrechnung(page, q, s, tippen);
  }
  await liste.selectOption({ label: groessen[33][1] });
  assert.equal(await w.locator('pre').textContent(), rechne(['umrechnen', '34', '1', '0']).aus.replace(/\n$/, ''));
  assert.ok(await w.getByRole('button', { name: 'Umrechnen <Enter>' }).isDisabled());
});

test('Tastatur allein: Menü, Alt+Pfeil, Enter rechnet; Esc schließt das Fenster', async (t) => {
  const page = await seite(t);
  await page.getByRole('button', { name: 'Einheitenumrechnung' }).focus();
  await page.keyboard.press('Enter');
  const w = fenster(page, ' Einheitenumrechnung ');
  await w.getByLabel('Physikalische Größe').selectOption('5');
  // The input field has the focus after the choice; Alt+Down twice makes "°C" the source.
  await page.keyboard.type('100');
  await page.keyboard.press('Alt+ArrowDown');
  await page.keyboard.press('Alt+ArrowDown');
  await page.keyboard.press('Enter');
  await pruefeUmrechnung(page, 5, 3, '100');
  assert.equal(await w.getByLabel('Vorgabewert', { exact: true }).evaluate((e) => e === document.activeElement), true);
  await page.keyboard.press('Escape');
  assert.equal(await w.count(), 0);
});

// ---- Mixtures: one case per mode, typed as tarvik-rechner mischung types its arguments.
const MISCHUNGEN = [
  { modus: 1, stoffe: [['H2O', '-', '', '50'], ['C2H5OH', '-', '', '']] },
  { modus: 2, anteile: true, stoffe: [['H2O', '18,015', '', '0,2'], ['C2H6O', '46.07', '', '0.3'], ['C3H8O3', '-', '', '']] },
  { modus: 3, stoffe: [['NaCl', '-', '', '5,85'], ['H2O', '-', '', '100'], ['KCl', '74.55', '', '0.5']] },
  { modus: 4, volumen: '250', stoffe: [['H2O', '-', '998,2', '40'], ['C2H6O', '-', '789', '']] },
  { modus: 5, stoffe: [['H2O', '-', '', '30'], ['CH4O', '-', '791,8', '20'], ['C3H6O', '-', '784.5', '']] },
  { modus: 2, stoffe: [['H2O', '-', '', '70'], ['C2H6O', '-', '', '40']] },  // refused: sum over 100
];

// The mixture window's fields as tarvik-rechner mischung prints them, and the protocol lines.
async function mischungsAusgabe(page, n, modus) {
  const w = fenster(page, 'Umrechnungen, Einwaage-Rezepturen');
  const reihe = async (name, feld) => {
    const werte = [];
    for (let i = 1; i <= n; ++i) werte.push(await w.locator(`#${feld}_${i}`).inputValue());
    return name + '\t' + werte.join('\t') + '\n';
  };
  let aus = await reihe('Molmasse', 'txtMolmasse');
  if (modus >= 4) aus += await reihe('Dichte', 'txtDichte');
  aus += await reihe('Vorgabe', 'txtVorgabe');
  return { w, aus, reihe };
}

async function tippeMischung(page, fall) {
  const n = fall.stoffe.length;
  const w = fenster(page, 'Umrechnungen, Einwaage-Rezepturen');
  await w.getByLabel('Wieviel Komponenten hat die Mischung (2...6)?').fill(String(n));
  if (fall.anteile) await w.getByLabel('Massen-/Stoffmengenanteilen (0...1)').check();
  for (let i = 1; i <= n; ++i) {
    const [formel, molmasse, dichte, vorgabe] = fall.stoffe[i - 1];
    await tippe(w.getByRole('textbox', { name: `Formel Stoff (${i})`, exact: true }), formel);
    if (molmasse !== '-') await tippe(w.getByRole('textbox', { name: `Molmasse Stoff (${i})`, exact: true }), molmasse);
    if (dichte) await tippe(w.getByRole('textbox', { name: `Dichte Stoff (${i})`, exact: true }), dichte);
  }
  if (fall.stoffe.some((s) => s[1] === '-')) await w.getByRole('button', { name: 'Molmassen aus Formeln berechnen' }).click();
  if (fall.volumen) await tippe(w.getByLabel('gewünschtes Probe-Volumen V/ cm^3 ='), fall.volumen);
  const letzte = fall.modus === 3 ? n : n - 1;
  for (let i = 1; i <= letzte; ++i) await tippe(w.locator(`#txtVorgabe_${i}`), fall.stoffe[i - 1][3]);
  // Enter in the last given field calculates.
  await w.locator(`#txtVorgabe_${letzte}`).press('Enter');
}

function mischungsArgumente(fall) {
  const args = ['mischung', '--modus', String(fall.modus)];
  if (fall.anteile) args.push('--anteile');
  if (fall.volumen) args.push('--volumen', fall.volumen);
  // The molar mass "-" of a case with any "-" is computed for every row, as the button does.
  const alle = fall.stoffe.some((s) => s[1] === '-');
  for (const [formel, molmasse, dichte, vorgabe] of fall.stoffe) args.push('--stoff', formel, alle ? '-' : molmasse, dichte, vorgabe);
  return args;
}

async function vergleicheMischung(page, fall, cli) {
  const n = fall.stoffe.length;
  // The fields, then after an empty line the lines the calculation added to the protocol.
  const leer = cli.aus.indexOf('\n\n');
  const felder = leer < 0 ? cli.aus : cli.aus.slice(0, leer + 1);
  // The command line ends its output with a line end that is no part of the protocol.
  const protokoll = leer < 0 ? '' : cli.aus.slice(leer + 2).replace(/\n$/, '');
  const { w, aus, reihe } = await mischungsAusgabe(page, n, fall.modus);
  let seitenAus = aus;
  const texte = await meldungen(page);
  if (cli.status === 0) {
    seitenAus += await reihe('Ergebnis', 'txtResult');
    if (fall.modus >= 3) seitenAus += await reihe('Ergebnis2', 'txtResult2');
  }
  assert.equal(seitenAus, felder, `Modus ${fall.modus}`);
  // The command line prints each message box's text after its own name.
  assert.deepEqual(texte.map((m) => 'tarvik-rechner: ' + m.text + '\n').join(''), cli.fehler, `Meldungen, Modus ${fall.modus}`);
  await w.getByRole('button', { name: 'Protokoll zeigen' }).click();
  const text = await fenster(page, 'Ergebnis-Tabelle (editierbar)').getByRole('textbox').inputValue();
  assert.ok(text.endsWith(protokoll), `Protokoll, Modus ${fall.modus}`);
  return text;
}

test('Mischungen: je Modus dieselben Felder, Meldungen und Protokollzeilen wie tarvik-rechner mischung', async (t) => {
  for (const fall of MISCHUNGEN) {
    const page = await seite(t);
    await page.getByRole('button', { name: 'Mischungen' }).click();
    await page.locator('#mnuKonz_' + [0, 1, 2, 3, 5, 6][fall.modus]).click();
    await tippeMischung(page, fall);
    const cli = rechne(mischungsArgumente(fall));
    await vergleicheMischung(page, fall, cli);
  }
});

// ---- Sessions and the protocol file
async function herunterladen(page, knopf) {
  const [download] = await Promise.all([page.waitForEvent('download'), knopf.click()]);
  const pfad = join(ablage, download.suggestedFilename());
  await download.saveAs(pfad);
  return { name: download.suggestedFilename(), pfad, bytes: readFileSync(pfad) };
}

async function oeffneSitzung(page, pfad) {
  const [auswahl] = await Promise.all([page.waitForEvent('filechooser'),
    page.getByRole('button', { name: 'eine gespeicherte Sitzung laden' }).click()]);
  await auswahl.setFiles(pfad);
}

test('Sitzung: speichern, mit tarvik-rechner rechnen, öffnen und als letzte Sitzung wiederherstellen', async (t) => {
  let page = await seite(t);
  await page.evaluate(() => localStorage.clear());
  await ersterBesuchVorbei(page);
  await page.getByRole('button', { name: 'Mischungen' }).click();
  await page.locator('#mnuKonz_6').click();
  const fall = { modus: 5, anteile: true, volumen: '12,5', stoffe: [['H2O', '-', '998.2', '0.5'], ['C2H6O', '-', '', '']] };
  await tippeMischung(page, fall);
  await meldungen(page);
  await page.getByRole('button', { name: 'Molmasse-Rechner' }).click();
  await page.getByLabel('Formel-Eingabe').fill('CH3-CH2-OH');
  await page.getByLabel('Formel-Eingabe').press('Enter');
  const datei = await herunterladen(page, page.getByRole('button', { name: 'aktuelle Sitzung speichern unter...' }));
  assert.equal(datei.name, 'Sitzung.TVK');
  const text = datei.bytes.toString('latin1');
  assert.match(text, /^\d\d\.\d\d\.\d\d\r\n 2 \r\n 12\.5 \r\n 0 \r\n 5 \r\nH2O\r\n/);
  assert.ok(text.endsWith('\r\n1\r\nCH3CH2OH\r\n'), 'the normalised formula of the calculator');
  assert.ok(!/[^\r]\n/.test(text), 'CR LF throughout');

  // The saved file reopens in mode 5; the same given value gives what the command line gives.
  page = await seite(t);
  await oeffneSitzung(page, datei.pfad);
  const w = fenster(page, 'Umrechnungen, Einwaage-Rezepturen');
  assert.equal(await w.locator('#ueberschrift').textContent(), 'Vorgabe Stoffmengenanteile und Probevolumen => Einwaage-Rezeptur');
  await tippe(w.locator('#txtVorgabe_1'), '0,4');
  await w.getByRole('button', { name: 'Berechnen', exact: true }).click();
  const cli = rechne(['mischung', '--sitzung', datei.pfad, '0,4']);
  const protokoll = await vergleicheMischung(page, { modus: 5, stoffe: [[], []] }, cli);
  assert.match(protokoll, /Berechnung von Einwaage-Rezepturen, Vorgabe von Stoffmengenant\. und Probevolumen/);
  await page.getByRole('button', { name: 'Molmasse-Rechner' }).click();
  assert.equal(await page.getByLabel('Formel-Eingabe').inputValue(), 'CH3CH2OH');

  // The browser kept the last session: a new visit restores it with "letzte Sitzung laden".
  const vorher = await w.locator('#txtDichte_1').inputValue();
  page = await seite(t);
  await page.getByRole('button', { name: 'letzte Sitzung laden' }).click();
  const wieder = fenster(page, 'Umrechnungen, Einwaage-Rezepturen');
  assert.equal(await wieder.locator('#txtDichte_1').inputValue(), vorher);
  assert.equal(await wieder.getByLabel('gewünschtes Probe-Volumen V/ cm^3 =').inputValue(), ' 12.5');
});

test('Protokoll: Prot1.TXT in Windows-1252 mit CR LF, Excel-Kopie, Druck in Courier New 10 Punkt', async (t) => {
  const page = await seite(t);
  await page.getByRole('button', { name: 'Mischungen' }).click();
  await page.locator('#mnuKonz_2').click();
  const fall = MISCHUNGEN[1];
  await tippeMischung(page, fall);
  const cli = rechne(mischungsArgumente(fall));
  await vergleicheMischung(page, fall, cli);
  const blatt = fenster(page, 'Ergebnis-Tabelle (editierbar)');
  const text1 = blatt.getByRole('textbox');
  await text1.press('Control+End');
  await page.keyboard.type('Lösung – 1 €');
  const seitenText = await text1.inputValue();

  const datei = await herunterladen(page, blatt.getByRole('button', { name: 'File schreiben (.TXT)' }));
  assert.equal(datei.name, 'Prot1.TXT');
  const erwartet = Buffer.from((seitenText.replace(/\n/g, '\r\n') + '\r\n').replace('–', '\x96').replace('€', '\x80'), 'latin1');
  assert.deepEqual(datei.bytes, erwartet);
  const protokoll = cli.aus.slice(cli.aus.indexOf('\n\n') + 2).replace(/\n$/, '');
  assert.ok(datei.bytes.toString('latin1').includes(protokoll.replace(/\n/g, '\r\n')));

  // Nothing marked: the refusal. A marked table: tabs, and a decimal comma for de-DE.
  await blatt.getByRole('button', { name: '=> Clipboard Excel-formatiert' }).click();
  assert.deepEqual(await meldungen(page), [{ titel: 'Ausführung nicht möglich', text: 'Noch keine Markierung vorgenommen! (Ziehen mit der Maus)' }]);
  const markiert = protokoll;
  const anfang = seitenText.indexOf(markiert);
  await text1.evaluate((e, [a, b]) => e.setSelectionRange(a, b), [anfang, anfang + markiert.length]);
  await blatt.getByRole('button', { name: '=> Clipboard Excel-formatiert' }).click();
  assert.deepEqual(await meldungen(page), [{ titel: 'in Zwischenablage kopieren', text: 'Der markierte Text befindet sich nun Excel-formatiert in der Zwischenablage.' }]);
  const ablageText = await page.evaluate(() => navigator.clipboard.readText());
  assert.equal(ablageText, markiert.replace(/\n/g, '\r\n').replace(/\./g, ',').replace(/[|;]/g, '\t').replace(/-/g, ' '));

  // Printing hands the text to the browser: seven empty lines, then the protocol.
  await page.evaluate(() => { window.print = () => { window.gedruckt = true; }; });
  await blatt.getByRole('button', { name: 'Liste drucken' }).click();
  assert.equal(await page.evaluate(() => window.gedruckt), true);
  assert.equal(await page.locator('#druck').textContent(), '\n'.repeat(7) + seitenText + '\n');
  await page.emulateMedia({ media: 'print' });
  const schrift = await page.locator('#druck').evaluate((e) => [getComputedStyle(e).fontFamily, getComputedStyle(e).fontSize]);
  assert.deepEqual(schrift, ['"Courier New", "Liberation Mono", monospace', '13.3333px']);
});

// ---- Hostile input
test('Feindliche Eingaben: Formel mit HTML, 2-MB-Sitzung, ungültiges UTF-8: Text und Meldung, kein Skript', async (t) => {
  const page = await seite(t);
  const boese = '<img src=x onerror="window.angriff=1">';
  await page.getByRole('button', { name: 'Molmasse-Rechner' }).click();
  await page.getByLabel('Formel-Eingabe').fill(boese);
  await page.getByLabel('Formel-Eingabe').press('Enter');
  assert.equal(await page.getByLabel('M /(kg/kmol) =', { exact: true }).inputValue(), 'Unzulässige Eingabe');
  assert.equal(await page.getByRole('status').textContent(),
    rechne(['molmasse', '--erweitert', boese]).fehler.replace(/^tarvik-rechner: /, '').replace(/\n$/, ''));
  // Lone surrogates are no UTF-8 at all; the page reads them as the replacement character.
  await page.getByLabel('Formel-Eingabe').evaluate((e) => {
    e.value = 'H2\ud800O\udfff';
    e.dispatchEvent(new Event('input'));
  });
  await page.getByLabel('Formel-Eingabe').press('Enter');
  assert.equal(await page.getByLabel('M /(kg/kmol) =', { exact: true }).inputValue(), 'Unzulässige Eingabe');

  // A session with HTML and bytes that are no UTF-8 in its formulas: read as Windows-1252 text.
  const zeilen = ['06.12.26', ' 2 ', ' 100 ', '-1 ', ' 1 ', boese, '18', '0', '0', '0', '0', '0',
    'H2O\xc3\x28\xff', '46', '0', '0', '0', '0', '0', '1', boese];
  const sitzung = join(ablage, 'boese.TVK');
  writeFileSync(sitzung, Buffer.from(zeilen.join('\r\n') + '\r\n', 'latin1'));
  await oeffneSitzung(page, sitzung);
  const w = fenster(page, 'Umrechnungen, Einwaage-Rezepturen');
  assert.equal(await w.getByRole('textbox', { name: 'Formel Stoff (1)', exact: true }).inputValue(), boese);
  assert.equal(await w.getByRole('textbox', { name: 'Formel Stoff (2)', exact: true }).inputValue(), 'H2OÃ(ÿ');
  await tippe(w.locator('#txtVorgabe_1'), '25');
  await w.getByRole('button', { name: 'Berechnen', exact: true }).click();
  await vergleicheMischung(page, { modus: 1, stoffe: [[], []] }, rechne(['mischung', '--sitzung', sitzung, '25']));

  // A control character (0x81 is one in Windows-1252's gaps): refused with the reader's message.
  zeilen[12] = 'H2O\x81';
  const steuer = join(ablage, 'steuer.TVK');
  writeFileSync(steuer, Buffer.from(zeilen.join('\r\n') + '\r\n', 'latin1'));
  await oeffneSitzung(page, steuer);
  // The page reads the file asynchronously; on a busy machine its message comes later.
  await page.locator('dialog#meldung[open]').waitFor();
  const steuerMeldung = rechne(['mischung', '--sitzung', steuer, '25']).fehler;
  assert.deepEqual(await meldungen(page), [{ titel: 'Fehler bei Laden Projektfile',
    text: steuerMeldung.replace(/^tarvik-rechner: Fehler bei Laden Projektfile: /, '').replace(/\n$/, '') }]);

  // Two megabytes: refused with the reader's message before anything changes.
  const gross = join(ablage, 'gross.TVK');
  writeFileSync(gross, Buffer.alloc(2 * 1024 * 1024, 'A'));
  await oeffneSitzung(page, gross);
  await page.locator('dialog#meldung[open]').waitFor();
  const fehler = rechne(['mischung', '--sitzung', gross, '25']).fehler;
  const gemeldet = await meldungen(page);
  assert.equal(gemeldet.length, 1);
  assert.equal(gemeldet[0].titel, 'Fehler bei Laden Projektfile');
  const grenze = /Fehler bei Laden Projektfile: Die Datei ist größer als (\d+) Bytes/.exec(fehler)[1];
  assert.equal(gemeldet[0].text, `Die Datei ist größer als ${grenze} Bytes und damit keine Sitzungsdatei.`);
  assert.equal(await w.getByRole('textbox', { name: 'Formel Stoff (1)', exact: true }).inputValue(), boese);

  // The same file dropped on the page gives the same message.
  const daten = await page.evaluateHandle((n) => {
    const d = new DataTransfer();
    d.items.add(new File([new Uint8Array(n).fill(65)], 'gross.TVK'));
    return d;
  }, 2 * 1024 * 1024);
  await page.locator('main').dispatchEvent('drop', { dataTransfer: daten });
  await page.locator('dialog#meldung[open]').waitFor();
  assert.deepEqual(await meldungen(page), gemeldet);

  assert.equal(await page.evaluate(() => window.angriff), undefined);
  assert.equal(await page.locator('img').count(), 1, 'only the header icon');
});

// ---- Impossible inputs: refused as by tarvik-rechner, with nothing shown as a result.
const UNMOEGLICH = [
  { art: 'temperatur', s: 1, wert: '-40' },
  { art: 'temperatur', s: 4, wert: '-500' },
  { art: 'temperatur', s: 3, wert: '-273.16' },
  { art: 'mischung', modus: 1, stoffe: [['H2O', '18', '', '-50'], ['C2H5OH', '46', '', '']] },
  { art: 'mischung', modus: 3, stoffe: [['H2O', '18', '', '5'], ['C2H5OH', '46', '', '-1']] },
  { art: 'mischung', modus: 2, stoffe: [['H2O', '-18', '', '50'], ['C2H5OH', '46', '', '']] },
  { art: 'mischung', modus: 4, stoffe: [['H2O', '18', '-1000', '50'], ['C2H5OH', '46', '-800', '']] },
  { art: 'mischung', modus: 5, volumen: '-100', stoffe: [['H2O', '18', '1000', '50'], ['C2H5OH', '46', '800', '']] },
  { art: 'steuerzeichen', formel: 'H2\x1b[31mO\x07' },
  { art: 'sitzung', volumen: ' 1E+39 ' },
  { art: 'sitzung', volumen: '-1E+308 ' },
];

test('Unmögliche Eingaben: Meldung wie tarvik-rechner, Status 1 dort, kein Ergebnis', async (t) => {
  for (const fall of UNMOEGLICH) {
    const page = await seite(t);
    const name = JSON.stringify(fall);
    if (fall.art === 'temperatur') {
      await page.getByRole('button', { name: 'Einheitenumrechnung' }).click();
      const w = fenster(page, ' Einheitenumrechnung ');
      await w.getByLabel('Physikalische Größe').selectOption('5');
      const einheiten = rechne(['einheiten', '5']).aus.replace(/\n$/, '').split('\n').map((z) => einfach(z.split('\t')[1]));
      await w.getByRole('radio', { name: 'Vorgabe in ' + einheiten[fall.s - 1], exact: true }).check();
      const eingabe = w.getByLabel('Vorgabewert', { exact: true });
      await tippe(eingabe, fall.wert);
      await eingabe.press('Enter');
      for (let u = 1; u <= 6; ++u) {
        if (u === fall.s) continue;
        assert.equal(await w.getByRole('textbox', { name: einheiten[u - 1], exact: true }).inputValue(), 'Unzulässige Eingabe', name);
      }
      const cli = rechne(['umrechnen', '5', String(fall.s), fall.wert]);
      assert.equal(cli.status, 1, name);
      assert.equal(cli.aus, '', name);
      assert.match(cli.fehler, /unter dem absoluten Nullpunkt/, name);
    } else if (fall.art === 'mischung') {
      await page.getByRole('button', { name: 'Mischungen' }).click();
      await page.locator('#mnuKonz_' + [0, 1, 2, 3, 5, 6][fall.modus]).click();
      await tippeMischung(page, fall);
      const cli = rechne(mischungsArgumente(fall));
      assert.equal(cli.status, 1, name);
      assert.match(cli.fehler, /^tarvik-rechner: Negative Werte sind nicht möglich:\n/, name);
      // The same fields and message, no result row and no protocol line.
      const vorher = await fenster(page, 'Umrechnungen, Einwaage-Rezepturen').locator('#txtResult_1').inputValue();
      const protokoll = await vergleicheMischung(page, fall, cli);
      assert.equal(await fenster(page, 'Umrechnungen, Einwaage-Rezepturen').locator('#txtResult_1').inputValue(), vorher, name);
      assert.ok(!protokoll.includes('Ergebnis'), name);
    } else if (fall.art === 'steuerzeichen') {
      await page.getByRole('button', { name: 'Mischungen' }).click();
      await page.locator('#mnuKonz_1').click();
      const w = fenster(page, 'Umrechnungen, Einwaage-Rezepturen');
      // Pasted, not typed: Esc would close the window.
      await w.getByRole('textbox', { name: 'Formel Stoff (1)', exact: true }).fill(fall.formel);
      await tippe(w.getByRole('textbox', { name: 'Molmasse Stoff (1)', exact: true }), '18');
      await tippe(w.getByRole('textbox', { name: 'Molmasse Stoff (2)', exact: true }), '46');
      await tippe(w.locator('#txtVorgabe_1'), '50');
      await w.getByRole('button', { name: 'Berechnen', exact: true }).click();
      const cli = rechne(['mischung', '--modus', '1', '--stoff', fall.formel, '18', '0', '50', '--stoff', 'C2H5OH', '46', '0', '0']);
      assert.equal(cli.status, 1);
      assert.equal(cli.aus, '');
      assert.deepEqual(await meldungen(page), [{ titel: 'Ausführung nicht möglich',
        text: cli.fehler.replace(/^tarvik-rechner: /, '').replace(/\n$/, '') }]);
      assert.equal(await w.locator('#txtResult_1').inputValue(), ' 0');
      await w.getByRole('button', { name: 'Protokoll zeigen' }).click();
      const text = await fenster(page, 'Ergebnis-Tabelle (editierbar)').getByRole('textbox').inputValue();
      assert.ok(!text.includes('\x1b') && !text.includes('Ergebnis'), 'no raw byte and no result in the protocol');
    } else {
      const komp = (f, m, d) => [f, m, d, '0', '0', '0', '0'];
      const zeilen = ['06.12.26', ' 2 ', fall.volumen, '-1 ', ' 4 ', ...komp('H2O', '18', '1'), ...komp('C2H5OH', '46', '.8'), '1', ' '];
      const datei = join(ablage, 'volumen.TVK');
      writeFileSync(datei, Buffer.from(zeilen.join('\r\n') + '\r\n', 'latin1'));
      await oeffneSitzung(page, datei);
      const cli = rechne(['mischung', '--sitzung', datei, '50']);
      assert.equal(cli.status, 1, name);
      assert.equal(cli.aus, '', name);
      assert.deepEqual(await meldungen(page), [{ titel: 'Fehler bei Laden Projektfile',
        text: cli.fehler.replace(/^tarvik-rechner: Fehler bei Laden Projektfile: /, '').replace(/\n$/, '') }], name);
      assert.match(cli.fehler, /Zeile 3: das Probevolumen liegt außerhalb des Bereichs/, name);
      assert.equal(await fenster(page, 'Umrechnungen, Einwaage-Rezepturen').count(), 0, name);
    }
  }
});

// ---- Offline, installable, and a phone's width
test('Offline nach dem ersten Besuch, installierbar, und bei 360 px ohne seitliches Scrollen', async (t) => {
  let page = await seite(t);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const cdp = await kontext.newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  await kontext.setOffline(true);
  try {
    page = await seite(t, 360);
    for (const knopf of ['Einheitenumrechnung', 'Lösungen', 'Molmasse-Rechner']) await page.getByRole('button', { name: knopf }).click();
    await page.getByRole('button', { name: 'Mischungen' }).click();
    await page.locator('#mnuKonz_5').click();
    await page.getByLabel('Formel-Eingabe').fill('H2O');
    await page.getByLabel('Formel-Eingabe').press('Enter');
    assert.equal(await page.getByLabel('M /(kg/kmol) =', { exact: true }).inputValue(), rechne(['molmasse', 'H2O']).aus.replace(/\n$/, ''));
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 360), 'no sideways scrolling at 360 px');
  } finally {
    await kontext.setOffline(false);
  }
});

// A file added to web/ but not to the service worker's list breaks the page offline only for
// the file it misses; the page's modules reach the site as one (tarvik.js), which it loads.
test('Jede Datei der Seite im Offline-Vorrat des Service Workers, die Module als eines geladen', () => {
  const dateien = (ordner) => readdirSync(join(site, ordner)).flatMap((name) =>
    statSync(join(site, ordner, name)).isDirectory() ? dateien(join(ordner, name)) : [join(ordner, name)]);
  const imOrdner = dateien('').filter((name) => name !== 'sw.js').sort();
  const vorrat = [...readFileSync(join(site, 'sw.js'), 'utf8').match(/const DATEIEN = \[([^\]]*)\]/)[1].matchAll(/'([^']*)'/g)]
    .map((m) => m[1]).filter((name) => name !== './').sort();
  assert.deepEqual(vorrat, imOrdner);
  const html = readFileSync(join(site, 'index.html'), 'utf8');
  const skripte = [...html.matchAll(/<script ([^>]*)src="([^"]*)"/g)].map((m) => m[1] + m[2]);
  assert.deepEqual(skripte, ['tarvik-logik.js', 'type="module" tarvik.js']);
  assert.ok(!imOrdner.some((name) => name.startsWith('tarvik/')), 'the modules are joined into tarvik.js');
  assert.doesNotMatch(readFileSync(join(site, 'tarvik.js'), 'utf8'), /^(import|export)\b/m);
});

test('Erster Besuch: Molmasse-Rechner und Einheitenumrechnung offen, bis der Benutzer sie schließt', async () => {
  // A browser of its own: nothing stored yet, as on a real first visit.
  const neu = await browser();
  try {
    const page = await neu.newPage();
    const offen = () => page.locator('main .fenster').evaluateAll((f) => f.map((e) => e.id));
    const besuch = async () => {
      await page.goto(srv.url);
      await bereit(page);
      return offen();
    };
    assert.deepEqual(await besuch(), ['Frmunits', 'frmCalcMolmasse'], 'the newest on top, as pictured');
    assert.equal(await page.locator('#start').isHidden(), true);
    assert.deepEqual(await besuch(), ['Frmunits', 'frmCalcMolmasse'], 'open again while not closed');
    await fenster(page, ' Einheitenumrechnung ').getByRole('button', { name: 'Schließen <Esc>' }).click();
    assert.deepEqual(await besuch(), ['frmCalcMolmasse']);
    await page.getByLabel('Formel-Eingabe').press('Escape');
    assert.deepEqual(await besuch(), []);
    assert.equal(await page.locator('#start').isVisible(), true);
    await page.getByRole('button', { name: 'Molmasse-Rechner' }).click();
    assert.deepEqual(await offen(), ['frmCalcMolmasse'], 'the menu still opens it');
  } finally {
    await neu.schliessen();
  }
});
