// Browser tests of the phone (web) build: Debian's chromium, headless, in a
// touch-enabled landscape phone context. Run by scripts/web-test, which
// builds the page, installs playwright-core and passes SITE and CHROMIUM.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const SITE = process.env.SITE || path.resolve(here, '../../../build/web/site');
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
const SHOTS = process.env.SHOTS || path.resolve(here, '../../../build/web-test/shots');
const SERVE = process.env.SERVE || path.resolve(here, '../serve.mjs');
const PHONE = { viewport: { width: 915, height: 412 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

let server, base, browser;

before(async () => {
  server = spawn(process.execPath, [SERVE, SITE, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  base = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('the test server did not start')), 10000);
    server.stdout.on('data', (d) => {
      const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(d));
      if (m) { clearTimeout(timer); resolve(m[0]); }
    });
  });
  browser = await chromium.launch({
    executablePath: CHROMIUM,
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
      '--autoplay-policy=user-gesture-required'],
  });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
});

// ----- helpers ------------------------------------------------------------------

// A phone page with the app running; `init` runs before the page's scripts.
async function open({ query = '', init, context } = {}) {
  const ctx = context || (await browser.newContext(PHONE));
  await ctx.addInitScript(() => {
    window.__vibrations = [];
    const real = navigator.vibrate ? navigator.vibrate.bind(navigator) : null;
    navigator.vibrate = (p) => { window.__vibrations.push(p); return real ? real(p) : true; };
  });
  if (init) await ctx.addInitScript(init);
  const page = await ctx.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
  page.problems = problems;
  await page.goto(base + '?fullscreen=0' + query);
  await running(page);
  return { ctx, page };
}

async function running(page) {
  await page.waitForFunction(() => window.VantorHost && VantorHost.started && VantorHost.stats().frames > 5,
    null, { timeout: 30000 });
}

// The value a runner `get` line prints.
async function get(page, what) {
  const out = await page.evaluate((line) => VantorHost.command(line), 'get ' + what);
  for (const line of out.split('\n')) {
    if (!line) continue;
    const e = JSON.parse(line);
    if (e.ev === 'value') return e.value;
    if (e.ev === 'error') throw new Error(`get ${what}: ${e.message}`);
  }
  throw new Error(`get ${what}: no answer`);
}

async function until(page, what, wanted, timeout = 12000) {
  const end = Date.now() + timeout;
  let last;
  while (Date.now() < end) {
    last = await get(page, what);
    if (wanted(last)) return last;
    await page.waitForTimeout(100);
  }
  assert.fail(`${what} is still ${JSON.stringify(last)} after ${timeout} ms`);
}
const is = (...names) => (v) => names.includes(v);

// An element's rectangle in CSS pixels, once it is shown.
async function rect(page, p, timeout = 8000) {
  const end = Date.now() + timeout;
  for (;;) {
    const r = await page.evaluate((q) => VantorHost.rect(q), p);
    if (r && r.visible && r.w > 0) return r;
    if (Date.now() > end) assert.fail(`${p} is not on the screen`);
    await page.waitForTimeout(100);
  }
}
const centre = (r) => ({ x: r.x + r.w / 2, y: r.y + r.h / 2 });

async function tap(page, p) {
  const c = centre(await rect(page, p));
  await page.touchscreen.tap(c.x, c.y);
}

// Raw touches through the DevTools protocol: several fingers, holds, drags.
async function touches(page) {
  const cdp = await page.context().newCDPSession(page);
  const send = (type, points) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: p.id })),
  });
  return {
    down: (points) => send('touchStart', points),
    move: (points) => send('touchMove', points),
    up: () => send('touchEnd', []),
    async drag(from, dx, steps = 8) {
      await send('touchStart', [{ ...from, id: 1 }]);
      for (let i = 1; i <= steps; ++i) {
        await send('touchMove', [{ x: from.x + (dx * i) / steps, y: from.y, id: 1 }]);
        await page.waitForTimeout(30);
      }
      await send('touchEnd', []);
    },
  };
}

// CSS pixels per design-screen unit (the design screen is 1920 wide).
async function designScale(page) {
  const vp = page.viewportSize();
  return Math.min(vp.width / 1920, vp.height / 1080);
}

async function startToCarousel(page) {
  await rect(page, 'Main/Menu/Menu_Utama/Frame/Start');
  await page.waitForTimeout(1500); // the buttons rise into place first
  await tap(page, 'Main/Menu/Menu_Utama/Frame/Start');
  await until(page, 'Main.current_scene', is('VANTOR_SELECT', 1));
  await page.waitForTimeout(900);
}

