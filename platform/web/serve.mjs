// Serves the web edition's stage folder over HTTP on 127.0.0.1, for playing and for the browser
// tests: node serve.mjs [FOLDER] [PORT] [EXTRA FOLDER]. Files missing from FOLDER are looked up in
// EXTRA FOLDER (the tests' scripts). Only this machine can connect.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};

// The file under one of the folders for a request path, or null (never outside them).
function resolve(folders, urlPath) {
  let name;
  try { name = decodeURIComponent(urlPath.split('?')[0]); } catch { return null; }
  if (name.endsWith('/')) name += 'index.html';
  for (const folder of folders) {
    const file = path.join(folder, path.normalize(name));
    if (!file.startsWith(folder + path.sep)) continue;
    try { if (fs.statSync(file).isFile()) return file; } catch { /* next folder */ }
  }
  return null;
}

export function serve(folder, port, extra) {
  const folders = [path.resolve(folder)];
  if (extra) folders.push(path.resolve(extra));
  const server = http.createServer((request, response) => {
    const file = request.method === 'GET' || request.method === 'HEAD' ? resolve(folders, request.url) : null;
    if (!file) {
      response.writeHead(404, { 'content-type': 'text/plain' });
      response.end('not found\n');
      return;
    }
    response.writeHead(200, {
      'content-type': types[path.extname(file)] || 'application/octet-stream',
      'cache-control': 'no-cache',
    });
    if (request.method === 'HEAD') response.end();
    else fs.createReadStream(file).pipe(response);
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => done(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder = '.', port = '8000', extra] = process.argv.slice(2);
  serve(folder, Number(port), extra).then((server) => {
    console.log(`Thicket Raid is served on http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
  }, (e) => {
    console.error(`Cannot serve on port ${port}: ${e.message}`);
    process.exit(1);
  });
}
