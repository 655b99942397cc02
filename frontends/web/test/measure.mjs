// Numbers for docs/performance.md from the phone (web) build in headless
// chromium: what a first visit downloads, how soon the main menu's first
// frame comes from a cold load, how long after a touch its sound is heard,
// and whether the sound keeps up through a minute of the main menu and a
// minute of a hero screen. Run with `bash scripts/web-test measure`.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import {
  SITE, PHONE, startBrowser, stopBrowser, browser, base, open, get, until, is, tap, uncovered, startToCarousel,
  carouselToAnotherOrvane, transform,
} from './app.mjs';

const COLD_LOADS = Number(process.env.COLD_LOADS || 9);
// MIXER=page measures the fallback that mixes on the page's thread (?mixer=page).
const QUERY = '&sw=0' + (process.env.MIXER ? '&mixer=' + encodeURIComponent(process.env.MIXER) : '');
const median = (a) => { const s = [...a].sort((x, y) => x - y); return s.length ? s[Math.floor(s.length / 2)] : NaN; };
const worst = (a) => Math.max(...a);
const mb = (n) => (n / 1e6).toFixed(2) + ' MB';

function sizes() {
  const out = [];
  let raw = 0, gz = 0;
  for (const name of fs.readdirSync(SITE).sort()) {
    const file = path.join(SITE, name);
    if (!fs.statSync(file).isFile()) continue;
    const bytes = fs.readFileSync(file);
    const z = zlib.gzipSync(bytes, { level: 6 }).length;
    out.push({ name, bytes: bytes.length, gzipped: z });
    raw += bytes.length;
    gz += z;
  }
  for (const dir of ['fonts']) {
    for (const name of fs.readdirSync(path.join(SITE, dir))) {
      const bytes = fs.readFileSync(path.join(SITE, dir, name));
      const z = zlib.gzipSync(bytes, { level: 6 }).length;
      out.push({ name: dir + '/' + name, bytes: bytes.length, gzipped: z });
      raw += bytes.length;
      gz += z;
    }
  }
  return { files: out, raw, gzipped: gz };
}

// The floor for a cold start: a page that only downloads what the main
// menu's first frame needs (the wasm, compiled as it comes, the main menu's
// pack, the mixer, the fonts) and then paints one frame. No page that ships
// these files can show anything sooner, so the app's start is given as a
// multiple of it, measured in the same run on the same busy machine.
const FLOOR_PAGE = `<!doctype html><html><head><meta charset="utf-8"><link rel="stylesheet" href="style.css"></head>
<body><canvas id="canvas"></canvas><script src="build-info.js"></script><script>
(async () => {
  const b = self.VANTOR_BUILD;
  await Promise.all([
    WebAssembly.compileStreaming(fetch(b.wasm)),
    fetch(b.pack).then((r) => r.arrayBuffer()),
    fetch(b.mixer).then((r) => r.arrayBuffer()),
    document.fonts.load('32px VantorSans'), document.fonts.load('bold 32px VantorSans'),
  ]);
  const c = document.getElementById('canvas').getContext('2d');
  requestAnimationFrame(() => {
    c.fillRect(0, 0, 16, 16);
    requestAnimationFrame(() => { window.floorMs = performance.now(); });
  });
})();
</script></body></html>`;

async function floorLoad() {
  const ctx = await browser.newContext(PHONE);
  const page = await ctx.newPage();
  await page.route(base + 'floor.html', (r) => r.fulfill({ contentType: 'text/html', body: FLOOR_PAGE }));
  await page.goto(base + 'floor.html');
  await page.waitForFunction(() => window.floorMs !== undefined, null, { timeout: 30000 });
  const ms = await page.evaluate(() => window.floorMs);
  await ctx.close();
  return ms;
}

