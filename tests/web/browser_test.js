#!/usr/bin/env node
// The browser build in a real browser: Debian's chromium, headless, driven by
// puppeteer-core, with the page served from build/web on 127.0.0.1.
//
//   node browser_test.js --web DIR --e2e DIR --scripts DIR --out DIR
//                        [--desktop-shots DIR] [--server BIN --pki DIR] [--only NAME]
//
// Checks, each in a fresh browser profile unless it says otherwise:
//   first visit   the page, its manifest and icon, the first frame, the bytes
//                 transferred, the service worker; then the game offline
//   touch         a tap on a menu button and a swipe that throws the die,
//                 as touch events, bring the Beach screen and a card
//   e2e           every scripted run of tests/e2e (pg_e2e lines) as ?script=,
//                 ending as it ends on the desktop
//   card shot     the Beach card picture matches the desktop one
//   storage       the disclaimer setting kept across a reload and a restart
//   portrait      the rotate message; the canvas follows resizing, letterboxed
//   updater       the content server over HTTPS, trusted through its test CA
//   bad address   an unknown screen in the address: the reason, and no game
//   frame rate    frames per second while the die rolls, and in each game
//   layers        the Classic screen alike drawn directly and from its cache
//   network       a first visit through an emulated 4G and 3G network: the
//                 bytes and the time to a playable menu (figures)
// and no page logs an error it was not expected to.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const childProcess = require('child_process');
const puppeteer = require('puppeteer-core');

const CHROMIUM = '/usr/bin/chromium';
const DESIGN = {w: 1920, h: 1080};

function parseArgs(argv) {
  const a = {};
  for (let i = 2; i < argv.length; i += 2) a[argv[i].replace(/^--/, '')] = argv[i + 1];
  for (const k of ['web', 'e2e', 'scripts', 'out'])
    if (!a[k]) throw new Error('missing --' + k);
  return a;
}
const opts = parseArgs(process.argv);
const repo = path.resolve(__dirname, '..', '..');
fs.mkdirSync(opts.out, {recursive: true});

// ---------------------------------------------------------------- the server
const MIME = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.txt': 'text/plain; charset=utf-8',
  '.webmanifest': 'application/manifest+json', '.json': 'application/json',
};

// Static files from a few folders, served as a well set up host does: a
// file's precompressed twin (.br, .gz) where the browser takes it, else
// gzipped on the way (not the PNGs and twins, which are compressed already).
// A plain server (plain: true) sends every file as it is, as
// `python3 -m http.server` does. Files carry a validator, so a browser that
// checks one again hears "not modified". Each server counts, per path, the
// files it sent.
function serve(roots, transforms = {}, {plain = false} = {}) {
  const gzipped = new Map();
  const requests = new Map();
  const server = http.createServer((req, res) => {
    let p = decodeURIComponent(new URL(req.url, 'http://here').pathname);
    const asked = p;
    if (p.endsWith('/')) p += 'index.html';
    // A file served changed: /<name>/<path> is transforms[name] of /<path>.
    const t = Object.keys(transforms).find((k) => p.startsWith('/' + k + '/'));
    let transform = null;
    if (t) {
      transform = transforms[t];
      p = '/repo/' + p.slice(t.length + 2);
    }
    const prefix = Object.keys(roots).filter((r) => p.startsWith(r))
                     .sort((x, y) => y.length - x.length)[0];
    const file = prefix && path.join(roots[prefix], p.slice(prefix.length));
    if (!file || !file.startsWith(roots[prefix]) || !fs.existsSync(file) ||
        !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    const ext = path.extname(file);
    const stat = fs.statSync(file);
    const etag = `"${stat.size}-${Math.round(stat.mtimeMs)}${t ? '-' + t : ''}"`;
    const headers = {'Content-Type': MIME[ext] || 'application/octet-stream',
                     'Cache-Control': 'no-cache', 'ETag': etag};
    if (req.headers['if-none-match'] === etag) {
      res.writeHead(304, headers);
      res.end();
      return;
    }
    requests.set(asked, (requests.get(asked) || 0) + 1);
    let body = fs.readFileSync(file);
    if (transform) body = Buffer.from(transform(body.toString()));
    const accepts = (e) => new RegExp('\\b' + e + '\\b').test(req.headers['accept-encoding'] || '');
    if (plain || ['.png', '.gz', '.br'].includes(ext)) {
      // As it is.
    } else if (!transform && accepts('br') && fs.existsSync(file + '.br')) {
      body = fs.readFileSync(file + '.br');
      headers['Content-Encoding'] = 'br';
    } else if (!transform && accepts('gzip') && fs.existsSync(file + '.gz')) {
      body = fs.readFileSync(file + '.gz');
      headers['Content-Encoding'] = 'gzip';
    } else if (accepts('gzip')) {
      const key = (t || '') + ':' + file + ':' + fs.statSync(file).mtimeMs;
      if (!gzipped.has(key)) gzipped.set(key, zlib.gzipSync(body, {level: 6}));
      body = gzipped.get(key);
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    res.writeHead(200, headers);
    res.end(body);
  });
  server.requests = requests;
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// --------------------------------------------------------------- the browser
const profiles = [];
function freshProfile() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'partygame-chromium-'));
  profiles.push(dir);
  return dir;
}

