// Browser tests of the web edition: the staged page (build-web/stage) in this machine's Chromium,
// driven through playwright-core, checked against the native headless programs (build/stage).
//
//   node tests/web/run.mjs [--stage DIR] [--native DIR] [--only WORD]
//
// Chromium is found on the PATH (chromium, chromium-browser) or named by TRAID_CHROMIUM.
// TRAID_WEB_TIMING=1 times the walkthrough as the best of three runs instead of one.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

import { chromium } from 'playwright-core';

import { serve } from '../../platform/web/serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const options = { stage: path.join(root, 'build-web/stage'), native: path.join(root, 'build/stage'), only: '' };
for (let i = 2; i < process.argv.length; i += 2) {
  const key = process.argv[i].replace(/^--/, '');
  if (!(key in options) || process.argv[i + 1] === undefined) {
    console.error('usage: node run.mjs [--stage DIR] [--native DIR] [--only WORD]');
    process.exit(2);
  }
  options[key] = key === 'only' ? process.argv[i + 1] : path.resolve(process.argv[i + 1]);
}
const scripts = path.join(here, 'scripts');
const dataFiles = ['ZUNK4DAT.GFX', 'ZUNK42.DAT'];
const defaultTable = 'Morven\r\n100\r\nIlk\r\n80\r\nJos\r\n60\r\nPello\r\n40\r\nRudd\r\n20\r\n';

function findChromium() {
  if (process.env.TRAID_CHROMIUM) return process.env.TRAID_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      try {
        fs.accessSync(file, fs.constants.X_OK);
        return file;
      } catch { /* next */ }
    }
  }
  return null;
}

// --- Native reference runs.
function runNative(program, arg, script, files = {}, env = {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'traid-native-'));
  try {
    for (const name of dataFiles) fs.symlinkSync(path.join(options.native, name), path.join(dir, name));
    for (const [name, text] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), text, 'latin1');
    const started = process.hrtime.bigint();
    const run = spawnSync(path.join(options.native, program), [arg], {
      cwd: dir,
      env: { ...process.env, ...env, TRAID_VIDEO: 'headless', TRAID_INPUT: path.resolve(scripts, script) },
      encoding: 'latin1',
      timeout: 300000,
    });
    const ms = Number(process.hrtime.bigint() - started) / 1e6;
    const out = {};
    for (const name of fs.readdirSync(dir)) {
      const file = path.join(dir, name);
      if (fs.lstatSync(file).isFile()) out[name] = fs.readFileSync(file, 'latin1');
    }
    return { exit: run.status, files: out, stderr: run.stderr, ms };
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// --- PNG pictures as RGB bytes (8-bit RGB or RGBA, not interlaced).
function decodePng(bytes) {
  const data = Buffer.from(bytes, 'latin1');
  let at = 8, width = 0, height = 0, type = 0;
  const idat = [];
  while (at < data.length) {
    const length = data.readUInt32BE(at);
    const kind = data.toString('latin1', at + 4, at + 8);
    const body = data.subarray(at + 8, at + 8 + length);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      type = body[9];
      if (body[8] !== 8 || (type !== 2 && type !== 6) || body[12] !== 0) throw new Error('unsupported PNG');
    } else if (kind === 'IDAT') idat.push(body);
    at += 12 + length;
  }
  const channels = type === 6 ? 4 : 3;
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const v = raw[y * (stride + 1) + 1 + x];
      const a = x >= channels ? pixels[y * stride + x - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      let p = 0;
      if (filter === 1) p = a;
      else if (filter === 2) p = b;
      else if (filter === 3) p = (a + b) >> 1;
      else if (filter === 4) {
        const e = a + b - c, da = Math.abs(e - a), db = Math.abs(e - b), dc = Math.abs(e - c);
        p = da <= db && da <= dc ? a : db <= dc ? b : c;
      }
      pixels[y * stride + x] = (v + p) & 255;
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  for (let i = 0; i < width * height; ++i) pixels.copy(rgb, i * 3, i * channels, i * channels + 3);
  return { width, height, rgb };
}

// The canvas as RGB with the retrace it shows and the key events so far, taken at one moment.
async function capture(page) {
  const moment = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const d = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < d.length; i += 4) text += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
    return { at: window.thicketRaid.retraces, keys: window.thicketRaid.keys.slice(), rgb: btoa(text) };
  });
  return { ...moment, rgb: Buffer.from(moment.rgb, 'base64') };
}

// The native program's shot of a captured moment: the same keys at the same retraces.
const scriptKeys = { Space: 'Space', KeyS: 's', Escape: 'Esc', Enter: 'Enter' };
function nativeMoment(program, arg, moment) {
  const lines = moment.keys.filter((k) => k.at <= moment.at)
    .map((k) => `${k.at} ${k.down ? 'press' : 'release'} ${scriptKeys[k.code]}`);
  lines.push(`${moment.at} shot moment.png`, '+1 tap Esc', '');
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'traid-script-')), 'moment.txt');
  fs.writeFileSync(file, lines.join('\n'));
  const run = runNative(program, arg, file);
  fs.rmSync(path.dirname(file), { recursive: true, force: true });
  if (!run.files['moment.png']) throw new Error(`no native shot: ${run.stderr}`);
  return decodePng(run.files['moment.png']).rgb;
}

// Pixels that differ between two RGB pictures.
function pixelsApart(a, b) {
  let differ = 0;
  for (let i = 0; i < a.length; i += 3) if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) ++differ;
  return differ;
}

// --- The browser.
const chromePath = findChromium();
const chromeArgs = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
if (process.getuid && process.getuid() === 0) chromeArgs.push('--no-sandbox'); // root has no sandbox
const profiles = [];
function freshProfile() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'traid-chromium-'));
  profiles.push(dir);
  return dir;
}
function launch(profile, device = {}) {
  return chromium.launchPersistentContext(profile, {
    executablePath: chromePath,
    headless: true,
    args: chromeArgs,
    viewport: { width: 1024, height: 768 },
    ...device,
  });
}
let base = '';

// Collects a page's uncaught errors.
function watchErrors(page) {
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  return errors;
}

// The first screen's Play, once the page has loaded what the title needs.
async function begin(page) {
  await page.click('#play', { timeout: 20000 });
}

async function runPage(context, query) {
  const page = await context.newPage();
  const errors = watchErrors(page);
  await page.goto(`${base}/?${query}`);
  await page.waitForFunction(() => document.getElementById('result').textContent !== '', null, { timeout: 300000 });
  const result = JSON.parse(await page.textContent('#result'));
  const ms = await page.evaluate(() => window.thicketRaid.runMs);
  if (errors.length) throw new Error(`page errors: ${errors.join('; ')}`);
  return { page, result, ms };
}

