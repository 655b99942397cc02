// Numbers for docs/performance.md from the phone (web) build in headless
// chromium: what a first visit downloads, how soon the main menu's first
// frame comes from a cold load, how long after a touch its sound is heard,
// and whether the sound keeps up through a minute of the main menu and a
// minute of a hero screen. Run with `bash scripts/web-test measure`.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {
  SITE, startBrowser, stopBrowser, open, get, until, is, tap, uncovered, startToCarousel,
  carouselToAnotherOrvane, transform,
} from './app.mjs';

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
    // so nothing is cached; the server is on 127.0.0.1.
    const loads = [];
    for (let i = 0; i < 3; ++i) {
      const { ctx, page } = await open({ query: '&sw=0' });
      loads.push(await page.evaluate(() => VantorHost.stats().firstFrameMs));
      await ctx.close();
    }
    result.firstFrameMs = { runs: loads, median: median(loads) };

    const { ctx, page } = await open({ query: '&sw=0' });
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
  console.log(`\nweb: first visit ${mb(r.sizes.raw)} (${mb(r.sizes.gzipped)} gzipped); ` +
    `first frame ${r.firstFrameMs.median.toFixed(0)} ms (cold, median of 3); ` +
    `touch to sound ${r.touch.toSoundMs.median.toFixed(1)} ms median, ${r.touch.toSoundMs.worst.toFixed(1)} worst, ` +
    `heard ${r.touch.toHeardMs.median.toFixed(1)} / ${r.touch.toHeardMs.worst.toFixed(1)} ms; ` +
    `queue ${r.touch.queueMs.toFixed(1)} ms + frame ${r.touch.frameMs.toFixed(1)} ms; ` +
    `underruns main menu ${r.mainMenu.underruns}, hero screen ${r.heroScreen.underruns} (60 s each)`);
}

main().catch((e) => { console.error(e); process.exit(1); });
