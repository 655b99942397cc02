// The command line shared by the front ends: reading it, checking it before
// anything starts, and the help text.
#include "engine/assets/AssetStore.hpp"
#include "engine/runner/Runner.hpp"
#include "engine/services/Ads.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include <unistd.h>

namespace vantor {

namespace fs = std::filesystem;

namespace {

// A whole number written in decimal digits only: no sign, no blanks, no
// base prefix, nothing after it, and no larger than `max`.
std::optional<std::uint64_t> wholeNumber(const std::string& s, std::uint64_t max) {
    // The largest 64-bit value, 18446744073709551615, has 20 digits, so a longer string is refused
    // before parsing, even one that is only padded with leading zeros.
    if (s.empty() || s.size() > 20) return std::nullopt;
    for (char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    std::uint64_t v = 0;
    // Twenty digits can still be too many: 99999999999999999999 passes the digit loop, and
    // from_chars then reports it as out of range through ec. A value that fits 64 bits but exceeds
    // `max` is caught by the last comparison.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size() || v > max) return std::nullopt;
    return v;
}

// Seconds as a plain decimal ("0.02", "1e-2" too), finite.
std::optional<double> seconds(const std::string& s) {
    // strtod would also read hexadecimal such as "0x1p-3". Looking for x and p keeps that out and
    // leaves the e of "1e-2" alone.
    if (s.empty() || s.find_first_of("xXpP") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    const double d = std::strtod(s.c_str(), &end);
    // `*end` is the first character strtod did not use, so "0.02s" fails on its s. "inf", "nan"
    // and an overflowing "1e999" do parse, and isfinite drops them. The range is left to the
    // caller.
    if (!end || *end || !std::isfinite(d)) return std::nullopt;
    return d;
}

// Limit for either side of --window. It fits an int, which the casts in parse() rely on.
constexpr int kMaxWindowSide = 16384;
// The --events error spells this limit out as 10^12, so the two have to change together.
constexpr std::uint64_t kMaxEvents = 1'000'000'000'000ull;

} // namespace

// Written by hand, like help(): neither text is built from the option chain in parse(), so a new
// option has to be added in all three places.
const char* RunOptions::usage() {
    return "usage: vantor [--headless] [--fullscreen] [--window WxH] [--root "
           "Main|Menu_Debug|PREFAB]\n"
           "              [--data-dir DIR] [--assets DIR] [--ads MODE] [--seed N] [--dt S]\n"
           "              [--script FILE|-] [--record FILE.wav] [--screenshot FILE.png]\n"
           "              [--monkey SEED [--events N]] [--help]\n";
}

// The defaults quoted here are plain text. The 1/60 step is set in HeadlessApp's constructor and
// the data folder in resolveDataDir(), so a change there has to be repeated here.
const char* RunOptions::help() {
    return "Vantor: the transformation belts and hand weapons of five heroes, to play with.\n"
           "\n"
           "With a display, vantor opens a window; without one (or with --headless) it runs\n"
           "a script without a window and prints what happens, one JSON object per line.\n"
           "\n"
           "  --headless          no window: run the script (or a short demo) and print events\n"
           "  --fullscreen        open the window full screen\n"
           "  --window WxH        the window's size in pixels (default 1280x720; also the\n"
           "                      size of --screenshot pictures)\n"
           "  --root NAME         the first screen: a name under Scene/ (Main, the whole app;\n"
           "                      Menu_Debug, the developer menu), a logical path, or a .json\n"
           "                      file (default Main)\n"
           "  --data-dir DIR      where the settings file (config.cfg) lives (default\n"
           "                      $XDG_DATA_HOME/vantor, else ~/.local/share/vantor)\n"
           "  --assets DIR        a folder of pictures and sounds searched before the built-in\n"
           "                      ones\n"
           "  --ads MODE          the simulated advertising: present (default), absent,\n"
           "                      consent-fails, no-fill, or scripted (reports come only from\n"
           "                      the script's ads lines)\n"
           "  --seed N            seeds the random numbers, so a run can be repeated (default:\n"
           "                      from the clock)\n"
           "  --dt S              the fixed frame step of a headless run, in seconds between 0\n"
           "                      and 1 (default 1/60)\n"
           "  --script FILE|-     the script to run, from a file or standard input; see\n"
           "                      docs/runner.md\n"
           "  --record FILE.wav   writes the sound of the run to a 16-bit stereo WAV file\n"
           "  --screenshot FILE.png\n"
           "                      runs the script (or 3 s) without a display and writes the\n"
           "                      last frame as a picture\n"
           "  --monkey SEED       plays random presses, drags, holds, back, ad reports and\n"
           "                      waits on whatever can be touched, checking the app after\n"
           "                      each; exits 1 with a replay script when something broke\n"
           "  --events N          how many events the monkey plays (default 1000)\n"
           "  --help, -h          this text\n"
           "\n"
           "Exit codes: 0 done (or the app quit), 1 the monkey found a fault, 2 a bad option, a\n"
           "bad script line or a screen that could not be started.\n";
}

// Reads the arguments from left to right and returns the first error; the disk is left to check().
// An option that was not given leaves its field empty, so "--seed 0" is a real seed and differs
// from no seed. A repeated option overwrites the earlier value.
Result<RunOptions> RunOptions::parse(int argc, const char* const* argv) {
    RunOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        std::string v;
        // The option's value; one that names a file or a directory (kNamed) may not be empty.
        constexpr bool kNamed = true;
        // Takes the next argument whatever it looks like, which is how the lone "-" of --script
        // gets through, and moves i past it so that the loop does not read it as an option.
        auto value = [&](const char* what, bool isName = false) -> Result<void> {
            if (i + 1 >= argc) return Error{a + " needs " + what};
            v = argv[++i];
            if (isName && v.empty()) return Error{a + " needs " + what + ", not an empty name"};
            return {};
        };
// A lambda can only return from itself, so the macro holds the return that leaves parse() when a
// value is missing or empty.
#define VANTOR_VALUE(...)                                                                          \
    if (auto r = value(__VA_ARGS__); !r) return Error {                                            \
            r.error()                                                                              \
        }
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad option behind --help is still an error.
            o.showHelp = true;
        } else if (a == "--root") {
            VANTOR_VALUE("a screen name, logical path or .json file");
            if (v.empty()) return Error{"--root needs a screen name, not an empty one"};
            o.root = v;
        } else if (a == "--data-dir") {
            VANTOR_VALUE("a directory", kNamed);
            o.dataDir = v;
        } else if (a == "--assets") {
            VANTOR_VALUE("a directory", kNamed);
            o.assets = v;
        } else if (a == "--ads") {
            VANTOR_VALUE("a mode");
            // The mode is kept as text once adsModeFromName() knows it; HeadlessApp::Parts turns
            // the same name into a mode again when it builds the plug-in.
            if (!adsModeFromName(v))
                return Error{"--ads is one of present, absent, consent-fails, no-fill, scripted, "
                             "not '" +
                             v + "'"};
            o.ads = v;
        } else if (a == "--seed" || a == "--monkey") {
            VANTOR_VALUE("a whole number");
            auto n = wholeNumber(v, UINT64_MAX);
            if (!n)
                return Error{a + " needs a whole number from 0 to 18446744073709551615, not '" + v +
                             "'"};
            (a == "--seed" ? o.seed : o.monkey) = *n;
        } else if (a == "--events") {
            VANTOR_VALUE("a number of events");
            auto n = wholeNumber(v, kMaxEvents);
            // wholeNumber() has no lower limit, so zero is refused here.
            if (!n || *n == 0)
                return Error{"--events needs a whole number from 1 to 10^12, not '" + v + "'"};
            o.events = *n;
        } else if (a == "--dt") {
            VANTOR_VALUE("seconds");
            auto d = seconds(v);
            // Zero is outside the range and one is inside. The step must be above zero because the
            // wait command divides by it.
            if (!d || !(*d > 0) || *d > 1)
                return Error{"--dt needs seconds between 0 and 1, not '" + v + "'"};
            o.dt = *d;
        } else if (a == "--script") {
            VANTOR_VALUE("a file or -", kNamed);
            o.script = v;
        } else if (a == "--record") {
            VANTOR_VALUE("a .wav file", kNamed);
            o.record = v;
        } else if (a == "--screenshot") {
            VANTOR_VALUE("a .png file", kNamed);
            o.screenshot = v;
        } else if (a == "--window") {
            VANTOR_VALUE("WIDTHxHEIGHT");
            // Splits at the first x: "1280x720" gives "1280" and "720". For "1280x720x2" the
            // second part is "720x2", which wholeNumber() refuses, as it does the empty width of
            // "x720".
            const auto x = v.find('x');
            auto w =
                x == std::string::npos ? std::nullopt : wholeNumber(v.substr(0, x), kMaxWindowSide);
            auto h = x == std::string::npos ? std::nullopt
                                            : wholeNumber(v.substr(x + 1), kMaxWindowSide);
            if (!w || !h || *w < 1 || *h < 1)
                return Error{"--window needs WIDTHxHEIGHT in pixels, each from 1 to " +
                             std::to_string(kMaxWindowSide) + ", not '" + v + "'"};
            o.windowSize = std::pair{int(*w), int(*h)};
        } else {
            return Error{"unknown option '" + a + "'"};
        }
#undef VANTOR_VALUE
    }
    // Checked after the loop because the options may come in either order. The tests ask whether a
    // value was given, not how large it is, so "--monkey 0" counts as given.
    if (o.events && !o.monkey) return Error{"--events goes with --monkey SEED"};
    if (o.monkey && o.script) return Error{"--monkey plays its own events; it takes no --script"};
    return o;
}

// Only looks and creates nothing. The file system queries take ec so that a failing one answers
// "no" instead of throwing.
Result<void> RunOptions::check() const {
    std::error_code ec;
    if (assets && !fs::is_directory(*assets, ec))
        return Error{"--assets " + assets->string() + ": no such directory"};
    // A data folder that does not exist yet passes; a path already taken by something other than a
    // directory does not.
    if (dataDir && fs::exists(*dataDir, ec) && !fs::is_directory(*dataDir, ec))
        return Error{"--data-dir " + dataDir->string() + ": not a directory"};
    if (script && *script != "-") {
        // access() with R_OK also succeeds on a readable directory, so directories are ruled out
        // first.
        if (fs::is_directory(*script, ec))
            return Error{"--script " + *script + ": is a directory, not a script"};
        if (::access(script->c_str(), R_OK) != 0)
            return Error{"--script " + *script + ": " + std::generic_category().message(errno)};
    }
    // "take.wav" has no parent path, so the current folder stands in for it; "out/take.wav" gives
    // "out".
    const auto folderOf = [](const fs::path& file) {
        return file.has_parent_path() ? file.parent_path() : fs::path(".");
    };
    for (const auto& [flag, file] : {std::pair{"--record", record}, {"--screenshot", screenshot}}) {
        if (!file) continue;
        if (!fs::is_directory(folderOf(*file), ec))
            return Error{std::string(flag) + " " + file->string() + ": no such directory " +
                         folderOf(*file).string()};
        if (fs::is_directory(*file, ec))
            return Error{std::string(flag) + " " + file->string() + ": is a directory"};
    }
    // The first screen must be there before anything opens.
    const std::string rootPath = rootPrefabPath(root);
    // boot() makes this same test and then reads the file straight from disk, so both agree on
    // which screen is meant. The contents are not looked at yet.
    if (rootPath.ends_with(".json") && fs::exists(rootPath, ec)) return {};
    // The same choice of folders as in HeadlessApp::Parts, so a screen found here is searched for
    // in the same places later.
    AssetStore store(assets ? AssetStore::withOverride(*assets) : AssetStore::defaultRoots());
    // "Main" has become "Scene/Main" and is looked up as "Scene/Main.json"; a path that already
    // ends in .json is kept as it is.
    const std::string file = rootPath.ends_with(".json") ? rootPath : rootPath + ".json";
    if (!AssetStore::isValidLogicalPath(file) || !store.resolve(file))
        return Error{"--root " + root + ": there is no screen " + file};
    return {};
}

} // namespace vantor