// The table as IndexedDB holds it (null without one), and a table put there.
function savedFile(page, name) {
  return page.evaluate((file) => new Promise((resolve) => {
    const open = indexedDB.open('/saved');
    open.onerror = () => resolve(null);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); resolve(null); return; }
      const get = db.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA').get(`/saved/${file}`);
      get.onsuccess = () => {
        db.close();
        resolve(get.result ? String.fromCharCode(...get.result.contents) : null);
      };
      get.onerror = () => { db.close(); resolve(null); };
    };
  }), name);
}
const savedTable = (page) => savedFile(page, 'ZUNKGTAB.DAT');
function plantFile(page, name, text) {
  return page.evaluate(([file, bytes]) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/saved', 21);
    open.onupgradeneeded = () => {
      const store = open.result.createObjectStore('FILE_DATA');
      store.createIndex('timestamp', 'timestamp', { unique: false });
    };
    open.onerror = () => reject(new Error('IndexedDB did not open'));
    open.onsuccess = () => {
      const db = open.result;
      const tx = db.transaction('FILE_DATA', 'readwrite');
      const contents = Uint8Array.from(bytes, (c) => c.charCodeAt(0));
      tx.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 0o100666, contents }, `/saved/${file}`);
      tx.oncomplete = () => { db.close(); resolve(); };
      tx.onerror = () => reject(new Error(`${file} was not stored`));
    };
  }), [name, text]);
}
const plantTable = (page, text) => plantFile(page, 'ZUNKGTAB.DAT', text);

// Ends the browser of a profile with SIGKILL, as a crash, a logout or a phone does: no page is
// told. Its main process is the one with the profile and no --type.
function killBrowser(profile) {
  for (const pid of fs.readdirSync('/proc').filter((n) => /^\d+$/.test(n))) {
    let args;
    try { args = fs.readFileSync(`/proc/${pid}/cmdline`, 'latin1').split('\0'); } catch { continue; }
    if (args.includes(`--user-data-dir=${profile}`) && !args.some((a) => a.startsWith('--type='))) {
      process.kill(Number(pid), 'SIGKILL');
      return true;
    }
  }
  return false;
}

// The saved table once it is the expected one, or as it is after a few seconds.
async function tableBecomes(page, expected) {
  let table = null;
  for (let tries = 0; tries < 30; ++tries) {
    table = await savedTable(page);
    if (table === expected) break;
    await page.waitForTimeout(100);
  }
  return table;
}

// The time of a script's last event, in retraces.
function lastScriptTime(file) {
  let time = 0;
  for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
    const m = /^\s*(\+?)(\d+)\s/.exec(line);
    if (m) time = m[1] ? time + Number(m[2]) : Number(m[2]);
  }
  return time;
}

// WCAG's contrast ratio of each visible element a selector finds: its text against its
// background, laid over the backgrounds behind it.
function contrastsOf(page, selector) {
  return page.evaluate((which) => {
    const rgb = (c) => (c.match(/[\d.]+/g) || []).map(Number);
    const lum = ([r, g, b]) => {
      const f = (v) => { v /= 255; return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4; };
      return 0.2126 * f(r) + 0.7152 * f(g) + 0.0722 * f(b);
    };
    const backdrop = (e) => {
      const layers = [];
      for (let at = e; at; at = at.parentElement) {
        const [r, g, b, a = 1] = rgb(getComputedStyle(at).backgroundColor);
        layers.push([r, g, b, a]);
        if (a === 1) break;
      }
      let under = [0, 0, 0];
      for (const [r, g, b, a] of layers.reverse()) under = [r, g, b].map((v, i) => v * a + under[i] * (1 - a));
      return under;
    };
    return [...document.querySelectorAll(which)].filter((e) => e.offsetParent !== null).map((e) => {
      const [l1, l2] = [lum(rgb(getComputedStyle(e).color)), lum(backdrop(e))].sort((x, y) => y - x);
      return { id: e.id || e.textContent.slice(0, 20), ratio: (l1 + 0.05) / (l2 + 0.05) };
    });
  }, selector);
}
// Whether two boxes of the page do not overlap.
const apart = (a, b) => a.x + a.width <= b.x || a.x >= b.x + b.width || a.y + a.height <= b.y || a.y >= b.y + b.height;

// --- The tests.
const tests = [];
function test(name, body) { tests.push({ name, body }); }
function check(condition, what) { if (!condition) throw new Error(what); }
function same(actual, expected, what) {
  if (actual !== expected) throw new Error(`${what}: ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
}

test('walkthrough plays to the end in the page, its shots equal to the native ones', async (context) => {
  const { page, result, ms } = await runPage(context, 'run=game&arg=BEGIN&video=headless&input=walkthrough.txt');
  same(result.exit, 0, `exit code (${result.stderr})`);
  same(result.files['ZUNKTMP.DAT'], '1200\r\n', 'hand-off');
  const native = runNative('game', 'BEGIN', '../../../content/walkthrough.txt');
  same(native.exit, 0, 'native exit code');
  const shots = Object.keys(native.files).filter((n) => n.endsWith('.png')).sort();
  same(Object.keys(result.files).filter((n) => n.endsWith('.png')).sort().join(), shots.join(), 'shots');
  for (const shot of shots)
    check(decodePng(result.files[shot]).rgb.equals(decodePng(native.files[shot]).rgb), `${shot} differs`);

  // The cost of play: the whole headless walkthrough (every frame drawn, no sleeping); with
  // TRAID_WEB_TIMING set, the best of three runs on either side, so that a busy machine counts less.
  let webBest = ms, nativeBest = native.ms;
  for (let run = 0; process.env.TRAID_WEB_TIMING && run < 2; ++run) {
    await page.reload();
    await page.waitForFunction(() => document.getElementById('result').textContent !== '', null, { timeout: 300000 });
    webBest = Math.min(webBest, await page.evaluate(() => window.thicketRaid.runMs));
    nativeBest = Math.min(nativeBest, runNative('game', 'BEGIN', '../../../content/walkthrough.txt').ms);
  }
  const retraces = lastScriptTime(path.join(root, 'content/walkthrough.txt'));
  console.log(`  # a retrace of play costs ${(webBest * 1000 / retraces).toFixed(1)} us in the page and ` +
    `${(nativeBest * 1000 / retraces).toFixed(1)} us natively: ${(webBest / nativeBest).toFixed(2)} times`);
});

test('Esc on the title writes the default table byte for byte', async (context) => {
  const { result } = await runPage(context, 'run=frontend&arg=BEGIN&video=headless&input=esc-title.txt');
  const native = runNative('frontend', 'BEGIN', 'esc-title.txt');
  same(result.exit, 1, 'exit code');
  same(result.files['ZUNKGTAB.DAT'], native.files['ZUNKGTAB.DAT'], 'table against the native one');
  same(result.files['ZUNKGTAB.DAT'], defaultTable, 'table');
});

