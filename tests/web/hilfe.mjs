// What the browser tests, the benchmark and the screenshots share: a static server for the
// page's folder on a free loopback port, headless Chromium from Debian, and tarvik-rechner.
import { spawnSync } from 'node:child_process';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

// Chromium for scripts outside this folder, which cannot reach its node_modules.
export { chromium };

// The checkout's root; import.meta.dirname needs Node 20, Debian 12 has Node 18.
export const wurzel = fileURLToPath(new URL('../..', import.meta.url)).replace(/\/$/, '');

const TYPEN = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.png': 'image/png', '.wasm': 'application/wasm',
};

// Serves `ordner` on 127.0.0.1; `ersatz` maps a file name to other bytes (the stub page).
export async function server(ordner, ersatz = {}) {
  const s = createServer((req, res) => {
    const pfad = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const name = pfad === '/' ? 'index.html' : normalize(pfad).replace(/^\/+/, '');
    const datei = join(ordner, name);
    let inhalt = ersatz[name];
    try {
      if (inhalt === undefined && !datei.startsWith(ordner + '/')) throw new Error('außerhalb');
      if (inhalt === undefined && statSync(datei).isFile()) inhalt = readFileSync(datei);
    } catch { inhalt = undefined; }
    if (inhalt === undefined) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': TYPEN[extname(name)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
    res.end(inhalt);
  });
  await new Promise((ok) => s.listen(0, '127.0.0.1', ok));
  return { url: `http://127.0.0.1:${s.address().port}/`, schliessen: () => new Promise((ok) => s.close(ok)) };
}

// Debian's Chromium, headless: as root it needs --no-sandbox; the other switches keep it off the
// network.
export const chromiumStart = {
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
};

// A browser with a profile of its own, in German, that takes downloads.
export async function browser() {
  const profil = mkdtempSync(join(tmpdir(), 'tarvik-chromium-'));
  const kontext = await chromium.launchPersistentContext(profil, {
    ...chromiumStart,
    headless: true,
    acceptDownloads: true,
    args: [...chromiumStart.args, '--lang=de-DE'],
    locale: 'de-DE',
    viewport: { width: 1280, height: 900 },
  });
  kontext.schliessen = async () => {
    await kontext.close();
    rmSync(profil, { recursive: true, force: true });
  };
  return kontext;
}

export const rechner = process.env.TARVIK_RECHNER || join(wurzel, 'build', 'test', 'src', 'cli', 'tarvik-rechner');

// Runs tarvik-rechner; its standard output and error as text.
export function rechne(args, eingabe) {
  const r = spawnSync(rechner, args, { input: eingabe, encoding: 'utf8', env: { ...process.env, LC_ALL: 'C.UTF-8' } });
  if (r.error) throw r.error;
  return { aus: r.stdout, fehler: r.stderr, status: r.status };
}

// Waits until the page has its logic and has built its menu.
export async function bereit(page) {
  await page.waitForFunction(() => document.body.dataset.bereit === '1');
}

// The script errors of a page (uncaught ones and console errors), collected as they happen.
export function skriptfehler(page) {
  const fehler = [];
  page.on('pageerror', (e) => fehler.push(e.message));
  page.on('console', (m) => {
    if (m.type() === 'error') fehler.push(m.text());
  });
  return fehler;
}
