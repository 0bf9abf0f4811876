// node compress.js FILE...: writes FILE.gz and FILE.br next to each file
// (gzip -9, brotli at its best), for hosts that serve the compressed twin of
// a file, and for the page, which unpacks the .gz itself where the host
// sends files as they are. A twin newer than its file is kept.
'use strict';
const fs = require('fs');
const zlib = require('zlib');

for (const file of process.argv.slice(2)) {
  const mtime = fs.statSync(file).mtimeMs;
  const fresh = (twin) => fs.existsSync(twin) && fs.statSync(twin).mtimeMs >= mtime;
  if (fresh(file + '.gz') && fresh(file + '.br')) continue;
  const data = fs.readFileSync(file);
  fs.writeFileSync(file + '.gz', zlib.gzipSync(data, {level: 9}));
  fs.writeFileSync(file + '.br', zlib.brotliCompressSync(data, {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length,
      [zlib.constants.BROTLI_PARAM_LGWIN]: 24,
    },
  }));
}
