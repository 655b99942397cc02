/*
 * Drives the app from script lines and reports what happens as one JSON object per line.
 * HeadlessApp::boot() builds the first screen, then ScriptRunner::run() hands each line to
 * runLine(), which sends touches to the tree, advances it through step() or prints what was asked
 * for. Events raised by the tree reach the same print() through the Observer, so they appear among
 * the answers in the order they happen. A quit or a failed line sets m_stopped, which ends the
 * frame loops and the script. The runner refers to the tree and the tree to the services in Parts,
 * so teardown goes in that order.
 */
#include "engine/runner/Runner.hpp"

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/assets/AssetStore.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/audio/WavWriter.hpp"
#include "engine/prefab/Prefab.hpp"
#include "engine/scene/Button.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/scene/SceneTree.hpp"
#include "engine/scene/Script.hpp"
#include "engine/services/Ads.hpp"
#include "engine/services/Random.hpp"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unordered_set>

namespace vantor {

using ojson = nlohmann::ordered_json;

// ----- options -------------------------------------------------------------------

std::filesystem::path resolveDataDir(const std::optional<std::filesystem::path>& given) {
    // An explicit folder wins, then XDG_DATA_HOME, then HOME. A variable that is set but empty
    // counts as unset; with neither, the folder is relative to the current directory.
    if (given) return *given;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "vantor";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "vantor";
    return std::filesystem::path(".vantor");
}

// A bare name is taken to lie under Scene/: "Main" becomes "Scene/Main". Anything with a slash or
// a .json ending passes unchanged. RunOptions::check() and HeadlessApp::boot() both go through
// here, so they agree on the path.
std::string rootPrefabPath(const std::string& root) {
    if (root.find('/') == std::string::npos && !root.ends_with(".json")) return "Scene/" + root;
    return root;
}

// ----- observer ----------------------------------------------------------------------

class ScriptRunner::Observer : public TreeObserver {
  public:
    // Turns each callback of the tree into one printed line. It holds a reference to the runner
    // that owns it, so it must not outlive that runner.
    explicit Observer(ScriptRunner& r) : m_r(r) {}
    void animationStarted(const Node& p, std::string_view name) override {
        m_r.print(ojson{{"ev", "anim_started"}, {"player", p.path()}, {"name", name}});
    }
    void animationFinished(const Node& p, std::string_view name) override {
        m_r.print(ojson{{"ev", "anim_finished"}, {"player", p.path()}, {"name", name}});
    }
    void soundStarted(const Node& p, std::string_view stream, double from) override {
        m_r.print(ojson{{"ev", "sound"}, {"player", p.path()}, {"stream", stream}, {"from", from}});
    }
    void soundStopped(const Node& p) override {
        m_r.print(ojson{{"ev", "sound_stop"}, {"player", p.path()}});
    }
    void vibrated(int ms) override { m_r.print(ojson{{"ev", "vibrate"}, {"ms", ms}}); }
    void quit() override { m_r.print(ojson{{"ev", "quit"}}); }
    // The app goes on after it (back on the carousel, say): no exit code.
    void error(std::string_view message) override {
        m_r.print(ojson{{"ev", "error"}, {"line", 0}, {"message", message}});
    }
    // Ordered JSON keeps keys in the order they were added, so the object is built anew with "ev"
    // first; an event without that key is labelled "app". Keys named "frame" or "t" are
    // overwritten by print().
    void appEvent(const nlohmann::json& e) override {
        ojson o;
        for (auto it = e.begin(); it != e.end(); ++it)
            o[it.key()] = it.value();
        // "ev" leads the line.
        ojson out{{"ev", o.value("ev", "app")}};
        for (auto it = o.begin(); it != o.end(); ++it)
            if (it.key() != "ev") out[it.key()] = it.value();
        m_r.print(out);
    }

