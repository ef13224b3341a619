// Keeps the whole game in a cache named by its build, so it starts offline
// after the first visit. A new build has a new name (the hash below, written
// at build time): it is fetched whole while the old one still plays, then
// takes over and the old cache is deleted.
const CACHE = "lilyhop-@VERSION@";
const FILES = ["./", "index.html", "manifest.webmanifest", "lilyhop.js", "lilyhop.wasm",
  "lilyhop.data", "icon-192.png", "icon-512.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: "reload" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((n) => n.startsWith("lilyhop-") && n !== CACHE)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The build's own files from the cache, anything else from the network.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(request)));
});
