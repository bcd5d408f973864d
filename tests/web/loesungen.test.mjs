// The page's section "Lösungen" in headless Chromium: for a table of cases it shows the answer
// and the refusal tarvik-rechner loesung gives for the same inputs, appends the protocol block,
// keeps its inputs in the browser across a reload (bad stored content ignored), and leaves the
// session file's bytes as they were.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { bereit, browser, rechne, server, skriptfehler, wurzel } from './hilfe.mjs';

const site = process.env.TARVIK_SITE || join(wurzel, 'build', 'web', 'site');
const ablage = mkdtempSync(join(tmpdir(), 'tarvik-loesungen-'));
let srv;
let kontext;

before(async () => {
  srv = await server(site);
  kontext = await browser();
});

after(async () => {
  await kontext.schliessen();
  await srv.schliessen();
});

// A page whose script errors fail the test; `leer` clears the stored inputs first.
async function seite(t, leer = true) {
  const page = await kontext.newPage();
  const fehler = skriptfehler(page);
  t.after(async () => {
    await page.close();
    assert.deepEqual(fehler, [], 'Skriptfehler der Seite');
  });
  await page.goto(srv.url);
  await bereit(page);
  if (leer) {
    await page.evaluate(() => localStorage.removeItem('tarvik-loesungen'));
    await page.reload();
    await bereit(page);
  }
  return page;
}

async function oeffne(page) {
  await page.getByRole('button', { name: 'Lösungen', exact: true }).click();
  return page.getByRole('region', { name: 'Lösungen', exact: true });
}

const teil = (w, titel) => w.getByRole('group', { name: titel, exact: true });

// The command line's option for each field of each part.
const OPTIONEN = {
  'Lösung ansetzen': { 'Masse m': '-m', 'Konzentration c': '-c', 'Volumen V': '-V', Formel: '--formel', 'Molmasse M': '-M', Gehalt: '--gehalt' },
  'Lösung verdünnen': { 'Konzentration c1': '--c1', 'Volumen V1': '--V1', 'Konzentration c2': '--c2', 'Volumen V2': '--V2', Formel: '--formel', 'Molmasse M': '-M' },
  'Lösung aus Stammlösung': { 'Massenanteil w': '-w', Dichte: '--dichte', 'Konzentration c': '-c', 'Volumen V': '-V', 'Stammlösung V': '--VStamm', Formel: '--formel', 'Molmasse M': '-M', 'Stammlösung c': '--einheit' },
};