// extraArgs: the updater check trusts its test CA through the profile's own
// certificate store (HOME/.pki/nssdb) and needs the content server's answers
// readable from the page.
async function launch(profile, {home, extraArgs = []} = {}) {
  // As on a phone, sound waits for a gesture.
  const args = ['--use-gl=swiftshader', '--enable-unsafe-swiftshader',
                '--autoplay-policy=user-gesture-required',
                '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
                '--disable-backgrounding-occluded-windows', '--no-first-run', ...extraArgs];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const env = Object.assign({}, process.env);
  if (home) env.HOME = home;
  return puppeteer.launch({executablePath: CHROMIUM, headless: true, userDataDir: profile, args,
                           env, protocolTimeout: 600000});
}

const allowedErrors = [];  // {page, pattern}

// A page of the game. Console lines are kept; errors are kept apart.
async function openGame(browser, query, {width = 1280, height = 720, touch = true,
                                         expectErrors = null} = {}) {
  const page = await browser.newPage();
  await page.setViewport({width, height, isMobile: touch, hasTouch: touch,
                          deviceScaleFactor: 1});
  const g = {page, log: [], errors: [], query};
  page.on('console', (m) => {
    g.log.push(m.type() + ' ' + m.text());
    if (m.type() === 'error' && !(expectErrors && expectErrors.test(m.text())))
      g.errors.push(m.text());
  });
  page.on('pageerror', (e) => g.errors.push('page error: ' + e.message));
  page.on('requestfailed', (r) => {
    const why = r.failure() ? r.failure().errorText : '';
    if (why && why !== 'net::ERR_ABORTED' && !(expectErrors && expectErrors.test(why)))
      g.errors.push('request failed: ' + r.url() + ' ' + why);
  });
  pages.push(g);
  await page.goto(base + '/index.html' + query, {waitUntil: 'load', timeout: 120000});
  return g;
}
const pages = [];

async function gameEnd(g, seconds) {
  await g.page.waitForFunction('window.pgGameStatus !== undefined',
                               {timeout: seconds * 1000, polling: 200});
  return g.page.evaluate('window.pgGameStatus');
}

// A file of the game's file system as a Buffer (null when there is none).
async function readGameFile(g, file) {
  const b64 = await g.page.evaluate((f) => {
    const FS = Module.FS;
    if (!FS.analyzePath(f).exists) return null;
    const bytes = FS.readFile(f);
    let s = '';
    for (let i = 0; i < bytes.length; i += 0x8000)
      s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(s);
  }, file);
  return b64 === null ? null : Buffer.from(b64, 'base64');
}

async function waitForGameFile(g, file, seconds) {
  await g.page.waitForFunction((f) => window.Module && Module.FS && Module.FS.analyzePath(f).exists,
                               {timeout: seconds * 1000, polling: 100}, file);
  return JSON.parse((await readGameFile(g, file)).toString());
}

// A design pixel (top-left origin) as a page point: the game is letterboxed
// to 16:9 inside the canvas.
async function designToPage(g, x, y) {
  return g.page.evaluate((x, y, d) => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    const s = Math.min(r.width / d.w, r.height / d.h);
    return {x: r.left + (r.width - d.w * s) / 2 + x * s, y: r.top + (r.height - d.h * s) / 2 + y * s};
  }, x, y, DESIGN);
}

function findNode(tree, name) {
  if (tree.name === name && tree.onScreen) return tree;
  for (const c of tree.children || []) {
    const n = findNode(c, name);
    if (n) return n;
  }
  return null;
}

async function touchTap(g, dx, dy) {
  const p = await designToPage(g, dx, dy);
  await g.page.touchscreen.tap(p.x, p.y);
}

// A finger from one design point to another over about `seconds`.
async function touchSwipe(g, from, to, seconds) {
  const a = await designToPage(g, from[0], from[1]);
  const b = await designToPage(g, to[0], to[1]);
  const steps = Math.max(2, Math.round(seconds * 60));
  await g.page.touchscreen.touchStart(a.x, a.y);
  for (let i = 1; i <= steps; ++i) {
    await sleep(1000 / 60);
    await g.page.touchscreen.touchMove(a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps);
  }
  await g.page.touchscreen.touchEnd();
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Mean difference (0..255) between two PNGs of one size, and the share of
// pixels that differ by more than 48 in some channel; decoded by the browser.
async function comparePngs(g, a, b) {
  return g.page.evaluate(async (a64, b64) => {
    const load = async (s) => {
      const img = await createImageBitmap(await (await fetch('data:image/png;base64,' + s)).blob());
      const c = new OffscreenCanvas(img.width, img.height);
      const ctx = c.getContext('2d');
      ctx.drawImage(img, 0, 0);
      return ctx.getImageData(0, 0, img.width, img.height);
    };
    const x = await load(a64), y = await load(b64);
    if (x.width !== y.width || x.height !== y.height)
      return {sameSize: false, a: [x.width, x.height], b: [y.width, y.height]};
    let sum = 0, far = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      let worst = 0;
      for (let k = 0; k < 3; ++k) {
        const d = Math.abs(x.data[i + k] - y.data[i + k]);
        sum += d;
        worst = Math.max(worst, d);
      }
      if (worst > 48) ++far;
    }
    const n = x.data.length / 4;
    return {sameSize: true, mean: sum / (3 * n), farShare: far / n};
  }, a.toString('base64'), b.toString('base64'));
}

