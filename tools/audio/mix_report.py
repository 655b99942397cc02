#!/usr/bin/env python3
"""Measures a recorded session (vantor --headless --record FILE.wav) against the mix rules
of docs/art.md: the peak, a transformation's hit against the frame its screen shows the suit,
and the music's level against the effects'.

    tools/audio/mix_report.py SESSION.wav EVENTS.jsonl [--screen assets/Scene/Another_Orvane.json]
        [--anim Henshin] [--hit Henshin:Body/Armor --hit Hisatsu:add_spark] [--fps 60]

EVENTS.jsonl is the runner's output for the same run. Prints one line per measure and exits 1
when one of them misses its rule (peak under -0.5 dBFS, hit within 2 frames, music at least
6 dB under the effects)."""
import argparse, json, math, struct, sys, wave


def read(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            sys.exit("mix_report: %s: wanted 16-bit PCM" % path)
        rate, ch, n = w.getframerate(), w.getnchannels(), w.getnframes()
        raw = w.readframes(n)
    data = struct.unpack("<%dh" % (len(raw) // 2), raw)
    # One value a frame: the louder channel.
    mono = [max(abs(data[i]), abs(data[i + ch - 1])) / 32768.0 for i in range(0, len(data), ch)]
    sq = [(data[i] ** 2 + data[i + ch - 1] ** 2) / 2 / 32768.0 ** 2 for i in range(0, len(data), ch)]
    return rate, mono, sq


def db(x):
    return 20 * math.log10(x) if x > 0 else -200.0


def rms_db(sq, rate, t0, t1):
    a, b = max(0, int(t0 * rate)), min(len(sq), int(t1 * rate))
    return 10 * math.log10(sum(sq[a:b]) / max(1, b - a)) if b > a and sum(sq[a:b]) > 0 else -200.0


def find_anim(screen, anim):
    def walk(node):
        for a in node.get("animations", []):
            if a["name"] == anim:
                return a
        for c in node.get("children", []):
            r = walk(c)
            if r is not None:
                return r
        return None
    return walk(json.load(open(screen))["root"])


def value_at(keys, t, interp):
    if t <= keys[0][0]:
        return keys[0][1]
    for (ta, va), (tb, vb) in zip(keys, keys[1:]):
        if t < tb:
            return va if interp == "step" else va + (vb - va) * (t - ta) / (tb - ta)
    return keys[-1][1]


def hit_time(anim, target, dt):
    """Seconds into the animation's sound at which its picture shows the hit: the start of
    the audio of the first frame where `target` is seen (its opacity above 0), or of the
    frame whose step passes the call key `target`. A sound started with the animation plays
    its first samples in the frame the animation starts, so frame k of the animation (its
    clock at k * dt) mixes the sound's (k - 1) * dt .. k * dt."""
    for tr in anim["tracks"]:
        if tr.get("type") == "call":
            if any(k["method"] == target for k in tr["keys"]):
                t = min(k["t"] for k in tr["keys"] if k["method"] == target)
                k = math.ceil(t / dt - 1e-9)
                return (k - 1) * dt
        elif tr.get("path") == target and tr.get("property") == "opacity":
            k = 1
            while k * dt <= anim["length"] + dt:
                if value_at(tr["keys"], k * dt, tr.get("interp", "linear")) > 0.01:
                    return (k - 1) * dt
                k += 1
    return None


def onset_near(env, rate, expected):
    """The start of the sharpest rise of the level within 0.3 s of `expected`."""
    ms = rate // 1000
    blocks = [max(env[i:i + ms]) for i in range(0, len(env) - ms, ms)]
    lo, hi = int((expected - 0.3) * 1000), int((expected + 0.3) * 1000)
    best, at = 0.0, lo
    for b in range(max(lo, 30), min(hi, len(blocks))):
        rise = blocks[b] - sum(blocks[b - 30:b - 5]) / 25
        if rise > best:
            best, at = rise, b
    onset = at
    while onset > lo and blocks[onset - 1] > blocks[at] - best / 2:
        onset -= 1
    return onset / 1000.0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("wav")
    ap.add_argument("events")
    ap.add_argument("--screen", default="assets/Scene/Another_Orvane.json")
    ap.add_argument("--anim", default="Henshin", help="the cue whose level stands for the effects")
    ap.add_argument("--hit", action="append",
                    help="ANIM:ELEMENT (the frame that first shows it) or ANIM:METHOD (a call key);"
                         " default Henshin:Body/Armor and Hisatsu:add_spark")
    ap.add_argument("--fps", type=float, default=60.0)
    o = ap.parse_args()
    o.hit = o.hit or ["Henshin:Body/Armor", "Hisatsu:add_spark"]
    rate, env, sq = read(o.wav)
    events = [json.loads(l) for l in open(o.events) if l.startswith("{")]
    ok = True

    peak = db(max(env))
    good = peak < -0.5
    ok &= good
    print("peak            %6.2f dBFS   (rule: under -0.5)  %s" % (peak, "ok" if good else "MISSED"))

    # Each hit: the sharpest rise of the level near the frame the screen shows it.
    dt = 1.0 / o.fps
    henshin_start = None
    for spec in o.hit:
        name, target = spec.split(":", 1)
        anim = find_anim(o.screen, name)
        starts = [e for e in events if e.get("ev") == "anim_started" and e.get("name") == name
                  and e["player"].endswith("/AnimationPlayer")]
        at = hit_time(anim, target, dt) if anim else None
        if not starts or at is None:
            print("hit %-11s no %s in the events or no %s in it" % (name, name, target))
            ok = False
            continue
        t0 = starts[-1]["t"]
        if name == o.anim:
            henshin_start = (t0, anim["length"])
        # The animation's first frame ends at t0; its sound starts at that frame's start.
        expected = t0 - dt + at
        delta = onset_near(env, rate, expected) - expected
        frames = delta * o.fps
        good = abs(frames) <= 2
        ok &= good
        print("hit %-11s %+6.1f ms = %+.2f frames from the frame that shows %s (%.3f s)"
              "   (rule: within 2)  %s" % (name, delta * 1000, frames, target, expected,
                                           "ok" if good else "MISSED"))
    if henshin_start is None:
        return 1
    t0, length = henshin_start

    # Music alone: the longest stretch on the menu with no other sound started in the 2.5 s
    # before it; effects: the transformation's whole cue.
    sounds = [e for e in events if e.get("ev") == "sound" and not e["player"].endswith("/BGM")]
    game = next((e["t"] for e in events if e.get("ev") == "scene" and e.get("current") == "GAME"), t0)
    music_up = next((e["t"] for e in events if e.get("ev") == "anim_started"
                     and e["player"].endswith("BGM/Audio_Control") and e["name"] == "In"), 0.0) + 1.0
    marks = [music_up] + [e["t"] + 2.5 for e in sounds if e["t"] < game] + [game]
    begins = sorted(marks)
    span = (0.0, 0.0)
    for a in begins:
        nxt = min([e["t"] for e in sounds if e["t"] > a - 1e-9] + [game])
        if nxt - a > span[1] - span[0]:
            span = (a, nxt)
    music = rms_db(sq, rate, span[0], span[1])
    fx = rms_db(sq, rate, t0, t0 + length)
    good = fx - music >= 6
    ok &= good
    print("music           %6.2f dB RMS over %.2f..%.2f s" % (music, span[0], span[1]))
    print("effects         %6.2f dB RMS over %.2f..%.2f s (%s)" % (fx, t0, t0 + length, o.anim))
    print("music under     %6.2f dB   (rule: at least 6)  %s" % (fx - music, "ok" if good else "MISSED"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