test('NEXT with a hand-off of 60 and typed "Abc" puts the name in row 4', async (context) => {
  const handOff = '60\r\n';
  const { result } = await runPage(context,
    `run=frontend&arg=NEXT&video=headless&input=name-abc.txt&file=ZUNKTMP.DAT:${encodeURIComponent(handOff)}`);
  const native = runNative('frontend', 'NEXT', 'name-abc.txt', { 'ZUNKTMP.DAT': handOff });
  same(result.exit, 1, `exit code (${result.stderr})`);
  same(JSON.stringify(result.files), JSON.stringify(native.files), 'folder against the native one');
  same(result.files['ZUNKGTAB.DAT'].split('\r\n')[6], 'Abc', 'row 4');
});

test('a malformed script is refused with the native text and exit code 3', async (context) => {
  for (const [program, arg] of [['game', 'BEGIN'], ['frontend', 'BEGIN']]) {
    const { result } = await runPage(context, `run=${program}&arg=${arg}&video=headless&input=malformed.txt`);
    const native = runNative(program, arg, 'malformed.txt');
    same(native.exit, 3, 'native exit code');
    same(result.exit, 3, `${program} exit code`);
    same(result.stderr, native.stderr, `${program} refusal`);
  }
  const { result } = await runPage(context, 'run=game&arg=BEGIN&video=headless&input=no-such-script.txt');
  same(result.exit, 3, 'exit code of a missing script');
});

test('the canvas equals the native headless shot of the same moment', async (context) => {
  for (const [program, script, shot] of [['frontend', 'title-shot.txt', 'title.png'], ['game', 'room-shot.txt', 'room.png']]) {
    const { page, result } = await runPage(context, `run=${program}&arg=BEGIN&video=headless&input=${script}`);
    const native = runNative(program, 'BEGIN', script);
    check(native.files[shot], `native ${shot} missing`);
    const picture = decodePng(native.files[shot]);
    same(`${picture.width}x${picture.height}`, '640x350', 'native shot size');
    same(pixelsApart((await capture(page)).rgb, picture.rgb), 0, `${shot}: canvas pixels unlike the native shot`);
    check(decodePng(result.files[shot]).rgb.equals(picture.rgb), `${shot}: the page's PNG differs`);
    await page.close();
  }
});

test('a scripted run in real time (no headless) shoots what the native headless run does', async (context) => {
  const { result } = await runPage(context, 'run=game&arg=BEGIN&input=room-shot.txt');
  same(result.exit, 0, `exit code (${result.stderr})`);
  const native = runNative('game', 'BEGIN', 'room-shot.txt');
  check(decodePng(result.files['room.png']).rgb.equals(decodePng(native.files['room.png']).rgb), 'room.png differs');
  same(result.files['ZUNKTMP.DAT'], native.files['ZUNKTMP.DAT'], 'hand-off');
});

test('the whole chain by keyboard, the name kept through a reload and a browser restart', async (context, profile) => {
  // A worn table whose last row a single coin beats.
  const table = 'Morven\r\n100\r\nIlk\r\n80\r\nJos\r\n60\r\nPello\r\n40\r\nRudd\r\n5\r\n';
  let page = await context.newPage();
  const errors = watchErrors(page);
  await page.goto(`${base}/?run=nothing`);
  await plantTable(page, table);
  await page.goto(`${base}/`);
  await begin(page);
  const program = () => page.evaluate(() => window.thicketRaid.program);
  const retraces = () => page.evaluate(() => window.thicketRaid.retraces);
  const untilRetrace = async (n) => page.waitForFunction((at) => window.thicketRaid.retraces >= at, n, { timeout: 20000 });
  const press = async (key) => { await page.keyboard.down(key); await page.waitForTimeout(30); await page.keyboard.up(key); };

  await page.waitForFunction(() => window.thicketRaid.program === 'frontend', null, { timeout: 20000 });
  await untilRetrace(200);
  const titleShown = await capture(page);
  same(pixelsApart(titleShown.rgb, nativeMoment('frontend', 'BEGIN', titleShown)), 0,
    `pixels of the title at retrace ${titleShown.at} unlike the native shot`);
  // The pace over 3 s of wall time; a second window before failing, since a busy machine can
  // hold the page back for a while.
  const rateOver3s = async () => {
    const r0 = await retraces(), t0 = Date.now();
    await page.waitForTimeout(3000);
    return ((await retraces()) - r0) * 1000 / (Date.now() - t0);
  };
  const paced = (r) => r > 60 && r < 75;
  let rate = await rateOver3s();
  if (!paced(rate)) {
    console.log(`  # the title ran at ${rate.toFixed(1)} retraces a second; measuring again`);
    rate = await rateOver3s();
  }
  console.log(`  # the title runs at ${rate.toFixed(1)} retraces a second`);
  check(paced(rate), `retrace rate ${rate.toFixed(1)}`);

  await press('s');
  await page.waitForFunction(() => window.thicketRaid.program === 'game', null, { timeout: 10000 });
  await untilRetrace(125);
  await press('Space');
  await untilRetrace(245);
  await press('Space');
  await untilRetrace(260);
  const roomShown = await capture(page);
  same(pixelsApart(roomShown.rgb, nativeMoment('game', 'BEGIN', roomShown)), 0,
    `pixels of the first room at retrace ${roomShown.at} unlike the native shot`);

  // The first coin: a jump to the left, then Space to take it (10 points).
  await page.keyboard.down('ArrowLeft');
  await page.waitForTimeout(15);
  await page.keyboard.down('Control');
  await page.waitForTimeout(15);
  await page.keyboard.up('ArrowLeft');
  await page.keyboard.up('Control');
  await untilRetrace((await retraces()) + 30);
  await press('Space');
  await untilRetrace((await retraces()) + 40);
  await press('Escape');

  await page.waitForFunction(() => window.thicketRaid.program === 'frontend', null, { timeout: 20000 });
  await untilRetrace(40);
  for (const key of ['Shift+KeyT', 'KeyE', 'KeyS', 'KeyS']) {
    await page.keyboard.press(key);
    await page.waitForTimeout(40);
  }
  await press('Enter');
  const named = 'Morven\r\n100\r\nIlk\r\n80\r\nJos\r\n60\r\nPello\r\n40\r\nTess\r\n10\r\n';
  await page.waitForTimeout(1000);

  // The front end saves the table on its way out: leaving the page is its window's close.
  await page.reload();
  await begin(page);
  await page.waitForFunction(() => window.thicketRaid.program === 'frontend', null, { timeout: 20000 });
  same(await tableBecomes(page, named), named, 'table after a reload');
  same(errors.join('; '), '', 'page errors');

  // A second tab of the same page does not start a second front end on the table.
  const second = await context.newPage();
  await second.goto(`${base}/`);
  await begin(second);
  await second.waitForFunction(() => !document.getElementById('message').hidden, null, { timeout: 10000 });
  check((await second.textContent('#line')).includes('already open'), 'the second tab says nothing');
  same(await second.evaluate(() => window.thicketRaid.runs), 0, 'programs run in the second tab');
  // Once the first is closed, the second plays.
  await page.close();
  await second.waitForFunction(() => window.thicketRaid.program === 'frontend', null, { timeout: 10000 });
  check(await second.isHidden('#message'), 'the second tab still says the game is open elsewhere');
  same(await tableBecomes(second, named), named, 'table in the second tab');
  await second.close();

  await context.close();
  const again = await launch(profile);
  page = await again.newPage();
  await page.goto(`${base}/`);
  await begin(page);
  await page.waitForFunction(() => window.thicketRaid.program === 'frontend', null, { timeout: 20000 });
  same(await tableBecomes(page, named), named, 'table after the browser restarted');
  await again.close();
});

