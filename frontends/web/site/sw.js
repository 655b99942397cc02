// The service worker: keeps this build's files so the app starts and plays
// offline once it has been opened. The build fills in its version and files.
'use strict';
const VERSION = '@VANTOR_VERSION@';
const CACHE = 'vantor-' + VERSION;
const FILES = [@VANTOR_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    for (const file of FILES) {
      const url = new URL(file, self.registration.scope).href;
      if (await cache.match(url)) continue; // the page already put it there
      const res = await fetch(url, { cache: 'no-cache' });
      if (!res.ok) throw new Error(url + ': ' + res.status);
      await cache.put(url, res);
    }
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys()) {
      if (key.startsWith('vantor-') && key !== CACHE) await caches.delete(key);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const req = event.request;
  if (req.method !== 'GET' || new URL(req.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The page with any query (?root=...) is the same page.
    const hit = await cache.match(req, { ignoreSearch: req.mode === 'navigate' });
    if (hit) return hit;
    return fetch(req);
  })());
});