// Mean brightness of a rectangle of a PNG (page pixels).
async function pngLuma(g, png, rect) {
  return g.page.evaluate(async (s, r) => {
    const img = await createImageBitmap(await (await fetch('data:image/png;base64,' + s)).blob());
    const c = new OffscreenCanvas(img.width, img.height);
    const ctx = c.getContext('2d');
    ctx.drawImage(img, 0, 0);
    const d = ctx.getImageData(r.x, r.y, r.w, r.h).data;
    let sum = 0;
    for (let i = 0; i < d.length; i += 4) sum += 0.299 * d[i] + 0.587 * d[i + 1] + 0.114 * d[i + 2];
    return sum / (d.length / 4);
  }, png.toString('base64'), rect);
}

// ------------------------------------------------------------------ checks
const results = [];
const figures = {};
function check(name, ok, detail) {
  results.push({name, ok: !!ok, detail});
  console.log((ok ? 'PASS ' : 'FAIL ') + name + (detail ? ': ' + detail : ''));
}

async function firstVisit() {
  server.requests.clear();
  const browser = await launch(freshProfile());
  try {
    const page = await browser.newPage();
    await page.setViewport({width: 1280, height: 720, isMobile: true, hasTouch: true});
    const cdp = await page.target().createCDPSession();
    await cdp.send('Network.enable');
    let transferred = 0;
    const bytes = {};
    const urls = {};
    cdp.on('Network.requestWillBeSent', (e) => { urls[e.requestId] = e.request.url; });
    cdp.on('Network.loadingFinished', (e) => {
      transferred += e.encodedDataLength;
      const name = path.basename(new URL(urls[e.requestId] || 'http://x/?').pathname) || 'index.html';
      bytes[name] = (bytes[name] || 0) + e.encodedDataLength;
    });
    const g = {page, log: [], errors: [], query: '(first visit)'};
    page.on('console', (m) => {
      g.log.push(m.text());
      if (m.type() === 'error') g.errors.push(m.text());
    });
    page.on('pageerror', (e) => g.errors.push('page error: ' + e.message));
    pages.push(g);
    await page.goto(base + '/', {waitUntil: 'load', timeout: 120000});
    await page.waitForFunction('pgFrames.first > 0', {timeout: 60000, polling: 50});
    const firstFrame = await page.evaluate('pgFrames.first');
    const title = await page.title();
    const manifest = await page.evaluate(async () => {
      const m = document.querySelector('link[rel=manifest]');
      return m ? (await fetch(m.href)).json() : null;
    });
    const iconOk = await page.evaluate(async () => {
      const r = await fetch(document.querySelector('link[rel=icon]').href);
      return r.ok && r.headers.get('Content-Type') === 'image/png';
    });
    check('first visit: the page has a title, an icon and a manifest for landscape fullscreen',
          title === 'Pass the Party' && iconOk && manifest && manifest.display === 'fullscreen' &&
              manifest.orientation === 'landscape' && manifest.icons.length >= 2,
          `title "${title}"`);
    figures.firstFrameMs = Math.round(firstFrame);
    check('first visit: the first frame comes within 3 s of the page load',
          firstFrame <= 3000, `${figures.firstFrameMs} ms`);
    // The service worker keeps what the page fetched, taken from the
    // browser's cache: no file comes from the server twice.
    const kept = await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      const want = [location.pathname].concat(Packs.fetched).map((u) => new URL(u, location.href).href);
      let missing = want;
      for (let i = 0; i < 600 && missing.length; ++i) {
        const names = await caches.keys();
        const have = new Set();
        for (const n of names)
          for (const k of await (await caches.open(n)).keys()) have.add(k.url);
        missing = want.filter((u) => !have.has(u));
        if (missing.length) await new Promise((r) => setTimeout(r, 100));
      }
      return {want: want.length, missing};
    });
    figures.transferredBytes = transferred;
    figures.transferredByFile = bytes;
    check('first visit: the service worker keeps every file the page fetched',
          kept.missing.length === 0,
          `${kept.want} files, missing ${kept.missing.join(' ') || 'none'}`);
    const twice = [...server.requests].filter(([p, n]) => n > 1).map(([p, n]) => `${p} ${n}x`);
    check('first visit: no file is fetched twice', twice.length === 0, twice.join(', '));
    // The menu's pictures come with the game (the first packs of packs.json).
    await page.waitForFunction('pgScreens.some((s) => s.name === "MainMenuScene")',
                               {timeout: 30000, polling: 100});
    const waited = g.log.filter((l) => /Waiting for the pictures of/.test(l));
    check('first visit: the splash and the menu wait for no pictures', waited.length === 0,
          waited.join(' | '));
    await page.setOfflineMode(true);
    await page.reload({waitUntil: 'load', timeout: 60000});
    await page.waitForFunction('pgFrames.count > 30', {timeout: 60000, polling: 100});
    check('offline: the game starts from the cache', true);
    await page.setOfflineMode(false);
    await page.screenshot({path: path.join(opts.out, 'first_visit.png')});
  } finally {
    await browser.close();
  }
}