test('full screen leaves by Esc alone; a gamepad as natively: Back on the title quits; the end screen plays again', async (context) => {
  // The Gamepad API as the page sees it, with one standard pad whose buttons the test sets.
  await context.addInitScript(() => {
    const pad = { connected: true, mapping: 'standard', axes: [0, 0, 0, 0],
      buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })) };
    window.testPad = pad;
    navigator.getGamepads = () => [pad];
  });
  const page = await context.newPage();
  const errors = watchErrors(page);
  await page.goto(`${base}/`);
  await begin(page);
  await page.waitForFunction(() => window.thicketRaid.program === 'frontend' && window.thicketRaid.retraces > 60,
    null, { timeout: 20000 });
  // The page's button takes it to full screen, where the button itself goes; the button says
  // Esc leaves full screen, and there Esc leaves it and nothing else: the title goes on.
  same(await page.getAttribute('#full', 'title'), 'Full screen (Esc leaves it)', 'the button\'s tooltip');
  await page.click('#full');
  await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 5000 });
  check(!(await page.isVisible('#full')), 'the full-screen button shows in full screen');
  const shownBefore = await page.evaluate(() => window.thicketRaid.retraces);
  await page.keyboard.press('Escape');
  await page.waitForTimeout(500);
  same(await page.evaluate(() => window.thicketRaid.program), 'frontend', 'the program after Esc in full screen');
  same(await page.evaluate(() => window.thicketRaid.keys.length), 0, 'keys the program got in full screen');
  check((await page.evaluate(() => window.thicketRaid.retraces)) > shownBefore, 'the title stopped');
  // The stick pushed down and back moves nothing on the title; Back is Esc.
  await page.evaluate(() => { window.testPad.axes[1] = 0.9; });
  await page.waitForTimeout(100);
  await page.evaluate(() => { window.testPad.axes[1] = 0; window.testPad.buttons[8].pressed = true; });
  await page.waitForTimeout(100);
  await page.evaluate(() => { window.testPad.buttons[8].pressed = false; });
  // The end screen: its line, Play again focused, the picture dimmed behind.
  await page.waitForSelector('#again:not([hidden])', { timeout: 10000 });
  check((await page.textContent('#line')).startsWith('Thank you for playing Thicket Raid.'), 'the end line');
  same(await page.getAttribute('#message', 'role'), 'status', 'the message\'s role');
  same(await page.evaluate(() => document.activeElement.id), 'again', 'the focused button');
  const keys = await page.evaluate(() => window.thicketRaid.keys.length);
  same(keys, 0, 'keyboard events');
  same(await tableBecomes(page, defaultTable), defaultTable, 'the table the front end left');
  // A pad's Start, then any key, plays again; Tab only moves between the buttons.
  await page.evaluate(() => { window.testPad.buttons[9].pressed = true; });
  await page.waitForFunction(() => window.thicketRaid.runs === 2, null, { timeout: 5000 });
  await page.evaluate(() => { window.testPad.buttons[9].pressed = false; });
  await page.waitForFunction(() => window.thicketRaid.retraces > 60, null, { timeout: 20000 });
  await page.evaluate(() => { window.testPad.buttons[8].pressed = true; });
  await page.waitForTimeout(100);
  await page.evaluate(() => { window.testPad.buttons[8].pressed = false; });
  await page.waitForSelector('#again:not([hidden])', { timeout: 10000 });
  await page.keyboard.press('Tab');
  await page.waitForTimeout(200);
  same(await page.evaluate(() => window.thicketRaid.runs), 2, 'runs after Tab on the end screen');
  await page.keyboard.press('KeyX');
  await page.waitForFunction(() => window.thicketRaid.runs === 3, null, { timeout: 5000 });
  same(errors.join('; '), '', 'page errors');
});

test('a name entered is kept when the browser is killed: the table reaches IndexedDB at once', async (context, profile) => {
  // A game's score of 60 that the page had kept but whose front end never ran: the chain starts
  // with NEXT and asks for the name.
  let page = await context.newPage();
  const errors = watchErrors(page);
  await page.goto(`${base}/?run=nothing`);
  await plantFile(page, 'ZUNKTMP.DAT', '60\r\n');
  await page.goto(`${base}/`);
  await begin(page);
  await page.waitForFunction(() => window.thicketRaid.program === 'frontend' && window.thicketRaid.retraces > 40,
    null, { timeout: 20000 });
  for (const key of ['Shift+KeyK', 'KeyI', 'KeyM', 'Enter']) {
    await page.keyboard.press(key);
    await page.waitForTimeout(40);
  }
  // Off the score scene and into a game: every front end has written the table by then.
  await page.waitForTimeout(300);
  await page.keyboard.press('Space');
  await page.waitForTimeout(300);
  await page.keyboard.press('s');
  await page.waitForFunction(() => window.thicketRaid.program === 'game', null, { timeout: 10000 });
  const written = await page.evaluate(() => window.thicketRaid.writes.map((w) => w.file).lastIndexOf('ZUNKGTAB.DAT') + 1);
  check(written > 0, 'the page saw no write of the table');
  await page.waitForFunction((n) => window.thicketRaid.storedThrough >= n, written, { timeout: 2000 });
  same(errors.join('; '), '', 'page errors');
  check(killBrowser(profile), 'no browser process to kill');
  await context.close().catch(() => {});

  const again = await launch(profile);
  page = await again.newPage();
  await page.goto(`${base}/?run=nothing`);
  const named = 'Morven\r\n100\r\nIlk\r\n80\r\nJos\r\n60\r\nKim\r\n60\r\nPello\r\n40\r\n';
  same(await savedFile(page, 'ZUNKGTAB.DAT'), named, 'table after the browser was killed');
  same(await savedFile(page, 'ZUNKTMP.DAT'), null, 'the hand-off the front end took');
  await again.close();
});

