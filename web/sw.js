// Keeps the page's own files, so that after one visit it opens and calculates without network.
// Online the network answers first (so a new version shows at once) and refreshes the copy;
// offline the copy answers. Nothing outside the page's folder is ever fetched or kept.
'use strict';

const ABLAGE = 'tarvik';
const DATEIEN = ['./', 'index.html', 'tarvik.css', 'tarvik.js', 'tarvik-logik.js', 'tarvik-logik.wasm', 'manifest.webmanifest', 'tarvik.svg', 'tarvik.png'];

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(ABLAGE).then((c) => c.addAll(DATEIEN)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => e.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (e) => {
  const url = new URL(e.request.url);
  if (e.request.method !== 'GET' || url.origin !== self.location.origin) return;
  e.respondWith(
    fetch(e.request)
      .then((antwort) => {
        if (antwort.ok) {
          const kopie = antwort.clone();
          caches.open(ABLAGE).then((c) => c.put(e.request, kopie));
        }
        return antwort;
      })
      .catch(() => caches.match(e.request, { ignoreSearch: true }).then((a) => a || caches.match('index.html'))),
  );
});
