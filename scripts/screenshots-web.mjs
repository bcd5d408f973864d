// Makes the README's pictures of the web page from the real page in headless Chromium: one at a
// desktop's width, two at a phone's (360 px). Usage: node scripts/screenshots-web.mjs OUTPUT_FOLDER
import { join } from 'node:path';
import { bereit, browser, server, wurzel } from '../tests/web/hilfe.mjs';

const ziel = process.argv[2] || join(wurzel, 'docs', 'screenshots');
const srv = await server(join(wurzel, 'build', 'web', 'site'));
const kontext = await browser();

async function tippe(page, feld, text) {
  await page.locator(feld).focus();
  await page.keyboard.type(text);
}

async function seite(breite, hoehe) {
  const page = await kontext.newPage();
  await page.setViewportSize({ width: breite, height: hoehe });
  await page.goto(srv.url);
  await bereit(page);
  // Each picture starts from an empty page, past the first visit's open windows.
  await page.evaluate(() => {
    localStorage.clear();
    for (const id of ['frmCalcMolmasse', 'Frmunits']) localStorage.setItem('tarvik.geschlossen.' + id, '1');
  });
  await page.reload();
  await bereit(page);
  return page;
}

// A weighing recipe of water and ethanol, a temperature, and the molar mass calculator with a
// hydrate: the three tool windows, the newest first.
async function mischung(page, rezept) {
  await page.click('#mnuKonzentration');
  await page.click('#mnuKonz_5');
  await tippe(page, '#txtFormel_1', 'H2O');
  await tippe(page, '#txtFormel_2', 'C2H5OH');
  await tippe(page, '#txtDichte_1', '998,2');
  await tippe(page, '#txtDichte_2', '789');
  await page.click('#cmdCalcMM');
  await tippe(page, '#txtVolumen', '250');
  await tippe(page, '#txtVorgabe_1', rezept);
  await page.press('#txtVorgabe_1', 'Enter');
}

async function temperatur(page) {
  await page.click('#mnuUnit');
  await page.selectOption('#cmbEinheiten', '5');
  await page.keyboard.type('100');
  await page.keyboard.press('Alt+ArrowDown');
  await page.keyboard.press('Alt+ArrowDown');
  await page.keyboard.press('Enter');
}

let page = await seite(1280, 1100);
await page.click('#mnuMolCalc');
await page.fill('#txtInputFormel', 'CuSO4·5H2O');
await page.press('#txtInputFormel', 'Enter');
await temperatur(page);
await mischung(page, '40');
await page.mouse.click(1, 1);
await page.screenshot({ path: join(ziel, 'web-desktop.png') });
console.log('wrote', join(ziel, 'web-desktop.png'));

page = await seite(360, 740);
await temperatur(page);
await page.screenshot({ path: join(ziel, 'web-telefon-einheiten.png') });
console.log('wrote', join(ziel, 'web-telefon-einheiten.png'));
await page.locator('#Frmunits button.schliessen').click();
await mischung(page, '40');
await page.locator('#lblLineNo5').scrollIntoViewIfNeeded();
await page.evaluate(() => window.scrollTo(0, document.getElementById('frmMolAndMasse').offsetTop - 4));
await page.screenshot({ path: join(ziel, 'web-telefon-mischung.png') });
console.log('wrote', join(ziel, 'web-telefon-mischung.png'));

await kontext.schliessen();
await srv.schliessen();
