// The page around the game: the loading bar, the game's output in the
// console, sound and fullscreen after the first touch, the back button as
// the game's Escape, the message when the game has ended, and the service
// worker that keeps the game for offline play.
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

  // Download progress comes from assets.js as "Downloading data... (a/b)".
  function setStatus(text) {
    var m = /\((\d+)\/(\d+)\)/.exec(text || '');
    if (m && Number(m[2]) > 0) {
      el('progress').style.width = ((100 * Number(m[1])) / Number(m[2])).toFixed(1) + '%';
    }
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
      navigator.serviceWorker.register('sw.js').catch(function (e) {
        console.warn('The game is not kept for offline play: ' + e.message);
      });
    });
  }

  return {
    setStatus: setStatus,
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

var Module = {
  canvas: document.getElementById('canvas'),
  postMainLoop: function () {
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
  setStatus: Page.setStatus,
  onRuntimeInitialized: function () {
    Page.started();
    Page.keepBack();
  },
  onGameEnd: Page.ended,
  onAbort: Page.failed,
};
