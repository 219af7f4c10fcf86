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
