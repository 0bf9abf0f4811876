// Runs inside partygame.js before the game starts: the page's address becomes
// the game's command line, the stored files are loaded, and a script named in
// the address is fetched.
//
//   index.html?screen=BeachGameScreen&seed=3&script=e2e/beach.txt
//
// Parameters take the desktop options' names without the dashes; flags
// (fullscreen, headless, test-screens) need no value. Others are left alone
// (links often carry parameters of their own). The resources are at /assets
// (the page's Packs fetch them), the stored files at /persist, kept in
// IndexedDB.
(function () {
  'use strict';
  var flags = ['fullscreen', 'headless', 'test-screens'];
  var values = ['screen', 'seed', 'content-endpoint', 'content-bucket', 'website-url'];
  var scriptFile = '/run/script.txt';
  var params = new URLSearchParams(location.search);
  var args = ['--resources', '/assets', '--data-dir', '/persist'];
  var script = null;
  params.forEach(function (value, name) {
    if (flags.indexOf(name) >= 0) {
      if (value !== '0' && value !== 'false') args.push('--' + name);
    } else if (values.indexOf(name) >= 0) {
      args.push('--' + name, value);
    } else if (name === 'script') {
      script = value;
      args.push('--script', scriptFile);
    }
  });
  Module['arguments'] = args;

  // A game that stops before its first frame (a bad option, a missing
  // screen) has said why on the console; the page says it ended.
  Module['postRun'] = Module['postRun'] || [];
  Module['postRun'].push(function () {
    if (!Module['pgRunning'] && Module['onGameEnd']) Module['onGameEnd'](EXITSTATUS || 0);
  });

  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    addRunDependency('resources');
    Module['pgPacks'].attach(FS).then(
      function () {
        removeRunDependency('resources');
      },
      function (e) {
        console.error('The game could not be fetched: ' + e.message);
        if (Module['onAbort']) Module['onAbort']();
      });
    FS.mkdir('/persist');
    FS.mount(IDBFS, {}, '/persist');
    addRunDependency('stored files');
    FS.syncfs(true, function (e) {
      // Without IndexedDB (some private windows) the game still runs; it
      // just forgets its settings when the page closes.
      if (e) console.warn('The stored files could not be loaded: ' + e);
      removeRunDependency('stored files');
    });
    if (script) {
      addRunDependency('script');
      fetch(script, {cache: 'no-store'})
        .then(function (r) {
          if (!r.ok) throw new Error('HTTP status ' + r.status);
          return r.text();
        })
        .then(function (text) {
          FS.mkdirTree('/run');
          FS.writeFile(scriptFile, text);
        })
        .catch(function (e) {
          // The game then says it cannot read the script, and stops.
          console.error('Script ' + script + ' could not be fetched: ' + e.message);
        })
        .finally(function () {
          removeRunDependency('script');
        });
    }
  });
})();
