// Browser tests of the phone (web) build: Debian's chromium, headless, in a
// touch-enabled landscape phone context. Run by scripts/web-test, which
// builds the page, installs playwright-core and passes SITE and CHROMIUM.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import {
  SHOTS, startBrowser, stopBrowser, open, running, get, until, is, rect, centre, at, tap, touches, frames,
  uncovered, startToCarousel, carouselToAnotherOrvane, transform, fireThePistol, whatTheAppDid,
} from './app.mjs';

before(startBrowser);
after(stopBrowser);

// ----- the tests -------------------------------------------------------------------

// A slow machine runs the hero walks in well over a minute each.
const LONG = { timeout: 300000 };

test('the menu appears and a tap on Start reaches the carousel', LONG, async () => {
  const { ctx, page } = await open();
  assert.equal(await get(page, 'Main.current_scene'), 'MAIN_MENU');
  await uncovered(page);
  const start = await rect(page, 'Main/Menu/Menu_Utama/Frame/Start');
  // The design screen is letterboxed into the 915x412 window: 1080 units tall.
  assert.ok(start.x > 0 && start.x + start.w < 915 && start.y + start.h <= 412, JSON.stringify(start));
  // The boot waited for the first frame's pictures alone, and the others
  // came in the background before they showed: the first frame drawn was
  // whole, and no frame since, the buttons rising in, left one out.
  const s = await page.evaluate(() => VantorHost.stats());
  assert.equal(s.firstFrame, 1, JSON.stringify(s.startMs));
  assert.equal(s.waitingFrames, 0);
  await page.screenshot({ path: path.join(SHOTS, 'menu.png') });
  await startToCarousel(page);
  assert.deepEqual(page.problems, []);
  await ctx.close();
});

test('two fingers held on two buttons are both held', LONG, async () => {
  const { ctx, page } = await open({ query: '&ads=absent' });
  await uncovered(page);
  const a = centre(await rect(page, 'Main/Menu/Menu_Utama/Frame/Setting'));
  const b = centre(await rect(page, 'Main/Menu/Menu_Utama/Frame/Guide'));
  const t = await touches(page);
  // Two touchstarts, one after the other, as a phone may deliver them.
  await t.down([{ ...a, id: 11 }]);
  await t.down([{ ...a, id: 11 }, { ...b, id: 12 }]);
  await frames(page, 2);
  assert.equal(await get(page, 'Main/Menu/Menu_Utama/Frame/Setting:pressed'), true);
  assert.equal(await get(page, 'Main/Menu/Menu_Utama/Frame/Guide:pressed'), true);
  await t.up();
  await frames(page, 2);
  assert.equal(await get(page, 'Main/Menu/Menu_Utama/Frame/Setting:pressed'), false);
  assert.equal(await get(page, 'Main/Menu/Menu_Utama/Frame/Guide:pressed'), false);
  await ctx.close();
});

test('a drag and a tap on the carousel open a hero screen; its action vibrates', LONG, async () => {
  const { ctx, page } = await open();
  await startToCarousel(page);
  await carouselToAnotherOrvane(page);
  await transform(page);
  await page.screenshot({ path: path.join(SHOTS, 'hero.png') });
  await page.evaluate(() => { window.__vibrations.length = 0; });
  await fireThePistol(page);
  // The shot's vibration goes out in the frame that fires it.
  const calls = await page.evaluate(() => window.__vibrations);
  if (!calls.includes(100)) {
    assert.fail(`navigator.vibrate calls: ${JSON.stringify(calls)}` + (await whatTheAppDid(page, 25)));
  }
  await page.screenshot({ path: path.join(SHOTS, 'hero-pistol.png') });
  assert.deepEqual(page.problems, []);
  await ctx.close();
});

test('with vibration off the same action does not vibrate', LONG, async () => {
  const { ctx, page } = await open({
    init: () => localStorage.setItem('vantor/config.cfg', '[system]\nvibration=false\n'),
  });
  assert.equal(await get(page, 'Option.vibration'), false);
  await startToCarousel(page);
  await carouselToAnotherOrvane(page);
  await transform(page);
  await fireThePistol(page);
  assert.deepEqual(await page.evaluate(() => window.__vibrations), []);
  assert.deepEqual(page.problems, []);
  await ctx.close();
});

