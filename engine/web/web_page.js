// The page side of the browser back end (Module.bf): the canvas and its scaling, pointer, key
// and wheel events, Web Audio, the storage in IndexedDB and the one-time notices. The game calls
// into it from engine/web/WebPlatform.cpp; it calls the game's exported bf_web_* functions.
Module.bf = (function () {
  var KEYS = {
    Escape: 0, ArrowLeft: 1, KeyA: 1, ArrowRight: 2, KeyD: 2, ArrowUp: 3, KeyW: 3, ArrowDown: 4, KeyS: 4,
    Enter: 5, NumpadEnter: 5, Space: 5, Tab: 6, PageUp: 7, PageDown: 8
  };
  var bf = {
    canvas: null, ctx: null, image: null, ready: false, testMode: false, storageOk: false,
    textOn: false, pointer: null, audioCtx: null, audioTime: 0, frames: 0,
    store: {busy: false, again: false, failedShown: false, writes: 0}
  };
  var english = !/^ja\b/i.test((navigator.languages && navigator.languages[0]) || navigator.language || 'en');

  bf.notice = function (text) {
    var n = document.getElementById('notice');
    if (!n) { err(text); return; }
    n.textContent = text;
    n.hidden = false;
    n.onclick = function () { n.hidden = true; };
    setTimeout(function () { n.hidden = true; }, 10000);
  };

  function storageNotice() {
    if (bf.store.failedShown) return;
    bf.store.failedShown = true;
    bf.notice(english
      ? 'This browser is not keeping the game\'s data (a private window, or no space left). You can play on, but your progress is lost when the page closes.'
      : 'このブラウザではデータを保存できません（プライベートウィンドウか空き容量不足）。このまま遊べますが、ページを閉じると進行は失われます。');
  }

  // The data folder: IndexedDB behind the emscripten file system, read in before the game starts.
  // Only one page of the game at a time keeps it: a second tab would write its own older copy
  // of the folder over the first one's saves, so it plays without saving and says so.
  bf.mount = function (folder) {
    try { FS.mkdirTree(folder); } catch (e) {}
    var done = function (ok, why) {
      bf.storageOk = ok;
      if (!ok) {
        if (why === 'other tab') {
          bf.store.failedShown = true;
          bf.notice(english
            ? 'The game is already open in another tab or window. This one does not save, so the other one\'s progress is safe.'
            : 'ゲームはほかのタブかウィンドウで開いています。こちらでは保存しないので、あちらの進行は守られます。');
        } else {
          storageNotice();
        }
      }
      Module._bf_web_storage_ready(ok ? 1 : 0);
    };
    if (typeof indexedDB === 'undefined' || !indexedDB) { done(false); return; }
    if (navigator.locks && navigator.locks.request) {
      navigator.locks.request('brambleflit-data', {ifAvailable: true}, function (lock) {
        if (!lock) { done(false, 'other tab'); return; }
        mountNow(folder, done);
        // Held as long as the page lives.
        return new Promise(function () {});
      }).catch(function () { mountNow(folder, done); });
      return;
    }
    mountNow(folder, done);
  };

  function mountNow(folder, done) {
    try {
      FS.mount(IDBFS, {}, folder);
    } catch (e) {
      err('web: cannot mount the storage: ' + e);
      done(false);
      return;
    }
    // Ask the browser not to clear the saves when space runs short (it may say no).
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
    FS.syncfs(true, function (failure) {
      if (failure) err('web: cannot read the storage: ' + failure);
      done(!failure);
    });
  }

  // Writes the data folder back to IndexedDB; one write at a time, a request meanwhile runs next.
  bf.sync = function () {
    if (!bf.storageOk) return;
    var s = bf.store;
    if (s.busy) { s.again = true; return; }
    s.busy = true;
    FS.syncfs(false, function (failure) {
      s.busy = false;
      if (failure) {
        err('web: cannot write the storage: ' + failure);
        storageNotice();
      } else {
        s.writes++;
      }
      if (s.again) { s.again = false; bf.sync(); }
    });
  };

  // Whole device pixels when that fills most of the screen, else the largest crisp fit.
  function layout() {
    var c = bf.canvas;
    if (!c) return;
    var dpr = window.devicePixelRatio || 1;
    var vw = window.innerWidth, vh = window.innerHeight;
    var fit = Math.min(vw / c.width, vh / c.height);
    var whole = Math.floor(Math.min(vw * dpr / c.width, vh * dpr / c.height));
    var scale = whole >= 1 && whole / dpr >= fit * 0.75 ? whole / dpr : fit;
    // Centred on whole device pixels, so that every picture pixel stays one even block.
    var w = c.width * scale, h = c.height * scale;
    c.style.width = w + 'px';
    c.style.height = h + 'px';
    c.style.left = Math.floor((vw - w) * dpr / 2) / dpr + 'px';
    c.style.top = Math.floor((vh - h) * dpr / 2) / dpr + 'px';
    Module._bf_web_resize(Math.round(c.width * scale * dpr), Math.round(c.height * scale * dpr));
  }

  function canvasPoint(e) {
    var r = bf.canvas.getBoundingClientRect();
    return [(e.clientX - r.left) / r.width * bf.canvas.width, (e.clientY - r.top) / r.height * bf.canvas.height];
  }

  // Browsers start sound only after a touch or a key.
  function startAudio() {
    if (bf.audioCtx) {
      if (bf.audioCtx.state === 'suspended') bf.audioCtx.resume();
      return;
    }
    var AC = window.AudioContext || window.webkitAudioContext;
    if (!AC) return;
    // At the mixer's rate, so that its output can go to the audio thread as it is.
    try { bf.audioCtx = new AC({sampleRate: 44100}); } catch (e) {
      try { bf.audioCtx = new AC(); } catch (e2) { return; }
    }
    bf.audioTime = 0;
    openStream(bf.audioCtx);
  }

  // The sound's way to the speaker off the page's thread: an AudioWorklet (sound-stream.js
  // beside the page) that is posted the mixer's blocks. Until it is ready, or where the browser
  // has none (or runs the context at another rate), every frame's block is a buffer of its
  // own, scheduled on the page's thread.
  var STREAM_FRAMES = 3;
  function openStream(ac) {
    if (!ac.audioWorklet || typeof AudioWorkletNode === 'undefined' || ac.sampleRate !== 44100) return;
    ac.audioWorklet.addModule('sound-stream.js').then(function () {
      var node = new AudioWorkletNode(ac, 'sound-stream', {numberOfInputs: 0, outputChannelCount: [2]});
      node.port.onmessage = function (e) { bf.streamReport = e.data; };
      node.connect(ac.destination);
      bf.stream = node;
    }).catch(function (e) { err('audio: no audio worklet (' + e + '); the page schedules the sound itself'); });
  }

  bf.audio = function (ptr, frames, rate) {
    var ac = bf.audioCtx;
    if (!ac || ac.state !== 'running') return;
    if (bf.stream && rate === ac.sampleRate) {
      // Three frames' worth (1/20 s) a message: a message to the audio thread costs the page
      // some 0.1 ms whatever it holds, copying the samples next to nothing.
      var n = frames * 2, b = bf.streamBlock;
      if (!b || b.length !== n * STREAM_FRAMES) { b = bf.streamBlock = new Float32Array(n * STREAM_FRAMES); bf.streamFill = 0; }
      b.set(HEAPF32.subarray(ptr >> 2, (ptr >> 2) + n), bf.streamFill);
      bf.streamFill += n;
      if (bf.streamFill === b.length) {
        bf.stream.port.postMessage(b, [b.buffer]);
        bf.streamBlock = null;
      }
      bf.audioChunks = (bf.audioChunks || 0) + 1;
      return;
    }
    var buf = ac.createBuffer(2, frames, rate);
    var src = HEAPF32.subarray(ptr >> 2, (ptr >> 2) + frames * 2);
    var l = buf.getChannelData(0), r = buf.getChannelData(1);
    for (var i = 0; i < frames; i++) { l[i] = src[2 * i]; r[i] = src[2 * i + 1]; }
    // A little ahead of the clock, so that an uneven frame does not leave a gap; after a stall
    // the stream starts again from now.
    var now = ac.currentTime;
    if (bf.audioTime < now + 0.01 || bf.audioTime > now + 0.25) bf.audioTime = now + 0.06;
    var node = ac.createBufferSource();
    node.buffer = buf;
    node.connect(ac.destination);
    node.start(bf.audioTime);
    bf.audioTime += frames / rate;
    bf.audioChunks = (bf.audioChunks || 0) + 1;
  };

  // Queues a fetch of the clip's file from the page's server (a few at a time, the ones a play
  // waits for first), writes it into the in-memory file system as a WAV file and reports back with
  // bf_web_clip_arrived. Long clips may also lie beside their WAV file compressed (the folder's
  // index.json lists them, scripts/web.sh makes them): the browser's own decoder turns those back
  // into samples, at a tenth of the download; when that fails the WAV file is fetched instead.
  bf.fetchClip = function (id, url, fsPath, urgent) {
    var q = Module.bfClips || (Module.bfClips = {waiting: [], running: 0, index: null});
    var job = {id: id, url: url, path: fsPath};
    if (urgent) q.waiting.unshift(job); else q.waiting.push(job);
    function bytes(url) {
      return fetch(url).then(function(r) {
        if (!r.ok) throw new Error('HTTP ' + r.status);
        return r.arrayBuffer();
      });
    }
    function index(url) {
      if (!q.index) {
        var dir = url.substring(0, url.lastIndexOf('/') + 1);
        q.index = fetch(dir + 'index.json').then(function(r) { return r.ok ? r.json() : {}; })
          .catch(function() { return {}; });
      }
      return q.index;
    }
    // Samples decoded by the browser, as a 16-bit PCM WAV file at their own rate.
    function wav(audio) {
      var ch = Math.min(audio.numberOfChannels, 2), n = audio.length, rate = audio.sampleRate;
      var out = new DataView(new ArrayBuffer(44 + n * ch * 2));
      function text(at, s) { for (var i = 0; i < s.length; i++) out.setUint8(at + i, s.charCodeAt(i)); }
      text(0, 'RIFF'); out.setUint32(4, 36 + n * ch * 2, true); text(8, 'WAVEfmt ');
      out.setUint32(16, 16, true); out.setUint16(20, 1, true); out.setUint16(22, ch, true);
      out.setUint32(24, rate, true); out.setUint32(28, rate * ch * 2, true); out.setUint16(32, ch * 2, true);
      out.setUint16(34, 16, true); text(36, 'data'); out.setUint32(40, n * ch * 2, true);
      var data = [];
      for (var c = 0; c < ch; c++) data.push(audio.getChannelData(c));
      var at = 44;
      for (var i = 0; i < n; i++) {
        for (var c = 0; c < ch; c++) {
          var v = Math.max(-1, Math.min(1, data[c][i]));
          out.setInt16(at, v < 0 ? v * 32768 : v * 32767, true);
          at += 2;
        }
      }
      return new Uint8Array(out.buffer);
    }
    function compressed(j) {
      return index(j.url).then(function(idx) {
        var name = j.url.substring(j.url.lastIndexOf('/') + 1).replace(/\.wav$/, '');
        if (!idx.mp3 || idx.mp3.indexOf(name) < 0 || typeof OfflineAudioContext === 'undefined') return null;
        return bytes(j.url.replace(/\.wav$/, '.mp3')).then(function(buf) {
          return new Promise(function(resolve, reject) {
            var ctx = new OfflineAudioContext(2, 1, 44100);
            var p = ctx.decodeAudioData(buf, resolve, reject);
            if (p && p.then) p.then(resolve, reject);
          });
        }).then(function(audio) {
          q.decoded = (q.decoded || 0) + 1;
          return wav(audio);
        }).catch(function(e) {
          err('audio: cannot decode the compressed ' + name + ' (' + e + '); fetching the WAV file');
          return null;
        });
      });
    }
    function next() {
      while (q.running < 3 && q.waiting.length) {
        var j = q.waiting.shift();
        q.running++;
        (function(j) {
          compressed(j).then(function(data) {
            return data || bytes(j.url).then(function(buf) { return new Uint8Array(buf); });
          }).then(function(data) {
            FS.mkdirTree(j.path.substring(0, j.path.lastIndexOf('/')));
            FS.writeFile(j.path, data);
            return 1;
          }).catch(function(e) {
            err('audio: cannot fetch ' + j.url + ': ' + e);
            return 0;
          }).then(function(ok) {
            q.running--;
            Module._bf_web_clip_arrived(j.id, ok);
            next();
          });
        })(j);
      }
    }
    next();
  };

  // The framebuffer goes to the canvas straight from the game's memory: the picture is a view
  // of it (made again only when the memory grows or the framebuffer moves), not a copy.
  bf.present = function (ptr, w, h) {
    var img = bf.image;
    if (!img || img.width !== w || img.height !== h || img.data.buffer !== HEAPU8.buffer || img.data.byteOffset !== ptr)
      img = bf.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, ptr, w * h * 4), w, h);
    bf.ctx.putImageData(img, 0, 0);
    bf.frames++;
    if (!bf.ready) {
      bf.ready = true;
      bf.firstFrameMs = performance.now();
      document.body.classList.add('running');
    }
  };

  bf.textInput = function (on) {
    bf.textOn = !!on;
    var t = document.getElementById('text');
    if (!t) return;
    if (on) { t.value = ''; t.focus({preventScroll: true}); } else { t.blur(); }
  };

  bf.startFrames = function () {
    function frame(now) {
      Module._bf_web_tick(now);
      requestAnimationFrame(frame);
    }
    requestAnimationFrame(frame);
  };

  bf.setup = function (testMode) {
    bf.testMode = !!testMode;
    var c = bf.canvas = document.getElementById('game');
    bf.ctx = c.getContext('2d', {alpha: false});
    layout();
    window.addEventListener('resize', layout);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', layout);

    // One pointer at a time, as one thumb: others are ignored until it lifts.
    c.addEventListener('pointerdown', function (e) {
      startAudio();
      if (bf.pointer !== null) return;
      e.preventDefault();
      bf.pointer = e.pointerId;
      try { c.setPointerCapture(e.pointerId); } catch (x) {}
      var p = canvasPoint(e);
      Module._bf_web_touch(e.pointerType === 'mouse' ? 0 : 1, 0, p[0], p[1]);
    });
    c.addEventListener('pointermove', function (e) {
      if (e.pointerId !== bf.pointer) return;
      e.preventDefault();
      var p = canvasPoint(e);
      Module._bf_web_touch(e.pointerType === 'mouse' ? 0 : 1, 1, p[0], p[1]);
    });
    var up = function (e) {
      if (e.pointerId !== bf.pointer) return;
      e.preventDefault();
      bf.pointer = null;
      var p = canvasPoint(e);
      Module._bf_web_touch(e.pointerType === 'mouse' ? 0 : 1, 2, p[0], p[1]);
    };
    c.addEventListener('pointerup', up);
    c.addEventListener('pointercancel', up);
    c.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    c.addEventListener('wheel', function (e) {
      e.preventDefault();
      var unit = e.deltaMode === 1 ? 3 : e.deltaMode === 2 ? 1 : 100;
      var p = canvasPoint(e);
      Module._bf_web_wheel(p[0], p[1], -e.deltaY / unit);
    }, {passive: false});

    window.addEventListener('keydown', function (e) {
      startAudio();
      var t = document.getElementById('text');
      if (bf.textOn) {
        if (e.code === 'Backspace') { e.preventDefault(); Module._bf_web_backspace(); return; }
        if (e.code === 'Enter' || e.code === 'NumpadEnter') { e.preventDefault(); Module._bf_web_text_confirm(); return; }
        // Letters typed into the hidden field arrive through its input event.
        if (e.key.length === 1 && !e.ctrlKey && !e.metaKey) {
          if (document.activeElement !== t) {
            e.preventDefault();
            var p = allocateUTF8(e.key);
            Module._bf_web_text(p);
            _free(p);
          }
          return;
        }
      }
      if (e.ctrlKey || e.metaKey || e.altKey) return;
      var k = KEYS[e.code];
      if (k === undefined) return;
      e.preventDefault();
      Module._bf_web_key(k, 1);
    });
    window.addEventListener('keyup', function (e) {
      var k = KEYS[e.code];
      if (k === undefined) return;
      e.preventDefault();
      Module._bf_web_key(k, 0);
    });
    var t = document.getElementById('text');
    if (t) {
      t.addEventListener('input', function () {
        if (!t.value) return;
        var p = allocateUTF8(t.value);
        Module._bf_web_text(p);
        _free(p);
        t.value = '';
      });
    }

    // Away from the page is the phone's background: the pause save runs and the storage is
    // written back, since a hidden tab may be closed without warning.
    document.addEventListener('visibilitychange', function () {
      Module._bf_web_visibility(document.visibilityState === 'hidden' ? 1 : 0);
      if (bf.audioCtx) { if (document.visibilityState === 'hidden') bf.audioCtx.suspend(); else bf.audioCtx.resume(); }
    });
    window.addEventListener('pagehide', function () { Module._bf_web_visibility(1); });
    window.addEventListener('pageshow', function () {
      if (document.visibilityState !== 'hidden') Module._bf_web_visibility(0);
    });

    // What a browser test drives the game with (only meaningful with "?test" in the address).
    bf.step = function (n) { Module._bf_web_step(n | 0); };
    bf.scene = function () { return UTF8ToString(Module._bf_web_scene_name()); };
    bf.frameCount = function () { return Module._bf_web_frame_count(); };
  };
  return bf;
})();
