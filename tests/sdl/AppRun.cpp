// The real `vantor` program: a script in a window under a display, and
// screenshots with no display at all. Each run's picture is checked where
// the check screen puts things, and the run must end with exit code 0.
#include "Support.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace vantor::sdl {
namespace {

using check::at;
using check::Rgb;

// Runs the built program through a shell as a separate process and judges it only from outside:
// its exit code, the JSON events on its standard output, its standard error and the PNG files it
// leaves. Each test prepares a directory, hands vantor() a script and arguments, and checks the
// returned Outcome before it looks at any picture. That directory is also the program's working
// directory, so a relative name such as last.png is written there. The expected picture depends on
// the window size and on whether the script pressed Go, which slides the box.
struct Outcome {
    // Stays -1 if the shell could not be started or did not exit normally, so a check against 0
    // fails in those cases too.
    int rc = -1;
    std::vector<nlohmann::json> events;
    std::string out, err;
    // An empty key compares the event's name alone. With a key, a field the event lacks reads as
    // null, so a key passed without a value matches events that do not have that field.
    bool has(const std::string& ev, const std::string& key = {},
             const nlohmann::json& value = {}) const {
        for (const auto& e : events)
            if (e.value("ev", "") == ev && (key.empty() || e.value(key, nlohmann::json()) == value))
                return true;
        return false;
    }
};

// Runs vantor with `args` (and an environment prefix), its script given as text.
Outcome vantor(const std::filesystem::path& dir, const std::string& script, const std::string& args,
               const std::string& env = {}) {
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the program opens it.
    std::ofstream(dir / "run.vs") << script;
    // The env prefix comes after the cd and directly before the binary, so it applies to the
    // program alone. Standard error goes to a file because popen's pipe carries only standard
    // output.
    const std::string cmd = "cd '" + dir.string() + "' && " + env + " '" VANTOR_BINARY "' " + args +
                            " --script run.vs 2>'" + (dir / "stderr.txt").string() + "'";
    Outcome r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    std::size_t n;
    // Reads until the program closes its output. Waiting for its exit first could hang, with the
    // program blocked on a full pipe.
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        r.out.append(buf, n);
    // pclose gives a wait status rather than an exit code: an exit with 2 has to be unpacked by
    // WEXITSTATUS before it reads as 2.
    const int status = ::pclose(p);
    r.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(r.out);
    // Each non-empty line becomes one entry, so an empty events list means the program printed
    // nothing but blank lines at most.
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) r.events.push_back(nlohmann::json::parse(line, nullptr, false));
    std::ifstream e(dir / "stderr.txt");
    r.err.assign(std::istreambuf_iterator<char>(e), {});
    return r;
}

// Ends inside env's option list on purpose: a caller can append more -u options and then
// NAME=value pairs, as the settings test does.
const char* kNoDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
// With a window, SDL unloads the display's graphics libraries when the app
// stops; what they kept then looks leaked to a sanitizer build. Our own
// code's leaks are checked by the no-display runs and the in-process tests.
const char* kWindow = "env ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\"";

// The data directory lies under the test's assets, which keeps runs away from the user's own
// settings. Paths are quoted because the result passes through a shell.
std::string common(const std::filesystem::path& assets) {
    return "--root Desktop_Check --assets '" + assets.string() + "' --data-dir '" +
           (assets / "data").string() + "' --seed 1 --ads absent";
}