// A first visit through an emulated network: the bytes that come and the
// time until the menu can be played (its pictures are in and the first
// screen shows; the splash then stays its own three seconds), from a host
// that sends the precompressed files and from one that sends every file as
// it is. Figures, not checks: the browser is emulated and the machine shared.
const NETWORKS = {
  good4g: {latency: 60, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8},
  slow3g: {latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8},
};
async function firstVisitNetwork() {
  figures.firstVisit = {};
  for (const [hostName, host] of [['compressing', base], ['plain', plainBase]]) {
    for (const [netName, net] of Object.entries(NETWORKS)) {
      const browser = await launch(freshProfile());
      try {
        const page = await browser.newPage();
        await page.setViewport({width: 844, height: 390, deviceScaleFactor: 2, isMobile: true,
                                hasTouch: true, isLandscape: true});
        const cdp = await page.target().createCDPSession();
        await cdp.send('Network.enable');
        await cdp.send('Network.emulateNetworkConditions', Object.assign({offline: false}, net));
        let bytes = 0;
        cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
        const g = {page, log: [], errors: [], query: `(first visit, ${hostName} host, ${netName})`};
        page.on('console', (m) => { if (m.type() === 'error') g.errors.push(m.text()); });
        page.on('pageerror', (e) => g.errors.push('page error: ' + e.message));
        pages.push(g);
        await page.goto(host + '/', {waitUntil: 'load', timeout: 120000});
        await page.waitForFunction('pgFrames.first > 0 && Packs.startFetched > 0',
                                   {timeout: 180000, polling: 50});
        const t = await page.evaluate(() => ({
          playable: Math.max(pgFrames.first, Packs.startFetched),
          firstFrame: pgFrames.first,
        }));
        const atPlayable = bytes;
        await page.waitForFunction('pgScreens.some((s) => s.name === "MainMenuScene")',
                                   {timeout: 60000, polling: 50});
        const menu = await page.evaluate(
            () => pgScreens.find((s) => s.name === 'MainMenuScene').t);
        const f = {bytes: atPlayable, playableMs: Math.round(t.playable),
                   firstFrameMs: Math.round(t.firstFrame), menuShownMs: Math.round(menu)};
        (figures.firstVisit[hostName] = figures.firstVisit[hostName] || {})[netName] = f;
        console.log(`FIGURE first visit, ${hostName} host, ${netName}: ` +
                    `${(f.bytes / 1e6).toFixed(2)} MB, menu playable at ${(f.playableMs / 1000).toFixed(1)} s ` +
                    `(first frame ${(f.firstFrameMs / 1000).toFixed(1)} s, menu shown after the splash ` +
                    `${(f.menuShownMs / 1000).toFixed(1)} s)`);
      } finally {
        await browser.close();
      }
    }
  }
  // Sizes are the build's, whatever the machine: what a phone downloads
  // before its menu can be played.
  const fv = figures.firstVisit;
  check('first visit: at most 5 MB from a host that sends files as they are',
        fv.plain.good4g.bytes <= 5e6, `${(fv.plain.good4g.bytes / 1e6).toFixed(2)} MB`);
  check('first visit: at most 4 MB from a host that sends them compressed',
        fv.compressing.good4g.bytes <= 4e6, `${(fv.compressing.good4g.bytes / 1e6).toFixed(2)} MB`);
}

// The Classic screen's room and wall of balls come from one texture once they
// have stayed as they are for half a second: the screen must look as it did
// when they were drawn picture by picture.
async function cachedLayers() {
  const browser = await launch(freshProfile());
  try {
    const g = await openGame(browser, '?screen=ClassicGameScreen&seed=3', {touch: false});
    await g.page.waitForFunction('pgFrames.count > 2', {timeout: 60000, polling: 16});
    const direct = await g.page.screenshot();
    const early = await g.page.evaluate('pgFrames.count');
    await g.page.waitForFunction('pgFrames.count > 120', {timeout: 60000, polling: 100});
    const cached = await g.page.screenshot();
    const d = await comparePngs(g, direct, cached);
    check('cached layers: the Classic screen looks the same drawn from its layers\' texture',
          early < 30 && d.sameSize && d.mean < 0.3 && d.farShare < 0.002,
          `first picture at frame ${early}; ` + (d.sameSize ? `mean difference ${d.mean.toFixed(2)}, ` +
              `${(100 * d.farShare).toFixed(2)}% of pixels far off` : 'sizes differ'));
  } finally {
    await browser.close();
  }
}

