// The phone (web) build driven in Debian's chromium, headless, in a
// touch-enabled landscape phone context: the page server, the browser, and
// the walks the browser tests (web.test.mjs) and the measurements
// (measure.mjs) take through the app.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const SITE = process.env.SITE || path.resolve(here, '../../../build/web/site');
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
export const SHOTS = process.env.SHOTS || path.resolve(here, '../../../build/web-test/shots');
const SERVE = process.env.SERVE || path.resolve(here, '../serve.mjs');
export const PHONE = { viewport: { width: 915, height: 412 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

export let server, base, browser;

export async function startBrowser() {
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
}

export async function stopBrowser() {
  if (browser) await browser.close();
  if (server) server.kill();
}

// ----- helpers ------------------------------------------------------------------

// A phone page with the app running; `init` runs before the page's scripts.
export async function open({ query = '', init, context } = {}) {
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

export async function running(page) {
  await page.waitForFunction(() => window.VantorHost && VantorHost.started && VantorHost.stats().frames > 5,
    null, { timeout: 30000 });
}

// What a runner `get` line prints: the value, and the app's frame and clock then.
export async function reply(page, what) {
  const out = await page.evaluate((line) => VantorHost.command(line), 'get ' + what);
  for (const line of out.split('\n')) {
    if (!line) continue;
    const e = JSON.parse(line);
    if (e.ev === 'value') return e;
    if (e.ev === 'error') throw new Error(`get ${what}: ${e.message}`);
  }
  throw new Error(`get ${what}: no answer`);
}
export const get = async (page, what) => (await reply(page, what)).value;

// What the app was doing, for a failure message: whether its frames still
// come, its clock, the hero screen's animation, the page's errors and the
// app's last events.
export async function whatTheAppDid(page, events = 15) {
  const safe = (p) => p.catch((e) => `(${e.message})`);
  const framesBefore = await safe(page.evaluate(() => VantorHost.stats().frames));
  await page.waitForTimeout(500);
  const framesAfter = await safe(page.evaluate(() => VantorHost.stats().frames));
  const clock = await safe(reply(page, 'Main.current_scene').then((r) => `${r.value}, frame ${r.frame}, t ${r.t} s`));
  const heroFields = ['henshin', 'ready_sabuk', 'ready_hisatsu', 'endog', 'first_click', 'drag_length', 'hold_button'];
  const hero = await safe(Promise.all(['@/AnimationPlayer:current_animation', '@/AnimationPlayer:position',
    ...heroFields.map((f) => '@.' + f)].map((w) => get(page, w)))
    .then(([name, pos, ...v]) => `${JSON.stringify(name)} at ${pos} s, ` +
      heroFields.map((f, i) => `${f} ${v[i]}`).join(', ')));
  const log = await safe(page.evaluate(() => VantorHost.eventLog()).then((l) => l.slice(-events).join('\n')));
  return `\nthe app: ${clock}; page frames ${framesBefore} -> ${framesAfter} in 0.5 s; ` +
    `hero screen: animation ${hero}; page errors ${JSON.stringify(page.problems)}\nthe app's last events:\n${log}`;
}

// Waits on the app's own state, never on the wall clock: a slow machine
// runs the app's clock slower (each frame's step is at most 0.1 s), and the
// waits here are only limits for a failure.
export async function until(page, what, wanted, timeout = 20000) {
  const end = Date.now() + timeout;
  let last;
  while (Date.now() < end) {
    last = await get(page, what);
    if (wanted(last)) return last;
    await page.waitForTimeout(100);
  }
  assert.fail(`${what} is still ${JSON.stringify(last)} after ${timeout} ms` + (await whatTheAppDid(page)));
}
export const is = (...names) => (v) => names.includes(v);

// An element's rectangle in CSS pixels (the one the runner's `press PATH`
// presses), once it is shown and has stopped moving.
export async function rect(page, p, timeout = 20000) {
  const end = Date.now() + timeout;
  let before = null;
  for (;;) {
    const r = await page.evaluate((q) => VantorHost.rect(q), p);
    const shown = r && r.visible && r.w > 0;
    if (shown && before && ['x', 'y', 'w', 'h'].every((k) => Math.abs(r[k] - before[k]) < 0.5)) return r;
    before = shown ? r : null;
    if (Date.now() > end) {
      assert.fail(`${p} is not still on the screen: ${JSON.stringify(r)}` + (await whatTheAppDid(page)));
    }
    await frames(page, 2);
  }
}
export const centre = (r) => ({ x: r.x + r.w / 2, y: r.y + r.h / 2 });
// A design-screen point (1920x1080) in CSS pixels: the runner's `touch X Y`.
export const at = (page, x, y) => page.evaluate(([a, b]) => VantorHost.point(a, b), [x, y]);

export async function tap(page, p) {
  const c = centre(await rect(page, p));
  await page.touchscreen.tap(c.x, c.y);
}

// Raw touches through the DevTools protocol: several fingers, holds, drags.
export async function touches(page) {
  const cdp = await page.context().newCDPSession(page);
  const send = (type, points) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: p.id })),
  });
  return {
    down: (points) => send('touchStart', points),
    move: (points) => send('touchMove', points),
    up: () => send('touchEnd', []),
    // A quick finger from `from` to `to`, one step a frame, then lifted. A
    // slow one would be a hold: the hero screen takes a press that is not a
    // swipe after 0.8 s of its clock as one.
    async drag(from, to, steps = 4) {
      await send('touchStart', [{ ...from, id: 1 }]);
      for (let i = 1; i <= steps; ++i) {
        await frames(page, 1);
        const f = i / steps;
        await send('touchMove', [{ x: from.x + (to.x - from.x) * f, y: from.y + (to.y - from.y) * f, id: 1 }]);
      }
      await frames(page, 2);
      await send('touchEnd', []);
    },
  };
}