// What the check screen must show in a frame of w × h.
void expectCheckScreen(const Image& img, int w, int h, bool boxMoved) {
    // The size comes first, since the probe points are computed from w and h. A failed ASSERT
    // leaves only this helper; the calling test carries on.
    ASSERT_EQ(img.width, w);
    ASSERT_EQ(img.height, h);
    // The largest scale at which 1920 × 1080 fits, centred. For 1000 × 800 that is min(0.521,
    // 0.741) = 0.521: the picture is 1000 × 562.5, with ox = 0 and oy = 118.75.
    const double s = std::min(w / 1920.0, h / 1080.0);
    const double ox = (w - 1920 * s) / 2, oy = (h - 1080 * s) / 2;
    auto px = [&](double x, double y) { return at(img, int(ox + x * s), int(oy + y * s)); };
    struct Probe {
        const char* what;
        double x, y;
        Rgb want;
    };
    // Points are in design units and sit well inside their shapes: 890 and 1030 are each 70 units
    // from the seam at 960, and the box is probed 400 units further right once it has slid.
    const Probe probes[] = {
        {"top left marker", 20, 20, {255, 0, 0}},
        {"top right marker", 1900, 20, {0, 255, 0}},
        {"bottom left marker", 20, 1060, {0, 0, 255}},
        {"bottom right marker", 1900, 1060, {255, 255, 0}},
        {"picture's left half", 890, 300, check::kMagenta},
        {"picture's right half", 1030, 300, check::kCyan},
        {"box", boxMoved ? 600.0 : 200.0, 450, {255, 136, 0}},
        {"background", 960, 450, check::kBackground},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(px(p.x, p.y).near(p.want, 24)) << p.what << ": " << px(p.x, p.y);
    // Letterboxing: outside the design screen only black.
    if (oy >= 2) {
        // Probes the middle of each bar: for 800 × 1000, oy is 275, so rows 137 and 862.
        EXPECT_TRUE(at(img, w / 2, int(oy / 2)).near(check::kBlack, 0));
        EXPECT_TRUE(at(img, w / 2, h - 1 - int(oy / 2)).near(check::kBlack, 0));
    }
    // The same for bars at the sides: for 1500 × 500, ox is about 305.6, so columns 152 and 1347.
    if (ox >= 2) {
        EXPECT_TRUE(at(img, int(ox / 2), h / 2).near(check::kBlack, 0));
        EXPECT_TRUE(at(img, w - 1 - int(ox / 2), h / 2).near(check::kBlack, 0));
    }
}

// Go starts the Slide animation. The wait must outlast it, because the tests expect its finish
// event and the box's final position.
const char* kScript = "frames 2\npress Root/Go\nwait 0.6\nget Root/Box:position\n";

TEST(NoDisplay, TheLastFrameIsWrittenAtTheEndWithTheSameEvents) {
    auto dir = check::makeCheckAssets("app-offscreen");
    Outcome r = vantor(dir, kScript, common(dir) + " --screenshot last.png", kNoDisplay);
    ASSERT_EQ(r.rc, 0) << r.out << r.err;
    EXPECT_TRUE(r.has("anim_started", "name", "Slide")) << r.out;
    EXPECT_TRUE(r.has("anim_finished", "name", "Slide")) << r.out;
    EXPECT_TRUE(r.has("value", "value", nlohmann::json::array({500.0, 400.0}))) << r.out;
    auto img = check::readPng(dir / "last.png");
    ASSERT_TRUE(img) << "no PNG written";
    expectCheckScreen(*img, 1920, 1080, true);
}

// Here the script itself asks for the picture, with no --screenshot option. Nothing presses Go, so
// the box is still at its start.
TEST(NoDisplay, TheRunnersShotWorksHeadless) {
    auto dir = check::makeCheckAssets("app-shot");
    Outcome r = vantor(dir, "frames 1\nshot first.png\n", "--headless " + common(dir), kNoDisplay);
    ASSERT_EQ(r.rc, 0) << r.out << r.err;
    auto img = check::readPng(dir / "first.png");
    ASSERT_TRUE(img);
    expectCheckScreen(*img, 1920, 1080, false);
}

TEST(NoDisplay, AnyWindowSizeIsLetterboxed) {
    // One size is too tall and the other too wide, so both pairs of bars get checked.
    for (const char* size : {"800x1000", "1500x500"}) {
        auto dir = check::makeCheckAssets("app-size");
        Outcome r = vantor(dir, "frames 1\n",
                           common(dir) + " --window " + size + " --screenshot s.png", kNoDisplay);
        ASSERT_EQ(r.rc, 0) << r.out << r.err;
        auto img = check::readPng(dir / "s.png");
        ASSERT_TRUE(img);
        int w = 0, h = 0;
        std::sscanf(size, "%dx%d", &w, &h);
        // Both sizes fail on the same lines of expectCheckScreen; the trace tells them apart.
        SCOPED_TRACE(size);
        expectCheckScreen(*img, w, h, false);
    }
}

TEST(NoDisplay, AScreenshotThatCannotBeWrittenIsRefusedBeforeTheRun) {
    auto dir = check::makeCheckAssets("app-badshot");
    Outcome r =
        vantor(dir, "frames 1\n", common(dir) + " --screenshot no/such/dir/s.png", kNoDisplay);
    EXPECT_EQ(r.rc, 2);
    // The script's frame would have run by the end, so no events together with code 2 shows that
    // the path was checked up front.
    EXPECT_TRUE(r.events.empty()) << "nothing ran: " << r.out;
    EXPECT_NE(r.err.find("--screenshot no/such/dir/s.png"), std::string::npos) << r.err;
}

TEST(NoDisplay, TheSettingsGoUnderTheXdgDataHomeElseUnderHome) {
    // The real app saves its settings at start; the directory is made then.
    auto dir = check::freshDir("app-xdg");
    // Unlike common(), this passes no --root, --assets or --data-dir, so the environment alone
    // decides where the settings go.
    Outcome r = vantor(dir, "frames 5\n", "--seed 1 --ads absent --screenshot s.png",
                       std::string(kNoDisplay) + " XDG_DATA_HOME='" + (dir / "xdg").string() + "'");
    ASSERT_EQ(r.rc, 0) << r.out << r.err;
    EXPECT_TRUE(std::filesystem::exists(dir / "xdg/vantor/config.cfg"));
    // Uses a different subdirectory from the first run, so the file written there cannot satisfy
    // the check below.
    Outcome h = vantor(dir, "frames 5\n", "--seed 1 --ads absent --screenshot s.png",
                       std::string(kNoDisplay) + " -u XDG_DATA_HOME HOME='" +
                           (dir / "home").string() + "'");
    ASSERT_EQ(h.rc, 0) << h.out << h.err;
    EXPECT_TRUE(std::filesystem::exists(dir / "home/.local/share/vantor/config.cfg"));
}

TEST(Window, AScriptDrivesTheWindowTakesAShotAndQuitsCleanly) {
    auto dir = check::makeCheckAssets("app-window");
    const std::string script = std::string(kScript) + "shot window.png\n";
    Outcome r = vantor(dir, script, common(dir) + " --window 1000x800", kWindow);
    ASSERT_EQ(r.rc, 0) << r.out << r.err;
    EXPECT_TRUE(r.has("anim_finished", "name", "Slide")) << r.out;
    EXPECT_TRUE(r.has("value", "value", nlohmann::json::array({500.0, 400.0}))) << r.out;
    auto img = check::readPng(dir / "window.png");
    ASSERT_TRUE(img) << "no shot of the window: " << r.err;
    expectCheckScreen(*img, 1000, 800, true);
}

TEST(Window, ATallWindowKeepsTheDesignScreenWhole) {
    auto dir = check::makeCheckAssets("app-tall");
    Outcome r =
        vantor(dir, "frames 3\nshot tall.png\n", common(dir) + " --window 600x900", kWindow);
    ASSERT_EQ(r.rc, 0) << r.out << r.err;
    auto img = check::readPng(dir / "tall.png");
    ASSERT_TRUE(img);
    expectCheckScreen(*img, 600, 900, false);
}

TEST(Window, AHeroScreenThatCannotBeBuiltSaysWhyOnStandardError) {
    auto dir = check::freshDir("app-broken-hero");
    // An ofstream does not create missing directories, so they must exist before the scene is
    // written.
    std::filesystem::create_directories(dir / "assets/Scene");
    std::ofstream(dir / "assets/Scene/Orvane.json")
        << R"({"root": {"name": "Orvane", "children": [{"name": "Body", "kind": "Picturex"}]}})";
    // Start, the carousel, a tap on it (Orvane), and a look at where we are.
    const char* script = "frames 2\nads consent-ok\nwait 1\npress Main/Menu/Menu_Utama/**/Start\n"
                         "release\nwait 2\npress Main/Menu/Menu_Logo/**/Navigation\nrelease\n"
                         "wait 2\nget Main.current_scene\n";
    Outcome r =
        vantor(dir, script,
               "--seed 1 --ads scripted --assets assets --data-dir data --window 640x360", kWindow);
    // A screen that fails to build does not end the run: the exit code is still 0, and the last
    // check finds the app on VANTOR_SELECT.
    ASSERT_EQ(r.rc, 0) << r.out << r.err;
    EXPECT_NE(r.err.find("Scene/Orvane.json: Orvane/Body: unknown kind 'Picturex'"),
              std::string::npos)
        << r.err;
    EXPECT_TRUE(r.has("value", "value", "VANTOR_SELECT")) << r.out;
}

} // namespace
} // namespace vantor::sdl
