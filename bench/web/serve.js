// node serve.js DIR PORT: serves the browser build as a well set up static
// host does: a file's precompressed twin (.br, .gz) where the browser takes
// it, the rest as it is, and a day's caching for everything but the page,
// its worker and its index of packs, which are checked each time.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const [dir, port] = process.argv.slice(2);
const root = path.resolve(dir);
const MIME = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm', '.png': 'image/png',
  '.data': 'application/octet-stream', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.gz': 'application/gzip',
};
const CHECKED = new Set(['index.html', 'sw.js', 'packs.json', 'page.js']);

http.createServer((req, res) => {
  let p = decodeURIComponent(new URL(req.url, 'http://here').pathname);
  if (p.endsWith('/')) p += 'index.html';
  const file = path.join(root, p);
  if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    res.writeHead(404);
    res.end();
    return;
  }
  const headers = {
    'Content-Type': MIME[path.extname(file)] || 'application/octet-stream',
    'Cache-Control': CHECKED.has(path.basename(file)) ? 'no-cache' : 'max-age=86400',
    'Vary': 'Accept-Encoding',
  };
  const accepts = (e) => new RegExp('\\b' + e + '\\b').test(req.headers['accept-encoding'] || '');
  let send = file;
  if (accepts('br') && fs.existsSync(file + '.br')) {
    send = file + '.br';
    headers['Content-Encoding'] = 'br';
  } else if (accepts('gzip') && fs.existsSync(file + '.gz')) {
    send = file + '.gz';
    headers['Content-Encoding'] = 'gzip';
  }
  const body = fs.readFileSync(send);
  headers['Content-Length'] = body.length;
  res.writeHead(200, headers);
  res.end(req.method === 'HEAD' ? undefined : body);
}).listen(Number(port), '127.0.0.1');