// What the browser downloaded (gzipped, as sent) and unpacked before the
// main menu's first frame, by its own resource timings.
async function downloadedBeforeFirstFrame(page, firstMs) {
  return page.evaluate((first) => {
    const out = { gzipped: 0, raw: 0, files: [] };
    for (const e of [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]) {
      if (e.startTime > first) continue;
      const name = e.name.replace(/^[^?]*\//, '').replace(/\?.*$/, '') || 'index.html';
      out.gzipped += e.encodedBodySize;
      out.raw += e.decodedBodySize;
      out.files.push({ name, gzipped: e.encodedBodySize, raw: e.decodedBodySize });
    }
    return out;
  }, firstMs);
}

// The page's frame intervals (requestAnimationFrame) and the sound's state
// over `seconds` of whatever the app shows.
async function watch(page, seconds) {
  const before = await page.evaluate(() => VantorHost.stats());
  const intervals = await page.evaluate((s) => new Promise((resolve) => {
    const out = [];
    let last = performance.now();
    const end = last + s * 1000;
    function tick(now) {
      out.push(now - last);
      last = now;
      if (now < end) requestAnimationFrame(tick); else resolve(out);
    }
    requestAnimationFrame(tick);
  }), seconds);
  const after = await page.evaluate(() => VantorHost.stats());
  return {
    frames: after.frames - before.frames,
    frameMedianMs: median(intervals), frameWorstMs: worst(intervals),
    appFrameMeanMs: after.meanFrameMs, appFrameP95Ms: after.p95FrameMs,
    underruns: after.audio.underruns - before.audio.underruns,
    mode: after.audio.mode, queueMs: after.audio.queueMs, peak: after.audio.peak,
  };
}

async function main() {
  const result = { sizes: sizes() };
  await startBrowser();
  try {
    // Cold loads: a fresh browser context each time and no service worker,
    // so nothing is cached; the server is on 127.0.0.1. Each is paired with
    // a load of the floor page, so both meet the same load on the machine.
    const loads = [], floors = [], steps = [];
    const loadBefore = os.loadavg()[0];
    for (let i = 0; i < COLD_LOADS; ++i) {
      floors.push(await floorLoad());
      const { ctx, page } = await open({ query: QUERY });
      // The first frame counts once it shows its pictures: it may come a
      // little after the frames the page waits for.
      await page.waitForFunction(() => VantorHost.stats().firstFrameMs !== null, null, { timeout: 30000 });
      const s = await page.evaluate(() => VantorHost.stats());
      loads.push(s.firstFrameMs);
      steps.push(Object.fromEntries(Object.entries(s.startMs).map(([k, v]) => [k, Math.round(v)])));
      if (i === 0) result.firstVisit = await downloadedBeforeFirstFrame(page, s.firstFrameMs);
      await ctx.close();
    }
    result.machine = { cores: os.cpus().length, loadAverage: [loadBefore, os.loadavg()[0]] };
    result.firstFrameMs = {
      runs: loads.map(Math.round), median: median(loads), floorRuns: floors.map(Math.round), floorMedian: median(floors),
      ratio: median(loads) / median(floors), steps,
    };

    const { ctx, page } = await open({ query: QUERY });
    await uncovered(page);
    // Touch to sound: Setting plays its sound in the frame that takes the tap.
    for (let i = 0; i < 15; ++i) {
      await tap(page, 'Main/Menu/Menu_Utama/Frame/Setting');
      await until(page, 'Main.current_scene', is('SETTING', 2));
      await page.evaluate(() => VantorHost.command('back'));
      await until(page, 'Main.current_scene', is('MAIN_MENU', 0));
      await uncovered(page);
    }
    const a = await page.evaluate(() => VantorHost.stats().audio);
    result.touch = {
      toSoundMs: { median: median(a.touchToSoundMs), worst: worst(a.touchToSoundMs), n: a.touchToSoundMs.length },
      toHeardMs: { median: median(a.touchToHeardMs), worst: worst(a.touchToHeardMs) },
      queueMs: a.queueMs, baseLatencyMs: a.baseLatencyMs, outputLatencyMs: a.outputLatencyMs, mode: a.mode,
      // From the first tap, which starts the sound, to the last.
      underrunsAtStart: a.underruns,
    };
    result.mainMenu = await watch(page, 60);
    result.touch.frameMs = result.mainMenu.frameMedianMs;
    result.touch.queuePlusFrameMs = a.queueMs + result.mainMenu.frameMedianMs;

    await startToCarousel(page);
    await carouselToAnotherOrvane(page);
    await transform(page);
    result.heroScreen = await watch(page, 60);
    result.heroScreen.screen = await get(page, 'Main.select_vantor');
    await ctx.close();
  } finally {
    await stopBrowser();
  }
  console.log(JSON.stringify(result, null, 1));
  const r = result;
  console.log(`\nweb: first visit ${mb(r.firstVisit.raw)} (${mb(r.firstVisit.gzipped)} gzipped); ` +
    `every file ${mb(r.sizes.raw)} (${mb(r.sizes.gzipped)} gzipped); ` +
    `first frame ${r.firstFrameMs.median.toFixed(0)} ms (cold, median of ${COLD_LOADS}), floor ` +
    `${r.firstFrameMs.floorMedian.toFixed(0)} ms, ${r.firstFrameMs.ratio.toFixed(2)}x; machine load ` +
    `${r.machine.loadAverage.map((x) => x.toFixed(0)).join('-')} on ${r.machine.cores} cores; ` +
    `touch to sound ${r.touch.toSoundMs.median.toFixed(1)} ms median, ${r.touch.toSoundMs.worst.toFixed(1)} worst, ` +
    `heard ${r.touch.toHeardMs.median.toFixed(1)} / ${r.touch.toHeardMs.worst.toFixed(1)} ms; ` +
    `queue ${r.touch.queueMs.toFixed(1)} ms + frame ${r.touch.frameMs.toFixed(1)} ms; ` +
    `underruns through the taps ${r.touch.underrunsAtStart} (${r.touch.mode}), ` +
    `main menu ${r.mainMenu.underruns}, hero screen ${r.heroScreen.underruns} (60 s each)`);
}

main().catch((e) => { console.error(e); process.exit(1); });