// The frame rate of each game while its bottle spins or its die rolls
// (tests/web/scripts/fps_*.txt): frames of the last two seconds of the run.
const FPS_RUNS = {classic: 'ClassicGameScreen', beach: 'BeachGameScreen', hen: 'HenGameScreen',
                  festival: 'FestivalGameScreen', party: 'PartyGameScreen'};
async function gameFrameRates() {
  figures.fps = {};
  const browser = await launch(freshProfile());
  try {
    for (const [game, screen] of Object.entries(FPS_RUNS)) {
      const g = await openGame(browser, `?screen=${screen}&seed=3&script=/web-tests/fps_${game}.txt`);
      const status = await gameEnd(g, 60);
      const times = await g.page.evaluate(() => {
        const end = pgFrames.times[pgFrames.times.length - 1];
        return pgFrames.times.filter((x) => x > end - 2000);
      });
      const fps = (times.length - 1) / ((times[times.length - 1] - times[0]) / 1000);
      figures.fps[game] = Math.round(fps * 10) / 10;
      check(`frame rate: ${game}`, status === 0 && fps >= 20,
            `${figures.fps[game]} frames/s, script status ${status}`);
      await g.page.close();
    }
  } finally {
    await browser.close();
  }
}

async function touchPlay() {
  const browser = await launch(freshProfile());
  try {
    const g = await openGame(browser, '?script=/web-tests/touch_beach.txt&seed=3');
    const menu = await waitForGameFile(g, '/menu.json', 60);
    const button = findNode(menu, 'BeachButton');
    if (!button) throw new Error('no BeachButton on the main menu');
    // Phones keep sound off until the first touch, and the game opens its
    // sound only then: before it there is none at all (or, had it opened, it
    // would be held as on a phone).
    const sound = () => g.page.evaluate(
        () => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
    await g.page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext.suspend());
    const before = await sound();
    const [x, y, w, h] = button.rect;
    await touchTap(g, x + w / 2, y + h / 2);
    await waitForGameFile(g, '/beach.json', 30);
    check('touch: a tap on the menu\'s Beach button opens Beach', true);
    let after = await sound();
    for (let i = 0; i < 30 && after !== 'running'; ++i) {
      await sleep(100);
      after = await sound();
    }
    check('touch: sound starts with the first touch',
          (before === 'none' || before === 'suspended') && after === 'running',
          `sound ${before} before it, ${after} after`);
    const fullscreen = await g.page.evaluate(() => !!document.fullscreenElement);
    check('touch: the first touch asks for fullscreen', fullscreen);
    await g.page.screenshot({path: path.join(opts.out, 'touch_beach.png')});
    await touchSwipe(g, [960, 800], [1000, 300], 0.2);
    const status = await gameEnd(g, 60);
    check('touch: a swipe throws the die and a card shows', status === 0,
          'script status ' + status);
    const shot = await readGameFile(g, '/touch_card.png');
    if (shot) fs.writeFileSync(path.join(opts.out, 'touch_card.png'), shot);
  } finally {
    await browser.close();
  }
}

// Scripted runs that rest on where the die lands. The die's physics calls
// the C library's sin, cos, atan2 and acos, whose last bits differ between
// the desktop's glibc and emscripten's musl, so after a roll the two builds
// part ways: the same seed gives the same first throw here (the same face
// and card), and later throws land elsewhere. These run up to their second
// throw; one whose first roll already lands elsewhere is left out.
const DIE_BOUND = {
  beach_turns: 'first throw',
  beach_hurry: 'first throw',
  gallery_beach_en: 'first throw',
  gallery_beach_nl: 'first throw',
  beach_snitch_hurry: 'skip',  // seed 6: the first roll already lands on another face
  // The group games' seeded runs check by name the card each throw brings.
  group_hen_jokers3_from_menu: 'skip',
  group_festival_jokers8_from_carousel: 'skip',
  party_1_player: 'skip',
  party_5_players: 'skip',
  party_8_players: 'skip',
  house_own_cards: 'skip',  // draws until the die brings the Dare its own card is on
};

// Runs that take minutes of game time, which the browser plays in real time;
// the desktop suite plays them.
const LONG = new Set(['classic_random_taps', 'classic_turns_seed1', 'classic_turns_seed4',
                      'classic_turns_seed9', 'gallery_classic_en', 'gallery_classic_nl',
                      'gallery_group_en', 'gallery_group_nl']);

// Runs that expect a screen within a few frames of a tap, sooner than a
// pack of pictures comes over even a fast network: they start with every
// pack in (?packs=all). The others fetch pictures as a phone does.
const ALL_PACKS = new Set(['shell_screens_en', 'shell_screens_nl']);

// A script up to its second throw of the die.
function firstThrowOnly(text) {
  const lines = text.split('\n');
  const throws = lines.map((l, i) => (/^expect-log "Dice has been thrown"/.test(l) ? i : -1))
                     .filter((i) => i >= 0);
  return throws.length > 1 ? lines.slice(0, throws[1]).join('\n') + '\n' : text;
}

