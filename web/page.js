// The page around the game: the loading bar, the game's output in the
// console, sound and fullscreen after the first touch, the back button as
// the game's Escape, the message when the game has ended, and the service
// worker that keeps the game for offline play. The game and its resources
// are fetched from here (Packs, below), starting before partygame.js has
// even arrived.
'use strict';

var Page = (function () {
  var dutch = /^nl\b/i.test(navigator.language || '');
  var texts = dutch
    ? {
        loading: 'Laden…',
        rotate: 'Draai je apparaat een kwartslag om te spelen',
        ended: 'Het spel is gestopt. Tik om opnieuw te beginnen.',
        failed: 'Het spel kon niet starten.',
      }
    : {
        loading: 'Loading…',
        rotate: 'Turn your device sideways to play',
        ended: 'The game has ended. Tap to play again.',
        failed: 'The game could not start.',
      };
  var el = function (id) {
    return document.getElementById(id);
  };
  el('status').textContent = texts.loading;
  el('rotate-text').textContent = texts.rotate;

  // The share of the first download that has come (0..1), and later that
  // of the pictures a screen waits for (the game's loading screen shows
  // meanwhile; the bar lies over its foot).
  function setProgress(share) {
    el('progress').style.width = (100 * share).toFixed(1) + '%';
  }
  function setFetching(share) {
    var bar = el('fetching');
    bar.hidden = share === null;
    if (share !== null) el('fetching-progress').style.width = (100 * share).toFixed(1) + '%';
  }

  function started() {
    el('loading').hidden = true;
    document.body.classList.add('running');
  }

  function showMessage(text, onTap) {
    var box = el('message');
    box.textContent = text;
    box.hidden = false;
    if (onTap) box.addEventListener('click', onTap, {once: true});
  }

  // The first touch (or click or key) may start sound; the first touch also
  // asks for fullscreen in landscape, which phones allow only after a gesture.
  var soundOn = false;
  var askedFullscreen = false;
  function onGesture(e) {
    Module.pgTouched = true;  // the game opens its sound now
    var ctx = Module['SDL2'] && Module['SDL2'].audioContext;
    if (ctx && ctx.state === 'suspended') ctx.resume();
    if (ctx && ctx.state !== 'suspended') soundOn = true;
    var touch = e.type === 'touchend' || (e.pointerType && e.pointerType === 'touch');
    if (touch && !askedFullscreen) {
      askedFullscreen = true;
      enterFullscreen();
    }
    if (soundOn && askedFullscreen) {
      ['touchend', 'pointerup', 'keydown'].forEach(function (t) {
        document.removeEventListener(t, onGesture, true);
      });
    }
  }
  ['touchend', 'pointerup', 'keydown'].forEach(function (t) {
    document.addEventListener(t, onGesture, true);
  });

  function enterFullscreen() {
    var root = document.documentElement;
    if (document.fullscreenElement || !root.requestFullscreen) return;
    root
      .requestFullscreen({navigationUI: 'hide'})
      .then(function () {
        if (screen.orientation && screen.orientation.lock)
          return screen.orientation.lock('landscape');
      })
      .catch(function () {
        // Not allowed here (a desktop browser, an iPhone): the page still fills the window.
      });
  }

  // The back button leaves the page; while the game runs it is the game's
  // Escape instead (as on a phone's own back key), so one step of history is
  // kept in hand.
  function keepBack() {
    history.pushState({game: true}, '');
  }
  window.addEventListener('popstate', function () {
    if (window.pgGameStatus !== undefined) {
      history.back();  // the game is over: back leaves, as it would have
      return;
    }
    if (Module['_pg_web_escape']) Module['_pg_web_escape']();
    keepBack();
  });

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    window.addEventListener('load', function () {
      navigator.serviceWorker
        .register('sw.js')
        .then(function () {
          return navigator.serviceWorker.ready;
        })
        .then(function (reg) {
          // What came before the worker took over, which it keeps from the
          // browser's cache rather than fetching again.
          reg.active.postMessage({keep: [location.pathname].concat(Packs.fetched)});
        })
        .catch(function (e) {
          console.warn('The game is not kept for offline play: ' + e.message);
        });
    });
  }

  return {
    setProgress: setProgress,
    setFetching: setFetching,
    started: started,
    // A game that never drew a frame did not start (the console says why).
    ended: function (status) {
      window.pgGameStatus = status;
      el('loading').hidden = true;
      showMessage(status !== 0 && !pgFrames.count ? texts.failed : texts.ended, function () {
        location.reload();
      });
    },
    failed: function () {
      el('loading').hidden = true;
      showMessage(texts.failed);
    },
    keepBack: keepBack,
  };
})();

