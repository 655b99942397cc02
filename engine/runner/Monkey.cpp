/*
 * Drives headless runs of the app with random but repeatable input and checks invariants after
 * each event. Monkey::run spreads the events over sessions, booting a new one with its own seed
 * when the app has quit. chooseEvent writes script lines, Session::line runs them while counting
 * the frames they should take, and Session::check holds that count against the clock and walks the
 * tree. The lines of a failing session become the report's replay, which minimise shortens through
 * repeated calls of replay. runMonkey prints the outcome and turns it into an exit code. A global
 * crash note, refreshed before each event, covers faults that kill the process.
 */
#include "engine/runner/Monkey.hpp"

#include "engine/assets/AssetStore.hpp"
#include "engine/core/Enum.hpp"
#include "engine/scene/Button.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/SceneTree.hpp"
#include "engine/scene/Script.hpp"
#include "engine/services/Random.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <unordered_set>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with a macro, Clang through __has_feature; both end in the
// same switch for the death callback below.
#define VANTOR_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTOR_SANITIZED 1
#endif
#endif
#ifdef VANTOR_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace vantor {

namespace fs = std::filesystem;

namespace {

// An element made outside a screen while it was up must be gone this long
// after the screen went (one-shot sounds and effects end well before).
constexpr double kLeftoverGrace = 15.0;
// A tree this big has been filling up without end.
constexpr std::size_t kMaxElements = 200000;
// Error events are found by their start; the runner always writes "ev" first.
constexpr std::string_view kErrorEvent = "{\"ev\":\"error\"";

// Discards the runner's lines, noting the first error event among them.
class ErrorWatch : public std::streambuf {
  public:
    // The whole line of the first error event, up to the length limit in put; empty while there
    // has been none. Session::check reads it after each event.
    std::string error;
    void reset() {
        error.clear();
        m_line.clear();
    }

  protected:
    // No buffer is ever set up, so single characters arrive here and longer pieces in xsputn; both
    // go through put.
    int overflow(int c) override {
        if (c != EOF) put(static_cast<char>(c));
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        for (std::streamsize i = 0; i < n; ++i)
            put(s[i]);
        return n;
    }