// Each case: its part and its fields as [label, value, unit]; a value left empty is the
// quantity looked for, shown in the unit given (on the command line the unit alone). `gesucht`
// names that field and its symbol; `meldung`/`fokus` a refusal and the field it is about.
const FAELLE = [
  { teil: 'Lösung ansetzen', felder: [['Formel', 'NaCl'], ['Konzentration c', '0,15', 'mol/L'], ['Volumen V', '250', 'mL'], ['Masse m', '', 'g']], gesucht: ['Masse m', 'm'] },
  { teil: 'Lösung ansetzen', felder: [['Formel', 'CuSO4·5H2O'], ['Konzentration c', '0.1', 'mol/L'], ['Volumen V', '1', 'L'], ['Masse m', '', 'g'], ['Gehalt', '98']], gesucht: ['Masse m', 'm'] },
  { teil: 'Lösung ansetzen', felder: [['Molmasse M', '58,44', 'g/mol'], ['Masse m', '500', 'mg'], ['Volumen V', '100', 'mL'], ['Konzentration c', '', 'mmol/L']], gesucht: ['Konzentration c', 'c'] },
  { teil: 'Lösung ansetzen', felder: [['Konzentration c', '5', 'µg/mL'], ['Volumen V', '20', 'µL'], ['Masse m', '', 'µg']], gesucht: ['Masse m', 'm'] },
  { teil: 'Lösung ansetzen', felder: [['Masse m', '2.5', 'g'], ['Konzentration c', '0.5', 'mol/L'], ['Volumen V', '100', 'mL'], ['Molmasse M', '', 'kg/kmol']], gesucht: ['Molmasse M', 'M'] },
  { teil: 'Lösung ansetzen', felder: [['Formel', 'NaCl'], ['Masse m', '1', 'g'], ['Konzentration c', '2', '% (w/v)'], ['Volumen V', '', 'L']], gesucht: ['Volumen V', 'V'] },
  { teil: 'Lösung verdünnen', felder: [['Konzentration c1', '1', 'mol/L'], ['Konzentration c2', '0,1', 'mol/L'], ['Volumen V2', '500', 'mL'], ['Volumen V1', '', 'mL']], gesucht: ['Volumen V1', 'V1'] },
  { teil: 'Lösung verdünnen', felder: [['Konzentration c1', '1', 'mg/mL'], ['Volumen V1', '2', 'mL'], ['Volumen V2', '1', 'L'], ['Konzentration c2', '', 'µmol/L'], ['Formel', 'C6H12O6']], gesucht: ['Konzentration c2', 'c2'] },
  { teil: 'Lösung aus Stammlösung', felder: [['Formel', 'HCl'], ['Massenanteil w', '37'], ['Dichte', '1,19', 'g/mL'], ['Konzentration c', '1', 'mol/L'], ['Volumen V', '1', 'L'], ['Stammlösung V', '', 'mL']], gesucht: ['Stammlösung V', 'V(Stamm)'] },
  { teil: 'Lösung aus Stammlösung', felder: [['Molmasse M', '98.079', 'g/mol'], ['Massenanteil w', '96'], ['Dichte', '1840', 'kg/m^3'], ['Stammlösung c', '', 'mmol/L']], gesucht: ['Stammlösung c', 'c(Stamm)'] },
  // Refusals: the value's text, its size, the formula, the substance, what is left empty.
  // Known deviation: the command line quotes its whole option ". mol/L", the page the field's
  // own text, as the unit is chosen from the list beside it.
  { teil: 'Lösung ansetzen', felder: [['Formel', 'NaCl'], ['Konzentration c', '.', 'mol/L'], ['Volumen V', '250', 'mL']], fokus: 'Konzentration c', zitat: ['". mol/L"', '"."'] },
  { teil: 'Lösung ansetzen', felder: [['Formel', 'NaCl'], ['Konzentration c', '1e999', 'mol/L'], ['Volumen V', '250', 'mL']], fokus: 'Konzentration c' },
  { teil: 'Lösung ansetzen', felder: [['Formel', 'NaCl'], ['Konzentration c', '0,1', 'mol/L'], ['Volumen V', '-250', 'mL']], fokus: 'Volumen V' },
  { teil: 'Lösung ansetzen', felder: [['Formel', 'Xy2<b>'], ['Konzentration c', '0,1', 'mol/L'], ['Volumen V', '250', 'mL']], fokus: 'Formel' },
  { teil: 'Lösung ansetzen', felder: [['Formel', 'NaCl'], ['Molmasse M', '58', 'g/mol'], ['Konzentration c', '0,1', 'mol/L'], ['Volumen V', '250', 'mL']], fokus: 'Formel' },
  { teil: 'Lösung ansetzen', felder: [['Konzentration c', '0,1', 'mol/L'], ['Volumen V', '250', 'mL']], fokus: 'Konzentration c' },
  { teil: 'Lösung ansetzen', felder: [['Formel', 'NaCl'], ['Volumen V', '250', 'mL']], fokus: 'Masse m' },
  { teil: 'Lösung ansetzen', felder: [['Formel', 'NaCl'], ['Masse m', '1', 'g'], ['Konzentration c', '0,1', 'mol/L'], ['Volumen V', '250', 'mL']], fokus: 'Masse m' },
  { teil: 'Lösung ansetzen', felder: [['Formel', 'NaCl'], ['Konzentration c', '0,1', 'mol/L'], ['Volumen V', '250', 'mL'], ['Gehalt', '101']], fokus: 'Gehalt' },
  { teil: 'Lösung verdünnen', felder: [['Konzentration c1', '0,1', 'mol/L'], ['Konzentration c2', '1', 'mol/L'], ['Volumen V2', '500', 'mL']], fokus: 'Konzentration c2' },
  { teil: 'Lösung verdünnen', felder: [['Konzentration c1', '1', 'mg/mL'], ['Konzentration c2', '1', 'µmol/L'], ['Volumen V2', '500', 'mL']], fokus: 'Konzentration c1' },
  { teil: 'Lösung aus Stammlösung', felder: [['Formel', 'HCl'], ['Massenanteil w', '37'], ['Dichte', '1,19', 'g/mL'], ['Konzentration c', '20', 'mol/L'], ['Volumen V', '1', 'L']], fokus: 'Konzentration c' },
  { teil: 'Lösung aus Stammlösung', felder: [['Formel', 'HCl'], ['Dichte', '1,19', 'g/mL']], fokus: 'Massenanteil w' },
];

