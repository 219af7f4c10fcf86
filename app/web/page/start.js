// Settings from the address (?test, ?lang=ja) become the game's arguments, and a page that
// cannot run the game says so instead of staying blank.
var Module = (function () {
  var args = [];
  var q = new URLSearchParams(location.search);
  if (q.has('test')) args.push('--test');
  var lang = q.get('lang');
  if (lang && /^[a-z]{2}$/.test(lang)) args.push('--lang', lang);
  // The measuring run (bench/web_bench.py): a busy fight on a deep floor, saved nowhere.
  var fight = q.get('fight');
  if (fight && /^[0-9]{1,2}$/.test(fight)) args.push('--fight', fight);
  var log = window.bfLog = [];
  function keep(t) { if (log.length < 500) log.push(t); }
  function fail(text) {
    var l = document.getElementById('loading');
    if (l) l.textContent = text;
  }
  if (typeof WebAssembly !== 'object') fail('This browser cannot run the game (no WebAssembly).');
  return {
    arguments: args,
    canvas: document.getElementById('game'),
    // The game's log goes to the console and stays readable by the page (window.bfLog).
    print: function (t) { console.log(t); keep(t); },
    printErr: function (t) { console.log(t); keep(t); },
    onAbort: function (what) { fail('The game stopped: ' + what); },
    setStatus: function (t) { if (t) fail(t.replace(/\(.*\)/, '').trim() || 'Loading…'); }
  };
})();

// Offline play and the home-screen app: once the game's files have come (the runtime is up),
// the service worker (sw.js, written by scripts/web_site.py) keeps this build's files, so the
// next start needs no network. Service workers need https (or this computer's own address).
(function () {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  var sw = navigator.serviceWorker;
  var offline = Module.bfOffline = {registered: false, error: null};
  // The first visit's page fetched its first sounds before the worker took it over: once it
  // has, every sound fetched so far (or still on its way) is named to it, so that it keeps them too.
  sw.addEventListener('controllerchange', function () {
    if (offline.watching || typeof PerformanceObserver === 'undefined') return;
    offline.watching = true;
    new PerformanceObserver(function (list) {
      var sounds = list.getEntries().map(function (e) { return e.name; })
        .filter(function (u) { return u.indexOf('/assets/Sounds/') >= 0; });
      if (sounds.length && sw.controller) sw.controller.postMessage({keep: sounds});
    }).observe({type: 'resource', buffered: true});
  });
  function register() {
    sw.register('sw.js').then(function () {
      offline.registered = true;
    }).catch(function (e) {
      offline.error = String(e);
      Module.printErr('offline: no offline play (' + e + ')');
    });
  }
  Module.postRun = (Module.postRun || []).concat([register]);
})();