// A server of the stage (or of root) as other servers are: `.wasm` with another type, slow (each
// file in small pieces), files missing, the network gone, and every request noted. Set its fields
// while it runs.
async function oddServer() {
  const odd = { root: options.stage, wasmType: 'application/wasm', pieceMs: 0, missing: new Set(), offline: false,
    requests: [], server: null, base: '' };
  odd.server = http.createServer(async (request, response) => {
    if (odd.offline) { request.socket.destroy(); return; }
    const name = decodeURIComponent(request.url.split('?')[0]).replace(/^\/+/, '') || 'index.html';
    odd.requests.push({ name, at: Date.now() });
    const file = path.join(odd.root, path.normalize(name));
    if (odd.missing.has(name) || !file.startsWith(odd.root + path.sep) || !fs.existsSync(file)) {
      response.writeHead(404, { 'content-type': 'text/plain' });
      response.end('not found\n');
      return;
    }
    const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': odd.wasmType };
    const bytes = fs.readFileSync(file);
    response.writeHead(200, { 'content-type': types[path.extname(file)] || 'application/octet-stream',
      'content-length': bytes.length, 'cache-control': 'no-store' });
    if (!odd.pieceMs) { response.end(bytes); return; }
    for (let at = 0; at < bytes.length; at += 32768) {
      response.write(bytes.subarray(at, at + 32768));
      await new Promise((done) => setTimeout(done, odd.pieceMs));
    }
    response.end();
  });
  await new Promise((done) => odd.server.listen(0, '127.0.0.1', done));
  odd.base = `http://127.0.0.1:${odd.server.address().port}`;
  return odd;
}

test('first visit: progress from the first paint, Play to begin, the game\'s code only after the title', async (context) => {
  const odd = await oddServer();
  try {
    odd.pieceMs = 40;
    const page = await context.newPage();
    const errors = watchErrors(page);
    await page.goto(`${odd.base}/`, { waitUntil: 'commit' });
    // The first screen is there before any script runs, and counts up while the files come.
    await page.waitForSelector('#progress', { timeout: 5000 });
    check(await page.isVisible('#start'), 'no first screen');
    check((await page.textContent('#start')).includes('A keyboard, a pad or touch plays.'), 'the line of what plays');
    await page.waitForFunction(() => { const v = document.getElementById('progress').value; return v > 0 && v < 100; },
      null, { timeout: 20000, polling: 10 });
    await page.waitForSelector('#play:not([hidden])', { timeout: 30000 });
    same(await page.evaluate(() => document.activeElement.id), 'play', 'the focused button');
    same(await page.evaluate(() => window.thicketRaid.program), '', 'a program before Play');
    check(!odd.requests.some((r) => r.name === 'game.wasm'), 'game.wasm fetched before the title ran');
    // A tap anywhere on the first screen begins, as Play, a key or Start does.
    await page.click('#start h1');
    await page.waitForFunction(() => window.thicketRaid.program === 'frontend', null, { timeout: 10000 });
    const titleRan = Date.now();
    await page.waitForFunction(() => window.thicketRaid.retraces > 30, null, { timeout: 10000 });
    for (let tries = 0; tries < 100 && !odd.requests.some((r) => r.name === 'game.wasm'); ++tries) await page.waitForTimeout(100);
    const gameAsked = odd.requests.find((r) => r.name === 'game.wasm');
    check(gameAsked && gameAsked.at >= titleRan, 'game.wasm not fetched after the title ran');
    same(errors.join('; '), '', 'page errors');
  } finally {
    odd.server.close();
  }
});

test('a server giving .wasm another type still plays; a missing file is told plainly, with Try again', async (context) => {
  const odd = await oddServer();
  try {
    odd.wasmType = 'application/octet-stream';
    odd.missing.add('ZUNK42.DAT');
    const page = await context.newPage();
    const errors = watchErrors(page);
    await page.goto(`${odd.base}/`);
    await page.waitForSelector('#retry:not([hidden])', { timeout: 20000 });
    const told = await page.textContent('#line');
    check(told.includes('ZUNK42.DAT could not be loaded: the server answered 404'), `the message: ${told}`);
    check(await page.isHidden('#play'), 'Play offered without the data');
    odd.missing.clear();
    await page.click('#retry');
    await begin(page);
    await page.waitForFunction(() => window.thicketRaid.program === 'frontend' && window.thicketRaid.retraces > 60,
      null, { timeout: 20000 });
    await page.keyboard.press('s');
    await page.waitForFunction(() => window.thicketRaid.program === 'game' && window.thicketRaid.retraces > 10,
      null, { timeout: 20000 });
    same(errors.join('; '), '', 'page errors');
  } finally {
    odd.server.close();
  }
});

test('name entry takes the letter on the key\'s cap in any layout, Shift and Caps Lock as typed', async (context) => {
  // A French layout: the key where a US Q sits types A, the one of W types Z; 2's place types é,
  // beyond ASCII, which comes as the place's own 2.
  const page = await context.newPage();
  const errors = watchErrors(page);
  await page.goto(`${base}/?run=frontend&arg=NEXT&file=ZUNKTMP.DAT:${encodeURIComponent('60\r\n')}`);
  await page.waitForFunction(() => window.thicketRaid.program === 'frontend' && window.thicketRaid.retraces > 30,
    null, { timeout: 20000 });
  const cdp = await context.newCDPSession(page);
  const key = async (code, key, vk, modifiers = 0) => {
    const text = key.length === 1 ? key : '';
    await cdp.send('Input.dispatchKeyEvent', { type: text ? 'keyDown' : 'rawKeyDown', code, key, text, windowsVirtualKeyCode: vk, modifiers });
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', code, key, windowsVirtualKeyCode: vk, modifiers });
    await page.waitForTimeout(40);
  };
  await cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', code: 'ShiftLeft', key: 'Shift', windowsVirtualKeyCode: 16, modifiers: 8 });
  await key('KeyQ', 'A', 65, 8);
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', code: 'ShiftLeft', key: 'Shift', windowsVirtualKeyCode: 16 });
  await key('KeyW', 'z', 90);
  await key('Digit2', 'é', 50);
  await key('Semicolon', 'm', 77);
  await key('Enter', 'Enter', 13);
  await page.waitForTimeout(300);
  await key('Escape', 'Escape', 27);
  await page.waitForTimeout(300);
  await key('Escape', 'Escape', 27);
  await page.waitForFunction(() => document.getElementById('result').textContent !== '', null, { timeout: 20000 });
  const result = JSON.parse(await page.textContent('#result'));
  same(result.exit, 1, `exit code (${result.stderr})`);
  same(result.files['ZUNKGTAB.DAT'].split('\r\n')[6], 'Az2m', 'row 4');
  same(errors.join('; '), '', 'page errors');
});

