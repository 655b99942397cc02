// The page around the wasm app: loading with a progress bar, the canvas
// renderer the app's frames are drawn with, sound output, vibration,
// settings storage, back navigation, the start card and the service worker.
// The app calls in through `VantorHost` (EM_JS functions in src/*.cpp).
'use strict';

(function () {
  const build = self.VANTOR_BUILD || { version: 'dev', wasm: 'vantor.wasm', pack: 'vantor.pack' };
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const ctx = canvas.getContext('2d', { alpha: false });
  const $ = (id) => document.getElementById(id);
  const SETTINGS_KEY = 'vantor/config.cfg';
  const FONT = 'VantorSans, "DejaVu Sans", sans-serif';

  // ----- canvas size: the window at its device pixel ratio -------------------
  function resize() {
    const dpr = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(window.innerWidth * dpr));
    const h = Math.max(1, Math.round(window.innerHeight * dpr));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
  }
  window.addEventListener('resize', resize);
  resize();

  // ----- pictures ----------------------------------------------------------------
  const pictures = new Map(); // id -> the decoded picture (an ImageBitmap)
  const wanted = new Set();   // ids asked for and not dropped
  const tinted = new Map();   // "id|r|g|b" -> tinted copy, least recently used first
  const TINT_CACHE = 48;

  // The browser decodes the picture's file off the page's thread; the app
  // hears when it is ready (src/Canvas.cpp).
  const decodeBytes = (bytes) => createImageBitmap(new Blob([bytes]));

  // The pictures the main menu's first frame draws are decoded as soon as
  // its pack is here, and the boot waits for those alone; the app's ask
  // then finds them decoded and draws them in its first frame. The build
  // found them by running the app's start (tools/webpack/FirstFrame.cpp);
  // another start (?root=...) waits for none, and its first frame shows
  // once its pictures are in. The pack's other pictures are decoded after
  // the first frame: those the next frames draw first, in that order, then
  // the rest as the app asks for them.
  const early = new Map();     // file -> Promise of its ImageBitmap
  const earlyDone = new Map(); // file -> its ImageBitmap, once decoded
  const isPicture = (path) => /\.(png|jpe?g)$/i.test(path);
  const hasList = Array.isArray(build.firstFrame) && build.firstFrame.length > 0;
  const firstPictures = new Set(params.get('root') ? [] : build.firstFrame || []);
  const soonPictures = params.get('root') ? [] : build.soon || [];
  function decodeAhead(path, bytes) {
    const file = '/pack/' + path;
    if (early.has(file)) return early.get(file);
    const p = decodeBytes(bytes);
    p.then((b) => { if (early.get(file) === p) earlyDone.set(file, b); }, () => {});
    early.set(file, p);
    return p;
  }
  // Resolves once the first frame's pictures are decoded (or failed); a
  // build without the list decodes and waits for all of them.
  function decodeEarly(files) {
    if (typeof createImageBitmap !== 'function') return Promise.resolve();
    const first = [];
    for (const f of files)
      if (isPicture(f.path) && (!hasList || firstPictures.has(f.path))) first.push(decodeAhead(f.path, f.bytes));
    return Promise.allSettled(first);
  }
  // Once the first frame is up: what the next frames draw first, while the
  // app asks for the rest of what its tree names.
  function decodeSoon(files) {
    if (typeof createImageBitmap !== 'function') return;
    const byPath = new Map(files.map((f) => [f.path, f]));
    for (const path of soonPictures) {
      const f = byPath.get(path);
      if (f && isPicture(path)) decodeAhead(path, f.bytes);
    }
  }
  // Those the app has not asked for soon after its first frame are let go.
  function dropEarly() {
    for (const p of early.values()) p.then((b) => b.close(), () => {});
    early.clear();
    earlyDone.clear();
  }
  // The picture when it is decoded already (the app may draw it now);
  // otherwise null, and the app hears when it is (or is not).
  function decodePicture(id, file) {
    wanted.add(id);
    const done = earlyDone.get(file);
    if (done) {
      early.delete(file);
      earlyDone.delete(file);
      pictures.set(id, done);
      return done;
    }
    let decoding = early.get(file);
    if (decoding) {
      early.delete(file);
    } else {
      let bytes;
      try {
        bytes = Module.FS.readFile(file);
        decoding = decodeBytes(bytes);
      } catch (e) {
        decoding = Promise.reject(e);
      }
    }
    decoding.then((bitmap) => {
      if (!wanted.has(id)) { bitmap.close(); return; }
      pictures.set(id, bitmap);
      Module._vantor_picture_decoded(id, 1);
    }, () => { if (wanted.has(id)) Module._vantor_picture_decoded(id, 0); });
    return null;
  }
  function dropPicture(id) {
    wanted.delete(id);
    const p = pictures.get(id);
    if (p && p.close) p.close();
    pictures.delete(id);
    for (const k of tinted.keys()) if (k.startsWith(id + '|')) tinted.delete(k);
  }
  // A picture multiplied by a colour, alpha kept (the engine's `color` tint).
  function tintedPicture(id, src, r, g, b) {
    const key = id + '|' + r.toFixed(3) + '|' + g.toFixed(3) + '|' + b.toFixed(3);
    let c = tinted.get(key);
    if (c) {
      tinted.delete(key);
      tinted.set(key, c);
      return c;
    }
    c = document.createElement('canvas');
    c.width = src.width;
    c.height = src.height;
    const t = c.getContext('2d');
    t.drawImage(src, 0, 0);
    t.globalCompositeOperation = 'multiply';
    t.fillStyle = `rgb(${Math.round(r * 255)},${Math.round(g * 255)},${Math.round(b * 255)})`;
    t.fillRect(0, 0, c.width, c.height);
    t.globalCompositeOperation = 'destination-in';
    t.drawImage(src, 0, 0);
    tinted.set(key, c);
    while (tinted.size > TINT_CACHE) tinted.delete(tinted.keys().next().value);
    return c;
  }

  // ----- text ----------------------------------------------------------------------
  const decoder = new TextDecoder();
  const wrapped = new Map();
  // Lines of a label's text that fit its box width (words kept whole where they fit).
  function wrapText(text, size, width) {
    const key = size + '|' + width + '|' + text;
    let lines = wrapped.get(key);
    if (lines) return lines;
    lines = [];
    ctx.font = `${size}px ${FONT}`;
    for (const para of text.split('\n')) {
      const words = para.split(' ');
      let line = '';
      for (const word of words) {
        const next = line ? line + ' ' + word : word;
        if (line && width > 0 && ctx.measureText(next).width > width) {
          lines.push(line);
          line = word;
        } else {
          line = next;
        }
      }
      lines.push(line);
    }
    if (wrapped.size > 512) wrapped.clear();
    wrapped.set(key, lines);
    return lines;
  }
  const css = (r, g, b) => `rgb(${Math.round(r * 255)},${Math.round(g * 255)},${Math.round(b * 255)})`;

  // ----- one frame's drawing commands (src/CanvasFrame.hpp lays them out) ---------
  // The engine has decided what everything looks like; this only draws it.
  function present(cmd, textBytes) {
    const W = cmd[0], H = cmd[1];
    if (canvas.width !== W || canvas.height !== H) return; // resized this frame: the next one fits
    const x0 = cmd[2], y0 = cmd[3], x1 = cmd[4], y1 = cmd[5];
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = '#000';
    ctx.fillRect(0, 0, W, H);
    ctx.fillStyle = css(cmd[6], cmd[7], cmd[8]);
    ctx.fillRect(x0, y0, x1 - x0, y1 - y0);
    ctx.save();
    ctx.beginPath();
    ctx.rect(x0, y0, x1 - x0, y1 - y0);
    ctx.clip();
    ctx.imageSmoothingEnabled = true;
    ctx.imageSmoothingQuality = 'low';
    let i = 9;
    const n = cmd.length;
    while (i < n) {
      const op = cmd[i];
      if (op === 1) { // picture
        const id = cmd[i + 1];
        ctx.setTransform(cmd[i + 2], cmd[i + 3], cmd[i + 4], cmd[i + 5], cmd[i + 6], cmd[i + 7]);
        ctx.globalAlpha = Math.min(1, cmd[i + 8]);
        let img = pictures.get(id);
        const r = cmd[i + 17], g = cmd[i + 18], b = cmd[i + 19];
        if (img && (r < 1 || g < 1 || b < 1)) img = tintedPicture(id, img, r, g, b);
        ctx.globalCompositeOperation = cmd[i + 20] === 1 ? 'lighter' : 'source-over';
        if (img) ctx.drawImage(img, cmd[i + 9], cmd[i + 10], cmd[i + 11], cmd[i + 12],
          cmd[i + 13], cmd[i + 14], cmd[i + 15], cmd[i + 16]);
        i += 21;
      } else if (op === 2) { // flat rectangle
        ctx.setTransform(cmd[i + 1], cmd[i + 2], cmd[i + 3], cmd[i + 4], cmd[i + 5], cmd[i + 6]);
        ctx.globalAlpha = Math.min(1, cmd[i + 7]);
        ctx.fillStyle = css(cmd[i + 12], cmd[i + 13], cmd[i + 14]);
        ctx.globalCompositeOperation = cmd[i + 15] === 1 ? 'lighter' : 'source-over';
        ctx.fillRect(cmd[i + 8], cmd[i + 9], cmd[i + 10], cmd[i + 11]);
        i += 16;
      } else if (op === 3) { // label
        ctx.setTransform(cmd[i + 1], cmd[i + 2], cmd[i + 3], cmd[i + 4], cmd[i + 5], cmd[i + 6]);
        ctx.globalAlpha = Math.min(1, cmd[i + 7]);
        ctx.globalCompositeOperation = 'source-over';
        const off = cmd[i + 8], len = cmd[i + 9], size = cmd[i + 10], bw = cmd[i + 11];
        const align = cmd[i + 13], lineHeight = cmd[i + 17], bx = cmd[i + 18], by = cmd[i + 19];
        const text = decoder.decode(textBytes.subarray(off, off + len));
        ctx.font = `${size}px ${FONT}`;
        ctx.fillStyle = css(cmd[i + 14], cmd[i + 15], cmd[i + 16]);
        ctx.textBaseline = 'top';
        ctx.textAlign = align === 1 ? 'center' : align === 2 ? 'right' : 'left';
        const x = bx + (align === 1 ? bw / 2 : align === 2 ? bw : 0);
        const lines = wrapText(text, size, bw);
        for (let k = 0; k < lines.length; ++k) ctx.fillText(lines[k], x, by + k * lineHeight);
        i += 20;
      } else {
        console.error('vantor: unknown drawing command', op);
        break;
      }
    }
    ctx.restore();
  }

  // ----- the app's frame timings and events, for the tests and docs ----------------
  const stats = { frames: 0, firstFrameMs: null, firstFrame: 0, waitingFrames: 0, update: [], draw: [], items: 0 };
  const events = [];
  const firstFrameWaiters = [];
  function afterFirstFrame(f) {
    if (stats.firstFrameMs === null) firstFrameWaiters.push(f);
    else setTimeout(f, 0);
  }
  // The first frame counts once it shows every picture it wants (or after a
  // second of waiting for them). `firstFrame` is the number of the frame
  // that counted (1 when the first frame drawn was whole), `waitingFrames`
  // how many after it left out a picture still being decoded.
  let firstDrawn = null;
  function frameDone(updateMs, drawMs, items, waiting) {
    stats.frames++;
    stats.items = items;
    if (firstDrawn === null) firstDrawn = performance.now();
    if (stats.firstFrameMs !== null && waiting) stats.waitingFrames++;
    if (stats.firstFrameMs === null && (!waiting || performance.now() - firstDrawn > 1000)) {
      stats.firstFrameMs = performance.now();
      stats.firstFrame = stats.frames;
      $('loading').classList.add('hidden');
      // Once this frame is painted.
      const files = corePackFiles;
      corePackFiles = null;
      if (files) setTimeout(() => decodeSoon(files), 0);
      // Whatever waits for the first frame comes a little after it.
      setTimeout(() => { for (const f of firstFrameWaiters.splice(0)) f(); }, 50);
    }
    stats.update.push(updateMs);
    stats.draw.push(drawMs);
    if (stats.update.length > 600) { stats.update.shift(); stats.draw.shift(); }
    drainSilentAudio();
  }
  function summary() {
    const sum = (a) => a.reduce((x, y) => x + y, 0);
    const p95 = (a) => a.length ? [...a].sort((x, y) => x - y)[Math.floor(a.length * 0.95)] : 0;
    const total = stats.update.map((u, k) => u + stats.draw[k]);
    return {
      frames: stats.frames, firstFrameMs: stats.firstFrameMs, firstFrame: stats.firstFrame,
      waitingFrames: stats.waitingFrames, items: stats.items,
      meanUpdateMs: stats.update.length ? sum(stats.update) / stats.update.length : 0,
      meanDrawMs: stats.draw.length ? sum(stats.draw) / stats.draw.length : 0,
      meanFrameMs: total.length ? sum(total) / total.length : 0, p95FrameMs: p95(total), startMs: { ...steps },
      audio: { ...audio.report, state: audio.ctx ? audio.ctx.state : 'none', kind: audio.kind, mode: audio.mode,
        baseLatencyMs: audio.ctx && audio.ctx.baseLatency ? audio.ctx.baseLatency * 1000 : 0,
        outputLatencyMs: audio.ctx && audio.ctx.outputLatency ? audio.ctx.outputLatency * 1000 : 0 },
    };
  }

  // ----- settings: config.cfg lives in localStorage ---------------------------------
  const readSettings = () => { try { return localStorage.getItem(SETTINGS_KEY); } catch (e) { return null; } };
  // Read while the page waits for the main menu's pictures (the first read
  // of the page's storage takes a few milliseconds); a later boot reads
  // them again.
  let settingsAhead; // { text } once read ahead, null once the boot took it
  function readSettingsAhead() {
    if (settingsAhead === undefined) settingsAhead = { text: readSettings() };
  }
  function loadSettings() {
    const ahead = settingsAhead;
    settingsAhead = null;
    return ahead ? ahead.text : readSettings();
  }
  function storeSettings(text) {
    try { localStorage.setItem(SETTINGS_KEY, text); } catch (e) { console.warn('vantor: settings not saved', e); }
  }

  function vibrate(ms) {
    if (typeof navigator.vibrate === 'function') {
      try { navigator.vibrate(ms); } catch (e) { /* not allowed here */ }
    }
  }

  // ----- sound: an AudioWorklet mixes the app's voices ---------------------------
  // Where it can, the worklet runs the engine's own mixer (vantor-mixer.wasm)
  // on the audio thread: the app sends it every change to its voices once a
  // frame and each sound once (src/WorkletAudio.cpp), so a touch's sound
  // waits for no queue of mixed sound and a page busy drawing never leaves
  // the output without sound. Otherwise the worklet asks the page for mixed
  // sound and keeps a short queue of it: a sound started by a touch is heard
  // after what is queued, so the queue starts at QUEUE.start frames, grows
  // by QUEUE.grow after the page was late (an underrun) up to QUEUE.most,
  // and shrinks by QUEUE.shrink after every QUEUE.calm seconds without one,
  // down to QUEUE.least. While the other packs still come in after the
  // start, the page's thread is late by up to 60-90 ms now and then
  // (unpacking, the pictures decoding): until they are in the queue is
  // QUEUE.loading frames, and then it goes back to QUEUE.start.
  const QUEUE = { start: 1024, loading: 4608, least: 768, most: 8192, grow: 512, shrink: 128, calm: 4, chunk: 256 };
  const audio = {
    ctx: null, node: null, kind: 'none', mode: 'none', rate: 48000, touch: null,
    report: { peak: 0, blocks: 0, underruns: 0, queueFrames: 0, queueMs: 0, aheadMs: 0, mostQueueMs: 0,
      voices: 0, touchToSoundMs: [], touchToHeardMs: [] },
  };
  // Runs inside the audio rendering thread (turned into a Blob module below).
  function workletSource() {
    class VantorOutput extends AudioWorkletProcessor {
      constructor(options) {
        super();
        const o = options.processorOptions;
        this.sourceRate = o.sourceRate;
        this.q = o.queue;
        this.peak = 0;
        this.blocks = 0;
        this.underruns = 0;
        this.sinceReport = 0;
        this.heard = [];      // touch to sound, ms
        this.touch = null;    // the last touch's time, waiting for its sound
        this.mixer = null;
        if (o.mixer) {
          try {
            this.startMixer(o.mixer);
          } catch (e) {
            this.mixer = null;
            this.port.postMessage({ fallback: String(e) });
          }
        }
        if (!this.mixer) this.startQueue();
        this.port.onmessage = (e) => this.message(e.data);
      }

      // ---- the engine's mixer, here ----
      startMixer(bytes) {
        let x = null;
        const inst = new WebAssembly.Instance(new WebAssembly.Module(bytes), {
          env: { emscripten_notify_memory_growth() {} },
          wasi_snapshot_preview1: { proc_exit() {} },
        });
        x = inst.exports;
        if (x._initialize) x._initialize();
        x.vw_start(sampleRate);
        this.mixer = x;
        this.started = false;
        this.clock = 0; // frames of this thread's mixing, at the app's rate
      }
      heap() { return new Float32Array(this.mixer.memory.buffer); }
      // What the page's thread sends, in order.
      message(d) {
        if (d.pcm) return this.queued(d.pcm);
        if (d.loaded) return this.loaded();
        const x = this.mixer;
        if (!x) return;
        if (d.reset) {
          // A fresh mixer that takes over the app's voices where they are now.
          x.vw_start(sampleRate);
          this.started = false;
          this.clock = Math.floor((d.at || 0) * sampleRate / this.sourceRate);
        } else if (d.sound) {
          const ch = d.channels === 1 ? 1 : 2;
          const at = x.vw_sound(d.sound, d.samples.length / ch, d.rate, ch);
          if (at) this.heap().set(d.samples, at >> 2);
        } else if (d.forget) {
          x.vw_forget(d.forget);
        } else if (d.cmds) {
          // Until the output starts (the page may not play sound before a
          // touch) the mixer runs through the app's time unheard, so what
          // is heard later is in step with the screen.
          if (!this.started) {
            const want = Math.floor(d.at * sampleRate / this.sourceRate);
            while (this.clock < want) {
              const n = Math.min(4096, want - this.clock);
              x.vw_mix(n);
              this.clock += n;
            }
          }
          const c = d.cmds;
          for (let i = 0; i < c.length;) {
            switch (c[i]) {
              case 1: x.vw_play(c[i + 1], c[i + 2], c[i + 3], c[i + 4], c[i + 5], c[i + 6], c[i + 7]); i += 8; break;
              case 2: x.vw_stop(c[i + 1]); i += 2; break;
              case 3: x.vw_stop_all(); i += 1; break;
              case 4: x.vw_volume(c[i + 1], c[i + 2]); i += 3; break;
              case 5: x.vw_bus(c[i + 1], c[i + 2]); i += 3; break;
              default: i = c.length;
            }
          }
          if (d.touch !== null && d.touch !== undefined) this.touch = d.touch;
        }
      }
      mixed(L, R) {
        const x = this.mixer;
        const at = x.vw_mix(L.length) >> 2;
        const h = this.heap();
        for (let i = 0; i < L.length; ++i) {
          L[i] = h[at + 2 * i];
          R[i] = h[at + 2 * i + 1];
        }
        this.clock += L.length;
        this.started = true;
        if (this.touch !== null) {
          // This block carries the touch's sound.
          this.heard.push((currentTime - this.touch) * 1000);
          if (this.heard.length > 32) this.heard.shift();
          this.touch = null;
        }
      }

      // ---- or a queue of the page's mixed sound ----
      startQueue() {
        this.queue = [];
        this.head = null;
        this.pos = 0;
        this.buffered = 0; // source frames held
        this.pending = 0;  // source frames asked for, not yet here
        this.step = this.sourceRate / sampleRate;
        this.frac = 0;
        this.prev = [0, 0];
        this.cur = [0, 0];
        this.target = this.q.loading && this.q.loading > this.q.start ? this.q.loading : this.q.start;
        this.most = this.target;
        // Nothing is played until the queue is first full (and again after
        // an underrun), so a late start is one short silence, not a crackle.
        this.primed = false;
        this.calmBlocks = 0;
        this.calmLimit = Math.round(this.q.calm * sampleRate / 128);
        this.aheadSum = 0;
        this.aheadCount = 0;
      }
      // The start's loading is over: the page keeps up with a short queue
      // again (what was asked for meanwhile plays out first).
      loaded() {
        if (!this.queue || this.target > this.q.loading) return;
        this.target = this.q.start;
        this.calmBlocks = 0;
      }
      queued(pcm) {
        this.queue.push(pcm);
        this.buffered += pcm.length / 2;
        this.pending = Math.max(0, this.pending - pcm.length / 2);
      }
      nextFrame() {
        while (!this.head || this.pos >= this.head.length) {
          if (!this.queue.length) return false;
          this.head = this.queue.shift();
          this.pos = 0;
        }
        this.prev[0] = this.cur[0];
        this.prev[1] = this.cur[1];
        this.cur[0] = this.head[this.pos++];
        this.cur[1] = this.head[this.pos++];
        this.buffered--;
        return true;
      }
      ask() {
        const missing = this.target - this.buffered - this.pending;
        if (missing <= 0) return;
        const need = Math.ceil(missing / this.q.chunk) * this.q.chunk;
        this.pending += need;
        this.port.postMessage({ need });
      }
      pulled(L, R) {
        if (!this.primed && this.buffered >= this.target) this.primed = true;
        let short = false;
        if (!this.primed) {
          L.fill(0);
          if (R !== L) R.fill(0);
        } else {
          // How much sound was ahead of what is mixed now: what a touch waits for.
          this.aheadSum += this.buffered;
          this.aheadCount++;
          for (let i = 0; i < L.length; ++i) {
            if (this.step === 1) {
              if (!this.nextFrame()) { this.cur[0] = this.cur[1] = 0; short = true; }
              L[i] = this.cur[0];
              R[i] = this.cur[1];
            } else {
              this.frac += this.step;
              while (this.frac >= 1) {
                if (!this.nextFrame()) { this.cur[0] = this.cur[1] = 0; short = true; }
                this.frac -= 1;
              }
              L[i] = this.prev[0] + (this.cur[0] - this.prev[0]) * this.frac;
              R[i] = this.prev[1] + (this.cur[1] - this.prev[1]) * this.frac;
            }
          }
        }
        if (short) {
          // The page's thread was late: keep more sound ahead from now on.
          this.underruns++;
          this.target = Math.min(this.target + this.q.grow, this.q.most);
          this.most = Math.max(this.most, this.target);
          this.primed = false;
          this.calmBlocks = 0;
        } else if (this.primed && ++this.calmBlocks >= this.calmLimit) {
          // It kept up for a while: try with a little less.
          this.target = Math.max(this.q.least, this.target - this.q.shrink);
          this.calmBlocks = 0;
        }
        this.ask();
      }

      process(inputs, outputs) {
        const out = outputs[0];
        const L = out[0], R = out[1] || out[0];
        if (this.mixer) this.mixed(L, R);
        else this.pulled(L, R);
        for (let i = 0; i < L.length; ++i) {
          const a = Math.max(Math.abs(L[i]), Math.abs(R[i]));
          if (a > this.peak) this.peak = a;
        }
        this.blocks++;
        if (++this.sinceReport >= 94) { // about every quarter of a second
          const m = !!this.mixer;
          this.port.postMessage({
            peak: this.peak, blocks: this.blocks, underruns: this.underruns,
            target: m ? 128 : this.target, most: m ? 128 : this.most,
            ahead: m ? 0 : (this.aheadCount ? this.aheadSum / this.aheadCount : this.buffered),
            voices: m ? this.mixer.vw_voices() : 0, heard: this.heard.slice(),
          });
          this.aheadSum = this.aheadCount = 0;
          this.sinceReport = 0;
        }
        return true;
      }
    }
    registerProcessor('vantor-output', VantorOutput);
  }

  function mixed(frames) {
    const ptr = Module._vantor_mix(frames) >> 2;
    return Module.HEAPF32.slice(ptr, ptr + frames * 2);
  }

  // The app's voices for the worklet's mixer (called from src/WorkletAudio.cpp).
  const port = () => (audio.mode === 'mixer' && audio.node ? audio.node.port : null);
  function audioReset(at) {
    const p = port();
    if (p) p.postMessage({ reset: true, at });
  }
  function audioSound(id, samples, channels, rate) {
    const p = port();
    if (!p) return;
    const copy = samples.slice();
    p.postMessage({ sound: id, samples: copy, channels, rate }, [copy.buffer]);
  }
  function audioForget(id) {
    const p = port();
    if (p) p.postMessage({ forget: id });
  }
  function audioBatch(cmds, at, played) {
    const p = port();
    if (!p) return;
    // A touch's sound starts in the frame that takes the touch, or not at all.
    let touch = null;
    if (audio.touch && performance.now() - audio.touch.at > 100) audio.touch = null;
    if (played && audio.touch) {
      touch = audio.touch.hearing;
      audio.touch = null;
    }
    const copy = cmds.slice();
    p.postMessage({ cmds: copy, at, touch }, [copy.buffer]);
  }
  // When the page got a touch, on the audio clock of what was being heard
  // then: the worklet reports how long after the touch its sound was heard.
  function noteTouch() {
    const ctx = audio.ctx;
    if (!ctx || ctx.state !== 'running') return;
    const now = performance.now();
    let hearing = ctx.currentTime - (ctx.baseLatency || 0) - (ctx.outputLatency || 0);
    if (ctx.getOutputTimestamp) {
      const ts = ctx.getOutputTimestamp();
      if (ts.contextTime > 0 && ts.performanceTime > 0) hearing = ts.contextTime + (now - ts.performanceTime) / 1000;
    }
    audio.touch = { hearing, at: now };
  }
  for (const type of ['touchstart', 'mousedown']) {
    window.addEventListener(type, noteTouch, { capture: true, passive: true });
  }

  // The sound output and its worklet are made once the main menu is on the
  // screen (making the output holds the page's thread for 15-60 ms here,
  // and no sound plays before the first touch anyway), or at the first
  // touch if that comes sooner. The worklet then takes over the voices the
  // app is playing (src/WorkletAudio.cpp).
  let workletLoaded = null;
  let audioReady = null;
  function startSound() {
    if (audioReady) return audioReady;
    makeAudioContext();
    audioReady = mixerBytes.then((bytes) => startAudio(bytes))
      .catch((e) => console.warn('vantor: no sound', e))
      .then(() => {
        step('audio')();
        if (started && audio.mode === 'mixer') Module._vantor_worklet_mixer(1);
      });
    return audioReady;
  }
  function makeAudioContext() {
    const AC = window.AudioContext || window.webkitAudioContext;
    if (!AC || params.get('audio') === '0') return;
    try {
      audio.ctx = new AC({ sampleRate: 48000, latencyHint: 'interactive' });
    } catch (e) {
      try { audio.ctx = new AC(); } catch (e2) { return; }
    }
    if (audio.ctx.audioWorklet && typeof AudioWorkletNode === 'function') {
      const src = '(' + workletSource.toString() + ')();';
      const url = URL.createObjectURL(new Blob([src], { type: 'application/javascript' }));
      workletLoaded = audio.ctx.audioWorklet.addModule(url);
      workletLoaded.then(() => URL.revokeObjectURL(url), () => URL.revokeObjectURL(url));
    }
  }
  async function startAudio(mixerBytes) {
    if (!audio.ctx) return;
    audio.rate = build.sampleRate || 48000; // the app's mixer's
    const ctxRef = audio.ctx;
    if (workletLoaded) {
      try {
        await workletLoaded;
        const useMixer = !!mixerBytes && params.get('mixer') !== 'page';
        const node = new AudioWorkletNode(ctxRef, 'vantor-output', {
          numberOfInputs: 0, numberOfOutputs: 1, outputChannelCount: [2],
          processorOptions: { sourceRate: audio.rate, queue: packsIn ? { ...QUEUE, loading: 0 } : QUEUE,
            mixer: useMixer ? mixerBytes : null },
        });
        const ms = (frames) => frames / audio.rate * 1000;
        node.port.onmessage = (e) => {
          const d = e.data;
          if (d.need) {
            const pcm = mixed(d.need);
            node.port.postMessage({ pcm }, [pcm.buffer]);
          } else if (d.fallback) {
            // The worklet cannot run the mixer: it asks for mixed sound instead.
            console.warn('vantor: the sound is mixed on the page', d.fallback);
            audio.mode = 'queue';
            if (started) Module._vantor_worklet_mixer(0);
          } else if (d.peak !== undefined) {
            audio.report = {
              peak: Math.max(audio.report.peak, d.peak), blocks: d.blocks, underruns: d.underruns,
              queueFrames: d.target, queueMs: ms(d.target), aheadMs: ms(d.ahead), mostQueueMs: ms(d.most),
              // Heard, less the browser's own output latency: when the sound left the worklet.
              voices: d.voices, touchToHeardMs: d.heard,
              touchToSoundMs: d.heard.map((h) => Math.max(0, h - (audio.ctx.outputLatency || 0) * 1000)),
            };
          }
        };
        node.connect(ctxRef.destination);
        audio.node = node;
        audio.kind = 'worklet';
        audio.mode = useMixer ? 'mixer' : 'queue';
        return;
      } catch (e) {
        console.warn('vantor: no AudioWorklet, using the older audio path', e);
      }
    }
    // Older browsers: a script processor on the page's own thread.
    const sp = ctxRef.createScriptProcessor(2048, 0, 2);
    const step = audio.rate / ctxRef.sampleRate;
    sp.onaudioprocess = (e) => {
      const L = e.outputBuffer.getChannelData(0), R = e.outputBuffer.getChannelData(1);
      const need = Math.ceil(L.length * step) + 1;
      const pcm = mixed(need);
      let peak = 0;
      for (let i = 0; i < L.length; ++i) {
        const x = i * step, k = Math.floor(x), f = x - k;
        L[i] = pcm[2 * k] + (pcm[2 * k + 2] - pcm[2 * k]) * f;
        R[i] = pcm[2 * k + 1] + (pcm[2 * k + 3] - pcm[2 * k + 1]) * f;
        peak = Math.max(peak, Math.abs(L[i]), Math.abs(R[i]));
      }
      audio.report.peak = Math.max(audio.report.peak, peak);
      audio.report.blocks++;
    };
    sp.connect(ctxRef.destination);
    audio.node = sp;
    audio.kind = 'script-processor';
    audio.mode = 'page';
  }

  // Until the first touch lets the page play sound, the mixer still keeps
  // time (sounds run on, unheard), so what plays afterwards is in step. (The
  // worklet's mixer does this itself.)
  let lastDrain = null;
  function drainSilentAudio() {
    const now = performance.now();
    const running = audio.ctx && audio.ctx.state === 'running';
    if (running || audio.mode === 'mixer' || !Module._vantor_mix) { lastDrain = null; return; }
    if (lastDrain !== null) {
      const frames = Math.min(16384, Math.round((now - lastDrain) / 1000 * audio.rate));
      if (frames > 0) Module._vantor_mix(frames);
    }
    lastDrain = now;
  }

  // ----- user gestures: sound, back navigation, full screen --------------------------
  let backArmed = false;
  function onGesture() {
    if (!audio.ctx) startSound();
    if (audio.ctx && audio.ctx.state !== 'running') audio.ctx.resume().catch(() => {});
    // A history entry made inside a gesture is one the back button stops at.
    if (!backArmed && started) {
      history.pushState({ vantor: 'app' }, '');
      backArmed = true;
    }
    goFullscreen();
  }
  // touchstart does not count as a gesture for sound; touchend and mousedown do.
  for (const type of ['touchend', 'mousedown', 'keydown', 'pointerup']) {
    window.addEventListener(type, onGesture, { capture: true, passive: true });
  }
  window.addEventListener('popstate', () => {
    if (!backArmed) return;
    backArmed = false;
    if (started && Module._vantor_back) Module._vantor_back();
  });
  window.addEventListener('contextmenu', (e) => e.preventDefault());
  // A page about to be hidden or left keeps the latest settings.
  const syncSettings = () => { if (started && Module._vantor_sync_settings) Module._vantor_sync_settings(); };
  document.addEventListener('visibilitychange', () => { if (document.hidden) syncSettings(); });
  window.addEventListener('pagehide', syncSettings);

  const standalone = () => matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches;
  let triedFullscreen = false;
  function goFullscreen() {
    if (triedFullscreen) return;
    triedFullscreen = true;
    const lock = () => {
      if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(() => {});
    };
    const wants = params.get('fullscreen') !== '0' && matchMedia('(pointer: coarse)').matches && !standalone();
    const el = document.documentElement;
    if (wants && el.requestFullscreen && !document.fullscreenElement) {
      el.requestFullscreen({ navigationUI: 'hide' }).then(lock, lock);
    } else {
      lock();
    }
  }

  // ----- start card and errors -----------------------------------------------------
  let started = false;
  function appQuit() {
    $('start-card').classList.remove('hidden');
    if (document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().catch(() => {});
    triedFullscreen = false;
  }
  $('play').addEventListener('click', () => {
    $('start-card').classList.add('hidden');
    Module._vantor_restart();
  });
  function appFailed(text) {
    $('loading').classList.add('hidden');
    $('error-text').textContent = text;
    $('error-card').classList.remove('hidden');
    console.error('vantor:', text);
  }
  $('reload').addEventListener('click', () => location.reload());

  // ----- loading: the wasm and the pack, with one progress bar -----------------------
  const progress = { wasm: 0, pack: 0 };
  function showProgress() {
    const total = (build.wasmBytes || 1) + (build.packBytes || 1);
    const f = Math.min(1, (progress.wasm + progress.pack) / total);
    $('loading-fill').style.width = (f * 100).toFixed(1) + '%';
    $('loading-text').textContent = f < 1 ? `Loading… ${Math.round(f * 100)}%` : 'Starting…';
  }
  async function fetchBytes(url, key) {
    const res = await fetch(url);
    if (!res.ok) throw new Error(`${url}: ${res.status} ${res.statusText}`);
    if (!res.body || !res.body.getReader) {
      const buf = new Uint8Array(await res.arrayBuffer());
      progress[key] = buf.length;
      showProgress();
      return buf;
    }
    const reader = res.body.getReader();
    const chunks = [];
    let got = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      got += value.length;
      progress[key] = got;
      showProgress();
    }
    const out = new Uint8Array(got);
    let at = 0;
    for (const c of chunks) { out.set(c, at); at += c.length; }
    return out;
  }
  // What the service worker will serve offline; the page puts in what it
  // already fetched, so the big files are downloaded once.
  async function keepForOffline(url, bytes, type) {
    if (!('caches' in window) || (navigator.serviceWorker && navigator.serviceWorker.controller)) return;
    try {
      const cache = await caches.open('vantor-' + build.version);
      await cache.put(new URL(url, location.href).href, new Response(bytes, { headers: { 'Content-Type': type } }));
    } catch (e) { /* private mode, quota: the worker fetches it itself */ }
  }

  // ----- the packs: the main menu's first, each screen's own once it is up ---------
  // Pictures and screens go into the in-memory file system under /pack as
  // they are. Sounds the browser can decode (Ogg Vorbis, MP3) are decoded by
  // it, off the page's thread, and their samples are kept here for the app
  // (pageSounds); a sound appears only once it is decoded, so the app never
  // meets bytes it cannot read. A file the app asks for before its pack has
  // come makes the page fetch that pack there and then (VantorHost.needFile).
  const packs = { done: new Set(), sounds: 0, soundMs: 0, handed: 0, decoding: [], log: [] };
  const packOfFile = new Map();
  for (const p of build.packs || []) for (const f of p.files) packOfFile.set(f, p);
  const packUrl = (p) => p.file + '?v=' + p.version;

  function readPack(bytes) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    if (bytes.length < 8 || decoder.decode(bytes.subarray(0, 4)) !== 'VPAK') throw new Error('the asset pack is damaged');
    const indexLen = view.getUint32(4, true);
    const index = JSON.parse(decoder.decode(bytes.subarray(8, 8 + indexLen)));
    const base = 8 + indexLen;
    return index.files.map((f) => ({ path: f.path, bytes: bytes.subarray(base + f.offset, base + f.offset + f.size) }));
  }
  const made = new Set();
  function putFile(FS, path, bytes) {
    const slash = path.lastIndexOf('/');
    const dir = '/pack' + (slash >= 0 ? '/' + path.slice(0, slash) : '');
    if (!made.has(dir)) { FS.mkdirTree(dir); made.add(dir); }
    const name = path.slice(slash + 1);
    try { FS.unlink(dir + '/' + name); } catch (e) { /* not there yet */ }
    FS.createDataFile(dir, name, bytes, true, false, true);
  }
  const isRiff = (b) => b.length >= 4 && b[0] === 0x52 && b[1] === 0x49 && b[2] === 0x46 && b[3] === 0x46;
  const isSound = (path) => /\.(mp3|ogg|wav|flac)$/i.test(path);

  // The sounds the browser decoded, by their place in the file system, each
  // channel as the browser keeps it. The file there is a stand-in ("VPCM",
  // channels, rate, frames) and the app's decoder copies these samples
  // straight in, a stereo sound's left channel and then its right, and
  // interleaves them itself (frontends/web/engine/WebSoundDecoder.cpp).
  const pageSounds = new Map();
  function pcmOf(buffer) {
    const ch = Math.min(2, buffer.numberOfChannels);
    const planes = [];
    for (let c = 0; c < ch; ++c) planes.push(buffer.getChannelData(c));
    return { channels: ch, rate: buffer.sampleRate, frames: buffer.length, planes };
  }
  function standIn(sound) {
    const b = new Uint8Array(16);
    const v = new DataView(b.buffer);
    b.set([0x56, 0x50, 0x43, 0x4d]); // VPCM
    v.setUint32(4, sound.channels, true);
    v.setUint32(8, sound.rate, true);
    v.setUint32(12, sound.frames, true);
    return b;
  }
  // The app asks for a sound's samples, into `count` floats at `ptr`.
  function pageSound(file, ptr, count) {
    const s = pageSounds.get(file);
    if (!s || s.frames * s.channels !== count) return false;
    for (let c = 0; c < s.channels; ++c) Module.HEAPF32.set(s.planes[c], (ptr >> 2) + c * s.frames);
    packs.handed++;
    return true;
  }
  let decoderCtx = null;
  function decodeSound(path, bytes) {
    const OAC = window.OfflineAudioContext || window.webkitOfflineAudioContext;
    if (!OAC) return Promise.resolve(null);
    if (!decoderCtx) decoderCtx = new OAC(1, 1, build.sampleRate || 48000);
    const t0 = performance.now();
    // decodeAudioData takes the buffer for itself: it gets a copy.
    return decoderCtx.decodeAudioData(bytes.slice().buffer).then((buffer) => {
      packs.sounds++;
      packs.soundMs += performance.now() - t0;
      return { path, sound: pcmOf(buffer) };
    }, (e) => { console.warn('vantor: the browser cannot decode', path, e && e.message); return null; });
  }
  // A pack's files, its sounds being decoded by the browser: needs no app yet.
  function openPack(bytes, name) {
    const t0 = performance.now();
    const files = [];
    const sounds = [];
    for (const f of readPack(bytes)) {
      if (isSound(f.path) && !isRiff(f.bytes)) sounds.push(decodeSound(f.path, f.bytes));
      else files.push(f);
    }
    return { name, t0, files, sounds: Promise.all(sounds) };
  }
  // Puts an opened pack's files in place; resolves once its sounds are too.
  function placePack(FS, opened) {
    for (const f of opened.files) putFile(FS, f.path, f.bytes);
    packs.done.add(opened.name);
    // Pictures the app wanted ahead of need and did not find are there now.
    if (started && Module._vantor_files_arrived) Module._vantor_files_arrived();
    return opened.sounds.then((decoded) => {
      for (const d of decoded) {
        if (!d) continue;
        pageSounds.set('/pack/' + d.path, d.sound);
        putFile(FS, d.path, standIn(d.sound));
      }
      packs.log.push({ name: opened.name, ms: performance.now() - opened.t0 });
    });
  }
  const unpack = (FS, bytes, name) => placePack(FS, openPack(bytes, name));
  // A pack fetched in the background (once), its files put in place when it comes.
  const fetching = new Map(); // name -> Promise
  function fetchPack(p) {
    if (packs.done.has(p.name)) return Promise.resolve();
    if (fetching.has(p.name)) return fetching.get(p.name);
    const job = (async () => {
      try {
        const res = await fetch(packUrl(p));
        if (!res.ok) throw new Error(res.status + ' ' + res.statusText);
        const bytes = new Uint8Array(await res.arrayBuffer());
        if (packs.done.has(p.name)) return; // needed meanwhile, fetched then
        await unpack(Module.FS, bytes, p.name);
        keepForOffline(packUrl(p), bytes, 'application/octet-stream');
      } catch (e) {
        console.warn('vantor: the pack of', p.name, 'did not come:', e && e.message);
      }
    })();
    fetching.set(p.name, job);
    return job;
  }
  // The other packs, one after another, once the main menu is up, in the
  // build's order: what the menus' code names first, then each screen's.
  let packsIn = false;
  async function fetchScreenPacks() {
    for (const p of build.packs || []) await fetchPack(p);
    packsIn = true;
    if (audio.node && audio.node.port) audio.node.port.postMessage({ loaded: true });
  }
  // The app asks for a file no pack has put in place yet: if it is in a
  // pack that has not come, that pack is fetched now, while the app waits
  // (its pictures and screens are there at once). A sound comes only once
  // the browser has decoded it, and a picture wanted only ahead of need
  // (hidden, or a page to come) is asked for again later: for those the
  // pack is fetched in the background and nothing waits.
  function needFile(path, ahead) {
    const p = packOfFile.get(path);
    if (!p || packs.done.has(p.name)) return false;
    if (ahead || isSound(path)) {
      afterFirstFrame(() => fetchPack(p));
      return false;
    }
    try {
      const xhr = new XMLHttpRequest();
      xhr.open('GET', packUrl(p), false);
      xhr.overrideMimeType('text/plain; charset=x-user-defined');
      xhr.send();
      if (xhr.status !== 200) return false;
      const text = xhr.responseText;
      const bytes = new Uint8Array(text.length);
      for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
      unpack(Module.FS, bytes, p.name);
      keepForOffline(packUrl(p), bytes, 'application/octet-stream');
      return true;
    } catch (e) {
      console.warn('vantor: could not fetch the pack of', path, e && e.message);
      return false;
    }
  }

  // Runner options from the address: ?root=Menu_Debug&ads=absent&seed=3
  function appArgs() {
    const out = [];
    for (const k of ['root', 'ads', 'seed']) {
      const v = params.get(k);
      if (v && /^[A-Za-z0-9_./-]+$/.test(v)) out.push('--' + k, v);
    }
    return out.join(' ');
  }

  // The wasm is compiled while it downloads; the pack's sounds are decoded
  // as soon as it is here; the sound output is made meanwhile.
  let wasmCopy = null;
  const wasmModule = fetch(build.wasm).then((res) => {
    if (!res.ok) throw new Error(`${build.wasm}: ${res.status} ${res.statusText}`);
    wasmCopy = res.clone();
    const compiled = WebAssembly.compileStreaming
      ? WebAssembly.compileStreaming(res) : res.arrayBuffer().then((b) => WebAssembly.compile(b));
    return compiled.then((m) => { progress.wasm = build.wasmBytes || 1; showProgress(); return m; });
  });
  const packBytes = fetchBytes(build.pack, 'pack');
  let corePackFiles = null;
  const corePack = packBytes.then((bytes) => {
    const opened = openPack(bytes, 'core');
    corePackFiles = opened.files;
    opened.pictures = decodeEarly(opened.files);
    setTimeout(readSettingsAhead, 0);
    return opened;
  });
  // The mixer for the audio thread: small, and sound works without it.
  const mixerBytes = fetch(build.mixer || 'vantor-mixer.wasm')
    .then((r) => (r.ok ? r.arrayBuffer() : null)).catch(() => null);
  const fontReady = document.fonts ? Promise.all([document.fonts.load(`32px ${FONT}`),
    document.fonts.load(`bold 32px ${FONT}`)]).catch(() => {}) : Promise.resolve();
  let runtimeReady;
  const runtime = new Promise((resolve) => { runtimeReady = resolve; });

  window.Module = {
    canvas,
    instantiateWasm(imports, receive) {
      wasmModule.then((m) => WebAssembly.instantiate(m, imports))
        .then((instance) => receive(instance), (e) => appFailed('the app could not load: ' + e));
      return {};
    },
    onRuntimeInitialized() { runtimeReady(); },
    print: (t) => console.log(t),
    printErr: (t) => console.warn(t),
  };
  const script = document.createElement('script');
  script.src = build.js || 'vantor.js';
  script.onerror = () => appFailed('the app could not load (vantor.js)');
  document.body.appendChild(script);

  // When each step of the start was done, in ms since the navigation.
  const steps = {};
  const step = (name) => (v) => { steps[name] = performance.now(); return v; };
  packBytes.then(step('pack'));
  wasmModule.then(step('wasm'));
  runtime.then(step('runtime'));
  fontReady.then(step('fonts'));
  Promise.all([runtime, corePack, fontReady]).then(async ([, core]) => {
    // The main menu's sounds are in place before it starts: its music plays at once.
    await placePack(Module.FS, core);
    step('unpacked')();
    // The browser decodes pictures off the page's thread, but reading each
    // file to its decoder takes turns on the page's thread, which the boot
    // holds in one piece: the first frame's pictures first, so it is whole
    // (a slow decoder is waited for a second at most).
    await Promise.race([core.pictures, new Promise((r) => setTimeout(r, 1000))]);
    step('pictures')();
    started = true;
    if (audio.mode === 'mixer') Module._vantor_worklet_mixer(1);
    if (!Module.ccall('vantor_start', 'number', ['string'], [appArgs()])) return;
    step('booted')();
    // The rest once the main menu is on the screen.
    afterFirstFrame(() => {
      startSound();
      fetchScreenPacks();
      setTimeout(dropEarly, 10000);
      if (wasmCopy) wasmCopy.arrayBuffer().then((b) => keepForOffline(build.wasm, b, 'application/wasm'));
      packBytes.then((b) => keepForOffline(build.pack, b, 'application/octet-stream'));
      if ('serviceWorker' in navigator && params.get('sw') !== '0') {
        navigator.serviceWorker.register('sw.js').catch((e) => console.warn('vantor: works online only', e));
      }
    });
  }).catch((e) => appFailed(String((e && e.message) || e)));

  window.VantorHost = {
    present, decodePicture, dropPicture, pageSound, audioReset, audioSound, audioForget, audioBatch, needFile, vibrate, frameDone, loadSettings, storeSettings, appQuit, appFailed,
    events(text) {
      for (const line of text.split('\n')) if (line) events.push(line);
      if (events.length > 4000) events.splice(0, events.length - 4000);
    },
    // For tests and curious people: the runner's `get`/`tree` lines, element
    // rectangles and design-screen points in CSS pixels, what the app
    // reported, timings.
    command: (line) => Module.ccall('vantor_command', 'string', ['string'], [line]),
    rect: (path) => JSON.parse(Module.ccall('vantor_rect', 'string', ['string'], [path])),
    point: (x, y) => JSON.parse(Module.ccall('vantor_point', 'string', ['number', 'number'], [x, y])),
    eventLog: () => events.slice(),
    stats: summary,
    packs: () => ({ done: [...packs.done], sounds: packs.sounds, soundDecodeMs: packs.soundMs, soundsHanded: packs.handed,
      log: packs.log.slice() }),
    get started() { return started; },
  };
})();