test('a setting changed survives a reload, and sound plays after the first touch', LONG, async () => {
  const { ctx, page } = await open();
  const before = await page.evaluate(() => VantorHost.stats().audio);
  await uncovered(page);
  await tap(page, 'Main/Menu/Menu_Utama/Frame/Setting');
  await until(page, 'Main.current_scene', is('SETTING', 2));
  // Sound is real time: the worklet plays what the app mixed.
  const after = await page.evaluate(async () => {
    const end = performance.now() + 10000;
    let a = VantorHost.stats().audio;
    while (performance.now() < end && !(a.state === 'running' && a.peak > 0.01)) {
      await new Promise((r) => setTimeout(r, 100));
      a = VantorHost.stats().audio;
    }
    return a;
  });
  assert.equal(after.state, 'running', `audio before the touch: ${JSON.stringify(before)}`);
  assert.equal(after.kind, 'worklet');
  assert.equal(after.mode, 'mixer', 'the engine\'s mixer runs on the audio thread');
  assert.ok(after.peak > 0.01, `the worklet's output stayed silent: ${JSON.stringify(after)}`);
  // The main menu's music reached the app as the browser decoded it, not
  // through a file the app decodes again.
  const packs = await page.evaluate(() => VantorHost.packs());
  assert.ok(packs.soundsHanded > 0, `no sound was taken from the page: ${JSON.stringify(packs)}`);
  // A tap on a button with a sound, with sound running: the worklet saw the
  // touch's sound come and nothing ran short.
  await page.goBack();
  await until(page, 'Main.current_scene', is('MAIN_MENU', 0));
  await tap(page, 'Main/Menu/Menu_Utama/Frame/Setting');
  const heard = await page.evaluate(async () => {
    const end = performance.now() + 10000;
    let a = VantorHost.stats().audio;
    while (performance.now() < end && !a.touchToHeardMs.length) {
      await new Promise((r) => setTimeout(r, 100));
      a = VantorHost.stats().audio;
    }
    return a;
  });
  assert.ok(heard.touchToHeardMs.length > 0, `no touch's sound was seen: ${JSON.stringify(heard)}`);
  assert.equal(heard.underruns, 0);

  assert.equal(await get(page, 'Option.vibration'), true);
  await tap(page, 'Main/Menu/Setting/Layout/Vibration_Switch');
  await until(page, 'Option.vibration', (v) => v === false);
  // The page stores the settings file a few times a second.
  await page.waitForFunction(
    () => /\[system\]\s*\nvibration=false/.test(localStorage.getItem('vantor/config.cfg') || ''), null,
    { timeout: 10000 });
  await page.reload();
  await running(page);
  assert.equal(await get(page, 'Option.vibration'), false);
  await ctx.close();
});

test('back and Escape go back without leaving the page; quitting shows the start card', LONG, async () => {
  const { ctx, page } = await open();
  const url = page.url();
  await startToCarousel(page);
  await page.goBack();
  await until(page, 'Main.current_scene', is('MAIN_MENU', 0));
  assert.equal(page.url(), url);
  await startToCarousel(page);
  await page.keyboard.press('Escape');
  await until(page, 'Main.current_scene', is('MAIN_MENU', 0));
  await rect(page, 'Main/Menu/Menu_Utama/Frame/Start'); // the main menu is back in place
  await page.keyboard.press('Escape'); // on the main menu: quit
  await page.waitForSelector('#start-card:not(.hidden)', { timeout: 10000 });
  await page.screenshot({ path: path.join(SHOTS, 'start-card.png') });
  await page.tap('#play');
  await page.waitForFunction(() => document.getElementById('start-card').classList.contains('hidden'));
  await until(page, 'Main.current_scene', is('MAIN_MENU', 0));
  await ctx.close();
});

test('?root=Menu_Debug opens the developer menu; a suit opens with its key and back returns', LONG, async () => {
  const { ctx, page } = await open({ query: '&root=Menu_Debug' });
  assert.equal(await get(page, 'Menu_Debug.Select_Vantor'), null);
  await page.screenshot({ path: path.join(SHOTS, 'menu-debug.png') });
  await tap(page, 'Menu_Debug/Menu/Suits/Taviro');
  await until(page, 'Menu_Debug/Menu/Suits:visible', (v) => v === false); // the hero screen is up
  assert.equal(await get(page, '@.current_vantor'), 'Taviro');
  await until(page, 'Menu_Debug/Transisi/Cover:opacity', (v) => v === 0); // the hero lifted the cover
  await page.goBack();
  await until(page, 'Menu_Debug/Menu/Suits:visible', (v) => v === true);
  await until(page, 'Menu_Debug.Vess_family_name', (v) => v === null);
  await rect(page, 'Menu_Debug/Menu/Heroes/Orvane'); // the buttons are back and touchable
  assert.deepEqual(page.problems, []);
  await ctx.close();
});

test('the page installs and plays offline; portrait asks to turn the phone', LONG, async () => {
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
  await page.waitForSelector('#rotate-hint', { state: 'visible', timeout: 5000 });
  await page.screenshot({ path: path.join(SHOTS, 'portrait.png') });
  await ctx.close();
});

test('numbers for docs/performance.md', LONG, async () => {
  const { ctx, page } = await open();
  // The first frame counts once its pictures are in (or after a second of
  // waiting for them): on a busy machine that can come after the page runs.
  await page.waitForFunction(() => VantorHost.stats().firstFrameMs !== null, null, { timeout: 30000 });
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
