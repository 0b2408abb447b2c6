// The page's service worker: the game starts and plays with no network once
// it has been opened. scripts/web build writes this build's id and its list
// of files in place of the two placeholders, so every build is a new worker.
//
// One cache holds one whole build. The page is asked of the network first
// (a new build shows at the next launch) and taken from the cache when the
// network does not answer; the game's files have their content's hash in
// their names, so whichever page is shown finds exactly its own files, in
// the cache or on the server, never a mix of two builds.
"use strict";
const BUILD = "%BUILD%";
const FILES = ["%FILES%"];
const CACHE = "skystunt-" + BUILD;
// A page request that has not answered by then is served from the cache:
// a phone on a dead connection starts the game instead of waiting.
const PAGE_TIMEOUT_MS = 4000;

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Past the browser's HTTP cache: the copies kept are the server's own.
    await cache.addAll(FILES.map((f) => new Request(f, { cache: "no-cache" })));
    // The running page has loaded all its files already; the next launch is
    // served by this worker.
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys())
      if (key.startsWith("skystunt-") && key !== CACHE) await caches.delete(key);
    await self.clients.claim();
  })());
});

async function fromCache(request) {
  const cache = await caches.open(CACHE);
  return (await cache.match(request, { ignoreSearch: request.mode === "navigate" })) ||
         (request.mode === "navigate" ? cache.match("./") : undefined);
}

async function page(request) {
  const timeout = new Promise((resolve) => setTimeout(resolve, PAGE_TIMEOUT_MS));
  try {
    const response = await Promise.race([fetch(request), timeout]);
    if (response && response.ok) return response;
  } catch (e) {
    // Offline: the cached page below.
  }
  return (await fromCache(request)) || Response.error();
}

async function file(request) {
  const cached = await fromCache(request);
  if (cached) return cached;
  // Another build's file (a page newer than this worker): straight from the server.
  return fetch(request);
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(request.mode === "navigate" ? page(request) : file(request));
});