test('a whole game by touch on a 390x844 phone: started, played, given up, a name entered', async () => {
  const phone = await launch(freshProfile(), { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 3 });
  try {
    const page = await phone.newPage();
    const errors = watchErrors(page);
    await page.goto(`${base}/?run=nothing`);
    await plantTable(page, 'Morven\r\n100\r\nIlk\r\n80\r\nJos\r\n60\r\nPello\r\n40\r\nRudd\r\n5\r\n');
    await page.goto(`${base}/`);
    await page.tap('#play', { timeout: 20000 });
    await page.waitForFunction(() => window.thicketRaid.program === 'frontend' && window.thicketRaid.retraces > 60,
      null, { timeout: 20000 });
    check(await page.isVisible('#touch [data-key=ArrowLeft]'), 'no on-screen controls on a touch screen');
    // In portrait the controls sit below the picture, none over it, each a thumb's size.
    const picture = await page.locator('#screen').boundingBox();
    for (const control of await page.locator('#touch button:visible, #touch input:visible').all()) {
      const box = await control.boundingBox();
      check(box.y >= picture.y + picture.height, `a control over the picture at ${box.x},${box.y}`);
      check(box.width >= 56 && box.height >= 56, `a control of ${box.width}x${box.height}`);
    }
    for (const [selector, shown] of [['[data-key=KeyS]', true], ['[data-key=Escape]', true], ['[data-key=ControlLeft]', false], ['#type', false]])
      same(await page.isVisible(`#touch ${selector}`), shown, `${selector} shown on the title`);

    const cdp = await phone.newCDPSession(page);
    const at = async (selector) => {
      const b = await page.locator(`#touch ${selector}`).boundingBox();
      return { x: b.x + b.width / 2, y: b.y + b.height / 2 };
    };
    const touches = async (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    const press = async (selector) => {
      const p = await at(selector);
      await touches('touchStart', [{ ...p, id: 1 }]);
      await page.waitForTimeout(40);
      await touches('touchEnd', []);
    };
    const retraces = () => page.evaluate(() => window.thicketRaid.retraces);
    const untilRetrace = async (n) => page.waitForFunction((r) => window.thicketRaid.retraces >= r, n, { timeout: 20000 });

    await press('[data-key=KeyS]');
    await page.waitForFunction(() => window.thicketRaid.program === 'game', null, { timeout: 10000 });
    same(await page.isVisible('#touch [data-key=ControlLeft]'), true, 'Jump shown in the game');
    await untilRetrace(125);
    await press('[data-key=Space]');
    await untilRetrace(245);
    await press('[data-key=Space]');
    await untilRetrace(260);
    // The first coin: left and jump held together by two thumbs, then the menu key to take it.
    const left = await at('[data-key=ArrowLeft]'), jump = await at('[data-key=ControlLeft]');
    await touches('touchStart', [{ ...left, id: 1 }]);
    await page.waitForTimeout(15);
    await touches('touchStart', [{ ...left, id: 1 }, { ...jump, id: 2 }]);
    await page.waitForTimeout(15);
    await touches('touchEnd', []);
    await untilRetrace((await retraces()) + 30);
    await press('[data-key=Space]');
    await untilRetrace((await retraces()) + 40);
    await press('[data-key=Escape]');

    // Name entry through the text field and the phone's keyboard.
    await page.waitForFunction(() => window.thicketRaid.program === 'frontend', null, { timeout: 20000 });
    await untilRetrace(40);
    check(await page.isVisible('#touch #type'), 'no name field in the front end after a game');
    await page.tap('#touch #type');
    await page.keyboard.type('Tess', { delay: 40 });
    await press('[data-key=Enter]');
    await page.waitForTimeout(300);
    await press('[data-key=Escape]');
    await page.waitForTimeout(300);
    await press('[data-key=Escape]');
    await page.waitForSelector('#again:not([hidden])', { timeout: 10000 });
    const named = 'Morven\r\n100\r\nIlk\r\n80\r\nJos\r\n60\r\nPello\r\n40\r\nTess\r\n10\r\n';
    same(await tableBecomes(page, named), named, 'table after the touch game');
    // A key of a keyboard puts the controls away.
    await page.keyboard.press('Shift');
    check(await page.isHidden('#touch [data-key=ArrowLeft]'), 'the controls stay after a key');
    same(errors.join('; '), '', 'page errors');
  } finally {
    await phone.close();
  }
});

test('installable and offline: after one visit the page plays with the network gone; a new version replaces the cache', async (context) => {
  const odd = await oddServer();
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'traid-stage-'));
  try {
    fs.cpSync(options.stage, copy, { recursive: true });
    odd.root = copy;
    const page = await context.newPage();
    const errors = watchErrors(page);
    await page.goto(`${odd.base}/`);
    await begin(page);
    const manifest = await page.evaluate(async () => (await fetch(document.querySelector('link[rel=manifest]').href)).json());
    check(manifest.icons.some((i) => i.sizes === '512x512') && manifest.icons.some((i) => i.sizes === '192x192'), 'the manifest\'s icons');
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
    const cached = () => page.evaluate(async () => {
      const names = await caches.keys();
      const files = names.length ? (await (await caches.open(names[0])).keys()).map((r) => new URL(r.url).pathname.slice(1)) : [];
      return { names, files: files.sort() };
    });
    const first = await cached();
    same(first.names.length, 1, 'caches after the first visit');
    for (const file of ['index.html', 'frontend.wasm', 'game.wasm', 'ZUNK4DAT.GFX', 'ZUNK42.DAT', 'traid-page.js'])
      check(first.files.includes(file), `${file} not kept for offline play`);

    // The network gone: the page loads, the title runs, a game starts.
    odd.offline = true;
    await page.reload();
    await begin(page);
    await page.waitForFunction(() => window.thicketRaid.program === 'frontend' && window.thicketRaid.retraces > 60,
      null, { timeout: 20000 });
    await page.keyboard.press('s');
    await page.waitForFunction(() => window.thicketRaid.program === 'game' && window.thicketRaid.retraces > 10,
      null, { timeout: 20000 });

    // A new version on the server: the next visit takes it, and only its cache is left.
    const worker = path.join(copy, 'traid-worker.js');
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/const version = '([^']*)'/, "const version = '$1-next'"));
    fs.appendFileSync(path.join(copy, 'traid-page.css'), '\n/* next */\n');
    odd.offline = false;
    await page.reload();
    let now = null;
    for (let tries = 0; tries < 100; ++tries) {
      now = await cached().catch(() => null);
      if (now && now.names.length === 1 && now.names[0].endsWith('-next')) break;
      await page.waitForTimeout(100);
    }
    same(JSON.stringify(now && now.names), JSON.stringify([`${first.names[0]}-next`]), 'caches after the new version');
    await page.waitForSelector('#play:not([hidden])', { timeout: 20000 });
    const css = await page.evaluate(async () => (await fetch('traid-page.css')).text());
    check(css.includes('/* next */'), 'the page\'s files of the new version');
    same(errors.join('; '), '', 'page errors');
  } finally {
    odd.server.close();
    fs.rmSync(copy, { recursive: true, force: true });
  }
});