// From the carousel to Another Orvane's screen: two slides to the first
// hero, then a long press there (the hidden bonus) that also picks it.
async function carouselToAnotherOrvane(page) {
  const t = await touches(page);
  const s = await designScale(page);
  const nav = centre(await rect(page, 'Main/Menu/Menu_Logo/**/Navigation'));
  for (let i = 0; i < 2; ++i) {
    await t.drag({ x: nav.x - 300 * s, y: nav.y }, 1100 * s);
    await page.waitForTimeout(700);
  }
  await t.down([{ ...nav, id: 2 }]);
  await page.waitForTimeout(3400);
  await t.up();
  await until(page, 'Main.current_scene', is('GAME', 5), 10000);
  assert.equal(await get(page, 'Main.select_vantor'), 'Another_Orvane');
  await page.waitForTimeout(1500);
}

// Summon the belt and transform, by taps in the middle of the screen, each
// once the screen's animation before it has ended (a slow machine is slow).
async function transform(page) {
  const s = await designScale(page);
  const vp = page.viewportSize();
  const mid = { x: vp.width / 2, y: vp.height / 2 + 20 * s };
  for (let i = 0; i < 4 && (await get(page, '@.henshin')) !== true; ++i) {
    await page.touchscreen.tap(mid.x, mid.y);
    await page.waitForTimeout(2200); // the belt's summon takes 1.5 s
  }
  if ((await get(page, '@.henshin')) !== true) {
    const log = (await page.evaluate(() => VantorHost.eventLog())).slice(-12).join('\n');
    assert.fail(`the hero did not transform; the app's last events:\n${log}`);
  }
  await page.waitForTimeout(4000); // transformations take 2 to 4 s
}

// To the pistol view (a slide to the right) and one shot.
async function fireThePistol(page) {
  const t = await touches(page);
  const s = await designScale(page);
  const vp = page.viewportSize();
  const off = (vp.width - 1920 * s) / 2;
  await t.drag({ x: off + 300 * s, y: vp.height / 2 }, 500 * s);
  await page.waitForTimeout(1200);
  const before = await get(page, '@.PV_47_ammo');
  await tap(page, '@/Senjata/PV-47/Trigger');
  await page.waitForTimeout(600);
  const after = await get(page, '@.PV_47_ammo');
  assert.ok(after < before, `the pistol did not fire (ammo ${before} -> ${after})`);
}

// ----- the tests -------------------------------------------------------------------

test('the menu appears and a tap on Start reaches the carousel', async () => {
  const { ctx, page } = await open();
  assert.equal(await get(page, 'Main.current_scene'), 'MAIN_MENU');
  await page.waitForTimeout(1800); // the buttons rise into place
  const start = await rect(page, 'Main/Menu/Menu_Utama/Frame/Start');
  // The design screen is letterboxed into the 915x412 window: 1080 units tall.
  assert.ok(start.x > 0 && start.x + start.w < 915 && start.y + start.h <= 412, JSON.stringify(start));
  await page.screenshot({ path: path.join(SHOTS, 'menu.png') });
  await startToCarousel(page);
  assert.deepEqual(page.problems, []);
  await ctx.close();
});

test('two fingers held on two buttons are both held', async () => {
  const { ctx, page } = await open({ query: '&ads=absent' });
  await page.waitForTimeout(1500);
  const a = centre(await rect(page, 'Main/Menu/Menu_Utama/Frame/Setting'));
  const b = centre(await rect(page, 'Main/Menu/Menu_Utama/Frame/Guide'));
  const t = await touches(page);
  // Two touchstarts, one after the other, as a phone may deliver them.
  await t.down([{ ...a, id: 11 }]);
  await t.down([{ ...a, id: 11 }, { ...b, id: 12 }]);
  await page.waitForTimeout(100);
  assert.equal(await get(page, 'Main/Menu/Menu_Utama/Frame/Setting:pressed'), true);
  assert.equal(await get(page, 'Main/Menu/Menu_Utama/Frame/Guide:pressed'), true);
  await t.up();
  await page.waitForTimeout(100);
  assert.equal(await get(page, 'Main/Menu/Menu_Utama/Frame/Setting:pressed'), false);
  assert.equal(await get(page, 'Main/Menu/Menu_Utama/Frame/Guide:pressed'), false);
  await ctx.close();
});

test('a drag and a tap on the carousel open a hero screen; its action vibrates', async () => {
  const { ctx, page } = await open();
  await startToCarousel(page);
  await carouselToAnotherOrvane(page);
  await transform(page);
  await page.screenshot({ path: path.join(SHOTS, 'hero.png') });
  await page.evaluate(() => { window.__vibrations.length = 0; });
  await fireThePistol(page);
  const calls = await page.evaluate(() => window.__vibrations);
  if (!calls.includes(100)) {
    const log = (await page.evaluate(() => VantorHost.eventLog())).slice(-25).join('\n');
    assert.fail(`navigator.vibrate calls: ${JSON.stringify(calls)}; camera at ` +
      `${JSON.stringify(await get(page, '@/Camera:position'))}; the app's last events:\n${log}`);
  }
  await page.screenshot({ path: path.join(SHOTS, 'hero-pistol.png') });
  assert.deepEqual(page.problems, []);
  await ctx.close();
});