function argumente(fall) {
  const optionen = OPTIONEN[fall.teil];
  const args = ['loesung', { 'Lösung ansetzen': 'ansetzen', 'Lösung verdünnen': 'verduennen', 'Lösung aus Stammlösung': 'stamm' }[fall.teil]];
  for (const [feld, wert, einheit] of fall.felder) args.push(optionen[feld], [wert, einheit].filter((x) => x).join(' '));
  return args;
}

// The part's fields as the case gives them; every other field empty, every list as it started.
async function fuelle(g, fall, anfang) {
  for (const feld of await g.locator('input:not([readonly])').all()) await feld.fill('');
  for (const [id, wert] of Object.entries(anfang)) await g.page().locator('#' + id).selectOption(wert);
  for (const [feld, wert, einheit] of fall.felder) {
    if (wert) await g.getByLabel(feld, { exact: true }).fill(wert);
    if (einheit) await g.getByRole('combobox', { name: 'Einheit ' + feld, exact: true }).selectOption({ label: einheit });
  }
}

async function meldungen(page) {
  const gelesen = [];
  const dialog = page.locator('dialog#meldung[open]');
  while (await dialog.count()) {
    gelesen.push({ titel: await dialog.locator('h2').textContent(), text: await page.locator('#meldungText').textContent() });
    await page.getByRole('button', { name: 'OK', exact: true }).click();
  }
  return gelesen;
}

const fokusId = (page) => page.evaluate(() => document.activeElement.id);

test('Lösungen: Ergebnisse und Meldungen wie tarvik-rechner loesung, jede Rechnung im Protokoll', async (t) => {
  const page = await seite(t);
  const w = await oeffne(page);
  const anfang = await w.locator('select').evaluateAll((l) => Object.fromEntries(l.map((s) => [s.id, s.value])));
  let bloecke = 0;
  for (const fall of FAELLE) {
    const name = JSON.stringify(fall.felder);
    const g = teil(w, fall.teil);
    await fuelle(g, fall, anfang);
    await g.getByLabel(fall.felder[0][0], { exact: true }).press('Enter');
    const cli = rechne(argumente(fall));
    const antwort = await g.getByRole('status').textContent();
    if (fall.gesucht) {
      assert.equal(cli.status, 0, name + ': ' + cli.fehler);
      assert.deepEqual(await meldungen(page), [], name);
      assert.equal(antwort + '\n', cli.aus, name);
      const [feld, symbol] = fall.gesucht;
      const einheit = await g.getByRole('combobox', { name: 'Einheit ' + feld, exact: true }).evaluate((s) => s.selectedOptions[0].text);
      assert.equal(symbol + ' =' + await g.getByLabel(feld, { exact: true }).inputValue() + ' ' + einheit, cli.aus.split('\n')[0], name);
      ++bloecke;
    } else {
      assert.equal(cli.status, 1, name);
      let text = cli.fehler.replace(/^tarvik-rechner: /, '').replace(/\n$/, '');
      if (fall.zitat) text = text.replace(...fall.zitat);
      assert.deepEqual(await meldungen(page), [{ titel: 'Ausführung nicht möglich', text }], name);
      assert.equal(antwort, '', name + ': kein Ergebnis');
      assert.equal(await fokusId(page), await g.getByLabel(fall.fokus, { exact: true }).getAttribute('id'), name + ': Fokus');
    }
  }

  // One block per result, none for a refusal; the first as the logic lays it out.
  await w.getByRole('button', { name: 'Protokoll zeigen' }).click();
  const protokoll = await page.getByRole('region', { name: 'Ergebnis-Tabelle (editierbar)' }).getByRole('textbox').inputValue();
  assert.equal(protokoll.match(/^ {8}Lösung (ansetzen|verdünnen|aus Stammlösung): /gm).length, bloecke);
  const strich = '-'.repeat(44);
  const block = ['Lösung ansetzen: m = c · V · M', 'Stoff = NaCl ;M/ (g/mol) =  58.44277', strich, '                |Wert         |Einheit      ',
    strich, 'Konzentration c | .15         |mol/L        ', 'Volumen V       | 250         |mL           ', strich,
    'Masse m         | 2.191604    |g            ', 'Stoffmenge n    | .0375       |mol          ', strich];
  assert.ok(protokoll.includes(block.map((z) => ' '.repeat(8) + z).join('\n')), protokoll);
});