test('the table saved as ZUNKGTAB.DAT and loaded from a file, checked; browser shortcuts and Tab pass', async (context) => {
  const page = await context.newPage();
  const errors = watchErrors(page);
  await page.goto(`${base}/`);
  await begin(page);
  await page.waitForFunction(() => window.thicketRaid.program === 'frontend' && window.thicketRaid.retraces > 30,
    null, { timeout: 20000 });
  const saveTable = async () => {
    await page.click('#scores');
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#export')]);
    same(download.suggestedFilename(), 'ZUNKGTAB.DAT', 'the saved file\'s name');
    return fs.readFileSync(await download.path(), 'latin1');
  };
  same(await saveTable(), defaultTable, 'the table saved before any was kept');

  // A file that is no table is refused and changes nothing.
  await page.setInputFiles('#import-file', { name: 'picture.png', mimeType: 'image/png', buffer: fs.readFileSync(path.join(options.stage, 'icon-32.png')) });
  await page.waitForFunction(() => document.getElementById('line').textContent.includes('is not a high-score table'), null, { timeout: 5000 });
  same(await page.evaluate(() => window.thicketRaid.runs), 1, 'runs after a refused file');
  // A table loaded while the title runs: the front end ends, the table goes in, the title comes
  // back with it; a long name is kept whole in the file, as the front end reads only its six.
  const table = 'Wren\r\n900\r\nAshleigh\r\n700\r\nOdo\r\n500\r\nPim\r\n300\r\nLark\r\n100\r\n';
  await page.setInputFiles('#import-file', { name: 'ZUNKGTAB.DAT', mimeType: 'application/octet-stream', buffer: Buffer.from(table, 'latin1') });
  await page.waitForFunction(() => window.thicketRaid.runs === 2 && window.thicketRaid.program === 'frontend', null, { timeout: 10000 });
  same(await savedTable(page), table, 'the table kept after loading');
  check((await page.textContent('#line')).includes('Ashlei 700'), 'the loaded rows as the front end reads them');
  same(await saveTable(), table, 'the table saved after loading');

  // Ctrl with a key the game does not use is the browser's (zoom, the address bar); Tab moves to
  // the page's buttons while no game runs; Ctrl alone is still the game's.
  await page.evaluate(() => {
    window.passed = [];
    window.addEventListener('keydown', (e) => window.passed.push(`${e.code}:${e.defaultPrevented}`));
  });
  const keysBefore = await page.evaluate(() => window.thicketRaid.keys.length);
  await page.keyboard.press('Control+Equal');
  await page.keyboard.press('Control+KeyL');
  await page.keyboard.press('Tab');
  const passed = await page.evaluate(() => window.passed.join(' '));
  same(passed, 'ControlLeft:true Equal:false ControlLeft:true KeyL:false Tab:false', 'keys the page let pass');
  same(await page.evaluate(() => window.thicketRaid.keys.map((k) => k.code).join(' ')).then((k) => k.split(' ').slice(keysBefore).join(' ')),
    'ControlLeft ControlLeft ControlLeft ControlLeft', 'keys the program got');
  same(await page.evaluate(() => document.activeElement.tagName), 'BUTTON', 'the focus after Tab');
  same(errors.join('; '), '', 'page errors');
});

test('the Keys panel: a swap kept through a reload and played as natively; a bad map named by its line, play going on', async (context) => {
  const page = await context.newPage();
  const errors = watchErrors(page);
  await page.goto(`${base}/`);
  await page.waitForSelector('#play:not([hidden])', { timeout: 20000 });
  const openKeys = async () => {
    await page.click('#keys');
    await page.waitForFunction(() => document.getElementById('keys-map').value !== '', null, { timeout: 20000 });
  };
  const saveKeys = async (text) => {
    await page.fill('#keys-map', text);
    await page.click('#keys-save');
    await page.waitForFunction(() => !document.getElementById('keys-state').textContent.includes('checking'), null, { timeout: 20000 });
    return page.textContent('#keys-state');
  };
  // Opened: labelled, focused, the default map as the programs print it, and the picture whole
  // beside it (below it in portrait), every text readable.
  await openKeys();
  same(await page.getAttribute('#keys', 'aria-expanded'), 'true', 'the Keys button\'s state');
  same(await page.evaluate(() => document.activeElement.id), 'keys-map', 'the focus in the panel');
  same(await page.textContent('label[for=keys-map]'), 'Key map', 'the map\'s label');
  const help = spawnSync(path.join(options.native, 'frontend'), ['BEGIN'],
    { env: { ...process.env, TRAID_KEYS_HELP: '1' }, encoding: 'latin1' });
  same(await page.inputValue('#keys-map'), help.stdout, 'the default map');
  for (const [w, h] of [[1024, 768], [640, 480], [600, 900]]) {
    await page.setViewportSize({ width: w, height: h });
    await page.waitForTimeout(100);
    const picture = await page.locator('#screen').boundingBox();
    check(picture.width >= Math.min(w, h * 4 / 3) * 0.45, `the picture in ${w}x${h} is ${picture.width} wide`);
    check(apart(await page.locator('#keys-panel').boundingBox(), picture), `the panel covers the picture in ${w}x${h}`);
  }
  await page.setViewportSize({ width: 1024, height: 768 });
  for (const c of await contrastsOf(page, '#keys-panel :is(h2, p, label, textarea, button, code)'))
    check(c.ratio >= 4.5, `${c.id}: contrast ${c.ratio.toFixed(2)}`);

  // s and Esc change places: kept through a reload, and a scripted run's Esc then starts a game
  // on the title as s does, its folder as the native run's with the same keys file.
  const swap = '# s and Esc change places\ns = Esc\nEsc = s\n';
  check((await saveKeys(swap)).startsWith('Saved: '), 'the swap was not taken');
  await page.reload();
  await openKeys();
  same(await page.inputValue('#keys-map'), swap, 'the map after a reload');
  const keys = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'traid-keys-')), 'keys.conf');
  fs.writeFileSync(keys, swap);
  const native = runNative('frontend', 'BEGIN', 'esc-title.txt', {}, { TRAID_KEYS: keys });
  fs.rmSync(path.dirname(keys), { recursive: true, force: true });
  same(native.exit, 0, `native exit code with the swap (${native.stderr})`);
  const swapped = await runPage(context, 'run=frontend&arg=BEGIN&video=headless&input=esc-title.txt');
  same(swapped.result.exit, 0, `exit code with the swap (${swapped.result.stderr})`);
  same(JSON.stringify(swapped.result.files), JSON.stringify(native.files), 'folder against the native one');
  await swapped.page.close();

  // A slip on line 3: Save names it; a scripted run says so and plays with the game's own keys
  // (Esc quits), and so does the chain, whose s then starts a game.
  const state = await saveKeys('# a slip\ns = Esc\nEsc = Blorp\n');
  check(state.includes('Line 3') && state.includes('Blorp'), `the panel says: ${state}`);
  same(await page.getAttribute('#keys-map', 'aria-invalid'), 'true', 'the map marked invalid');
  const refused = await runPage(context, 'run=frontend&arg=BEGIN&video=headless&input=esc-title.txt');
  same(refused.result.exit, 1, `exit code with the default keys (${refused.result.stderr})`);
  same(refused.result.files['ZUNKGTAB.DAT'], defaultTable, 'table with the default keys');
  check((await refused.page.textContent('#line')).includes('Line 3'), 'the scripted run does not name the line');
  await refused.page.close();
  await page.reload();
  await begin(page);
  await page.waitForFunction(() => window.thicketRaid.program === 'frontend' && window.thicketRaid.retraces > 60,
    null, { timeout: 20000 });
  check((await page.textContent('#line')).includes('Line 3 of the key map ("Esc = Blorp")'), 'the chain does not name the line');
  // Keys typed in the panel stay there; Esc leaves it, the focus back on its button.
  await openKeys();
  const keysBefore = await page.evaluate(() => window.thicketRaid.keys.length);
  await page.keyboard.type('xs');
  await page.keyboard.press('Escape');
  check(await page.isHidden('#keys-panel'), 'Esc left the panel open');
  same(await page.evaluate(() => document.activeElement.id), 'keys', 'the focus after the panel');
  same(await page.evaluate(() => window.thicketRaid.keys.length), keysBefore, 'keys the program got from the panel');
  await page.keyboard.press('s');
  await page.waitForFunction(() => window.thicketRaid.program === 'game', null, { timeout: 10000 });

  // Reset to defaults: the default map back, none kept.
  await openKeys();
  await page.click('#keys-reset');
  await page.waitForFunction(() => document.getElementById('keys-state').textContent.startsWith('Back'), null, { timeout: 20000 });
  same(await page.inputValue('#keys-map'), help.stdout, 'the map after a reset');
  same(await page.evaluate(() => localStorage.getItem('thicket-raid-keys')), null, 'the map kept after a reset');
  same(errors.join('; '), '', 'page errors');
});