  private:
    void put(char c) {
        if (c == '\n') {
            // Judged when the line is complete. Later errors are ignored, because the first is the
            // likeliest cause of the rest.
            if (error.empty() && m_line.starts_with(kErrorEvent)) error = m_line;
            m_line.clear();
        } else if (m_line.size() < 2048) {
            // Longer lines lose their tail, which bounds the memory used; the start, which the
            // test above needs, is kept.
            m_line += c;
        }
    }
    std::string m_line;
};

std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

// Session::line parses this same text, so the frames it expects follow from the two decimals
// written here and not from the unrounded draw.
std::string seconds(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// The seed of session n of a run: a different, repeatable stream per session.
std::uint64_t sessionSeed(std::uint64_t seed, std::uint64_t session) {
    // The + 1 moves session 0 off the plain seed as well.
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * (session + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// ----- a crash, reported with what replays it ---------------------------------------

// Filled before each event so that a crash can say where it happened with
// only async-signal-safe calls.
char g_crashNote[512];
// Zero means there is no note yet, and writeCrashNote then stays silent.
std::size_t g_crashNoteLength = 0;

// Runs inside a signal handler or the sanitizer's death callback, hence the bare write to standard
// error: streams and allocation are not allowed there.
void writeCrashNote() {
    if (g_crashNoteLength > 0) {
        ssize_t ignored = ::write(2, g_crashNote, g_crashNoteLength);
        (void)ignored;
    }
}

extern "C" void onFatalSignal(int sig) {
    writeCrashNote();
    // With the default action back in place, raising the signal again ends the process by that
    // same signal, so its parent sees the real cause of death.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void armCrashNote(bool on) {
    // Remembers the current state, so asking for the same state twice does nothing.
    static bool armed = false;
    if (on == armed) return;
    armed = on;
#ifdef VANTOR_SANITIZED
    __sanitizer_set_death_callback(on ? writeCrashNote : nullptr);
#endif
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(sig, on ? onFatalSignal : SIG_DFL);
}

void noteEvent(std::uint64_t seed, std::uint64_t event, const RunOptions& o) {
    // snprintf returns the length the full text would have had, or a negative number on failure.
    // The max turns a failure into 0, and the min below cuts a long text to the 511 characters
    // that are in the buffer. The command it prints asks for exactly as many events as had begun,
    // so the repeated run ends with the one that crashed.
    g_crashNoteLength = static_cast<std::size_t>(std::max(
        0,
        std::snprintf(g_crashNote, sizeof g_crashNote,
                      "\nmonkey: crashed in event %llu of seed %llu; it happens again with\n"
                      "  vantor --headless --root %s --ads %s --monkey %llu --events %llu\n",
                      static_cast<unsigned long long>(event), static_cast<unsigned long long>(seed),
                      o.root.c_str(), o.ads.c_str(), static_cast<unsigned long long>(seed),
                      static_cast<unsigned long long>(event))));
    g_crashNoteLength = std::min(g_crashNoteLength, sizeof g_crashNote - 1);
}

} // namespace

// ----- one run of the app -----------------------------------------------------------

struct Monkey::Session {
    // Boots the app at once. A failed boot isn't thrown but left in bootError, which the caller
    // must look at before using the session.
    Session(const RunOptions& base, const AppHooks& hooks, std::uint64_t seed,
            const fs::path& dataDir, AssetStore& assets)
        : out(&watch), m_hooks(hooks) {
        RunOptions o = base;
        o.headless = true;
        o.seed = seed;
        o.dataDir = dataDir;
        // The script, recording and screenshot of the caller's options are dropped from the copy,
        // so input comes from line() and repeated sessions don't write those outputs.
        o.script.reset();
        o.record.reset();
        o.screenshot.reset();
        dt = o.dt.value_or(1.0 / 60.0);
        app = std::make_unique<HeadlessApp>(o, out, hooks, nullptr, &assets);
        if (auto r = app->boot(); !r) bootError = r.error();
    }

    SceneTree& tree() { return app->tree(); }
    // Null without a mountedScreen hook; leftovers then has no screen to attribute new elements
    // to.
    Node* mounted() { return m_hooks.mountedScreen ? m_hooks.mountedScreen(tree()) : nullptr; }

    // Falls back from the app's own hook to the mounted screen's name, then to the root's name.
    // Monkey::run counts events under this name.
    std::string screenName() {
        if (m_hooks.screenName) return m_hooks.screenName(tree());
        if (Node* m = mounted()) return m->name();
        return tree().root() ? tree().root()->name() : std::string("(none)");
    }

    /// Runs one script line; false once the app has quit or the line failed.
    bool line(const std::string& text) {
        // Cuts off the trailing comment that touch lines carry; without a '#' the find gives npos
        // and the whole line is split.
        auto w = splitWords(text.substr(0, text.find('#')));
        if (!w.empty() && (w[0] == "frames" || w[0] == "wait")) {
            const double v = std::strtod(w[1].c_str(), nullptr);
            // A wait is rounded up to whole frames: at 1/60 s, "wait 0.51" is 30.6 frames and
            // counts as 31. The 1e-9 keeps a quotient that lands a hair above 30 from becoming 31.
            // This has to agree with how the runner counts, or check reports a wrong frame clock.
            expectedFrames +=
                w[0] == "frames" ? std::uint64_t(v) : std::uint64_t(std::ceil(v / dt - 1e-9));
        }
        const bool more = app->runner().runLine(text, ++lineNo);
        if (!more) ended = true;
        return more;
    }

    /// The invariants after an event; empty while they hold.
    std::string check(std::uint64_t& checks) {
        // Order matters: errors and a failing exit code are reported even when the app has quit,
        // while the checks below are skipped then, since a quit can cut a wait short and leave the
        // frame count behind.
        if (!watch.error.empty()) return "the app reported an error: " + watch.error;
        if (app->runner().exitCode() != 0) return "the runner stopped with a failure";
        if (tree().quitRequested()) return {};
        ++checks;
        if (tree().frameCount() != expectedFrames)
            return "the frame clock is at frame " + std::to_string(tree().frameCount()) +
                   " after " + std::to_string(expectedFrames) + " frames were run";
        const double wantTime = double(expectedFrames) * dt;
        // The allowance grows with the clock, as rounding errors do: 0.000001 s up to the first
        // second, 0.0001 s at 100 s.
        if (std::fabs(tree().time() - wantTime) > 1e-6 * std::max(1.0, wantTime))
            return "the clock reads " + std::to_string(tree().time()) + " s after " +
                   std::to_string(expectedFrames) + " frames of " + std::to_string(dt) + " s";

        // One count runs through all the walks, so the limit applies to the autoloads and the
        // root's tree together.
        std::size_t elements = 0;
        std::string broken;
        for (const auto& a : tree().autoloads())
            if (broken.empty()) broken = walk(*a, elements, checks);
        if (broken.empty() && tree().root()) broken = walk(*tree().root(), elements, checks);
        if (!broken.empty()) return broken;
        if (elements > kMaxElements)
            return "the tree has grown to " + std::to_string(elements) + " elements";
        // Reached when all else holds; it also updates the record of which elements belong to
        // which screen, so it has to run after each event.
        return leftovers(checks);
    }

    // Every controller's fields and promises, in tree order.
    std::string walk(const Node& n, std::size_t& elements, std::uint64_t& checks) {
        // Visits parents before children and returns at the first fault, so the message names the
        // topmost one on that path.
        ++elements;
        if (const Script* s = n.script()) {
            for (const FieldDef& f : s->scriptClass().fields()) {
                ++checks;
                if (auto why = outOfDomain(f, f.get(*s)); !why.empty())
                    return n.path() + "." + f.name + " " + why;
            }
            ++checks;
            if (auto why = s->brokenInvariant(); !why.empty())
                return n.path() + " (" + s->scriptClass().name() + "): " + why;
        }
        for (const auto& c : n.children())
            if (auto why = walk(*c, elements, checks); !why.empty()) return why;
        return {};
    }

    static std::string outOfDomain(const FieldDef& f, const Value& v) {
        if (f.enumTable && v.isInt()) {
            // -1 is let through without being a member of the enum.
            const auto i = v.asInt();
            if (i != -1 && f.enumTable->nameOf(static_cast<int>(i)).empty())
                return "is " + std::to_string(i) + ", not one of its members";
        }
        double x = 0;
        if (v.isInt()) x = double(v.asInt());
        if (v.isReal()) x = v.asReal();
        // Must come before the range test: NaN compares false both ways and would pass as inside.
        if (v.isReal() && !std::isfinite(x)) return "is " + v.toDisplayString();
        if (v.isPoint() && !(std::isfinite(v.asPoint().x) && std::isfinite(v.asPoint().y)))
            return "is " + v.toDisplayString();
        // Both ends belong to the range: for 0 to 1, the value 1 passes and 1.01 is reported.
        if (f.range && v.isNumber() && (x < f.range->first || x > f.range->second))
            return "is " + v.toDisplayString() + ", outside " +
                   Value(f.range->first).toDisplayString() + " to " +
                   Value(f.range->second).toDisplayString();
        return {};
    }

    // Elements made outside a screen while it was up must not outlive it.
    std::string leftovers(std::uint64_t& checks) {
        Node* m = mounted();
        if (m != m_screen.get()) {
            // Closes the old screen's id with the current time and opens the next id. Nothing is
            // noted at the very start, when no screen has been up.
            if (m_screen || m_screenId > 0) m_freedAt[m_screenId] = tree().time();
            m_screen = m ? m->ref() : NodeRef();
            m_screenName = m ? m->name() : std::string();
            ++m_screenId;
            m_known.clear();
            // The first look at a new screen just sets the baseline, so elements that were already
            // outside it aren't blamed on it.
            m_first = true;
        }
        if (m && tree().root()) {
            std::unordered_set<const Node*> now;
            gatherOutside(*tree().root(), m, now);
            // Anything outside the screen that wasn't there at the previous check was made while
            // this screen was up, and is remembered with its name and id.
            if (!m_first)
                for (const Node* n : now)
                    if (!m_known.count(n))
                        m_born.push_back({n->ref(), n->path(), m_screenName, m_screenId});
            // These pointers are compared but not followed, so an element may be gone by the next
            // check.
            m_known = std::move(now);
            m_first = false;
        }
        for (auto it = m_born.begin(); it != m_born.end();) {
            ++checks;
            Node* n = it->ref.get();
            // Gone, or about to go: no longer a leftover.
            if (!n || n->isQueuedForFree()) {
                it = m_born.erase(it);
                continue;
            }
            auto freed = m_freedAt.find(it->screen);
            // While the screen is up its id has no entry here, and the element just stays on the
            // list. For a screen that went at 40 s, an element still there at 55 s passes and one
            // at 55.5 s is reported.
            if (freed != m_freedAt.end() && tree().time() - freed->second > kLeftoverGrace)
                return "'" + it->path + "', made while " + it->screenName +
                       " was up, is still there " + seconds(tree().time() - freed->second) +
                       " s after that screen went";
            ++it;
        }
        return {};
    }

    static void gatherOutside(const Node& n, const Node* skip,
                              std::unordered_set<const Node*>& out) {
        // Leaves out the mounted screen together with everything below it.
        if (&n == skip) return;
        out.insert(&n);
        for (const auto& c : n.children())
            gatherOutside(*c, skip, out);
    }

    // The order of these members counts: out writes into watch, and app is given out, so they are
    // built in this order and destroyed in reverse, the app first.
    ErrorWatch watch;
    std::ostream out;
    std::unique_ptr<HeadlessApp> app;
    std::string bootError;
    double dt = 1.0 / 60.0;
    // The sum of all frames asked for through line(), compared with the tree's frame count.
    std::uint64_t expectedFrames = 0;
    int lineNo = 0;
    bool ended = false;

  private:
    struct Born {
        NodeRef ref;
        std::string path;
        std::string screenName;
        // The m_screenId at the time the element was first seen; key into m_freedAt.
        std::uint64_t screen;
    };
    // A reference, so the hooks must outlive the session.
    const AppHooks& m_hooks;
    NodeRef m_screen;
    std::string m_screenName;
    // Counts changes of screen, so two visits to a screen of the same name are told apart.
    std::uint64_t m_screenId = 0;
    bool m_first = true;
    std::unordered_set<const Node*> m_known;
    std::vector<Born> m_born;
    std::map<std::uint64_t, double> m_freedAt;
};

// ----- choosing events ------------------------------------------------------------

namespace {

struct Target {
    Vec2 point;
    // Empty for a random spot; otherwise it goes into the script as a comment for the reader.
    std::string path;
};

// A point on something that takes touches now, chosen at random among them:
// the point lies in the element's area and nothing above it takes it instead.
std::optional<Target> touchable(SceneTree& tree, Random& rnd) {
    std::vector<const Node*> areas;
    for (const auto& item : tree.drawList()) {
        if (!item.node->kind().isA("TouchArea")) continue;
        if (static_cast<const TouchArea*>(item.node)->acceptsTouch()) areas.push_back(item.node);
    }
    // An area that is off the screen or covered at the chosen point uses up an attempt. After four
    // the caller falls back to a random spot.
    for (int attempt = 0; attempt < 4 && !areas.empty(); ++attempt) {
        const Node* n = areas[std::size_t(rnd.integer(0, std::int64_t(areas.size()) - 1))];
        double x, y, w, h;
        if (!SceneTree::screenRect(*n, x, y, w, h)) continue;
        // Clipped to the design screen, so an area that is partly outside is touched on its
        // visible part.
        const double x0 = std::max(x, 0.0), x1 = std::min(x + w, SceneTree::kDesignSize.x - 1);
        const double y0 = std::max(y, 0.0), y1 = std::min(y + h, SceneTree::kDesignSize.y - 1);
        if (x1 <= x0 || y1 <= y0) continue;
        // Mostly near the middle, where a child aims; sometimes anywhere on it.
        const bool middle = rnd.real01() < 0.6;
        // Up to 15 % of the size either side of the middle: an area from 100 to 300 is touched
        // between 170 and 230.
        Vec2 p = middle ? Vec2{(x0 + x1) / 2 + rnd.real(-0.15, 0.15) * (x1 - x0),
                               (y0 + y1) / 2 + rnd.real(-0.15, 0.15) * (y1 - y0)}
                        : Vec2{rnd.real(x0, x1), rnd.real(y0, y1)};
        // Rounded before the hit test because the script holds whole numbers; the point tested has
        // to be the point sent.
        p = {std::round(p.x), std::round(p.y)};
        if (tree.buttonAt(p) == n) return Target{p, n->path()};
    }
    return std::nullopt;
}

Vec2 anywhere(Random& rnd, bool strayOff) {
    if (strayOff) // the letterbox bars and beyond, where no finger on the screen can be
        return {std::round(rnd.real(-200, 2120)), std::round(rnd.real(-200, 1280))};
    return {std::round(rnd.real(0, 1919)), std::round(rnd.real(0, 1079))};
}

std::string at(Vec2 p) {
    return number(p.x) + " " + number(p.y);
}

// One event as script lines. Every event ends with at least one frame, so
// its input has been handled when the invariants are checked.
std::vector<std::string> chooseEvent(SceneTree& tree, Random& rnd, bool hasAds) {
    std::vector<std::string> l;
    // The limits below add up: 34 % taps, 10 % holds, 16 % drags, 8 % several fingers, 3 % strays,
    // 6 % back or cancel, 5 % ad reports, 16 % pauses and 2 % long waits. Without ads, their 5 %
    // go to the pauses. Adding or reordering a random draw changes what an existing seed produces.
    const double roll = rnd.real01();
    auto target = [&](bool strayOff = false) -> Target {
        if (!strayOff)
            if (auto t = touchable(tree, rnd)) return *t;
        return {anywhere(rnd, strayOff), std::string()};
    };
    auto touch = [&](const Target& t, int finger) {
        std::string s = "touch " + at(t.point);
        // Finger 0 is left out of the line, here and in release.
        if (finger) s += " " + std::to_string(finger);
        if (!t.path.empty()) s += "  # " + t.path;
        l.push_back(s);
    };
    auto release = [&](int finger) {
        l.push_back(finger ? "release " + std::to_string(finger) : "release");
    };
    auto frames = [&](std::int64_t lo, std::int64_t hi) {
        l.push_back("frames " + std::to_string(rnd.integer(lo, hi)));
    };

    if (roll < 0.34) { // a tap
        touch(target(), 0);
        frames(1, 12);
        release(0);
        frames(1, 6);
    } else if (roll < 0.44) { // a hold
        touch(target(), 0);
        l.push_back("wait " + seconds(rnd.real(0.3, 2.5)));
        release(0);
        frames(1, 4);
    } else if (roll < 0.60) { // a drag: slides, swipes, pulls
        Target t = target();
        touch(t, 0);
        Vec2 p = t.point;
        const int steps = int(rnd.integer(1, 8));
        const double reach = rnd.real01() < 0.5 ? 500 : 150;
        for (int i = 0; i < steps; ++i) {
            // Mostly sideways: with a reach of 500, a step goes up to 500 units left or right but
            // up to 200 up or down.
            Vec2 d{std::round(rnd.real(-reach, reach)), std::round(rnd.real(-reach, reach) * 0.4)};
            p = p + d;
            l.push_back("drag " + at(d));
            frames(1, 4);
        }
        release(0);
        frames(1, 4);
    } else if (roll < 0.68) { // several fingers at once, let go in any order
        const int n = int(rnd.integer(2, 4));
        for (int f = 0; f < n; ++f) {
            touch(target(), f);
            // May be no frames at all, so that fingers can land within the same frame.
            frames(0, 3);
        }
        l.push_back("wait " + seconds(rnd.real(0.05, 2.0)));
        std::vector<int> order;
        for (int f = 0; f < n; ++f)
            order.push_back(f);
        // A Fisher-Yates shuffle: going down from the last place, each is swapped with a random
        // one at or before it.
        for (int f = n - 1; f > 0; --f)
            std::swap(order[std::size_t(f)], order[std::size_t(rnd.integer(0, f))]);
        for (int f : order) {
            release(f);
            frames(0, 2);
        }
        // The releases above may run no frames, so this one makes sure the last of them is handled
        // before the check.
        frames(1, 2);
    } else if (roll < 0.71) { // a touch in the bars or off the screen
        touch(target(true), 0);
        frames(1, 6);
        release(0);
        frames(1, 2);
    } else if (roll < 0.77) {
        l.push_back(rnd.real01() < 0.75 ? "back" : "cancel");
        frames(1, 30);
    } else if (roll < 0.82 && hasAds) {
        static const char* reports[] = {"ads consent-ok", "ads consent-fail", "ads close"};
        l.push_back(reports[rnd.integer(0, 2)]);
        frames(1, 10);
    } else if (roll < 0.98) { // a pause
        frames(1, 40);
    } else { // a long wait: animations, timers and sounds run out
        l.push_back("wait " + seconds(rnd.real(2, 8)));
    }
    return l;
}

} // namespace

// ----- the monkey -----------------------------------------------------------------------

Monkey::Monkey(RunOptions opts, AppHooks hooks)
    : m_opts(std::move(opts)), m_hooks(std::move(hooks)),
      m_assets(std::make_unique<AssetStore>(m_opts.assets ? AssetStore::withOverride(*m_opts.assets)
                                                          : AssetStore::defaultRoots())) {}
Monkey::~Monkey() = default;

namespace {
// A fresh, empty data folder for each session, removed afterwards.
struct DataFolder {
    explicit DataFolder(const std::optional<fs::path>& given) {
        if (given) {
            // A folder given by the caller is used as it stands: owned stays false, so it is
            // neither emptied between sessions nor removed at the end.
            path = *given;
            return;
        }
        // The process id keeps parallel runs apart, the counter the folders within one process.
        static int counter = 0;
        path = fs::temp_directory_path() / ("vantor-monkey-data-" + std::to_string(::getpid()) +
                                            "-" + std::to_string(counter++));
        owned = true;
        fresh();
    }
    ~DataFolder() {
        std::error_code ec;
        // The error_code form doesn't throw on a file system error, which would end the program
        // from a destructor.
        if (owned) fs::remove_all(path, ec);
    }
    void fresh() {
        if (!owned) return;
        std::error_code ec;
        fs::remove_all(path, ec);
        fs::create_directories(path, ec);
    }
    fs::path path;
    bool owned = false;
};
} // namespace

MonkeyReport Monkey::run(std::uint64_t seed, std::uint64_t events) {
    MonkeyReport report;
    Random rnd;
    // One stream feeds the choice of events across all sessions; the app inside a session gets its
    // own seed from sessionSeed.
    rnd.seed(seed);
    DataFolder data(m_opts.dataDir);
    armCrashNote(true);
    while (report.events < events && !report.failed) {
        // Emptied before the session boots; the previous Session was destroyed at the end of the
        // last pass, so no app has the folder in use.
        data.fresh();
        const std::uint64_t sseed = sessionSeed(seed, report.sessions);
        ++report.sessions;
        Session s(m_opts, m_hooks, sseed, data.path, *m_assets);
        std::vector<std::string> script;
        if (!s.bootError.empty()) {
            report.failed = true;
            report.failure = "the app did not start: " + s.bootError;
            // No event has run in this session yet, so the failure is booked on the one that would
            // have come next, with an empty replay.
            report.failedEvent = report.events + 1;
            report.sessionSeed = sseed;
            break;
        }
        while (report.events < events && !s.ended) {
            ++report.events;
            // Set before the event is chosen, so a crash while choosing it also carries the right
            // number.
            noteEvent(seed, report.events, m_opts);
            ++report.screens[s.screenName()];
            auto lines = chooseEvent(s.tree(), rnd, s.tree().ads() != nullptr);
            script.push_back("# event " + std::to_string(report.events));
            for (const auto& line : lines) {
                // Recorded before it runs, so the line that breaks the app is part of the replay.
                script.push_back(line);
                if (!s.line(line)) break;
            }
            // Also done when the line above ended the session: that is how a failing exit is told
            // from an ordinary quit, after which the outer loop boots the next session.
            if (auto broken = s.check(report.checks); !broken.empty()) {
                report.failed = true;
                report.failure = broken;
                report.failedEvent = report.events;
                report.sessionSeed = sseed;
                // The whole session from its boot, because the fault may depend on any earlier
                // event.
                report.replay = std::move(script);
                break;
            }
        }
        report.frames += s.tree().frameCount();
    }
    armCrashNote(false);
    return report;
}

// Runs the lines in a new session and returns the failure, or an empty string when all invariants
// held.
std::string Monkey::replay(std::uint64_t sseed, const std::vector<std::string>& lines) {
    DataFolder data(m_opts.dataDir);
    Session s(m_opts, m_hooks, sseed, data.path, *m_assets);
    if (!s.bootError.empty()) return "the app did not start: " + s.bootError;
    std::uint64_t checks = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Checks at the ends of events, as run does; the record of leftovers depends on when it is
        // looked at, so checking at other points could give another result.
        const bool groupEnds = i + 1 == lines.size() || lines[i + 1].starts_with("# event");
        if (!lines[i].starts_with("#") && !s.line(lines[i])) {
            if (auto broken = s.check(checks); !broken.empty()) return broken;
            return {};
        }
        if (groupEnds)
            if (auto broken = s.check(checks); !broken.empty()) return broken;
    }
    return {};
}

// Drops events as long as the same fault still shows. The budget counts replays, and a time limit
// of a minute is tested before each one; running out of either returns the shortest script found
// so far.
std::vector<std::string> Monkey::minimise(const MonkeyReport& report, int budget) {
    // Events as groups of lines, each starting with its "# event" comment.
    std::vector<std::vector<std::string>> groups;
    for (const auto& l : report.replay) {
        if (l.starts_with("# event") || groups.empty()) groups.emplace_back();
        groups.back().push_back(l);
    }
    // The same fault: the message up to its first number, so that frame
    // numbers and times may differ.
    const auto kindOf = [](const std::string& m) {
        // "the frame clock is at frame 12 after 13 frames were run" is thus compared as "the frame
        // clock is at frame ".
        return m.substr(0, m.find_first_of("0123456789"));
    };
    const std::string want = kindOf(report.failure);
    const auto flatten = [](const std::vector<std::vector<std::string>>& g) {
        std::vector<std::string> out;
        for (const auto& e : g)
            out.insert(out.end(), e.begin(), e.end());
        return out;
    };
    const auto start = std::chrono::steady_clock::now();
    const auto inTime = [&] {
        return std::chrono::steady_clock::now() - start < std::chrono::seconds(60);
    };
    // Remove chunks of events, halving the chunk size when none can go.
    for (std::size_t chunk = std::max<std::size_t>(1, groups.size() / 2);
         chunk >= 1 && budget > 0 && inTime(); chunk /= 2) {
        bool removed = true;
        while (removed && budget > 0 && inTime()) {
            removed = false;
            for (std::size_t i = 0; i + 1 < groups.size() && budget > 0 && inTime();) {
                // The last event, where it broke, always stays.
                const std::size_t n = std::min(chunk, groups.size() - 1 - i);
                auto candidate = groups;
                candidate.erase(candidate.begin() + std::ptrdiff_t(i),
                                candidate.begin() + std::ptrdiff_t(i + n));
                --budget;
                const std::string got = replay(report.sessionSeed, flatten(candidate));
                // A candidate that fails in another way is refused, so the script doesn't drift to
                // a different fault.
                if (!got.empty() && kindOf(got) == want) {
                    // The index stays, since the groups after the removed ones have moved up into
                    // its place. After any success the list is gone through again at the same
                    // size, as an event may have become removable.
                    groups = std::move(candidate);
                    removed = true;
                } else {
                    i += n;
                }
            }
        }
        if (chunk == 1) break;
    }
    return flatten(groups);
}

// ----- the command --------------------------------------------------------------------

int runMonkey(const RunOptions& opts, const AppHooks& hooks) {
    // The caller must have made sure the option is set; it is read without a test.
    const std::uint64_t seed = *opts.monkey;
    const std::uint64_t events = opts.events.value_or(1000);
    const RunOptions& o = opts;
    Monkey monkey(o, hooks);
    const auto t0 = std::chrono::steady_clock::now();
    MonkeyReport r = monkey.run(seed, events);
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    nlohmann::ordered_json screens = nlohmann::ordered_json::object();
    for (const auto& [name, n] : r.screens)
        screens[name] = n;
    // An ordered object, so the keys are printed in the order given here, with the failure's
    // details added after them.
    nlohmann::ordered_json summary{{"ev", r.failed ? "monkey_failed" : "monkey"},
                                   {"seed", seed},
                                   {"events", r.events},
                                   {"frames", r.frames},
                                   {"checks", r.checks},
                                   {"sessions", r.sessions},
                                   {"screens", screens},
                                   {"seconds", std::round(took * 10) / 10}};
    if (!r.failed) {
        // The replace handler puts a substitute character in place of invalid UTF-8; the default
        // one would throw.
        std::cout << summary.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        return 0;
    }
    std::vector<std::string> minimal = monkey.minimise(r);
    std::string script;
    for (const auto& l : minimal)
        script += l + '\n';
    summary["event"] = r.failedEvent;
    summary["message"] = r.failure;
    summary["replay_seed"] = r.sessionSeed;
    summary["replay"] = script;
    std::cout << summary.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Uses the session's seed, not the run's: the script replays one session, without the ones
    // before it.
    std::cerr << "monkey: seed " << seed << ", event " << r.failedEvent << ": " << r.failure << '\n'
              << "monkey: it happens again with this script (" << minimal.size() << " lines):\n"
              << "  vantor --headless --root " << o.root << " --ads " << o.ads << " --seed "
              << r.sessionSeed << " --script - <<'EOF'\n"
              << script << "EOF\n";
    return 1;
}

} // namespace vantor