test('with vibration off the same action does not vibrate', async () => {
  const { ctx, page } = await open({
    init: () => localStorage.setItem('vantor/config.cfg', '[system]\nvibration=false\n'),
  });
  assert.equal(await get(page, 'Option.vibration'), false);
  await startToCarousel(page);
  await carouselToAnotherOrvane(page);
  await transform(page);
  await fireThePistol(page);
  assert.deepEqual(await page.evaluate(() => window.__vibrations), []);
  await ctx.close();
});

test('a setting changed survives a reload, and sound plays after the first touch', async () => {
  const { ctx, page } = await open();
  const before = await page.evaluate(() => VantorHost.stats().audio);
  await page.waitForTimeout(1500);
  await tap(page, 'Main/Menu/Menu_Utama/Frame/Setting');
  await until(page, 'Main.current_scene', is('SETTING', 2));
  const after = await page.evaluate(async () => {
    await new Promise((r) => setTimeout(r, 1200));
    return VantorHost.stats().audio;
  });
  assert.equal(after.state, 'running', `audio before the touch: ${JSON.stringify(before)}`);
  assert.equal(after.kind, 'worklet');
  assert.ok(after.peak > 0.01, `the worklet's output stayed silent: ${JSON.stringify(after)}`);

  assert.equal(await get(page, 'Option.vibration'), true);
  await tap(page, 'Main/Menu/Setting/Layout/Vibration_Switch');
  await until(page, 'Option.vibration', (v) => v === false);
  await page.waitForTimeout(600);
  const stored = await page.evaluate(() => localStorage.getItem('vantor/config.cfg'));
  assert.match(stored, /\[system\]\s*\nvibration=false/);
  await page.reload();
  await running(page);
  assert.equal(await get(page, 'Option.vibration'), false);
  await ctx.close();
});

test('back and Escape go back without leaving the page; quitting shows the start card', async () => {
  const { ctx, page } = await open();
  const url = page.url();
  await startToCarousel(page);
  await page.goBack();
  await until(page, 'Main.current_scene', is('MAIN_MENU', 0));
  assert.equal(page.url(), url);
  await page.waitForTimeout(1200);
  await startToCarousel(page);
  await page.keyboard.press('Escape');
  await until(page, 'Main.current_scene', is('MAIN_MENU', 0));
  await page.waitForTimeout(1200);
  await page.keyboard.press('Escape'); // on the main menu: quit
  await page.waitForSelector('#start-card:not(.hidden)', { timeout: 5000 });
  await page.screenshot({ path: path.join(SHOTS, 'start-card.png') });
  await page.tap('#play');
  await page.waitForFunction(() => document.getElementById('start-card').classList.contains('hidden'));
  await until(page, 'Main.current_scene', is('MAIN_MENU', 0));
  await ctx.close();
});

test('the page installs and plays offline; portrait asks to turn the phone', async () => {
  const { ctx, page } = await open();
  const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
  assert.equal(manifest.orientation, 'landscape');
  assert.equal(manifest.display, 'fullscreen');
  assert.ok(manifest.icons.some((i) => i.sizes === '512x512'));
  await page.evaluate(async () => { await navigator.serviceWorker.ready; });
  await page.reload();
  await running(page);
  assert.ok(await page.evaluate(() => !!navigator.serviceWorker.controller));
  await ctx.setOffline(true);
  await page.reload();
  await running(page);
  assert.equal(await get(page, 'Main.current_scene'), 'MAIN_MENU');
  await ctx.setOffline(false);
  assert.equal(await page.isVisible('#rotate-hint'), false);
  await page.setViewportSize({ width: 412, height: 915 });
  await page.waitForTimeout(200);
  assert.equal(await page.isVisible('#rotate-hint'), true);
  await page.screenshot({ path: path.join(SHOTS, 'portrait.png') });
  await ctx.close();
});

test('numbers for docs/performance.md', async () => {
  const { ctx, page } = await open();
  const first = await page.evaluate(() => VantorHost.stats().firstFrameMs);
  await startToCarousel(page);
  await carouselToAnotherOrvane(page);
  await transform(page);
  await page.evaluate(() => new Promise((r) => setTimeout(r, 3000)));
  const s = await page.evaluate(() => VantorHost.stats());
  console.log(`web numbers: first frame ${first.toFixed(0)} ms after navigation; hero screen: ` +
    `${s.meanFrameMs.toFixed(1)} ms a frame (${s.meanUpdateMs.toFixed(1)} update + ${s.meanDrawMs.toFixed(1)} draw), ` +
    `p95 ${s.p95FrameMs.toFixed(1)} ms, ${s.items} drawing commands; audio underruns ${s.audio.underruns}`);
  assert.ok(first > 0);
  await ctx.close();
});