// pg_e2e(NAME SCRIPT ARGS...) lines of tests/e2e, one line each, whose
// arguments the page can take.
function e2eRuns() {
  const runs = [];
  const files = fs.readdirSync(opts.e2e).filter((f) => f.endsWith('.cmake') || f === 'CMakeLists.txt');
  for (const f of files) {
    const text = fs.readFileSync(path.join(opts.e2e, f), 'utf8');
    for (const m of text.matchAll(/^(pg_e2e|pg_e2e_fails)\((\S+) (\S+\.txt)([^)\n]*)\)\s*$/gm)) {
      const words = m[4].trim().split(/\s+/).filter(Boolean);
      const params = [];
      let ok = true;
      for (let i = 0; i < words.length; ++i) {
        const w = words[i];
        if (w === '--test-screens') params.push('test-screens');
        else if (w === '--screen' || w === '--seed') params.push(w.slice(2) + '=' + words[++i]);
        else ok = false;  // folders of the desktop (--data-dir ...)
      }
      // The page fetches the script from the repository's own folders.
      const script = path.relative(repo, path.resolve(opts.e2e, m[3]));
      if (ok) runs.push({name: m[2], script, params, fails: m[1] === 'pg_e2e_fails',
                         die: DIE_BOUND[m[2]]});
    }
  }
  return runs.sort((a, b) => a.name.localeCompare(b.name));
}

async function scriptedRuns() {
  const runs = e2eRuns();
  const browser = await launch(freshProfile());
  const started = Date.now();
  try {
    // A few at a time: each page runs at the display's rate.
    const queue = runs.slice();
    const worker = async () => {
      while (queue.length) {
        const r = queue.shift();
        if (r.die === 'skip') {
          console.log(`SKIP e2e ${r.name}: its die lands elsewhere than on the desktop`);
          continue;
        }
        if (LONG.has(r.name)) {
          console.log(`SKIP e2e ${r.name}: minutes of play, run by the desktop suite`);
          continue;
        }
        const t0 = Date.now();
        const ctx = await browser.createBrowserContext();
        try {
          const from = r.die === 'first throw' ? '/first-throw/' : '/repo/';
          const q = '?' + ['script=' + from + r.script, ...r.params,
                           ...(ALL_PACKS.has(r.name) ? ['packs=all'] : [])].join('&');
          // A run meant to fail says why on stderr, which is the console's error.
          // The run whose picture is compared with the desktop's at the
          // design size; the others smaller, which draws faster.
          const size = r.name === 'beach_turns' ? DESIGN : {w: 1280, h: 720};
          const g = await openGame(ctx, q, {width: size.w, height: size.h,
                                            expectErrors: r.fails ? /^script line \d+:/ : null});
          const status = await gameEnd(g, 240);
          const want = r.fails ? 1 : 0;
          check(`e2e ${r.name}${r.die ? ' (' + r.die + ')' : ''}`, status === want,
                `status ${status}${status === want ? '' : ' (want ' + want + ')'}, ` +
                    `${((Date.now() - t0) / 1000).toFixed(1)} s`);
          // Keep what the script drew.
          const dir = path.join(opts.out, 'e2e', r.name);
          fs.mkdirSync(dir, {recursive: true});
          const pngs = await g.page.evaluate(() =>
              Module.FS.readdir('/').filter((f) => f.endsWith('.png')));
          for (const p of pngs) fs.writeFileSync(path.join(dir, p), await readGameFile(g, '/' + p));
          if (status !== want) fs.writeFileSync(path.join(dir, 'console.txt'), g.log.join('\n') + '\n');
        } catch (e) {
          check(`e2e ${r.name}`, false, e.message);
        } finally {
          await ctx.close();
        }
      }
    };
    await Promise.all([worker(), worker(), worker()]);
  } finally {
    await browser.close();
  }
  figures.e2eSeconds = Math.round((Date.now() - started) / 1000);
}

async function cardShot() {
  const mine = path.join(opts.out, 'e2e', 'beach_turns', 'truth_card.png');
  const theirs = opts['desktop-shots'] && path.join(opts['desktop-shots'], 'truth_card.png');
  if (!theirs || !fs.existsSync(theirs)) {
    check('card shot: like the desktop one', false, 'no desktop picture to compare with');
    return;
  }
  if (!fs.existsSync(mine)) {
    check('card shot: like the desktop one', false, 'the browser run drew no card');
    return;
  }
  const browser = await launch(freshProfile());
  try {
    const page = await browser.newPage();
    await page.goto(base + '/icon-192.png');
    const d = await comparePngs({page}, fs.readFileSync(mine), fs.readFileSync(theirs));
    // The renderers differ (WebGL against the software one): the same picture
    // up to edge smoothing.
    check('card shot: the Beach card matches the desktop one',
          d.sameSize && d.mean < 4 && d.farShare < 0.02,
          d.sameSize ? `mean difference ${d.mean.toFixed(2)}, ${(100 * d.farShare).toFixed(2)}% of pixels far off`
                     : `sizes ${d.a} and ${d.b}`);
  } finally {
    await browser.close();
  }
}