// Until the app has run `n` more frames.
export async function frames(page, n) {
  const from = await page.evaluate(() => VantorHost.stats().frames);
  try {
    await page.waitForFunction((f) => VantorHost.stats().frames >= f, from + n, { timeout: 20000, polling: 16 });
  } catch (e) {
    assert.fail(`the app ran no frames for 20 s (${e.message})` + (await whatTheAppDid(page)));
  }
}

// The cover's doors are open (the app starts covered and uncovers each
// screen it opens).
export async function uncovered(page) {
  await until(page, 'Main/Transisi/Door_Left:position', (p) => p[0] <= -959);
}

export async function startToCarousel(page) {
  await uncovered(page);
  await tap(page, 'Main/Menu/Menu_Utama/Frame/Start'); // once the buttons have risen into place
  await until(page, 'Main.current_scene', is('VANTOR_SELECT', 1));
  await rect(page, 'Main/Menu/Menu_Logo/**/Navigation');
}

// Until what a `get` prints has stayed the same over a few of the app's frames.
export async function steady(page, what) {
  let before = await get(page, what);
  for (let i = 0; i < 200; ++i) {
    await frames(page, 3);
    const now = await get(page, what);
    if (JSON.stringify(now) === JSON.stringify(before)) return now;
    before = now;
  }
  assert.fail(`${what} never settled (last ${JSON.stringify(before)})` + (await whatTheAppDid(page)));
}

// CSS pixels per design-screen unit.
export async function unit(page) {
  const [a, b] = await Promise.all([at(page, 0, 0), at(page, 1000, 0)]);
  return (b.x - a.x) / 1000;
}

// From the carousel to Another Orvane's screen: two slides to the first
// hero, then a long press there (the hidden bonus) that also picks it.
export async function carouselToAnotherOrvane(page) {
  const t = await touches(page);
  const u = await unit(page);
  for (let i = 0; i < 2; ++i) {
    const nav = centre(await rect(page, 'Main/Menu/Menu_Logo/**/Navigation'));
    const from = { x: nav.x - 300 * u, y: nav.y };
    await t.drag(from, { x: from.x + 1100 * u, y: from.y });
    await steady(page, 'Main/Menu/Menu_Logo/Logo/Button_Scroll:position'); // snapped onto a hero
  }
  assert.equal(await get(page, 'Main/Menu.current_vantor'), 0);
  const nav = centre(await rect(page, 'Main/Menu/Menu_Logo/**/Navigation'));
  await t.down([{ ...nav, id: 2 }]);
  await until(page, 'Main/Menu.endog', (v) => v === true); // held long enough
  await t.up();
  await until(page, 'Main.current_scene', is('GAME', 5));
  assert.equal(await get(page, 'Main.select_vantor'), 'Another_Orvane');
  await uncovered(page);
}

// The hero screen's animation has ended.
export const heroIdle = (page) => until(page, '@/AnimationPlayer:playing', (v) => v === false);

// Summon the belt and transform: two taps on the body, each once the
// animation before it has ended.
export async function transform(page) {
  await heroIdle(page);
  await tap(page, '@/Body');
  await until(page, '@.ready_sabuk', (v) => v === true);
  await heroIdle(page); // the belt's summon
  await tap(page, '@/Body');
  await until(page, '@.henshin', (v) => v === true);
  await heroIdle(page); // the transformation
}

// To the pistol view (a slide to the right) and one shot.
export async function fireThePistol(page) {
  const t = await touches(page);
  await t.drag(await at(page, 300, 560), await at(page, 800, 560), 1); // as the runner's pistol walk
  await until(page, '@/Camera:position', (p) => p[0] === -2195);
  const before = await get(page, '@.PV_47_ammo');
  await tap(page, '@/Senjata/PV-47/Trigger');
  await until(page, '@.PV_47_ammo', (v) => v < before);
}

