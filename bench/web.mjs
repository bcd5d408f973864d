// Figures of the web page: the size of its files (gzip -9), the time from navigation to the
// first result in headless Chromium beside the same page with a stub in place of the logic,
// and how many formulas a second the page reads (its formula list, 100,000 lines).
// Goals: at most 400 KB, at most 1.2 times the stub page, at least 1,000,000 formulas a second.
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { chromium, chromiumStart, server, wurzel } from '../tests/web/hilfe.mjs';

const site = join(wurzel, 'build', 'web', 'site');
const LAEUFE = 11;
const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];

// The page's files, its modules in tarvik/ among them.
const dateien = (ordner, vor = '') => readdirSync(join(site, ordner)).sort().flatMap((name) =>
  statSync(join(site, ordner, name)).isDirectory() ? dateien(join(ordner, name), vor + name + '/') : [vor + name]);
let gesamt = 0;
for (const name of dateien('')) {
  const gz = gzipSync(readFileSync(join(site, name)), { level: 9 }).length;
  gesamt += gz;
  console.log(`  ${name.padEnd(24)} ${(gz / 1024).toFixed(1).padStart(7)} KB`);
}
console.log(`page size, gzip -9: ${(gesamt / 1024).toFixed(1)} KB (goal: at most 400 KB)`);

const browser = await chromium.launch(chromiumStart);

// From navigation to the molar mass of C2H5OH in the calculator's result field, in the page's
// own clock (milliseconds since its navigation started); a fresh context each run, no cache.
async function erstesErgebnis(url) {
  const kontext = await browser.newContext({ serviceWorkers: 'block' });
  const page = await kontext.newPage();
  await page.goto(url, { waitUntil: 'commit' });
  const ms = await page.evaluate(() => new Promise((fertig) => {
    const rechne = () => {
      document.getElementById('mnuMolCalc').click();
      const formel = document.getElementById('txtInputFormel');
      formel.value = 'C2H5OH';
      formel.dispatchEvent(new Event('input'));
      document.getElementById('cmdCalcMolmasse').click();
      if (document.getElementById('txtMolmasse').value.trim()) fertig(performance.now());
    };
    if (document.body && document.body.dataset.bereit === '1') rechne();
    else document.addEventListener('tarvik-bereit', rechne);
  }));
  await kontext.close();
  return ms;
}

const echt = await server(site);
const stub = await server(site, { 'tarvik-logik.js': readFileSync(join(wurzel, 'bench', 'web', 'stub-logik.js')) });
// The two pages take turns, so that a busy machine slows both alike.
const zeitenEcht = [];
const zeitenStub = [];
for (let k = 0; k < LAEUFE; ++k) {
  zeitenEcht.push(await erstesErgebnis(echt.url));
  zeitenStub.push(await erstesErgebnis(stub.url));
}
const tEcht = median(zeitenEcht);
const tStub = median(zeitenStub);
console.log(`navigation to the first result: ${tEcht.toFixed(1)} ms, stub page ${tStub.toFixed(1)} ms, ratio ${(tEcht / tStub).toFixed(2)} (goal: at most 1.2; medians of ${LAEUFE} alternating runs)`);

// 100,000 formulas through the page's formula list: from the click to the results in their field.
const formeln = ['C2H5OH', 'CH3-CH2-OH', 'H2O', 'NaCl', 'C6H12O6', 'CuSO45H2O', 'Fe2O3', 'KMnO4', 'C100', 'BR'];
const liste = Array.from({ length: 100000 }, (_, k) => formeln[k % formeln.length]).join('\n');
const kontext = await browser.newContext({ serviceWorkers: 'block' });
const page = await kontext.newPage();
await page.goto(echt.url);
await page.waitForFunction(() => document.body.dataset.bereit === '1');
await page.click('#mnuMolCalc');
const dauern = await page.evaluate(([text, laeufe]) => {
  const ms = [];
  document.getElementById('txtFormelliste').value = text;
  for (let k = 0; k < laeufe; ++k) {
    document.getElementById('txtListe').textContent = '';
    const t0 = performance.now();
    document.getElementById('cmdListe').click();
    ms.push(performance.now() - t0);
  }
  return ms;
}, [liste, LAEUFE]);
// The fastest run: what the page does when the machine lets it.
const bester = Math.min(...dauern);
console.log(`formulas read in the page: ${Math.round(100000 / (bester / 1000)).toLocaleString('en-US')} per second (100,000 in ${bester.toFixed(1)} ms, best of ${LAEUFE}; goal: at least 1,000,000)`);

await kontext.close();
await browser.close();
await echt.schliessen();
await stub.schliessen();
