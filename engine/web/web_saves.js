// The page's saves panel (Module.bf.saves): every save of the game exported into one zip
// archive to download, and such an archive (from here or from the desktop's --export-saves)
// imported in place of the saves here, so that a run goes on on another device.
//
// The archive is read and written here (stored entries with their CRC-32; a deflated entry from
// another zip tool is inflated by the browser's own DecompressionStream). Which files go out,
// and whether the files of an archive may come in, the game decides with its own save reader
// (bf_web_saves_* in app/web/main.cpp). An import pauses the game as the background does (its
// pause save runs first), replaces the files, keeps the replaced ones in a before-import folder
// of the storage, writes the storage back and loads the page again; the sound stops with the
// pause and comes back with the first touch after the reload, as on any start.
//
// The panel opens from a small button beside the game screen (where the screen leaves room
// for it; never over the game), or with "?saves" in the address (the home-screen app's Saves
// shortcut in manifest.webmanifest opens that).
Module.bf.saves = (function () {
  var FOLDER = '/data';
  var MAX_ENTRIES = 64;
  var MAX_ENTRY_BYTES = 1 << 20;
  var s = {open: false, button: null, panel: null, status: null, previous: null, input: null};
  var query = new URLSearchParams(location.search);
  var lang = query.get('lang') || (navigator.languages && navigator.languages[0]) || navigator.language || 'en';
  var en = !/^ja\b/i.test(lang);
  var T = en ? {
    button: 'SAVES', title: 'Saves',
    about: 'Carry your saves between this browser and another device (a phone, or the desktop game with ' +
           '--import-saves). Export writes every save into one file; Import puts the saves of such a file ' +
           'in place of the ones here, which are kept.',
    exportBtn: 'Export saves', importBtn: 'Import saves…', previousBtn: 'Saves from before the last import',
    close: 'Close', exported: 'Exported %n save files.', none: 'There are no saves to export yet.',
    refused: 'Import refused, nothing was changed: ', importing: 'Importing…',
    imported: 'Saves imported. The saves they replaced are kept in the browser (Saves → “Saves from before the last import”).',
    noStorage: 'This page keeps no saves in this browser (a private window, or another tab of the game has them): ' +
               'nothing can be imported here.',
    incomplete: 'The import stopped half-way: ', notZip: 'This file is not a sound zip archive of saves: '
  } : {
    button: 'セーブ', title: 'セーブデータ',
    about: 'このブラウザとほかの端末（スマホ、またはデスクトップ版の --import-saves）の間でセーブを移せます。' +
           '「書き出す」で全セーブを1つのファイルに、「読み込む」でそのファイルのセーブをここに入れます（元のセーブは保管されます）。',
    exportBtn: 'セーブを書き出す', importBtn: 'セーブを読み込む…', previousBtn: '前回の読み込みより前のセーブ',
    close: 'とじる', exported: '%n 個のセーブファイルを書き出しました。', none: '書き出すセーブがまだありません。',
    refused: '読み込めませんでした（何も変わっていません）：', importing: '読み込み中…',
    imported: 'セーブを読み込みました。置き換えたセーブはブラウザに保管しています（セーブ →「前回の読み込みより前のセーブ」）。',
    noStorage: 'このブラウザではこのページのセーブが保存されません（プライベートウィンドウか、ほかのタブで開いています）。読み込みはできません。',
    incomplete: '読み込みが途中で止まりました：', notZip: 'このファイルはセーブの zip ファイルとして読めません：'
  };

  // ----- CRC-32 and the zip archive -------------------------------------------------------
  var crcTable = null;
  function crc32(u8) {
    if (!crcTable) {
      crcTable = new Uint32Array(256);
      for (var n = 0; n < 256; n++) {
        var c = n;
        for (var k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
        crcTable[n] = c >>> 0;
      }
    }
    var crc = 0xFFFFFFFF;
    for (var i = 0; i < u8.length; i++) crc = crcTable[(crc ^ u8[i]) & 0xFF] ^ (crc >>> 8);
    return (crc ^ 0xFFFFFFFF) >>> 0;
  }

  // files: [{name: Uint8Array, data: Uint8Array}] -> the archive (stored entries).
  function zip(files) {
    var d = new Date();
    var time = (d.getHours() << 11) | (d.getMinutes() << 5) | (d.getSeconds() >> 1);
    var date = ((d.getFullYear() - 1980) << 9) | ((d.getMonth() + 1) << 5) | d.getDate();
    var size = 22;
    files.forEach(function (f) { size += 30 + f.name.length + f.data.length + 46 + f.name.length; });
    var out = new Uint8Array(size), v = new DataView(out.buffer), at = 0, central = [];
    files.forEach(function (f) {
      var crc = crc32(f.data);
      central.push({f: f, crc: crc, offset: at});
      v.setUint32(at, 0x04034b50, true); v.setUint16(at + 4, 20, true); v.setUint16(at + 6, 0x0800, true);
      v.setUint16(at + 8, 0, true); v.setUint16(at + 10, time, true); v.setUint16(at + 12, date, true);
      v.setUint32(at + 14, crc, true); v.setUint32(at + 18, f.data.length, true); v.setUint32(at + 22, f.data.length, true);
      v.setUint16(at + 26, f.name.length, true); v.setUint16(at + 28, 0, true);
      out.set(f.name, at + 30); out.set(f.data, at + 30 + f.name.length);
      at += 30 + f.name.length + f.data.length;
    });
    var cd = at;
    central.forEach(function (c) {
      var f = c.f;
      v.setUint32(at, 0x02014b50, true); v.setUint16(at + 4, 20, true); v.setUint16(at + 6, 20, true);
      v.setUint16(at + 8, 0x0800, true); v.setUint16(at + 10, 0, true); v.setUint16(at + 12, time, true);
      v.setUint16(at + 14, date, true); v.setUint32(at + 16, c.crc, true); v.setUint32(at + 20, f.data.length, true);
      v.setUint32(at + 24, f.data.length, true); v.setUint16(at + 28, f.name.length, true);
      v.setUint16(at + 30, 0, true); v.setUint16(at + 32, 0, true); v.setUint16(at + 34, 0, true);
      v.setUint16(at + 36, 0, true); v.setUint32(at + 38, 0, true); v.setUint32(at + 42, c.offset, true);
      out.set(f.name, at + 46);
      at += 46 + f.name.length;
    });
    v.setUint32(at, 0x06054b50, true); v.setUint16(at + 8, files.length, true); v.setUint16(at + 10, files.length, true);
    v.setUint32(at + 12, at - cd, true); v.setUint32(at + 16, cd, true);
    return out;
  }

  function inflate(data, size) {
    if (typeof DecompressionStream === 'undefined') return Promise.reject(new Error('a compressed entry (this browser cannot inflate it)'));
    var stream = new Blob([data]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
    var reader = stream.getReader(), parts = [], got = 0;
    function next() {
      return reader.read().then(function (r) {
        if (r.done) {
          var out = new Uint8Array(got), at = 0;
          parts.forEach(function (p) { out.set(p, at); at += p.length; });
          return out;
        }
        got += r.value.length;
        if (got > size) { reader.cancel(); throw new Error('an entry larger than it says'); }
        parts.push(r.value);
        return next();
      });
    }
    return next();
  }

  // The archive -> Promise of [{name: Uint8Array (as it stands), data}]; refused with a reason
  // when it is not a sound archive of small plain files.
  function unzip(u8) {
    return Promise.resolve().then(function () {
      var v = new DataView(u8.buffer, u8.byteOffset, u8.byteLength), end = -1;
      for (var i = u8.length - 22; i >= 0 && i >= u8.length - 22 - 65535; i--) {
        if (v.getUint32(i, true) === 0x06054b50) { end = i; break; }
      }
      if (end < 0) throw new Error('it is not a zip archive');
      var count = v.getUint16(end + 10, true), cdSize = v.getUint32(end + 12, true), cd = v.getUint32(end + 16, true);
      if (count === 0xFFFF || cd === 0xFFFFFFFF) throw new Error('a zip64 archive');
      if (count > MAX_ENTRIES) throw new Error('the archive holds ' + count + ' entries');
      if (cd + cdSize > end) throw new Error('its directory lies outside the file');
      var entries = [], at = cd;
      for (var n = 0; n < count; n++) {
        if (at + 46 > end || v.getUint32(at, true) !== 0x02014b50) throw new Error('its directory is damaged');
        var flags = v.getUint16(at + 8, true), method = v.getUint16(at + 10, true), crc = v.getUint32(at + 16, true);
        var packed = v.getUint32(at + 20, true), size = v.getUint32(at + 24, true);
        var nameLen = v.getUint16(at + 28, true), extraLen = v.getUint16(at + 30, true), noteLen = v.getUint16(at + 32, true);
        var local = v.getUint32(at + 42, true);
        var name = u8.slice(at + 46, at + 46 + nameLen);
        at += 46 + nameLen + extraLen + noteLen;
        if (flags & 1) throw new Error('an entry is encrypted');
        if (method !== 0 && method !== 8) throw new Error('an entry is packed in an unknown way');
        if (size > MAX_ENTRY_BYTES || packed > MAX_ENTRY_BYTES + 1024) throw new Error('an entry is too large for a save');
        if (local + 30 > cd || v.getUint32(local, true) !== 0x04034b50) throw new Error('an entry is damaged');
        var start = local + 30 + v.getUint16(local + 26, true) + v.getUint16(local + 28, true);
        if (start + packed > cd) throw new Error('an entry is cut short');
        entries.push({name: name, data: u8.slice(start, start + packed), method: method, size: size, crc: crc});
      }
      return entries;
    }).then(function (entries) {
      return Promise.all(entries.map(function (e) {
        return (e.method === 8 ? inflate(e.data, e.size) : Promise.resolve(e.data)).then(function (data) {
          if (data.length !== e.size || crc32(data) !== e.crc) throw new Error('an entry is damaged (its checksum does not match)');
          return {name: e.name, data: data};
        });
      }));
    });
  }

  // ----- the game's side ------------------------------------------------------------------
  function text(ptr) { return UTF8ToString(ptr); }
  function withString(str, fn) {
    var p = allocateUTF8(str);
    try { return fn(p); } finally { _free(p); }
  }
  function stamp() {
    var d = new Date(), two = function (x) { return (x < 10 ? '0' : '') + x; };
    return d.getFullYear() + two(d.getMonth() + 1) + two(d.getDate()) + '-' + two(d.getHours()) + two(d.getMinutes()) +
           two(d.getSeconds());
  }
  // The newest folder that keeps what an import replaced ('' when there is none).
  function previousFolder() {
    try {
      var names = FS.readdir(FOLDER).filter(function (n) { return n.indexOf('before-import-') === 0; });
      names.sort();
      return names.length ? names[names.length - 1] : '';
    } catch (e) { return ''; }
  }
  // The save files of the data folder (or of a before-import folder) that the game loads, zipped.
  function archive(sub) {
    var names = withString(sub || '', function (p) { return text(Module._bf_web_saves_list(p)); })
      .split('\n').filter(Boolean);
    var folder = sub ? FOLDER + '/' + sub : FOLDER;
    var enc = new TextEncoder();
    return {count: names.length, bytes: zip(names.map(function (n) {
      return {name: enc.encode(n), data: FS.readFile(folder + '/' + n)};
    }))};
  }
  // Writes the storage back, after any write already running; cb(true) once it is in.
  function writeBack(cb) {
    var st = Module.bf.store;
    if (!Module.bf.storageOk) { cb(false); return; }
    (function idle() {
      if (st.busy) { setTimeout(idle, 20); return; }
      var before = st.writes;
      Module.bf.sync();
      (function done() {
        if (st.busy || st.again) { setTimeout(done, 20); return; }
        cb(st.writes > before);
      })();
    })();
  }

  // The saves as they are now (the pending progress saved first, as when the page is hidden).
  s.exportArchive = function (sub) {
    if (!sub && !s.open) { Module._bf_web_hold(1); Module._bf_web_hold(0); }
    return archive(sub);
  };

  // Checks and imports an archive; Promise of {ok, text}. With ok the page loads again (unless
  // noReload) once the storage holds the new saves.
  s.importArchive = function (u8, noReload) {
    if (!Module.bf.storageOk) return Promise.resolve({ok: false, text: T.noStorage});
    return unzip(u8).then(function (entries) {
      Module._bf_web_saves_clear();
      entries.forEach(function (e) {
        var np = _malloc(e.name.length + 1), dp = _malloc(e.data.length + 1);
        HEAPU8.set(e.name, np);
        HEAPU8.set(e.data, dp);
        Module._bf_web_saves_add(np, e.name.length, dp, e.data.length);
        _free(np);
        _free(dp);
      });
      var rc = withString(stamp(), function (p) { return Module._bf_web_saves_import(p); });
      var said = text(Module._bf_web_saves_text());
      if (rc === 0) {
        if (!s.open) Module._bf_web_hold(0);
        return {ok: false, text: T.refused + said};
      }
      if (Module.bf.audioCtx) Module.bf.audioCtx.suspend();
      return new Promise(function (resolve) {
        writeBack(function (written) {
          var note = rc === 1 ? T.imported : T.incomplete + said;
          try { sessionStorage.setItem('bf-imported', note); } catch (e) {}
          resolve({ok: rc === 1, text: note, kept: rc === 1 ? said : '', written: written});
          if (!noReload) setTimeout(function () { location.reload(); }, 50);
        });
      });
    }, function (e) {
      return {ok: false, text: T.refused + T.notZip + e.message};
    });
  };
  s.state = function () { return JSON.parse(text(Module._bf_web_saves_state())); };

  // ----- the panel ------------------------------------------------------------------------
  function el(tag, css, content) {
    var e = document.createElement(tag);
    if (css) e.style.cssText = css;
    if (content) e.textContent = content;
    return e;
  }
  var BTN = 'display:block;width:100%;margin:6px 0;padding:8px;font:14px sans-serif;color:#f0e6c8;' +
            'background:#4a3420;border:1px solid #a07840;border-radius:3px;cursor:pointer;';
  function say(t) { s.status.textContent = t; }
  function download(bytes, name) {
    var url = URL.createObjectURL(new Blob([bytes], {type: 'application/zip'}));
    var a = el('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
  }
  function build() {
    var p = s.panel = el('div', 'position:fixed;left:8px;right:8px;top:50%;transform:translateY(-50%);margin:0 auto;' +
      'max-width:340px;padding:12px 14px;background:#2a1e14;color:#f0e6c8;border:2px solid #a07840;' +
      'font:14px/1.4 sans-serif;z-index:3;touch-action:manipulation;');
    p.id = 'saves-panel';
    p.setAttribute('role', 'dialog');
    p.hidden = true;
    p.appendChild(el('div', 'font-weight:bold;margin-bottom:6px;', T.title));
    p.appendChild(el('div', 'font-size:12px;margin-bottom:6px;', T.about));
    var ex = el('button', BTN, T.exportBtn), im = el('button', BTN, T.importBtn);
    var prev = s.previous = el('button', BTN, T.previousBtn), close = el('button', BTN, T.close);
    ex.id = 'saves-export';
    im.id = 'saves-import';
    var input = s.input = el('input', 'display:none;');
    input.type = 'file';
    input.accept = '.zip,application/zip';
    input.id = 'saves-file';
    s.status = el('div', 'min-height:1.4em;font-size:12px;margin-top:4px;');
    s.status.setAttribute('role', 'status');
    [ex, im, prev, close, input, s.status].forEach(function (e) { p.appendChild(e); });
    ex.onclick = function () {
      var a = s.exportArchive();
      if (!a.count) { say(T.none); return; }
      download(a.bytes, 'brambleflit-saves-' + stamp() + '.zip');
      say(T.exported.replace('%n', a.count));
    };
    prev.onclick = function () {
      var sub = previousFolder();
      if (sub) download(s.exportArchive(sub).bytes, 'brambleflit-' + sub + '.zip');
    };
    im.onclick = function () { input.value = ''; input.click(); };
    input.onchange = function () {
      var f = input.files && input.files[0];
      if (!f) return;
      say(T.importing);
      f.arrayBuffer().then(function (buf) { return s.importArchive(new Uint8Array(buf)); })
        .then(function (r) { say(r.text); });
    };
    close.onclick = function () { s.show(false); };
    document.body.appendChild(p);

    var b = s.button = el('button', 'position:fixed;z-index:2;padding:3px 8px;font:11px monospace;color:#c8c0a8;' +
      'background:#2a1e14;border:1px solid #a07840;border-radius:3px;opacity:0.85;cursor:pointer;', T.button);
    b.id = 'saves-button';
    b.setAttribute('aria-label', T.title);
    b.onclick = function () { s.show(true); };
    document.body.appendChild(b);
  }
  // Beside the game screen, in the widest margin the page leaves; hidden when there is none.
  function place() {
    var c = Module.bf.canvas, b = s.button;
    if (!c || !b) return;
    var r = c.getBoundingClientRect(), vw = window.innerWidth, vh = window.innerHeight;
    b.style.display = '';
    var bw = b.offsetWidth, bh = b.offsetHeight, gap = 4;
    var spots = [
      {room: r.top, need: bh + 2 * gap, left: r.right - bw, top: (r.top - bh) / 2},
      {room: vh - r.bottom, need: bh + 2 * gap, left: r.right - bw, top: r.bottom + (vh - r.bottom - bh) / 2},
      {room: vw - r.right, need: bw + 2 * gap, left: r.right + (vw - r.right - bw) / 2, top: r.top + gap},
      {room: r.left, need: bw + 2 * gap, left: (r.left - bw) / 2, top: r.top + gap}
    ];
    for (var i = 0; i < spots.length; i++) {
      if (spots[i].room >= spots[i].need) {
        b.style.left = Math.max(0, spots[i].left) + 'px';
        b.style.top = Math.max(0, spots[i].top) + 'px';
        return;
      }
    }
    b.style.display = 'none';
  }
  // Open: the game pauses as in the background (its pause save runs) until the panel closes.
  s.show = function (on) {
    if (!s.panel || on === s.open) return;
    s.open = on;
    s.panel.hidden = !on;
    if (on) {
      s.previous.style.display = previousFolder() ? 'block' : 'none';
      say('');
    }
    Module._bf_web_hold(on ? 1 : 0);
  };

  // For the renderer-kill test ("?test&slowstorage=MS"): every file written back keeps the
  // storage's transaction open MS longer, so that a kill can land inside it.
  function slowStorage(ms) {
    if (!(ms > 0) || typeof IDBFS === 'undefined') return;
    var store = IDBFS.storeRemoteEntry;
    IDBFS.storeRemoteEntry = function (st, path, entry, callback) {
      store(st, path, entry, function (err) {
        var until = performance.now() + ms;
        (function keep() {
          if (err || performance.now() >= until) { callback(err); return; }
          var r = st.get(path);
          r.onsuccess = keep;
          r.onerror = function () { callback(this.error); };
        })();
      });
    };
  }

  s.init = function () {
    if (query.has('test')) slowStorage(+query.get('slowstorage'));
    build();
    place();
    window.addEventListener('resize', place);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', place);
    // While the panel is open, keys are the panel's (Escape closes it), not the game's.
    window.addEventListener('keydown', function (e) {
      if (!s.open) return;
      e.stopImmediatePropagation();
      if (e.code === 'Escape') s.show(false);
    }, true);
    window.addEventListener('keyup', function (e) { if (s.open) e.stopImmediatePropagation(); }, true);
    var note = null;
    try { note = sessionStorage.getItem('bf-imported'); sessionStorage.removeItem('bf-imported'); } catch (e) {}
    if (note) Module.bf.notice(note);
    if (query.has('saves')) s.show(true);
  };
  s.zip = zip;
  s.unzip = unzip;
  s.crc32 = crc32;
  return s;
})();