test('Lösungen: die Formel zeigt M und Hill-Formel; das letzte Ergebnis wird wieder gesucht, bis eine andere Größe leer ist', async (t) => {
  const page = await seite(t);
  const g = teil(await oeffne(page), 'Lösung ansetzen');
  const formel = g.getByLabel('Formel', { exact: true });
  await formel.fill('CuSO4·5H2O');
  assert.equal(await g.locator('#lsg-ansetzen-formel-stoff').textContent(), 'M = 249.685 g/mol · Hill-Formel: CuH10O9S');
  await formel.fill('Ca(OH');
  assert.match(await g.locator('#lsg-ansetzen-formel-stoff').textContent(), /^Formel: /);
  await formel.fill('NaCl');
  await g.getByLabel('Konzentration c', { exact: true }).fill('0.15');
  await g.getByLabel('Volumen V', { exact: true }).fill('250');
  await g.getByRole('button', { name: 'Berechnen <Enter>' }).click();
  const masse = g.getByLabel('Masse m', { exact: true });
  assert.equal(await masse.inputValue(), ' 2.191604');

  // A new volume: the mass is solved for again.
  await g.getByLabel('Volumen V', { exact: true }).fill('500');
  await g.getByLabel('Volumen V', { exact: true }).press('Enter');
  assert.equal(await g.getByRole('status').textContent() + '\n', rechne(['loesung', 'ansetzen', '-c', '0.15 mol/L', '-V', '500 mL', '--formel', 'NaCl', '-m', 'g']).aus);
  // The concentration emptied: the mass shown counts as given.
  await g.getByLabel('Konzentration c', { exact: true }).fill('');
  await g.getByLabel('Volumen V', { exact: true }).press('Enter');
  const m = (await masse.inputValue()).trim();
  assert.equal(await g.getByRole('status').textContent() + '\n', rechne(['loesung', 'ansetzen', '-m', m + ' g', '-V', '500 mL', '--formel', 'NaCl', '-c', 'mol/L']).aus);
  assert.equal(await g.getByLabel('Konzentration c', { exact: true }).inputValue(), ' .15');
});

test('Lösungen: nur Tastatur, mit Namen für jedes Feld und jede Liste; Esc schließt', async (t) => {
  const page = await seite(t);
  await page.locator('#mnuLoesungen').focus();
  await page.keyboard.press('Enter');
  const w = page.getByRole('region', { name: 'Lösungen', exact: true });
  const g = teil(w, 'Lösung ansetzen');
  assert.equal(await fokusId(page), await g.getByLabel('Formel', { exact: true }).getAttribute('id'));
  await page.keyboard.type('NaCl');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  assert.equal(await fokusId(page), await g.getByLabel('Konzentration c', { exact: true }).getAttribute('id'));
  await page.keyboard.type('0,15');  // the key filter makes the comma a point
  assert.equal(await g.getByLabel('Konzentration c', { exact: true }).inputValue(), '0.15');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.keyboard.type('250');
  await page.keyboard.press('Enter');
  assert.equal(await g.getByRole('status').textContent(), 'm = 2.191604 g');
  // Every field and list has a name of its own.
  const namenlos = await w.locator('input, select').evaluateAll((l) => l.filter((e) => !(e.labels && e.labels.length) && !e.getAttribute('aria-label')).map((e) => e.id));
  assert.deepEqual(namenlos, []);
  await page.keyboard.press('Escape');
  assert.equal(await w.count(), 0);
});

async function sitzung(page) {
  const [download] = await Promise.all([page.waitForEvent('download'),
    page.getByRole('button', { name: 'aktuelle Sitzung speichern unter...' }).click()]);
  const pfad = join(ablage, 'sitzung-' + Date.now() + '.TVK');
  await download.saveAs(pfad);
  return readFileSync(pfad);
}

