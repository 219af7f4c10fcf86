// The game's service worker: play with no network. scripts/web_site.py writes it into the site
// with two constants in front: BUILD, the build's content hash, and FILES, every file of the
// build (its address relative to this worker) with the start of its SHA-256.
//
// One cache a build, named after its hash. Installing fetches the files the page needs before
// its first frame into it; sounds go in as they are first fetched. Every file is checked against
// its hash before it is kept or handed out, so a host that is half-way through an update (or a
// browser's stale copy) never puts another build's file beside this build's: a page gets all
// its files from one build. A new build installs beside the running one and takes over when no
// page of the old one is open (the next start); its activation deletes the older caches.
/* global BUILD, FILES */
'use strict';

// The files kept at install: what the page needs before its first frame, and the sound's
// worklet script (fetched at the first touch, which may come only after the network is gone).
const FIRST = ['index.html', 'start.js', 'brambleflit.js', 'brambleflit.wasm', 'brambleflit.data',
               'manifest.webmanifest', 'icon-192.png', 'icon-512.png', 'assets/Sounds/index.json',
               'sound-stream.js'];
const SCOPE = self.registration.scope;
// Several copies of the game may live on one host under different paths: each keeps to its own.
const PREFIX = 'brambleflit ' + SCOPE + ' ';
const CACHE = PREFIX + BUILD;

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

// A file of this build from the network (past the browser's own cache when that is stale),
// or an error when what arrives is not this build's.
async function fetchChecked(path) {
  const r = await fetch(SCOPE + path, {cache: 'no-cache'});
  if (!r.ok) throw new Error(path + ': HTTP ' + r.status);
  const body = await r.arrayBuffer();
  const sum = hex(await crypto.subtle.digest('SHA-256', body)).slice(0, FILES[path].length);
  if (sum !== FILES[path]) throw new Error(path + ' on the server is not of build ' + BUILD);
  const type = r.headers.get('Content-Type');
  return new Response(body, {headers: type ? {'Content-Type': type} : {}});
}

// An install that fails (no network, or a file of another build) leaves no cache behind; the
// browser tries again at a later start.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) =>
    Promise.all(FIRST.filter((p) => p in FILES).map((p) =>
      fetchChecked(p).then((r) => cache.put(SCOPE + p, r)))))
    .catch((e) => caches.delete(CACHE).then(() => { throw e; })));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith(PREFIX) && n !== CACHE)
      .map((n) => caches.delete(n))))
    // The first visit's page runs on: its later fetches (the music) come through here too.
    .then(() => self.clients.claim()));
});

// This build's path of a request in scope, or null for anything else (the worker script
// itself, other sites): the game's page is the folder's address with or without index.html
// and whatever settings follow the "?".
function pathOf(request) {
  if (request.method !== 'GET' || !request.url.startsWith(SCOPE)) return null;
  const url = new URL(request.url);
  let path = decodeURIComponent(url.pathname.slice(new URL(SCOPE).pathname.length));
  if (request.mode === 'navigate' && path === '') path = 'index.html';
  if (path !== 'index.html' && url.search) return null;
  return path in FILES ? path : null;
}

async function respond(path) {
  const cache = await caches.open(CACHE);
  const hit = await cache.match(SCOPE + path);
  if (hit) return hit;
  const r = await fetchChecked(path);
  await cache.put(SCOPE + path, r.clone());
  return r;
}

self.addEventListener('fetch', (event) => {
  const path = pathOf(event.request);
  if (path) event.respondWith(respond(path));
});

// The page of a first visit fetched its first sounds before this worker took it over; it names
// them here once it has, and they are kept as if they had come through.
self.addEventListener('message', (event) => {
  const urls = event.data && Array.isArray(event.data.keep) ? event.data.keep : [];
  const paths = urls.map((u) => pathOf(new Request(u))).filter((p) => p);
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all(paths.map((p) =>
    cache.match(SCOPE + p).then((hit) => hit || fetchChecked(p).then((r) => cache.put(SCOPE + p, r)))
      .catch(() => {})))));
});