async function storage() {
  const profile = freshProfile();
  let browser = await launch(profile);
  const settingsOf = async (g) => {
    const b = await readGameFile(g, '/persist/settings.json');
    return b ? b.toString() : '';
  };
  const saved = (g) => g.page.waitForFunction('!Module.pgSave || !Module.pgSave.busy',
                                              {timeout: 30000, polling: 100});
  try {
    const g = await openGame(browser, '?script=/repo/tests/e2e/shell_disclaimer_first_run.txt');
    const first = await gameEnd(g, 120);
    await saved(g);
    check('storage: the disclaimer is read on the first visit', first === 0 &&
          /"readdisclaimer"/.test(await settingsOf(g)), 'status ' + first);
    await g.page.goto(base + '/index.html?script=/repo/tests/e2e/shell_disclaimer_second_run.txt');
    const second = await gameEnd(g, 60);
    check('storage: the setting is kept across a reload', second === 0 &&
          /"readdisclaimer"/.test(await settingsOf(g)), 'status ' + second);
    await browser.close();
    browser = await launch(profile);
    const h = await openGame(browser, '?script=/repo/tests/e2e/shell_disclaimer_second_run.txt');
    const third = await gameEnd(h, 60);
    check('storage: the setting is kept across a browser restart', third === 0, 'status ' + third);
  } finally {
    await browser.close();
  }
}

async function portrait() {
  const browser = await launch(freshProfile());
  try {
    const g = await openGame(browser, '');
    await g.page.waitForFunction('pgFrames.count > 10', {timeout: 60000, polling: 100});
    const rotateShown = () => g.page.evaluate(
        () => getComputedStyle(document.getElementById('rotate')).display !== 'none');
    check('landscape: no rotate message', !(await rotateShown()));
    await g.page.setViewport({width: 720, height: 1280, isMobile: true, hasTouch: true});
    await sleep(500);
    const shown = await rotateShown();
    await g.page.screenshot({path: path.join(opts.out, 'portrait.png')});
    check('portrait: the page asks to turn the device', shown);
    // A 4:3 window: the canvas follows it and the game is letterboxed.
    await g.page.setViewport({width: 1024, height: 768, isMobile: true, hasTouch: true});
    await sleep(1000);
    const size = await g.page.evaluate(() => {
      const c = document.getElementById('canvas');
      return [c.width, c.height, innerWidth, innerHeight];
    });
    const png = await g.page.screenshot({path: path.join(opts.out, 'letterbox.png')});
    // 1024 x 576 of game in the middle: 96 rows of bar above and below.
    const bar = await pngLuma(g, png, {x: 0, y: 0, w: 1024, h: 90});
    const game = await pngLuma(g, png, {x: 0, y: 100, w: 1024, h: 560});
    check('resize: the canvas fills the window and the game is letterboxed to 16:9',
          size[0] === size[2] && size[1] === size[3] && !(await rotateShown()) && bar < 2 && game > 20,
          `canvas ${size[0]}x${size[1]} in ${size[2]}x${size[3]}, bar ${bar.toFixed(1)}, game ${game.toFixed(1)}`);
  } finally {
    await browser.close();
  }
}

// A bad option in the address: the game says why on the console and the
// page says it could not start, as the desktop prints and exits 2.
async function badAddress() {
  const browser = await launch(freshProfile());
  try {
    const g = await openGame(browser, '?screen=NoSuchScreen', {expectErrors: /unknown screen 'NoSuchScreen'/});
    const status = await gameEnd(g, 60);
    const message = await g.page.evaluate(() => {
      const m = document.getElementById('message');
      return m.hidden ? '' : m.textContent;
    });
    const said = g.log.some((l) => l.includes("unknown screen 'NoSuchScreen'"));
    check('a bad address: the game says why and the page that it could not start',
          status === 2 && said && /could not start/.test(message), `status ${status}, "${message}"`);
  } finally {
    await browser.close();
  }
}

async function frameRate() {
  const browser = await launch(freshProfile());
  try {
    const g = await openGame(browser, '?screen=BeachGameScreen&seed=3');
    await g.page.waitForFunction('pgFrames.count > 90', {timeout: 60000, polling: 100});
    await touchSwipe(g, [960, 800], [1000, 300], 0.2);
    const t0 = await g.page.evaluate('performance.now()');
    await sleep(1500);
    const times = await g.page.evaluate((t) => pgFrames.times.filter((x) => x > t), t0);
    const fps = (times.length - 1) / ((times[times.length - 1] - times[0]) / 1000);
    figures.rollingFps = Math.round(fps * 10) / 10;
    const thrown = g.log.some((l) => l.includes('Dice has been thrown'));
    // A figure more than a check: SwiftShader draws on the CPU, so the rate
    // is the machine's (60 on a free machine, about 35 on two busy cores).
    // Below 20 something is wrong.
    check('frame rate: the die rolls smoothly', thrown && fps >= 20,
          `${figures.rollingFps} frames/s${thrown ? '' : ', but no throw'}`);
  } finally {
    await browser.close();
  }
}

