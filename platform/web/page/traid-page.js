// Thicket Raid in a browser page: the launcher's chain of the two programs, each a fresh module
// instance; the canvas, keys and files they share with the page; scripted single runs for tests.
//
// Page parameters of a single run (without them the page plays the whole chain):
//   run=game|frontend   the program        arg=BEGIN|NEXT   its argument (repeatable)
//   video=headless      no sleeping, virtual retraces      input=NAME  a key script beside the page
//   seed=N              the random seed    file=NAME:TEXT   a file put in its folder first
// When it ends, <pre id="result"> holds {"exit": N, "files": {NAME: TEXT, ...}, "stderr": TEXT}
// with every file left in the folder (bytes as characters 0-255). The key map saved in the Keys
// panel holds for these runs too.
'use strict';

(() => {
  const dataFiles = ['ZUNK4DAT.GFX', 'ZUNK42.DAT'];
  const tableFile = 'ZUNKGTAB.DAT';
  const handOffFile = 'ZUNKTMP.DAT';
  const keysFile = 'keys.conf'; // the key map, in the program's folder while it runs
  const pictureShare = 94; // percent of the 4:3 area, as in the window
  const width = 640, height = 350;

  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', { alpha: false });
  const frame = context.createImageData(width, height);
  const message = document.getElementById('message');
  const line = document.getElementById('line');
  const again = document.getElementById('again');
  const retry = document.getElementById('retry');
  const logView = document.getElementById('log');

  // --- Layout: the largest 4:3 picture that fits beside the page's buttons, snapped to whole multiples of 640 device
  // pixels when one is close, so that columns stay even.
  function layOut() {
    const ratio = window.devicePixelRatio || 1;
    // The stage is what the page's buttons and controls leave free (the style sheet places it).
    const room = document.getElementById('stage').getBoundingClientRect();
    const outW = Math.floor(room.width * ratio), outH = Math.floor(room.height * ratio);
    const areaW = Math.min(outW, Math.floor(outH * 4 / 3));
    let w = Math.max(4, Math.floor(areaW * pictureShare / 100));
    const whole = Math.floor(areaW / width) * width;
    if (whole > 0 && whole >= w - w / 16) w = Math.min(whole, areaW);
    const h = Math.max(3, Math.floor(w * 3 / 4));
    canvas.style.width = `${w / ratio}px`;
    canvas.style.height = `${h / ratio}px`;
  }
  window.addEventListener('resize', layOut);
  layOut();

  // Full screen. Esc leaves it, as the browser has it, and never reaches the game there: a player
  // who meant to leave full screen never gives up a game or quits by it.
  const full = document.getElementById('full');
  full.title = 'Full screen (Esc leaves it)';
  full.addEventListener('click', (e) => {
    e.currentTarget.blur();
    const page = document.documentElement;
    if (document.fullscreenElement || !page.requestFullscreen) return;
    page.requestFullscreen().then(() => note('Esc leaves full screen.', 3000), () => {});
  });
  document.addEventListener('fullscreenchange', layOut);

  // --- Keys: queued for the running program, which takes them at its retraces. The browser
  // keeps F5 (reload), F6 (the address bar), F11 (full screen) and F12 (its tools) and its
  // shortcuts with Ctrl, Alt or the system key; every other key is the game's.
  let running = null; // hooks of the program now running
  // What the page is doing, for a look from the browser's tools and for the tests.
  // keys: the program's key events and the retrace each reaches it at.
  // writes: the kept files' changes; storedThrough: how many of them IndexedDB holds.
  const status = { program: '', runs: 0, retraces: 0, runMs: 0, keys: [], writes: [], storedThrough: 0 };
  window.thicketRaid = status;
  const held = new Set();
  const browserKeys = new Set(['F5', 'F6', 'F11', 'F12']);
  // The keys the game takes with Ctrl or Alt held too (Ctrl jumps, Alt fires).
  const gameKeys = /^(Arrow|Numpad|Control|Alt|Shift|Meta)|^(Space|Enter|Escape)$/;
  const modifierKeys = new Set(['ShiftLeft', 'ShiftRight', 'ControlLeft', 'ControlRight', 'AltLeft', 'AltRight',
    'MetaLeft', 'MetaRight', 'CapsLock', 'NumLock', 'Tab']);
  function onKey(e, down) {
    if (e.target === typeField) return; // the name field turns its text into keys itself
    if (keysPanel.contains(e.target)) {
      if (down && e.code === 'Escape') showKeys(false);
      return; // the panel's keys
    }
    if (!scoresMenu.hidden) {
      if (down && e.code === 'Escape') showMenu(false);
      return; // the menu's keys
    }
    if (down && e.isTrusted) showTouch(false);
    // Waiting for the player: a fresh key press begins (Tab still moves between the buttons).
    const chord = e.ctrlKey || e.metaKey || e.altKey;
    if (!running && waitingFor && down && !e.repeat && !chord && !browserKeys.has(e.code) && !modifierKeys.has(e.code)) {
      e.preventDefault();
      waitingFor();
      return;
    }
    if (!running || !running.windowOpen || browserKeys.has(e.code) || !e.code) return;
    if (e.code === 'Escape' && document.fullscreenElement) return;
    // The browser's shortcuts (reload, zoom, the address bar, ...) pass: with Ctrl, Alt or the
    // system key held, only the game's own keys stay the game's. Tab moves between the page's
    // buttons while no game runs.
    if (down && chord && !gameKeys.test(e.code)) return;
    if (e.code === 'Tab' && status.program !== 'game') return;
    e.preventDefault();
    if (down) held.add(e.code);
    else if (!held.delete(e.code)) return; // pressed before the program had the keys
    // A press types the character on the key's cap in the player's layout, Shift and Caps Lock
    // as the player has them (a character beyond ASCII: the key's place as a US cap); the scan
    // code, which the game holds, stays the key's place.
    const typed = down && e.key && e.key.length === 1 && e.key >= ' ' && e.key <= '~' ? e.key.charCodeAt(0) : undefined;
    running.keys.push({ code: e.code, down, typed });
    status.keys.push({ code: e.code, down, at: status.retraces + 1 });
  }
  window.addEventListener('keydown', (e) => onKey(e, true), true);
  window.addEventListener('keyup', (e) => onKey(e, false), true);
  // A key let go while the page was not looking is let go for the game too.
  function releaseHeld() {
    if (running) for (const code of held) running.keys.push({ code, down: false });
    held.clear();
  }
  window.addEventListener('blur', releaseHeld);
  document.addEventListener('visibilitychange', () => {
    if (!document.hidden) return;
    releaseHeld();
    if (running) running.flush();
  });

  // --- On-screen controls for touch: shown from the first touch (or at once on a touch screen),
  // hidden again when a key or a pad is used. Each control holds its key while touched.
  const touch = document.getElementById('touch');
  const typeField = document.getElementById('type');
  function showTouch(on) {
    if (touch.hidden === !on) return;
    touch.hidden = !on;
    document.body.classList.toggle('touch', on);
    layOut();
  }
  // Which controls the running program's screens ask for: the name field where the front end
  // takes a game's score.
  function fitTouch(args) {
    const program = status.program || 'frontend';
    const naming = program === 'frontend' && (args || []).includes('NEXT');
    for (const c of touch.querySelectorAll('[data-on]')) {
      if (c.dataset.on === program || (c.dataset.on === 'name' && naming)) c.removeAttribute('data-off');
      else c.setAttribute('data-off', '');
    }
  }
  function sendKey(code, down, typed) {
    if (!running || !running.windowOpen) return;
    if (down) held.add(code);
    else if (!held.delete(code)) return;
    running.keys.push({ code, down, typed });
    status.keys.push({ code, down, at: status.retraces + 1 });
  }
  if (window.matchMedia && window.matchMedia('(pointer: coarse)').matches) showTouch(true);
  window.addEventListener('pointerdown', (e) => { if (e.pointerType === 'touch') showTouch(true); }, true);
  window.addEventListener('gamepadconnected', () => showTouch(false));
  for (const button of touch.querySelectorAll('button[data-key]')) {
    const code = button.dataset.key;
    const up = (e) => {
      if (!button.classList.contains('pressed')) return;
      button.classList.remove('pressed');
      sendKey(code, false);
      e.preventDefault();
    };
    button.addEventListener('pointerdown', (e) => {
      e.preventDefault();
      button.setPointerCapture(e.pointerId);
      button.classList.add('pressed');
      sendKey(code, true);
    });
    button.addEventListener('pointerup', up);
    button.addEventListener('pointercancel', up);
    button.addEventListener('contextmenu', (e) => e.preventDefault());
  }
  // The name field: what the phone's keyboard types goes to the program as typed keys.
  const keyOfCharacter = (c) => (/^[a-z]$/i.test(c) ? `Key${c.toUpperCase()}` : /^\d$/.test(c) ? `Digit${c}` : c === ' ' ? 'Space' : 'Backquote');
  function tap(code, typed) {
    sendKey(code, true, typed);
    sendKey(code, false);
  }
  let typedSoFar = '';
  typeField.addEventListener('input', () => {
    const now = typeField.value;
    let same = 0;
    while (same < now.length && same < typedSoFar.length && now[same] === typedSoFar[same]) ++same;
    for (let i = typedSoFar.length; i > same; --i) tap('Backspace');
    for (const c of now.slice(same)) {
      const code = c.charCodeAt(0);
      tap(keyOfCharacter(c), code >= 32 && code <= 126 ? code : 0);
    }
    typedSoFar = now;
  });
  typeField.addEventListener('keydown', (e) => {
    if (e.key !== 'Enter') return;
    e.preventDefault();
    tap('Enter');
    typeField.value = typedSoFar = '';
    typeField.blur();
  });

  // --- What a program draws.
  function draw(rgba, top, rows) {
    frame.data.set(rgba, top * width * 4);
    context.putImageData(frame, 0, 0, 0, top, width, rows);
  }
  function border(rgb) {
    document.documentElement.style.setProperty('--border', `#${rgb.toString(16).padStart(6, '0')}`);
  }

  function log(text) {
    logView.textContent += `${text}\n`;
  }
  // The message panel; button: 'again' (Play again), 'retry' (Try again) or none.
  function say(text, button) {
    line.textContent = text;
    again.hidden = button !== 'again';
    retry.hidden = button !== 'retry';
    message.hidden = false;
    document.body.classList.toggle('ended', !!button);
    if (button) (button === 'again' ? again : retry).focus();
  }
  function unsay() {
    message.hidden = true;
    document.body.classList.remove('ended');
  }
  // A passing note, gone after a while unless something else was said meanwhile.
  function note(text, ms) {
    say(text, null);
    setTimeout(() => { if (line.textContent === text) unsay(); }, ms);
  }

  // What a key press, a tap or a pad's A or Start does while no program runs (null: nothing).
  let waitingFor = null;
  function waitFor(action) {
    waitingFor = action ? () => { waitingFor = null; action(); } : null;
    if (action) watchPadsForStart();
  }
  // The pads' A and Start while the page waits; only a press that begins while waiting counts.
  function watchPadsForStart() {
    const pressed = () => {
      const pads = (navigator.getGamepads && navigator.getGamepads()) || [];
      for (const p of pads)
        if (p && p.connected && ((p.buttons[0] && p.buttons[0].pressed) || (p.buttons[9] && p.buttons[9].pressed))) return true;
      return false;
    };
    let before = true; // a button still held from play does not count
    const look = () => {
      if (!waitingFor) return;
      const now = pressed();
      if (now && !before) { waitingFor(); return; }
      before = now;
      setTimeout(look, 50);
    };
    look();
  }

  // --- Loading: the data files and each program's compiled code once; every run instantiates
  // the compiled code afresh.
  const factories = { game: () => window.ThicketGame, frontend: () => window.ThicketFrontend };
  const compiled = {};
  // Bytes of the loads shown in the progress bar: url -> {got, total}.
  const counted = {};
  const progress = document.getElementById('progress');
  const percent = document.getElementById('percent');
  function showProgress() {
    let got = 0, total = 0;
    for (const c of Object.values(counted)) { got += c.got; total += Math.max(c.total, c.got); }
    const share = total > 0 ? Math.min(100, Math.floor(got * 100 / total)) : 0;
    progress.value = share;
    percent.textContent = `${share}%`;
  }
  // A file's bytes, counted in the progress bar when asked; failures in plain words.
  async function fetchBytes(url, count) {
    if (count) counted[url] = { got: 0, total: 0 };
    let response;
    try { response = await fetch(url); } catch (e) {
      throw new Error(`${url} could not be fetched: the network or the server did not answer.`);
    }
    if (!response.ok) throw new Error(`${url} could not be loaded: the server answered ${response.status} ${response.statusText}.`.replace(' .', '.'));
    if (!count || !response.body) return new Uint8Array(await response.arrayBuffer());
    const entry = counted[url];
    entry.total = Number(response.headers.get('content-length')) || 0;
    const reader = response.body.getReader();
    const parts = [];
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      entry.got += value.length;
      showProgress();
    }
    const bytes = new Uint8Array(entry.got);
    let at = 0;
    for (const part of parts) { bytes.set(part, at); at += part.length; }
    return bytes;
  }
  // Compiled from the bytes, whatever type the server gave the file.
  function compile(name) {
    if (!compiled[name]) {
      const url = `${name}.wasm`;
      compiled[name] = fetchBytes(url, name === 'frontend').then((bytes) => {
        if (bytes.length < 8 || bytes[0] !== 0 || bytes[1] !== 0x61 || bytes[2] !== 0x73 || bytes[3] !== 0x6d)
          throw new Error(`${url} is not the program's code: the server sent something else.`);
        return WebAssembly.compile(bytes);
      }).catch((e) => { delete compiled[name]; throw e; });
    }
    return compiled[name];
  }
  let dataLoad = null;
  function loadData() {
    if (!dataLoad) dataLoad = Promise.all(dataFiles.map((f) => fetchBytes(f, true))).catch((e) => { dataLoad = null; throw e; });
    return dataLoad;
  }

  function bytesToText(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 8192)
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    return text;
  }
  function textToBytes(text) {
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 255;
    return bytes;
  }

  // The regular files of the program's folder (the data files are links to /data; the key map is
  // the page's, written afresh for each program).
  function folderFiles(FS) {
    const files = {};
    for (const name of FS.readdir('/play')) {
      if (name === '.' || name === '..' || name === keysFile) continue;
      const path = `/play/${name}`;
      if (FS.isFile(FS.lstat(path).mode)) files[name] = FS.readFile(path);
    }
    return files;
  }

  // --- The kept files (the table and the score hand-off), in IndexedDB through an IDBFS folder
  // /saved. Every write or removal of one of them in the program's folder is copied there and
  // stored at once, whichever call of the program made it.
  const keptFiles = [tableFile, handOffFile];
  let storageWarned = false;
  function storageTrouble(what) {
    log(what);
    if (storageWarned) return;
    storageWarned = true;
    const note = `${what} Play goes on; the scores of this visit may not be kept.`;
    say(note, null);
    setTimeout(() => { if (line.textContent === note) unsay(); }, 8000);
  }
  function syncSaved(FS, populate) {
    return new Promise((resolve) => FS.syncfs(populate, (error) => {
      if (error) storageTrouble(`The browser's storage could not ${populate ? 'give back' : 'keep'} the high-score table.`);
      resolve(!error);
    }));
  }

  // What is left behind while the page is being left has no time for IndexedDB's round trips: it
  // goes to local storage, which the browser writes out on the way, and into IndexedDB at the
  // next start when it is newer than what is found there. A removed file is left as null.
  const leftKeys = { [tableFile]: 'thicket-raid-left-table', [handOffFile]: 'thicket-raid-left-handoff' };
  function keepLeft(FS) {
    for (const name of keptFiles) {
      const path = `/play/${name}`;
      let left = { time: Date.now(), text: null };
      try {
        left = { time: FS.stat(path).mtime.getTime(), text: bytesToText(FS.readFile(path)) };
      } catch (e) { /* removed, or never there */ }
      try { localStorage.setItem(leftKeys[name], JSON.stringify(left)); } catch (e) { /* none kept */ }
    }
  }
  function leftFile(name) {
    try {
      const left = JSON.parse(localStorage.getItem(leftKeys[name]));
      if (left && typeof left.time === 'number' && (typeof left.text === 'string' || left.text === null)) return left;
    } catch (e) { /* none */ }
    return null;
  }
  function forgetLeft() {
    for (const name of keptFiles) try { localStorage.removeItem(leftKeys[name]); } catch (e) { /* none */ }
  }

  // The page's store of the kept files for one program instance: restore() fills the program's
  // folder from it before main, watch() follows the folder's changes from then on, flush() stores
  // what changed (one IndexedDB sync at a time, another one after it when more came meanwhile).
  function keptStore(FS) {
    let syncing = null, again = false;
    const store = {
      flush() {
        if (syncing) { again = true; return syncing; }
        const through = status.writes.length;
        syncing = syncSaved(FS, false).then((stored) => {
          syncing = null;
          if (stored) {
            status.storedThrough = Math.max(status.storedThrough, through);
            if (!again) forgetLeft();
          }
          if (again) { again = false; return store.flush(); }
          return stored;
        });
        return syncing;
      },
      idle() { return syncing || Promise.resolve(true); },
      // /play/NAME copied to /saved, or removed there with it.
      copy(name) {
        try {
          FS.writeFile(`/saved/${name}`, FS.readFile(`/play/${name}`));
        } catch (e) {
          try { FS.unlink(`/saved/${name}`); } catch (e2) { /* not there either */ }
        }
      },
      async restore() {
        await syncSaved(FS, true);
        let changed = false;
        for (const name of keptFiles) {
          let time = -1, bytes = null;
          try {
            bytes = FS.readFile(`/saved/${name}`);
            time = FS.stat(`/saved/${name}`).mtime.getTime();
          } catch (e) { /* not saved yet */ }
          const left = leftFile(name);
          const newer = left !== null && left.time > time;
          if (newer) bytes = left.text === null ? null : textToBytes(left.text);
          if (bytes) FS.writeFile(`/play/${name}`, bytes);
          else if (newer) try { FS.unlink(`/play/${name}`); } catch (e) { /* none */ }
          if (newer) {
            store.copy(name);
            changed = true;
          }
        }
        if (changed) await store.flush();
      },
      // The file calls that finish a change of a kept file: the close of a file written in place,
      // the rename of a finished temporary file onto it, its removal.
      watch() {
        // The kept file a path names (relative paths from the program's folder), or null.
        const kept = (path) => {
          if (typeof path !== 'string') return null;
          const parts = [];
          for (const part of `${path.startsWith('/') ? '' : FS.cwd()}/${path}`.split('/')) {
            if (part === '..') parts.pop();
            else if (part !== '' && part !== '.') parts.push(part);
          }
          return parts.length === 2 && parts[0] === 'play' && keptFiles.includes(parts[1]) ? parts[1] : null;
        };
        const changed = (name) => {
          if (!name) return;
          store.copy(name);
          status.writes.push({ file: name, at: performance.now() });
          store.flush();
        };
        const { close, rename, unlink } = FS;
        FS.close = (stream) => {
          const written = (stream.flags & 3) !== 0; // O_WRONLY or O_RDWR
          const result = close(stream);
          if (written) changed(kept(stream.path));
          return result;
        };
        FS.rename = (from, to) => {
          const result = rename(from, to);
          changed(kept(from));
          changed(kept(to));
          return result;
        };
        FS.unlink = (path) => {
          const result = unlink(path);
          changed(kept(path));
          return result;
        };
      },
    };
    return store;
  }

  // A kept file as IndexedDB holds it, {bytes, time}, or null; and a table put there (what the
  // front end reads at its next start).
  function openSaved() {
    return new Promise((resolve, reject) => {
      if (!window.indexedDB) { reject(new Error('This browser keeps no storage for the page.')); return; }
      const open = indexedDB.open('/saved', 21); // IDBFS's own version and store
      open.onupgradeneeded = () => {
        if (!open.result.objectStoreNames.contains('FILE_DATA'))
          open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
      };
      open.onerror = () => reject(new Error('The browser\'s storage did not open.'));
      open.onsuccess = () => resolve(open.result);
    });
  }
  async function savedFile(name) {
    let db;
    try { db = await openSaved(); } catch (e) { return null; }
    return new Promise((resolve) => {
      const get = db.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA').get(`/saved/${name}`);
      get.onsuccess = () => {
        db.close();
        const r = get.result;
        resolve(r ? { bytes: new Uint8Array(r.contents), time: new Date(r.timestamp).getTime() } : null);
      };
      get.onerror = () => { db.close(); resolve(null); };
    });
  }
  async function putSavedTable(bytes) {
    const db = await openSaved();
    await new Promise((resolve, reject) => {
      const tx = db.transaction('FILE_DATA', 'readwrite');
      tx.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 0o100666, contents: bytes }, `/saved/${tableFile}`);
      tx.oncomplete = () => { db.close(); resolve(); };
      tx.onerror = () => { db.close(); reject(new Error('The browser\'s storage did not take the table.')); };
    });
    try { localStorage.removeItem(leftKeys[tableFile]); } catch (e) { /* none kept */ }
  }

  // The hand-off of a game whose score the front end has not taken yet (the page was closed in
  // between): the chain then starts with the front end's NEXT.
  async function savedHandOff() {
    const left = leftFile(handOffFile);
    const saved = await savedFile(handOffFile);
    if (left !== null && left.time > (saved ? saved.time : -1)) return left.text !== null;
    return saved !== null;
  }

  // Runs one program to its end with the player's key map; a map the program refuses is told to
  // the player and set aside until it changes, and the program runs again with its own keys.
  async function runProgram(name, options) {
    const keys = keysInUse();
    if (keys === null) return runInstance(name, options);
    const result = await runInstance(name, { ...options, keys });
    const fault = keysFault(result);
    if (fault === null) return result;
    refuseKeys(keys, fault);
    return runInstance(name, options);
  }

  // Runs one program instance to its end. options: args, headless, script {name, text}, seed,
  // files (name -> bytes), persist (the table lives in IndexedDB), keys (the key map's text), env
  // (more settings), quiet (a look at what the program says: it neither draws nor takes keys).
  // Resolves {exit, files, stderr, output}.
  async function runInstance(name, options) {
    let module, data;
    try {
      if (typeof factories[name]() !== 'function') throw new Error(`${name}.js could not be loaded.`);
      [module, data] = await Promise.all([compile(name), loadData()]);
    } catch (e) {
      return { exit: -1, files: {}, stderr: `Thicket Raid could not be loaded: ${e.message || e}\n`, output: '',
        unloaded: e.message || String(e) };
    }
    return new Promise((resolve) => {
      let stderr = '', output = '';
      let finished = false;
      let started = 0;
      let FS = null, kept = null;
      const hooks = {
        keys: [],
        windowOpen: false,
        open() { hooks.windowOpen = true; },
        close() { hooks.windowOpen = false; },
        draw: options.quiet ? () => {} : draw,
        border: options.quiet ? () => {} : border,
        retrace(count) { if (!options.quiet) status.retraces = count; },
        // The page is being left: the program takes it as the window's close request now, and
        // what it saves on its way out goes to the store at once.
        leave() {
          if (finished || !FS) return;
          hooks.keys.push({ quit: true });
          const until = performance.now() + 500;
          while (!finished && hooks.wakeNow && performance.now() < until) {
            try { hooks.wakeNow(); } catch (e) { /* the program's exit ends its turn */ }
          }
          hooks.flush();
        },
        // The page is hidden (and may be discarded without another word): what is kept is stored.
        flush() {
          if (!kept) return;
          keepLeft(FS);
          kept.flush();
        },
      };

      async function finish(code, why) {
        if (finished) return;
        finished = true;
        if (running === hooks) {
          status.runMs = performance.now() - started;
          status.program = '';
          running = null;
        }
        let files = {};
        if (FS) {
          try { files = folderFiles(FS); } catch (e) { log(`The program's files could not be read: ${e}`); }
          if (kept) await kept.idle();
        }
        if (why) stderr += `${why}\n`;
        resolve({ exit: code, files, stderr, output });
      }

      const settings = {
        noInitialRun: true,
        traid: hooks,
        print: (text) => { output += `${text}\n`; log(text); },
        printErr: (text) => { stderr += `${text}\n`; log(text); },
        onExit: (code) => { finish(code); },
        onAbort: (what) => { finish(-1, `The program stopped: ${what}`); },
        instantiateWasm(imports, receive) {
          WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module),
            (e) => finish(-1, `The program could not start: ${e}`));
          return {};
        },
        preRun: [(m) => {
          FS = m.FS;
          FS.mkdir('/data');
          FS.mkdir('/play');
          dataFiles.forEach((file, i) => {
            FS.writeFile(`/data/${file}`, data[i]);
            FS.symlink(`/data/${file}`, `/play/${file}`);
          });
          for (const [file, bytes] of Object.entries(options.files || {})) FS.writeFile(`/play/${file}`, bytes);
          if (options.script) {
            FS.mkdir('/input');
            const path = `/input/${options.script.name}`;
            if (options.script.text !== null) FS.writeFile(path, options.script.text);
            m.ENV.TRAID_INPUT = path;
          }
          if (options.keys !== undefined) {
            FS.writeFile(`/play/${keysFile}`, options.keys);
            m.ENV.TRAID_KEYS = keysFile;
          }
          for (const [setting, value] of Object.entries(options.env || {})) m.ENV[setting] = value;
          m.ENV.TRAID_VIDEO = options.headless ? 'headless' : 'window';
          if (options.seed !== undefined) m.ENV.TRAID_SEED = String(options.seed);
          FS.chdir('/play');
          if (options.persist && !window.indexedDB) {
            storageTrouble('This browser keeps no storage for the page.');
            options.persist = false;
          }
          if (options.persist) {
            FS.mkdir('/saved');
            FS.mount(FS.filesystems.IDBFS, {}, '/saved');
            m.addRunDependency('saved files');
            kept = keptStore(FS);
            kept.restore().then(() => {
              kept.watch();
              m.removeRunDependency('saved files');
            });
          }
        }],
      };
      factories[name]()(settings).then((m) => {
        if (options.quiet) {
          try { m.callMain(options.args || []); } catch (e) { if (!finished) finish(-1, `The program stopped: ${e}`); }
          return;
        }
        running = hooks;
        status.program = name;
        fitTouch(options.args);
        status.runs += 1;
        status.retraces = 0;
        status.keys = [];
        started = performance.now();
        // The game's code is fetched once the title runs, not in the way of its start; the
        // offline copy is made after that.
        if (name === 'frontend' && !params.has('run'))
          setTimeout(() => compile('game').then(registerWorker, () => {}), 1000);
        try { m.callMain(options.args); } catch (e) { if (!finished) finish(-1, `The program stopped: ${e}`); }
      }, (e) => finish(-1, `The program could not start: ${e}`));
    });
  }

  // --- The launcher's chain: the front end, and while it answers 0 a game and the front end
  // again with its score. The table and the hand-off are kept in the browser; the rest of the
  // folder passes from one program to the next. A hand-off left by a game whose score was never
  // taken (the page was closed first) starts the chain with the front end's NEXT.
  async function play() {
    unsay();
    let folder = {};
    const step = async (name, arg) => {
      const result = await runProgram(name, { args: [arg], files: folder, persist: true });
      folder = result.files;
      delete folder[tableFile];
      return result;
    };
    let result = await step('frontend', (await savedHandOff()) ? 'NEXT' : 'BEGIN');
    while (result.exit === 0) {
      result = await step('game', 'BEGIN');
      // A failed game stops the chain so that its message stays on the page (the launcher
      // reports it on standard error and goes on to the front end).
      if (result.exit !== 0) break;
      result = await step('frontend', 'NEXT');
    }
    if (pendingTable) {
      const bytes = pendingTable;
      pendingTable = null;
      await putTable(bytes);
      play();
      return;
    }
    if (result.unloaded) {
      say(`Thicket Raid could not be loaded: ${result.unloaded} Check the connection, then try again.`, 'retry');
      waitFor(null);
      return;
    }
    if (result.exit === 1) say('Thank you for playing Thicket Raid. Any key, a tap on Play again or a pad\'s Start plays again.', 'again');
    else say(`Thicket Raid stopped (exit code ${result.exit}).\n${(result.output + result.stderr).trim()}`, 'again');
    waitFor(() => { if (!takeNewVersion()) play(); });
  }
  again.addEventListener('click', (e) => {
    e.currentTarget.blur();
    waitFor(null);
    if (!takeNewVersion()) play();
  });
  // Try again: a program that did not load is fetched afresh (the page itself when one of its
  // scripts is missing).
  retry.addEventListener('click', (e) => {
    e.currentTarget.blur();
    if (typeof factories.frontend() !== 'function' || typeof factories.game() !== 'function') {
      location.reload();
      return;
    }
    unsay();
    if (prepared) play(); else prepare();
  });

  // One chain per browser: a second tab waits until the first is closed.
  function playWhenFree() {
    if (!navigator.locks) { play(); return; }
    navigator.locks.request('thicket-raid', { ifAvailable: true }, (lock) => {
      if (lock) {
        play();
        return new Promise(() => {}); // held while the page is open
      }
      say('Thicket Raid is already open in another tab or window of this browser. ' +
          'It starts here when that one is closed.', null);
      navigator.locks.request('thicket-raid', () => {
        play();
        return new Promise(() => {});
      });
      return undefined;
    });
  }

  // --- A single scripted run for the tests.
  async function runOnce() {
    const name = params.get('run');
    const result = document.getElementById('result');
    if (name !== 'game' && name !== 'frontend') {
      result.textContent = JSON.stringify({ exit: 2, files: {}, stderr: 'run= takes game or frontend\n' });
      return;
    }
    const files = {};
    for (const entry of params.getAll('file')) {
      const colon = entry.indexOf(':');
      const file = entry.slice(0, Math.max(colon, 0));
      // A bare name in the program's folder, nothing else.
      if (/^[\w][\w.-]*$/.test(file)) files[file] = textToBytes(entry.slice(colon + 1));
    }
    let script;
    const input = params.get('input');
    if (input) {
      // Only a file beside the page; one that cannot be fetched is refused as natively.
      let text = null;
      if (/^[\w][\w.-]*$/.test(input)) {
        const response = await fetch(input).catch(() => null);
        if (response && response.ok) text = new Uint8Array(await response.arrayBuffer());
      }
      script = { name: input.replace(/[^\w.-]/g, '_'), text };
    }
    const seed = params.get('seed');
    const outcome = await runProgram(name, {
      args: params.getAll('arg'),
      headless: params.get('video') === 'headless',
      script,
      seed: seed === null ? undefined : seed,
      files,
      persist: false,
    });
    const texts = {};
    for (const [file, bytes] of Object.entries(outcome.files)) texts[file] = bytesToText(bytes);
    result.textContent = JSON.stringify({ exit: outcome.exit, files: texts, stderr: outcome.stderr });
  }

  // --- The first screen: loading with its progress, then a tap, a click, a key or a pad's Start
  // begins.
  const startPanel = document.getElementById('start');
  const loading = document.getElementById('loading');
  const playButton = document.getElementById('play');
  function begin() {
    begun = true;
    startPanel.hidden = true;
    playWhenFree();
  }
  playButton.addEventListener('click', (e) => {
    e.currentTarget.blur();
    if (waitingFor) waitingFor();
  });
  startPanel.addEventListener('pointerup', (e) => {
    if (e.target !== playButton && waitingFor && !playButton.hidden) waitingFor();
  });
  let prepared = false;
  async function prepare() {
    startPanel.hidden = false;
    progress.hidden = false;
    playButton.hidden = true;
    loading.textContent = 'Loading… ';
    loading.append(percent);
    showProgress();
    try {
      if (typeof factories.frontend() !== 'function') throw new Error('frontend.js could not be loaded.');
      await Promise.all([compile('frontend'), loadData()]);
    } catch (e) {
      startPanel.hidden = true;
      say(`Thicket Raid could not be loaded: ${e.message || e} Check the connection, then try again.`, 'retry');
      return;
    }
    prepared = true;
    loading.textContent = 'Ready.';
    progress.value = 100;
    progress.hidden = true;
    playButton.hidden = false;
    playButton.focus();
    waitFor(begin);
  }

  // --- The table in the player's hands: saved as ZUNKGTAB.DAT, or one loaded in its place, from a
  // small menu beside the picture.
  const scoresButton = document.getElementById('scores');
  const scoresMenu = document.getElementById('scores-menu');
  const importFile = document.getElementById('import-file');
  const defaultTable = 'Morven\r\n100\r\nIlk\r\n80\r\nJos\r\n60\r\nPello\r\n40\r\nRudd\r\n20\r\n';
  let pendingTable = null; // a loaded table waiting for the front end to end
  function showMenu(on) {
    const inside = scoresMenu.contains(document.activeElement);
    scoresMenu.hidden = !on;
    scoresButton.setAttribute('aria-expanded', String(on));
    if (on) document.getElementById('export').focus();
    else if (inside) scoresButton.focus(); // the focus goes back where the menu was opened
  }
  scoresButton.addEventListener('click', () => showMenu(scoresMenu.hidden));
  document.addEventListener('pointerdown', (e) => {
    if (!scoresMenu.hidden && !document.getElementById('bar').contains(e.target)) showMenu(false);
  });
  document.getElementById('export').addEventListener('click', async () => {
    showMenu(false);
    const saved = await savedFile(tableFile);
    const bytes = saved ? saved.bytes : textToBytes(defaultTable);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = tableFile;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  });
  document.getElementById('import').addEventListener('click', () => {
    showMenu(false);
    importFile.value = '';
    importFile.click();
  });

  // The rows of a table file as the front end reads them: each field the characters of its line
  // up to the line's CR, a Ctrl-Z or the field's length (a name 6, a score 10), the rest of the
  // line skipped up to its CR and an LF right after it. Null for what is no table: a large file,
  // one without CR LF line ends, or bytes no text has.
  function readTable(bytes) {
    if (bytes.length === 0 || bytes.length > 4096) return null;
    let crlf = false;
    for (let i = 0; i < bytes.length; ++i) {
      const b = bytes[i];
      if (b < 32 && b !== 9 && b !== 10 && b !== 13 && b !== 26) return null;
      if (b === 13 && bytes[i + 1] === 10) crlf = true;
    }
    if (!crlf) return null;
    let at = 0;
    const field = (limit) => {
      let text = '';
      while (at < bytes.length && bytes[at] !== 13 && bytes[at] !== 26 && text.length < limit) text += String.fromCharCode(bytes[at++]);
      while (at < bytes.length && bytes[at] !== 13) ++at;
      if (at < bytes.length) ++at;
      if (bytes[at] === 10) ++at;
      return text;
    };
    const rows = [];
    for (let row = 0; row < 5; ++row) rows.push({ name: field(6), score: field(10) });
    return rows;
  }
  async function putTable(bytes) {
    try {
      await putSavedTable(bytes);
    } catch (e) {
      say(`The table was not loaded: ${e.message || e}`, null);
      return;
    }
    const rows = readTable(bytes).map((r) => `${r.name} ${r.score}`).join(', ');
    note(`The high-score table is loaded: ${rows}.`, 6000);
  }
  importFile.addEventListener('change', async () => {
    const file = importFile.files && importFile.files[0];
    if (!file) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    if (!readTable(bytes)) {
      note(`${file.name} is not a high-score table: it should be ten short lines of names and scores, as ZUNKGTAB.DAT is.`, 8000);
      return;
    }
    if (status.program === 'game') {
      note('A table can be loaded on the title, not during a game.', 6000);
      return;
    }
    if (running) {
      // The front end would write its own table over it at its end: it ends first, then the
      // chain starts again with the loaded table.
      pendingTable = bytes;
      running.keys.push({ quit: true });
      return;
    }
    await putTable(bytes);
  });

  // --- The player's key map, kept in the browser: the panel beside the picture edits it and every
  // program the page starts reads it as its keys file (TRAID_KEYS). A map a program refused is set
  // aside, and the programs play with their own keys, until the player changes it.
  const keysPanel = document.getElementById('keys-panel');
  const keysButton = document.getElementById('keys');
  const keysMap = document.getElementById('keys-map');
  const keysState = document.getElementById('keys-state');
  const keysStore = 'thicket-raid-keys';
  // What the panel offers when the programs cannot say their default map.
  const keysFormat = '# Thicket Raid keys: one mapping a line, the key or pad button pressed = the key the\n' +
    '# game sees, like x = Ctrl, pad.a = Alt or F1 = none. # starts a comment.\n';
  let refusedKeys = null; // the text of a map a program refused
  let keysFilled = false;
  let keysChecks = 0;
  function savedKeys() {
    try { return localStorage.getItem(keysStore); } catch (e) { return null; }
  }
  function keysInUse() {
    const keys = savedKeys();
    return keys !== null && keys !== refusedKeys ? keys : null;
  }
  // A program's refusal of its keys file as {line, what} (line 0: not a line's fault), or null.
  function keysFault(result) {
    if (result.exit !== 3) return null;
    const refusal = /^TRAID_KEYS[ :](.*)$/m.exec(result.stderr);
    if (!refusal) return null;
    const at = /line (\d+): (.*)$/.exec(refusal[1]);
    return at ? { line: Number(at[1]), what: at[2] } : { line: 0, what: refusal[1].trim() };
  }
  function faultWords(keys, fault) {
    const what = fault.what.replace('traid --keys-help lists them', 'Reset to defaults lists them');
    if (!fault.line) return `The key map cannot be used: ${what}.`;
    const text = (keys.split('\n')[fault.line - 1] || '').trim();
    return `Line ${fault.line} of the key map${text ? ` ("${text}")` : ''}: ${what}.`;
  }
  function tellKeys(text, fault) {
    keysState.textContent = text;
    keysState.classList.toggle('fault', fault);
    keysMap.setAttribute('aria-invalid', String(fault));
  }
  function refuseKeys(keys, fault) {
    refusedKeys = keys;
    const words = faultWords(keys, fault);
    tellKeys(`${words} Until it is fixed, the game plays with its own keys.`, true);
    note(`${words} Until it is fixed (Keys, above the picture), the game plays with its own keys.`, 12000);
  }
  // The map as `traid --keys-help` prints it, from the programs themselves.
  let defaultKeysText = null;
  function defaultKeys() {
    if (!defaultKeysText) {
      defaultKeysText = runInstance('frontend', { quiet: true, headless: true, args: ['BEGIN'], env: { TRAID_KEYS_HELP: '1' } })
        .then((r) => {
          if (r.exit === 0 && r.output) return r.output;
          defaultKeysText = null;
          return keysFormat;
        });
    }
    return defaultKeysText;
  }
  // Whether a program takes a map: the keys file is read before the input script, so a program
  // given a missing script stops right after its look at the map. Undefined when none could run.
  async function checkKeys(keys) {
    const result = await runInstance('frontend', { quiet: true, headless: true, args: ['BEGIN'], keys,
      script: { name: 'none', text: null } });
    return result.unloaded ? undefined : keysFault(result);
  }
  async function fillKeys() {
    if (keysFilled) return;
    keysFilled = true;
    const saved = savedKeys();
    const text = saved !== null ? saved : await defaultKeys();
    if (keysMap.value === '') keysMap.value = text;
  }
  function showKeys(on) {
    const inside = keysPanel.contains(document.activeElement);
    if (on) showMenu(false);
    keysPanel.hidden = !on;
    keysButton.setAttribute('aria-expanded', String(on));
    document.body.classList.toggle('keys-open', on);
    layOut();
    if (on) {
      keysMap.focus();
      fillKeys();
    } else if (inside) keysButton.focus(); // the focus goes back where the panel was opened
  }
  keysButton.addEventListener('click', () => showKeys(keysPanel.hidden));
  document.getElementById('keys-close').addEventListener('click', () => showKeys(false));
  // Keys held for the game when the focus goes into the panel are let go.
  keysPanel.addEventListener('focusin', releaseHeld);
  document.getElementById('keys-save').addEventListener('click', async () => {
    const keys = keysMap.value;
    try { localStorage.setItem(keysStore, keys); } catch (e) {
      tellKeys('This browser keeps no storage for the page: the map was not saved.', true);
      return;
    }
    refusedKeys = null;
    const check = ++keysChecks;
    tellKeys('Saved; checking it…', false);
    const fault = await checkKeys(keys);
    if (check !== keysChecks) return; // a later save or reset speaks
    if (fault) {
      refusedKeys = keys;
      tellKeys(`Saved, but not used: ${faultWords(keys, fault)} Until it is fixed, the game plays with its own keys.`, true);
    } else tellKeys('Saved: the next title or game plays with these keys.', false);
  });
  document.getElementById('keys-reset').addEventListener('click', async () => {
    try { localStorage.removeItem(keysStore); } catch (e) { /* none kept */ }
    refusedKeys = null;
    ++keysChecks;
    keysFilled = true;
    keysMap.value = await defaultKeys();
    tellKeys('Back to the default keys.', false);
  });

  // --- Installable and playable offline: the service worker beside the page keeps every file of
  // the edition. A new version takes over while this page has not begun to play (the page then
  // reloads with it), or at Play again, never under a running program.
  let workerRegistration = null;
  let begun = false;
  function newVersionWaiting() {
    return !!(workerRegistration && workerRegistration.waiting && navigator.serviceWorker.controller);
  }
  function takeNewVersion() {
    if (!newVersionWaiting()) return false;
    navigator.serviceWorker.addEventListener('controllerchange', () => location.reload());
    workerRegistration.waiting.postMessage('take over');
    return true;
  }
  function registerWorker() {
    if (!('serviceWorker' in navigator) || workerRegistration) return;
    navigator.serviceWorker.register('traid-worker.js').then((registration) => {
      workerRegistration = registration;
      const offer = () => { if (!begun) takeNewVersion(); };
      registration.addEventListener('updatefound', () => {
        const next = registration.installing;
        if (next) next.addEventListener('statechange', () => { if (next.state === 'installed') offer(); });
      });
      offer();
    }, (e) => log(`The page keeps no offline copy: ${e.message || e}`));
  }

  function start() {
    if (typeof WebAssembly !== 'object') {
      document.getElementById('start').hidden = true;
      say('This browser cannot run Thicket Raid: it has no WebAssembly.', null);
      return;
    }
    if (params.has('run')) {
      document.getElementById('start').hidden = true;
      runOnce();
      return;
    }
    // Leaving the page closes the program's window, as closing the window does natively; back
    // from the browser's page cache, the chain starts again.
    window.addEventListener('pagehide', () => { if (running) running.leave(); });
    window.addEventListener('pageshow', (e) => { if (e.persisted && !running) play(); });
    // A page the worker already keeps looks for a new version at once.
    if ('serviceWorker' in navigator && navigator.serviceWorker.controller) registerWorker();
    prepare();
  }
  start();
})();