test('the page is accessible: an image with a label, a status region, readable buttons off a 4:3 picture', async (context) => {
  const page = await context.newPage();
  const errors = watchErrors(page);
  await page.goto(`${base}/`);
  same(await page.getAttribute('#screen', 'role'), 'img', 'the canvas\'s role');
  check(((await page.getAttribute('#screen', 'aria-label')) || '').length > 10, 'the canvas has no label');
  same(await page.getAttribute('#message', 'role'), 'status', 'the messages\' role');
  same(await page.getAttribute('#message', 'aria-live'), 'polite', 'the messages\' live region');
  await begin(page);
  await page.waitForFunction(() => window.thicketRaid.program === 'frontend', null, { timeout: 20000 });
  // Each visible button's text against its background.
  const contrasts = await contrastsOf(page, 'button');
  check(contrasts.length >= 3, 'no buttons seen');
  for (const c of contrasts) check(c.ratio >= 4.5, `${c.id}: contrast ${c.ratio.toFixed(2)}`);
  for (const [w, h] of [[640, 480], [800, 600], [1024, 768], [1440, 1080]]) {
    await page.setViewportSize({ width: w, height: h });
    await page.waitForTimeout(100);
    const picture = await page.locator('#screen').boundingBox();
    check(picture.width >= w * 0.8, `the picture in ${w}x${h} is ${picture.width} wide`);
    for (const id of ['#keys', '#scores', '#full'])
      check(apart(await page.locator(id).boundingBox(), picture), `${id} covers the picture in ${w}x${h}`);
  }
  same(errors.join('; '), '', 'page errors');
});

test('the pad everywhere in the page: Start begins, the d-pad enters a name, A starts a game', async (context) => {
  await context.addInitScript(() => {
    const pad = { connected: true, mapping: 'standard', axes: [0, 0, 0, 0],
      buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })) };
    window.testPad = pad;
    navigator.getGamepads = () => [pad];
  });
  const page = await context.newPage();
  const errors = watchErrors(page);
  await page.goto(`${base}/?run=nothing`);
  await plantFile(page, 'ZUNKTMP.DAT', '60\r\n');
  await page.goto(`${base}/`);
  const push = async (button) => {
    await page.evaluate((b) => { window.testPad.buttons[b].pressed = true; }, button);
    await page.waitForTimeout(100);
    await page.evaluate((b) => { window.testPad.buttons[b].pressed = false; }, button);
    await page.waitForTimeout(100);
  };
  const [a, x, start, up, right] = [0, 2, 9, 12, 15]; // the standard mapping's buttons
  await page.waitForSelector('#play:not([hidden])', { timeout: 20000 });
  // Start begins, held on into the front end's first retraces: that press is not a key there.
  await page.evaluate(() => { window.testPad.buttons[9].pressed = true; });
  await page.waitForFunction(() => window.thicketRaid.program === 'frontend' && window.thicketRaid.retraces > 5, null, { timeout: 20000 });
  await page.evaluate(() => { window.testPad.buttons[9].pressed = false; });
  await page.waitForFunction(() => window.thicketRaid.program === 'frontend' && window.thicketRaid.retraces > 40,
    null, { timeout: 20000 });
  // B, kept; then on from B to C; Start ends the name.
  for (const button of [up, up, right, up, up, start]) await push(button);
  await push(x); // off the score scene
  await page.waitForTimeout(300);
  await push(a);
  await page.waitForFunction(() => window.thicketRaid.program === 'game', null, { timeout: 10000 });
  const named = 'Morven\r\n100\r\nIlk\r\n80\r\nJos\r\n60\r\nBC\r\n60\r\nPello\r\n40\r\n';
  same(await tableBecomes(page, named), named, 'the table after a name by pad');
  same(await page.evaluate(() => window.thicketRaid.keys.length), 0, 'keyboard events');
  same(errors.join('; '), '', 'page errors');
});

async function main() {
  if (!chromePath) {
    console.error('Chromium was not found: install the chromium package or set TRAID_CHROMIUM');
    process.exit(1);
  }
  for (const [what, dir, file] of [['web', options.stage, 'game.wasm'], ['native', options.native, 'game']]) {
    if (!fs.existsSync(path.join(dir, file))) {
      console.error(`The ${what} build is missing: ${path.join(dir, file)} (build it first)`);
      process.exit(1);
    }
  }
  const server = await serve(options.stage, 0, scripts);
  base = `http://127.0.0.1:${server.address().port}`;
  let failed = 0;
  for (const t of tests) {
    if (options.only && !t.name.includes(options.only)) continue;
    const profile = freshProfile();
    const context = await launch(profile);
    const started = Date.now();
    try {
      await t.body(context, profile);
      console.log(`ok - ${t.name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (e) {
      ++failed;
      console.log(`FAIL - ${t.name}: ${e.message}`);
    } finally {
      await context.close().catch(() => {});
    }
  }
  server.close();
  for (const dir of profiles) fs.rmSync(dir, { recursive: true, force: true });
  console.log(failed ? `${failed} of the browser tests failed` : 'every browser test passed');
  process.exit(failed ? 1 : 0);
}

main();