  private:
    ScriptRunner& m_r;
};

// ----- the runner --------------------------------------------------------------------

ScriptRunner::ScriptRunner(SceneTree& tree, std::ostream& out, AppHooks hooks, double dt)
    : m_tree(tree), m_out(out), m_hooks(std::move(hooks)), m_dt(dt),
      m_observer(std::make_unique<Observer>(*this)) {
    // The tree and the ads plug-in now hold callbacks into this object, so the destructor has to
    // take both back.
    m_tree.setObserver(m_observer.get());
    if (auto* ads = m_tree.ads())
        ads->setCallObserver([this](std::string_view op) {
            print(ojson{{"ev", "ads"}, {"op", op}});
        });
}

// The tree must still be alive here, which is why HeadlessApp destroys its runner before its tree.
ScriptRunner::~ScriptRunner() {
    m_tree.setObserver(nullptr);
    if (auto* ads = m_tree.ads()) ads->setCallObserver({});
}

void ScriptRunner::print(const ojson& event) {
    // Works on a copy, so the stamps do not touch the caller's event. Time is rounded to a
    // millionth of a second: one frame of 1/60 s prints as 0.016667.
    ojson e = event;
    e["frame"] = m_tree.frameCount();
    e["t"] = std::round(m_tree.time() * 1e6) / 1e6;
    // Text from outside (script lines, file names, screen files) may be any bytes: what is
    // not UTF-8 prints as U+FFFD rather than stopping the app.
    m_out << e.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Flushed after each line, so a program reading the output through a pipe sees an event when
    // it happens.
    m_out.flush();
}

// Returns false so that a command can report and stop in one statement, `return fail(...)`. Exit
// code 2 stays set, and m_stopped keeps later lines from running.
bool ScriptRunner::fail(int line, const std::string& message) {
    print(ojson{{"ev", "error"}, {"line", line}, {"message", message}});
    m_exit = 2;
    m_stopped = true;
    return false;
}

// One tick: the tree moves first, then the sound for the same span is pulled. A quit stops the
// script but leaves m_exit alone, so it is not counted as an error.
void ScriptRunner::step() {
    m_tree.frame(m_dt);
    if (m_pull) {
        // Whole samples per frame, carrying the fraction so the recording
        // keeps time exactly with the frame clock.
        double want = m_dt * (m_tree.mixer() ? m_tree.mixer()->sampleRate() : 48000) + m_audioCarry;
        auto frames = static_cast<std::size_t>(std::floor(want));
        m_audioCarry = want - static_cast<double>(frames);
        m_pull(frames);
    }
    if (m_tree.quitRequested()) m_stopped = true;
}

// Splits at any run of white space. There is no quoting, so a script argument cannot contain a
// blank.
std::vector<std::string> splitWords(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

namespace {
// Longest script values the runner takes: beyond these a line is a mistake.
constexpr std::size_t kMaxPathLength = 4096;
// Also limits how many entries one element can add to PathMatch::m_tried, which holds one per
// segment index.
constexpr std::size_t kMaxPathSegments = 256;
// The error texts of frames and wait spell this limit out, so they change with it.
constexpr double kMaxFrames = 1e8; // over 19 days at 60 frames a second

// A decimal number: an optional sign, digits with an optional fraction and
// exponent. No hexadecimal, no "inf" or "nan", nothing after it.
bool parseNumber(const std::string& s, double& out) {
    // Walks the grammar by hand before strtod sees the text. "5.", ".5" and "-1e3" pass; "." has
    // no digit and "1e" has no exponent digits, so both fail. A well-formed but huge "1e999" is
    // caught by the isfinite at the end.
    std::size_t i = 0, digits = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i, ++digits;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
            ++digits;
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    if (i != s.size()) return false;
    out = std::strtod(s.c_str(), nullptr);
    return std::isfinite(out);
}

// A missing word means finger 0. A given one must be a whole number from 0 to 9, which also keeps
// m_fingerPos at ten entries or fewer.
bool parseFinger(const std::vector<std::string>& w, std::size_t at, int& finger) {
    finger = 0;
    if (w.size() <= at) return true;
    double f;
    if (!parseNumber(w[at], f) || f < 0 || f != std::floor(f) || f > 9) return false;
    finger = static_cast<int>(f);
    return true;
}

// A value as an error message quotes it: long ones cut short.
std::string quotedShort(const std::string& s) {
    return "'" + (s.size() > 200 ? s.substr(0, 200) + "..." : s) + "'";
}

// Path matching, the first match in tree order. `**` stands for zero or
// more elements; each (element, segment) pair is tried once, so many `**`
// cost no more than one pass over the tree per segment.
class PathMatch {
  public:
    explicit PathMatch(const std::vector<std::string>& segs) : m_segs(segs) {}

    // Candidates for segs[i] among n's children (or n's parent for "..").
    Node* children(Node* n, std::size_t i) {
        // "." and ".." are used up here without choosing a child: "." stays on n, ".." climbs to
        // its parent, and climbing above the top fails. When the segments run out, n itself is the
        // match.
        for (;; ++i) {
            if (i == m_segs.size()) return n;
            // A last `**` matches zero elements first: n itself comes before its children.
            if (m_segs[i] == "**" && i + 1 == m_segs.size()) return n;
            if (m_segs[i] == "..") {
                n = n->parent();
                if (!n) return nullptr;
                continue;
            }
            if (m_segs[i] == ".") continue;
            break;
        }
        // Children are tried in order and the first full match wins, so an element whose name fits
        // but whose subtree does not is passed over for a later sibling.
        for (const auto& c : n->children())
            if (Node* r = here(c.get(), i)) return r;
        return nullptr;
    }

    // Whether n stands for segs[i] and the rest of the path matches below it.
    Node* here(Node* n, std::size_t i) {
        const std::string& s = m_segs[i];
        // A plain segment must equal the name exactly; the search then goes on below n with the
        // next segment.
        if (s != "**") return n->name() == s ? children(n, i + 1) : nullptr;
        if (i + 1 == m_segs.size()) return n;
        if (!m_tried.insert({n, i}).second) return nullptr; // already known to fail
        if (Node* r = here(n, i + 1)) return r;
        for (const auto& c : n->children())
            if (Node* r = here(c.get(), i)) return r;
        return nullptr;
    }

  private:
    struct PairHash {
        // The standard library has no hash for pairs. The index is spread by a multiplication
        // before it is mixed in, so neighbouring segments of one element get well separated
        // values.
        std::size_t operator()(const std::pair<const Node*, std::size_t>& p) const {
            return std::hash<const Node*>()(p.first) ^ (p.second * 0x9E3779B97F4A7C15ull);
        }
    };
    const std::vector<std::string>& m_segs;
    // Pairs of element and `**` segment already entered. A success is passed straight up and ends
    // the search, so meeting a pair again means there is nothing new to find there.
    std::unordered_set<std::pair<const Node*, std::size_t>, PairHash> m_tried;
};
} // namespace

// Finds the element a script path names, or null. The first segment sets the start: "@" is the
// mounted screen, an autoload's name is that autoload, and anything else must match the root
// itself, so an autoload hides a root of the same name.
Node* ScriptRunner::resolve(const std::string& path) const {
    if (path.empty() || path.size() > kMaxPathLength) return nullptr;
    std::vector<std::string> segs;
    std::size_t pos = 0;
    // The loop also runs when pos equals the length, so "A/" yields an empty last segment and is
    // refused, just like "/A" and "A//B".
    while (pos <= path.size()) {
        std::size_t slash = path.find('/', pos);
        if (slash == std::string::npos) slash = path.size();
        segs.push_back(path.substr(pos, slash - pos));
        if (segs.back().empty() || segs.size() > kMaxPathSegments) return nullptr;
        // "**/**" matches what "**" does.
        if (segs.size() > 1 && segs.back() == "**" && segs[segs.size() - 2] == "**")
            segs.pop_back();
        pos = slash + 1;
    }
    PathMatch match(segs);
    if (segs[0] == "@") {
        Node* mounted = m_hooks.mountedScreen ? m_hooks.mountedScreen(m_tree) : nullptr;
        return mounted ? match.children(mounted, 1) : nullptr;
    }
    if (Node* a = m_tree.autoload(segs[0])) return match.children(a, 1);
    return m_tree.root() ? match.here(m_tree.root(), 0) : nullptr;
}

bool ScriptRunner::cmdGet(const std::string& arg, int line) {
    // PATH:property or PATH.field; the separator sits in the last segment.
    std::size_t lastSlash = arg.rfind('/');
    // Looks only behind the last slash, so dots and colons in earlier segments belong to the path.
    // The colon is tried before the dot, which lets "A/..:visible" be read as a property of the
    // element "A/..".
    std::size_t tailStart = lastSlash == std::string::npos ? 0 : lastSlash + 1;
    std::size_t colon = arg.find(':', tailStart);
    if (colon != std::string::npos) {
        std::string path = arg.substr(0, colon), property = arg.substr(colon + 1);
        Node* n = resolve(path);
        if (!n) return fail(line, "no element matches " + quotedShort(path));
        std::optional<Value> v = n->getProperty(property);
        if (!v) {
            // A picture's material parameters are reached with the same colon syntax, but its own
            // properties come first.
            if (auto* pic = dynamic_cast<Picture*>(n)) v = pic->materialParam(property);
            if (!v && property == "stopped" && n->isA("Timer")) v = n->getProperty("stopped");
        }
        if (!v)
            return fail(line, "element '" + path + "' (" + n->kindName() + ") has no property '" +
                                  property + "'");
        print(ojson{{"ev", "value"}, {"path", arg}, {"value", v->toJson()}});
        return true;
    }
    std::size_t dot = arg.find('.', tailStart);
    if (dot == std::string::npos) return fail(line, "get wants PATH.field or PATH:property");
    std::string path = arg.substr(0, dot), field = arg.substr(dot + 1);
    Node* n = resolve(path);
    if (!n) return fail(line, "no element matches " + quotedShort(path));
    // Fields belong to the element's script, so an element without one has none, and the error is
    // the same as for a misspelt field.
    const FieldDef* f = n->script() ? n->script()->scriptClass().findField(field) : nullptr;
    if (!f) return fail(line, "element '" + path + "' has no field '" + field + "'");
    Value v = f->get(*n->script());
    nlohmann::json j = v.toJson();
    // An enumeration prints as its member's name. A number without a name in the table stays a
    // number.
    if (f->enumTable && v.isInt()) {
        auto name = f->enumTable->nameOf(static_cast<int>(v.asInt()));
        if (!name.empty()) j = std::string(name);
    }
    print(ojson{{"ev", "value"}, {"path", arg}, {"value", j}});
    return true;
}

// Prints one line per element, parents before their children, starting at the root when no path is
// given.
bool ScriptRunner::cmdTree(const std::string& arg, int line) {
    Node* start = arg.empty() ? m_tree.root() : resolve(arg);
    if (!start) return fail(line, "no element matches " + quotedShort(arg));
    std::function<void(Node*)> walk = [&](Node* n) {
        ojson e{{"ev", "node"}, {"path", n->path()}, {"kind", n->kindName()}};
        // Visibility and position are printed for every spatial element; rotation, opacity and
        // scale only when they differ from 0, 1 and (1, 1), to keep the lines short.
        if (n->kind().spatial) {
            e["visible"] = n->visible();
            e["shown"] = n->isVisibleInTree();
            e["position"] = Value(n->position()).toJson();
            if (n->rotation() != 0) e["rotation"] = n->rotation();
            if (n->opacity() != 1) e["opacity"] = n->opacity();
            if (n->scale() != Vec2{1, 1}) e["scale"] = Value(n->scale()).toJson();
        }
        // Properties of several kinds of element: getProperty() gives nothing for those this one
        // lacks, and they are left out.
        for (const char* p : {"picture", "text", "zoom", "pressed", "playing", "current_animation",
                              "stream", "emitting", "stopped"})
            if (auto v = n->getProperty(p)) e[p] = v->toJson();
        print(e);
        for (const auto& c : n->children())
            walk(c.get());
    };
    walk(start);
    return true;
}

// Runs one script line and returns false when the script should end. Everything from the first '#'
// is dropped, even inside a word, and a line left blank is a success.
bool ScriptRunner::runLine(const std::string& raw, int number) {
    std::string line = raw;
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    auto w = splitWords(line);
    if (w.empty()) return true;
    const std::string& cmd = w[0];
    // Counts the arguments without the command word: need(1, 2) accepts two or three words in all.
    auto need = [&](std::size_t lo, std::size_t hi) {
        return w.size() >= lo + 1 && w.size() <= hi + 1;
    };

    if (cmd == "frames") {
        double n;
        if (!need(1, 1) || !parseNumber(w[1], n) || n < 0 || n != std::floor(n) || n > kMaxFrames)
            return fail(number, "frames wants a whole number from 0 to 100000000");
        // m_stopped is looked at before each frame, so a quit halfway through a long run ends it
        // there.
        for (long i = 0; i < static_cast<long>(n) && !m_stopped; ++i)
            step();
        return !m_stopped;
    }
    if (cmd == "wait") {
        double s;
        if (!need(1, 1) || !parseNumber(w[1], s) || s < 0 || s / m_dt > kMaxFrames)
            return fail(number, "wait wants seconds, from 0 to 100000000 frames' worth");
        // Rounds up to whole frames: at 1/60 s, "wait 0.02" is 1.2 frames and runs 2. The small
        // subtraction absorbs floating-point error, so "wait 0.1" runs 6 frames even if the
        // division lands a hair above 6.
        auto frames = static_cast<long>(std::ceil(s / m_dt - 1e-9));
        for (long i = 0; i < frames && !m_stopped; ++i)
            step();
        return !m_stopped;
    }
    if (cmd == "press") {
        int finger;
        if (!need(1, 2) || !parseFinger(w, 2, finger))
            return fail(number, "press wants PATH [FINGER]");
        Node* n = resolve(w[1]);
        if (!n) return fail(number, "no element matches " + quotedShort(w[1]));
        double x, y, ww, hh;
        if (!SceneTree::screenRect(*n, x, y, ww, hh))
            return fail(number, "element '" + w[1] + "' has no area on the screen");
        // Presses the middle of the element's rectangle on the screen. The spot is remembered per
        // finger so that a later drag can start from it, and the finger stays down until a release
        // line.
        Vec2 c{x + ww / 2, y + hh / 2};
        if (m_fingerPos.size() <= static_cast<std::size_t>(finger)) m_fingerPos.resize(finger + 1);
        m_fingerPos[finger] = c;
        m_tree.fingerDown(finger, c);
        return true;
    }
    if (cmd == "touch" || cmd == "move" || cmd == "drag") {
        double x, y;
        int finger;
        if (!need(2, 3) || !parseNumber(w[1], x) || !parseNumber(w[2], y) ||
            !parseFinger(w, 3, finger))
            return fail(number, cmd + " wants X Y [FINGER]");
        if (m_fingerPos.size() <= static_cast<std::size_t>(finger)) m_fingerPos.resize(finger + 1);
        // touch and move take a position, drag an offset: from (100, 200), "drag 10 -5" moves the
        // finger to (110, 195) and remembers that, so drags add up.
        Vec2 p = cmd == "drag" ? m_fingerPos[finger] + Vec2{x, y} : Vec2{x, y};
        m_fingerPos[finger] = p;
        if (cmd == "touch")
            m_tree.fingerDown(finger, p);
        else
            m_tree.fingerMove(finger, p);
        return true;
    }
    if (cmd == "release") {
        int finger;
        if (!need(0, 1) || !parseFinger(w, 1, finger))
            return fail(number, "release wants [FINGER]");
        m_tree.fingerUp(finger);
        return true;
    }
    // With extra words the test fails and the line falls through to the last error, which is why
    // that message also mentions wrong arguments.
    if (cmd == "back" && need(0, 0)) {
        m_tree.backRequest();
        return true;
    }
    if (cmd == "cancel" && need(0, 0)) {
        m_tree.cancelKey();
        return true;
    }
    if (cmd == "ads") {
        // Stands in for the reports an advertising service would send, so a script decides when
        // they arrive.
        if (!need(1, 1)) return fail(number, "ads wants consent-ok, consent-fail or close");
        AdsPlugin* ads = m_tree.ads();
        if (!ads) return fail(number, "no ads plug-in");
        if (w[1] == "consent-ok")
            ads->deliverConsentOk();
        else if (w[1] == "consent-fail")
            ads->deliverConsentFail();
        else if (w[1] == "close")
            ads->closeInterstitial();
        else
            return fail(number, "ads wants consent-ok, consent-fail or close");
        return !m_stopped;
    }
    if (cmd == "get") {
        if (!need(1, 1)) return fail(number, "get wants PATH.field or PATH:property");
        return cmdGet(w[1], number);
    }
    if (cmd == "tree") {
        if (!need(0, 1)) return fail(number, "tree wants [PATH]");
        return cmdTree(w.size() > 1 ? w[1] : std::string(), number);
    }
    if (cmd == "shot") {
        if (!need(1, 1)) return fail(number, "shot wants FILE.png");
        if (!m_hooks.screenshot) return fail(number, "shot: this build has no renderer");
        auto r = m_hooks.screenshot(m_tree, w[1]);
        if (!r) return fail(number, "shot: " + r.error());
        return true;
    }
    return fail(number, "unknown command " + quotedShort(cmd) + " or wrong arguments");
}

// Line numbers start at 1 and count blank and comment lines, so an error points at the right place
// in the file. Once the runner has stopped, another call reads nothing and returns the same code.
int ScriptRunner::run(std::istream& script) {
    std::string line;
    int number = 0;
    while (!m_stopped && std::getline(script, line)) {
        ++number;
        if (!runLine(line, number)) break;
    }
    return m_exit;
}

// ----- the headless app ---------------------------------------------------------------

namespace {
// Fills the vibrator service when the caller of HeadlessApp gives none, so the service pointer is
// not null.
class NullVibrator : public Vibrator {
  public:
    void vibrate(int) override {}
};
} // namespace

// Owns what the tree's services point to. Members are initialised in declaration order, so
// ownAssets must stay ahead of assets, which may refer to it. With a shared store nothing is
// created here, and that store has to outlive the app.
struct HeadlessApp::Parts {
    Parts(const RunOptions& o, AssetStore* shared)
        : ownAssets(shared ? nullptr
                           : std::make_unique<AssetStore>(o.assets
                                                              ? AssetStore::withOverride(*o.assets)
                                                              : AssetStore::defaultRoots())),
          assets(shared ? *shared : *ownAssets), mixer(48000),
          ads(makeSimulatedAds(adsModeFromName(o.ads).value_or(AdsMode::Present))) {}
    std::unique_ptr<AssetStore> ownAssets;
    AssetStore& assets;
    Mixer mixer;
    Random random;
    std::unique_ptr<AdsPlugin> ads;
    NullVibrator vibrator;
};

HeadlessApp::HeadlessApp(const RunOptions& opts, std::ostream& out, AppHooks hooks,
                         Vibrator* vibrator, AssetStore* sharedAssets)
    : m_opts(opts), m_parts(std::make_unique<Parts>(opts, sharedAssets)) {
    if (opts.seed) {
        // With a fixed seed the run keeps its own clock, the frame count, so
        // that code which re-seeds from the clock repeats from run to run.
        const std::uint64_t base = *opts.seed;
        // Called later, when code re-seeds from the clock. It reads m_tree at that moment and uses
        // frame 0 while there is no tree. Because it captures `this`, the app object must stay at
        // one address.
        m_parts->random = Random([this, base] {
            const std::uint64_t frame = m_tree ? m_tree->frameCount() : 0;
            return base ^ ((frame + 1) * 0x9E3779B97F4A7C15ull);
        });
        m_parts->random.seed(base);
    } else {
        m_parts->random.seedFromClock();
    }
    Services services;
    services.assets = &m_parts->assets;
    services.mixer = &m_parts->mixer;
    services.random = &m_parts->random;
    services.ads = m_parts->ads.get();
    services.vibrator = vibrator ? vibrator : &m_parts->vibrator;
    services.dataDir = resolveDataDir(opts.dataDir);
    // Taken before `hooks` is moved from a few lines below; the order matters.
    services.errors = hooks.errors;
    m_tree = std::make_unique<SceneTree>(services);
    m_hooks = std::move(hooks);
    m_runner = std::make_unique<ScriptRunner>(*m_tree, out, m_hooks, opts.dt.value_or(1.0 / 60.0));
    // The mixer is run on every step, even when nothing is recorded, so its sounds advance with
    // the frames. The buffer holds two floats per frame, one for each channel.
    m_runner->setRecorder([this](std::size_t frames) {
        m_buffer.resize(frames * 2);
        m_parts->mixer.mix(m_buffer.data(), frames);
        if (m_wav) m_wav->write(m_buffer.data(), frames);
    });
}

// The order is fixed: the runner's destructor still uses the tree, and the tree still points into
// m_parts.
HeadlessApp::~HeadlessApp() {
    m_runner.reset();
    m_tree.reset();
    if (m_wav) m_wav->close();
}

// The recording is opened first, so a file that cannot be written stops the start before any
// screen is built. The install hook also runs ahead of the first screen.
Result<void> HeadlessApp::boot() {
    if (m_opts.record) {
        auto w = WavWriter::open(*m_opts.record, m_parts->mixer.sampleRate());
        if (!w) return Error{w.error()};
        m_wav = std::move(*w);
    }
    if (m_hooks.install) m_hooks.install(*m_tree);
    std::string rootPath = rootPrefabPath(m_opts.root);
    // Holds an error only until one of the two branches below replaces it.
    Result<std::unique_ptr<Node>> root = Error{""};
    if (rootPath.ends_with(".json") && std::filesystem::exists(rootPath)) {
        std::ifstream f(rootPath);
        std::stringstream ss;
        ss << f.rdbuf();
        root = PrefabLoader(m_parts->assets).fromText(ss.str(), rootPath);
    } else {
        root = m_tree->instantiate(rootPath);
    }
    if (!root) return Error{root.error()};
    m_tree->setRoot(std::move(*root));
    return {};
}

int HeadlessApp::runScript(std::istream& in) {
    return m_runner->run(in);
}

// Adds sound that was mixed elsewhere to the recording; without --record it does nothing.
void HeadlessApp::record(const float* stereo, std::size_t frames) {
    if (m_wav) m_wav->write(stereo, frames);
}

// Asks ok() only after closing, so the answer covers the whole file. The length in the message
// assumes the mixer's 48000 frames a second, 48 to the millisecond: 96000 frames are 2000 ms.
Result<void> HeadlessApp::finishRecording() {
    if (!m_wav) return {};
    m_wav->close();
    if (m_wav->ok()) return {};
    return Error{"--record " + m_opts.record->string() +
                 ": the recording could not be written whole (is the disk full?); it holds " +
                 std::to_string(m_wav->framesWritten() / 48) + " ms"};
}

// Boots, runs one script and returns the exit code. The script comes from standard input for "-",
// from the named file, or else from the caller's default text.
int runHeadless(const RunOptions& opts, const AppHooks& hooks, const std::string& defaultScript) {
    HeadlessApp app(opts, std::cout, hooks);
    if (auto r = app.boot(); !r) {
        app.runner().print(ojson{{"ev", "error"}, {"line", 0}, {"message", r.error()}});
        return 2;
    }
    int rc = 0;
    if (opts.script && *opts.script == "-") {
        rc = app.runScript(std::cin);
    } else if (opts.script) {
        std::ifstream f(*opts.script);
        if (!f) {
            app.runner().print(ojson{
                {"ev", "error"}, {"line", 0}, {"message", "cannot read script " + *opts.script}});
            return 2;
        }
        rc = app.runScript(f);
    } else {
        std::istringstream demo(defaultScript);
        rc = app.runScript(demo);
    }
    // Goes to standard error because standard output carries the JSON lines. A lost recording
    // turns success into 2 but does not replace a code the script has already set.
    if (auto r = app.finishRecording(); !r) {
        std::cerr << "vantor: " << r.error() << '\n';
        if (rc == 0) rc = 2;
    }
    return rc;
}

} // namespace vantor