// When each of the last frames ran (performance.now(), ms since the page
// began to load): the tests read the first frame and the frame rate here.
var pgFrames = {first: 0, count: 0, times: []};
// Each screen of the game as it started: {name, t} (performance.now()).
var pgScreens = [];

// The game and its resources. packs.json (web/pack_resources.py) lists the
// packs; the base (layouts, cards, fonts, sounds) and the pictures of the
// splash and the menus come with the game, any other pack when a screen
// asks for it (pgPacks.ready, from the game's loading screen). Each file is
// fetched once: the service worker keeps what the page fetched.
//
// A host that compresses what it sends (page.js came compressed) gets asked
// for the files by name; from one that sends files as they are, the page
// fetches their .gz twins and unpacks them itself.
var Packs = (function () {
  var gzip = 'DecompressionStream' in self;
  try {
    var said = localStorage.getItem('pgFetchGz');
    if (said !== null) gzip = gzip && said === '1';
    else {
      var own = performance.getEntriesByType('resource').filter(function (e) {
        return /\/page\.js(\?|$)/.test(e.name);
      })[0];
      if (own && own.encodedBodySize > 0 && own.encodedBodySize < own.decodedBodySize) gzip = false;
      localStorage.setItem('pgFetchGz', gzip ? '1' : '0');
    }
  } catch (e) {
    // No storage (a private window): decide afresh each visit.
  }
  var fetched = [];  // every URL fetched, for the service worker

  // The body of url (or its .gz twin) as it comes; onBytes hears how many
  // bytes of the unpacked file have come so far.
  function body(url, onBytes) {
    var name = url + (gzip ? '.gz' : '');
    fetched.push(name);
    return fetch(name).then(function (r) {
      if (!r.ok) throw new Error(name + ': HTTP status ' + r.status);
      var reader = r.body.getReader();
      return reader.read().then(function (first) {
        // A host may send the .gz file already unpacked (it negotiated
        // gzip for it): look at the bytes rather than the name.
        var packed = !first.done && first.value.length >= 2 && first.value[0] === 0x1f &&
                     first.value[1] === 0x8b;
        var stream = new ReadableStream({
          start: function (c) {
            if (!first.done) c.enqueue(first.value);
            else c.close();
          },
          pull: function (c) {
            return reader.read().then(function (x) {
              if (x.done) c.close();
              else c.enqueue(x.value);
            });
          },
        });
        if (packed) stream = stream.pipeThrough(new DecompressionStream('gzip'));
        var got = 0;
        return stream.pipeThrough(new TransformStream({
          transform: function (chunk, c) {
            got += chunk.length;
            onBytes(got);
            c.enqueue(chunk);
          },
        }));
      });
    });
  }

  function bytesOf(stream) {
    return new Response(stream).arrayBuffer().then(function (b) {
      return new Uint8Array(b);
    });
  }

  var index = null;
  var packs = {};  // name -> {state: 'fetching' | 'ready', bytes, data}
  var fs = null;  // the game's file system, once it exists
  var waiting = {need: [], wanted: 0, total: 0};  // what a screen waits for
  var failed = {};  // pack -> when to try it again

  var folders = {};
  function write(name) {
    var p = packs[name];
    index.packs[name].files.forEach(function (f) {
      var path = '/assets/' + f[0];
      var folder = path.slice(0, path.lastIndexOf('/'));
      if (!folders[folder]) fs.mkdirTree(folder);
      folders[folder] = true;
      // The file system keeps the pack's bytes rather than a copy of them.
      fs.writeFile(path, p.data.subarray(f[1], f[2]), {canOwn: true});
    });
    p.data = null;
    p.state = 'ready';
  }

  function fetchPack(name, onProgress) {
    var info = index.packs[name];
    var p = (packs[name] = {state: 'fetching', bytes: 0, data: null});
    return body(info.url, function (n) {
      p.bytes = n;
      if (onProgress) onProgress();
    })
      .then(bytesOf)
      .then(function (data) {
        p.data = data;
        p.state = 'fetched';
        if (fs) write(name);
      });
  }

  // The packs that hold the pictures a screen names ("collection" or
  // "collection/name"): the collection's pack, the picture's own, or every
  // pack of a collection split into its pictures.
  function packsFor(wants) {
    var out = {};
    wants.split('\n').forEach(function (w) {
      if (!w) return;
      var collection = w.split('/')[0];
      if (index.packs[w]) out[w] = true;
      else if (index.packs[collection]) out[collection] = true;
      else
        Object.keys(index.packs).forEach(function (n) {
          if (n.indexOf(collection + '/') === 0) out[n] = true;
        });
    });
    return Object.keys(out);
  }

  function showWaiting() {
    var got = 0, total = 0;
    waiting.need.forEach(function (n) {
      total += index.packs[n].size;
      got += packs[n] ? Math.min(packs[n].bytes, index.packs[n].size) : 0;
    });
    Page.setFetching(total ? got / total : 1);
  }

  var indexReady = fetch('packs.json').then(function (r) {
    if (!r.ok) throw new Error('packs.json: HTTP status ' + r.status);
    fetched.push('packs.json');
    return r.json();
  }).then(function (i) {
    index = i;
    // ?packs=all: everything before the game starts (scripted runs that
    // expect a screen within frames of a tap).
    if (/[?&]packs=all(&|$)/.test(location.search)) index.start = Object.keys(index.packs).sort();
  });

  // The game's code, compiled while it comes.
  var wasmBytes = 0;
  function wasm(imports) {
    return indexReady.then(function () {
      return body('partygame.wasm', function (n) {
        wasmBytes = n;
        firstProgress();
      });
    }).then(function (stream) {
      var response = new Response(stream, {headers: {'Content-Type': 'application/wasm'}});
      if (WebAssembly.instantiateStreaming) return WebAssembly.instantiateStreaming(response, imports);
      return response.arrayBuffer().then(function (b) {
        return WebAssembly.instantiate(b, imports);
      });
    });
  }

  function firstProgress() {
    if (!index) return;
    var got = Math.min(wasmBytes, index.wasm), total = index.wasm;
    index.start.forEach(function (n) {
      total += index.packs[n].size;
      got += packs[n] ? Math.min(packs[n].bytes, index.packs[n].size) : 0;
    });
    Page.setProgress(total ? got / total : 1);
  }

  // The base, then the splash's and the menus' pictures, all under way at once.
  var base = indexReady.then(function () {
    var all = index.start.map(function (n) {
      return fetchPack(n, firstProgress);
    });
    Promise.all(all).then(function () {
      api.startFetched = performance.now();
    }, function () {});
    return all[0];
  });

  var api = {
    // When every pack of the splash and the menus had come (performance.now()).
    startFetched: 0,
    wasm: wasm,
    // Resolves once the base is in the game's file system (FS): the game
    // may start then.
    attach: function (FS) {
      fs = FS;
      return base.then(function () {
        Object.keys(packs).forEach(function (n) {
          if (packs[n].state === 'fetched') write(n);
        });
      });
    },
    // Called by the game each frame while a screen waits (1: all there).
    ready: function (wants) {
      if (!index) return 0;
      var need = packsFor(wants);
      var missing = need.filter(function (n) {
        return !packs[n] || packs[n].state !== 'ready';
      });
      if (!missing.length) {
        if (waiting.need.length) Page.setFetching(null);
        waiting.need = [];
        return 1;
      }
      waiting.need = need;
      var now = performance.now();
      missing.forEach(function (n) {
        if (!packs[n] && !(failed[n] > now))
          fetchPack(n, showWaiting).catch(function (e) {
            // Tried again when the screen asks after a pause (offline, say).
            delete packs[n];
            failed[n] = performance.now() + 3000;
            console.warn('Pictures could not be fetched (' + e.message + '); trying again');
          });
      });
      showWaiting();
      return 0;
    },
    fetched: fetched,
  };
  return api;
})();

var Module = {
  canvas: document.getElementById('canvas'),
  pgPacks: Packs,
  instantiateWasm: function (imports, done) {
    Packs.wasm(imports)
      .then(function (r) {
        done(r.instance, r.module);
      })
      .catch(function (e) {
        console.error('The game could not be fetched: ' + e.message);
        Page.failed();
      });
    return {};
  },
  postMainLoop: function () {
    if (!Module.pgScreen) return;  // still waiting for the first screen's pictures
    var t = performance.now();
    if (!pgFrames.first) pgFrames.first = t;
    pgFrames.count++;
    pgFrames.times.push(t);
    if (pgFrames.times.length > 1200) pgFrames.times.splice(0, 600);
  },
  // Log lines in the desktop form ("<seconds> <text>"), as the game prints them.
  print: function (text) {
    console.log(text);
  },
  printErr: function (text) {
    console.error(text);
  },
  onScreen: function (name) {
    pgScreens.push({name: name, t: performance.now()});
  },
  onFirstScreen: function () {
    Module.pgScreen = true;
    Page.started();
    Page.keepBack();
  },
  onGameEnd: Page.ended,
  onAbort: Page.failed,
};
