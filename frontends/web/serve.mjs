// A small static server for trying the web build: 127.0.0.1 only, the
// types browsers insist on (application/wasm), gzip where it helps (each
// file compressed once, at start), and no caching by the browser itself (the
// service worker does the caching).
//   node serve.mjs DIR [PORT]     PORT 0 picks a free one; the URL is printed.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const root = path.resolve(process.argv[2] || 'build/web/site');
const port = Number(process.argv[3] ?? 8080);
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript',
  '.css': 'text/css', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm', '.png': 'image/png', '.jpg': 'image/jpeg', '.svg': 'image/svg+xml',
  '.ttf': 'font/ttf', '.pack': 'application/octet-stream',
};
const compressible = new Set(['.html', '.js', '.css', '.json', '.webmanifest', '.wasm', '.ttf', '.pack']);
const gzipped = new Map(); // file -> { mtimeMs, data }

function gzipOf(file, stat) {
  const hit = gzipped.get(file);
  if (hit && hit.mtimeMs === stat.mtimeMs) return hit.data;
  const data = zlib.gzipSync(fs.readFileSync(file), { level: 6 });
  gzipped.set(file, { mtimeMs: stat.mtimeMs, data });
  return data;
}

const server = http.createServer((req, res) => {
  let rel;
  try {
    rel = decodeURIComponent(new URL(req.url, 'http://x').pathname);
  } catch {
    res.writeHead(400).end();
    return;
  }
  if (rel.endsWith('/')) rel += 'index.html';
  const file = path.join(root, path.normalize(rel));
  if (!file.startsWith(root + path.sep) || req.method !== 'GET' && req.method !== 'HEAD') {
    res.writeHead(403).end();
    return;
  }
  fs.stat(file, (err, stat) => {
    if (err || !stat.isFile()) {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    const ext = path.extname(file);
    const headers = { 'Content-Type': types[ext] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
    if (compressible.has(ext) && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      const data = gzipOf(file, stat);
      res.writeHead(200, { ...headers, 'Content-Encoding': 'gzip', 'Content-Length': data.length });
      res.end(req.method === 'HEAD' ? undefined : data);
      return;
    }
    res.writeHead(200, { ...headers, 'Content-Length': stat.size });
    if (req.method === 'HEAD') res.end();
    else fs.createReadStream(file).pipe(res);
  });
});
server.on('error', (err) => {
  if (err.code === 'EADDRINUSE') {
    console.error(`web-serve: port ${port} is taken by another program; pick another one, ` +
                  `for example PORT=${Number(port) + 1} scripts/web-serve`);
  } else {
    console.error(`web-serve: cannot serve on port ${port}: ${err.message}`);
  }
  process.exit(1);
});
// Everything is compressed once before the first request, as a host that
// keeps compressed copies of its files does.
function compressAll(dir) {
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const file = path.join(dir, e.name);
    if (e.isDirectory()) compressAll(file);
    else if (compressible.has(path.extname(file))) gzipOf(file, fs.statSync(file));
  }
}
try {
  compressAll(root);
} catch (e) { /* no such folder: every request says so */ }
server.listen(port, '127.0.0.1', () => {
  console.log(`serving ${root} at http://127.0.0.1:${server.address().port}/`);
});