// The content server of tools/ over HTTPS with a CA made for the run. The
// browser trusts that CA through the certificate store in its HOME; the
// content server sends no CORS headers, which the page's fetch needs from
// another origin, so these browsers run without that check. Without the CA
// nothing is fetched; a server that never answers holds the splash screen
// no longer than the desktop's does.
async function updater() {
  if (!opts.server || !opts.pki) {
    check('updater: against the content server', false, 'no content server given');
    return;
  }
  const homeWith = (trusted) => {
    const home = fs.mkdtempSync(path.join(os.tmpdir(), 'partygame-home-'));
    profiles.push(home);
    const nss = path.join(home, '.pki', 'nssdb');
    fs.mkdirSync(nss, {recursive: true});
    childProcess.execFileSync('certutil', ['-d', 'sql:' + nss, '-N', '--empty-password']);
    if (trusted)
      childProcess.execFileSync('certutil', ['-d', 'sql:' + nss, '-A', '-t', 'C,,', '-n',
                                             'partygame test CA', '-i', path.join(opts.pki, 'ca.pem')]);
    return home;
  };
  const content = path.join(opts.pki, '..', 'content');
  const port = Number(fs.readFileSync(path.join(opts.pki, 'port'), 'utf8'));
  const server = childProcess.spawn(opts.server, ['--dir', content, '--cert', path.join(opts.pki, 'server.pem'),
                                                  '--key', path.join(opts.pki, 'server.key'), '--port', String(port)],
                                    {stdio: 'ignore'});
  const at = (p) => `https://127.0.0.1:${p}`;
  const query = (script, p) =>
      `?script=/repo/tests/e2e/${script}&content-endpoint=${encodeURIComponent(at(p) + '/Prod/api/')}` +
      `&content-bucket=${encodeURIComponent(at(p) + '/quorvel')}`;
  // A listener that takes connections and never says a word.
  const net = require('net');
  const held = [];
  const silent = net.createServer((c) => held.push(c));
  await new Promise((r) => silent.listen(0, '127.0.0.1', r));
  await sleep(500);
  try {
    let browser = await launch(freshProfile(), {home: homeWith(true), extraArgs: ['--disable-web-security']});
    try {
      const g = await openGame(browser, query('shell_online_launch.txt', port));
      const status = await gameEnd(g, 60);
      check('updater: new cards from the content server over HTTPS', status === 0, 'status ' + status);
      const stored = await readGameFile(g, '/persist/beach/truth/truth-en.txt');
      check('updater: the downloaded file is stored', stored !== null && stored.length > 100,
            stored ? stored.length + ' bytes' : 'nothing stored');
      const h = await openGame(browser, query('shell_stalled_server.txt', silent.address().port));
      const stalled = await gameEnd(h, 90);
      check('updater: a server that never answers lets the splash move on', stalled === 0,
            'status ' + stalled);
    } finally {
      await browser.close();
    }
    browser = await launch(freshProfile(), {home: homeWith(false), extraArgs: ['--disable-web-security']});
    try {
      // The script then fails where the download should start.
      const g = await openGame(browser, query('shell_online_launch.txt', port),
                               {expectErrors: /ERR_CERT_AUTHORITY_INVALID|^script line \d+:/});
      const status = await gameEnd(g, 60);
      const stored = await readGameFile(g, '/persist/beach/truth/truth-en.txt');
      check('updater: nothing comes from a server whose CA is not trusted', status === 1 && stored === null,
            'status ' + status);
    } finally {
      await browser.close();
    }
  } finally {
    server.kill();
    held.forEach((c) => c.destroy());
    silent.close();
  }
}

// ---------------------------------------------------------------------- run
let base, plainBase, server;
(async () => {
  // The page, and the scripts of the repository's tests and tools.
  server = await serve({'/': path.resolve(opts.web) + '/',
                              '/repo/tests/': path.join(repo, 'tests') + '/',
                              '/repo/tools/': path.join(repo, 'tools') + '/',
                              '/web-tests/': path.resolve(opts.scripts) + '/'},
                             {'first-throw': firstThrowOnly});
  base = 'http://127.0.0.1:' + server.address().port;
  const plainServer = await serve({'/': path.resolve(opts.web) + '/'}, {}, {plain: true});
  plainBase = 'http://127.0.0.1:' + plainServer.address().port;
  const all = {firstVisit, firstVisitNetwork, gameFrameRates, cachedLayers, touchPlay, scriptedRuns, cardShot, storage, portrait, updater, badAddress,
               frameRate};
  const only = opts.only ? opts.only.split(',') : Object.keys(all);
  for (const name of only) {
    try {
      await all[name]();
    } catch (e) {
      check(name, false, e.stack || e.message);
    }
  }
  const errors = pages.flatMap((g) => g.errors.map((e) => `${g.query}: ${e}`));
  check('console: no errors', errors.length === 0, errors.slice(0, 10).join(' | '));
  fs.writeFileSync(path.join(opts.out, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
  console.log('figures: ' + JSON.stringify(figures));
  server.close();
  plainServer.close();
  for (const d of profiles) fs.rmSync(d, {recursive: true, force: true});
  const failed = results.filter((r) => !r.ok);
  console.log(`${results.length - failed.length} of ${results.length} browser checks passed`);
  process.exit(failed.length ? 1 : 0);
})();