test('Lösungen: die Eingaben nach neuem Laden zurück, kaputter Speicher stört nicht, Sitzungsdatei unverändert', async (t) => {
  let page = await seite(t);
  const vorher = await sitzung(page);
  let w = await oeffne(page);
  let g = teil(w, 'Lösung verdünnen');
  await g.getByLabel('Konzentration c1', { exact: true }).fill('1');
  await g.getByLabel('Konzentration c2', { exact: true }).fill('100');
  await g.getByRole('combobox', { name: 'Einheit Konzentration c2' }).selectOption({ label: 'mmol/L' });
  await g.getByLabel('Volumen V2', { exact: true }).fill('0,5');
  await g.getByRole('combobox', { name: 'Einheit Volumen V2' }).selectOption({ label: 'L' });
  await g.getByLabel('Volumen V2', { exact: true }).press('Enter');
  const antwort = await g.getByRole('status').textContent();
  // The window's settings text, with the field the result went into.
  const gespeichert = await page.evaluate(() => localStorage.getItem('tarvik-loesungen'));
  assert.ok(gespeichert.startsWith('Tarvik Lösungen 1\n') && gespeichert.includes('\nverduennen.berechnet\t-1\tV1\n'), gespeichert);
  await teil(w, 'Lösung aus Stammlösung').getByLabel('Formel', { exact: true }).fill('HNO3');
  assert.deepEqual(await sitzung(page), vorher, 'die Sitzungsdatei kennt die Lösungen nicht');

  page = await seite(t, false);
  w = await oeffne(page);
  g = teil(w, 'Lösung verdünnen');
  assert.equal(await g.getByLabel('Volumen V1', { exact: true }).inputValue(), ' 50');
  assert.equal(await g.getByLabel('Volumen V2', { exact: true }).inputValue(), '0.5');
  assert.equal(await g.getByRole('combobox', { name: 'Einheit Konzentration c2' }).evaluate((s) => s.selectedOptions[0].text), 'mmol/L');
  assert.equal(await teil(w, 'Lösung aus Stammlösung').locator('#lsg-stamm-formel-stoff').textContent(), 'M = 63.01284 g/mol · Hill-Formel: HNO3');
  // The result restored is still the one looked for.
  await g.getByLabel('Konzentration c1', { exact: true }).press('Enter');
  assert.equal(await g.getByRole('status').textContent(), antwort);

  // Stored content of the wrong shape: what fits is taken, the rest left as it is. The inputs
  // are kept as the window's settings text, so foreign text (the JSON the page once wrote too)
  // and every line the window's reader skips leave the fields empty.
  const KOPF = 'Tarvik Lösungen 1\n';
  const KAPUTT = ['{', '[]', 'null', '"x"', JSON.stringify({ verduennen: { felder: { c1: ['7', 0] } } }),
    'Tarvik Lösungen 2\nverduennen.c1\t0\t7\n', KOPF + 'verduennen.c1\t7\n', KOPF + 'verduennen.c1\t99\t7\n',
    KOPF + 'verduennen.c1\t-1\t7\n', KOPF + 'verduennen.c1\t0.5\t7\n', KOPF + 'verduennen.Q\t0\t7\n', KOPF + 'verduenne.c1\t0\t7\n',
    KOPF + 'verduennen.V1\t0\t' + 'x'.repeat(201) + '\n', KOPF + 'verduennen.c1\t0\t7\u0001\n', KOPF + 'ansetzen.Formel\t0\tNaCl\n',
    KOPF + 'verduennen.c1\t0\t7\n' + '#'.repeat(17000)];
  for (const inhalt of KAPUTT) {
    await page.evaluate((text) => localStorage.setItem('tarvik-loesungen', text), inhalt);
    page = await seite(t, false);
    w = await oeffne(page);
    for (const feld of await w.locator('input').all()) assert.equal(await feld.inputValue(), '', inhalt.slice(0, 40));
  }
  await page.evaluate(() => localStorage.setItem('tarvik-loesungen', 'Tarvik Lösungen 1\nverduennen.c1\t1\t7\nverduennen.c2\t99\t2\n'));
  page = await seite(t, false);
  g = teil(await oeffne(page), 'Lösung verdünnen');
  assert.equal(await g.getByLabel('Konzentration c1', { exact: true }).inputValue(), '7');
  assert.equal(await g.getByRole('combobox', { name: 'Einheit Konzentration c1' }).evaluate((s) => s.selectedOptions[0].text), 'mmol/L');
  assert.equal(await g.getByLabel('Konzentration c2', { exact: true }).inputValue(), '');
});
