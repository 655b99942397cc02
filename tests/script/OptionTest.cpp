// The settings object and its file: first run, partial and damaged files,
// entries the app does not know, a save at every change, and values in the
// file that do not fit.

#include "script/Option.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/SceneTree.hpp"
#include "engine/services/ConfigFile.hpp"
#include "script/App.hpp"
#include "script/Register.hpp"
#include "tests/support/Harness.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using vantor::ConfigFile;
using vantor::Value;

// Replaces the whole file, and makes the parent directories first so that a nested path such as
// Scene/Reader.json works in a fresh directory.
void writeText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A missing file reads as an empty string, so a comparison with the expected text fails instead of
// throwing.
std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// One run of the app as far as the settings go: a tree with the app's
// autoloads and nothing else.
struct AppRun {
    explicit AppRun(const fs::path& dataDir) {
        vantor::Services s;
        s.dataDir = dataDir;
        tree = std::make_unique<vantor::SceneTree>(s);
        vantor::app::appHooks().install(*tree);
    }
    // The reference points into the tree, so it is valid only while this AppRun lives. A temporary
    // AppRun lasts to the end of the full expression, which is long enough for the
    // expectFields(AppRun(dir).option(), ...) calls.
    app::Option& option() const {
        return *dynamic_cast<app::Option*>(tree->autoload("Option")->script());
    }
    std::unique_ptr<vantor::SceneTree> tree;
};

// The expected values in the order of the brace lists below: {true, 5, 3, 8} is vibration on,
// orvane 5, tessik 3 and another 8, which are also the defaults.
struct Stored {
    bool vibration;
    int orvane, tessik, another;
};

void expectFields(const app::Option& o, const Stored& want) {
    EXPECT_EQ(o.vibration, want.vibration);
    EXPECT_EQ(o.orvane_bg, want.orvane);
    EXPECT_EQ(o.tessik_bg, want.tessik);
    EXPECT_EQ(o.another_orvane_bg, want.another);
}

// Reads the file through ConfigFile without an app, so a check sees what was stored and not what a
// field holds. If loading fails, the expectation records the error and an empty ConfigFile lets
// the test run on.
ConfigFile onDisk(const fs::path& dir) {
    auto r = ConfigFile::load(dir / "config.cfg");
    EXPECT_TRUE(r) << r.error();
    return r ? *r : ConfigFile{};
}

TEST(Option, FirstRunUsesTheDefaultsAndTheFirstSaveStoresExactlyThem) {
    auto dir = vantor::testing::freshTempDir("option");
    AppRun run(dir);
    app::Option& o = run.option();
    expectFields(o, {true, 5, 3, 8});
    EXPECT_EQ(o.save_path, (dir / "config.cfg").string());
    EXPECT_FALSE(fs::exists(dir / "config.cfg")) << "starting reads, it does not write";

    o.saveData();
    ConfigFile f = onDisk(dir);
    // sections() and keys() are compared as ordered lists, so this fixes the order in which a new
    // file is written as well as its contents, and rules out any extra entry.
    EXPECT_EQ(f.sections(), (std::vector<std::string>{"system", "background"}));
    EXPECT_EQ(f.keys("system"), std::vector<std::string>{"vibration"});
    EXPECT_EQ(f.keys("background"),
              (std::vector<std::string>{"orvane", "tessik", "another_orvane"}));
    EXPECT_EQ(f.get("system", "vibration"), Value(true));
    EXPECT_EQ(f.get("background", "orvane"), Value(5));
    EXPECT_EQ(f.get("background", "tessik"), Value(3));
    EXPECT_EQ(f.get("background", "another_orvane"), Value(8));
    // Nothing but the settings file is left in the directory.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"config.cfg"});
}

TEST(Option, APartialFileKeepsTheDefaultsOfWhatItLacks) {
    auto dir = vantor::testing::freshTempDir("option");
    writeText(dir / "config.cfg", "[system]\nvibration=false\n");
    AppRun run(dir);
    expectFields(run.option(), {false, 5, 3, 8});
    // The save fills in what the file lacks: the background section was missing and must now hold
    // its three keys, while the stored vibration=false stays.
    run.option().saveData();
    ConfigFile f = onDisk(dir);
    EXPECT_EQ(f.get("system", "vibration"), Value(false));
    EXPECT_EQ(f.keys("background"),
              (std::vector<std::string>{"orvane", "tessik", "another_orvane"}));
    expectFields(AppRun(dir).option(), {false, 5, 3, 8});
}

TEST(Option, EntriesTheAppDoesNotKnowSurviveEverySave) {
    auto dir = vantor::testing::freshTempDir("option");
    writeText(dir / "config.cfg", "[system]\nvibration=true\ntheme=\"dark\"\n\n"
                                  "[background]\norvane=2\nhat=7\n\n"
                                  "[extra]\nnote=\"keep me\"\nratio=1.5\n");
    AppRun run(dir);
    app::Option& o = run.option();
    expectFields(o, {true, 2, 3, 8});
    // Three rounds, because an unknown entry could survive one save and be lost in the next.
    // Vibration goes false, true, false and tessik 1, 2, 3, so every round has something to write.
    for (int round = 0; round < 3; ++round) {
        o.vibration = !o.vibration;
        o.tessik_bg = round + 1;
        o.saveData();
        ConfigFile f = onDisk(dir);
        EXPECT_EQ(f.sections(), (std::vector<std::string>{"system", "background", "extra"}));
        EXPECT_EQ(f.get("system", "theme"), Value("dark"));
        EXPECT_EQ(f.get("background", "hat"), Value(7));
        EXPECT_EQ(f.get("extra", "note"), Value("keep me"));
        EXPECT_EQ(f.get("extra", "ratio"), Value(1.5));
        EXPECT_EQ(f.get("background", "tessik"), Value(round + 1));
    }
}

TEST(Option, EveryChangeIsOnDiskAtOnce) {
    auto dir = vantor::testing::freshTempDir("option");
    // Each step changes one field, and its expected values include the steps before it. After the
    // third step, for example, vibration is false from the first, orvane 6 from the second and
    // tessik 1 from the third. The lambdas capture nothing, which lets them convert to plain
    // function pointers.
    struct Step {
        void (*change)(app::Option&);
        Stored after;
    } steps[] = {
        {[](app::Option& o) { o.vibration = false; }, {false, 5, 3, 8}},
        {[](app::Option& o) { o.orvane_bg = 6; }, {false, 6, 3, 8}},
        {[](app::Option& o) { o.tessik_bg = 1; }, {false, 6, 1, 8}},
        {[](app::Option& o) { o.another_orvane_bg = 2; }, {false, 6, 1, 2}},
        {[](app::Option& o) { o.vibration = true; }, {true, 6, 1, 2}},
    };
    // This run stays open through all the steps, while a second short-lived run reads the same
    // directory after each save. A change held back until the first app closes would be missed by
    // the second.
    AppRun run(dir);
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        steps[i].change(run.option());
        run.option().saveData();
        // The app is quit right after the change: the next run has it.
        expectFields(AppRun(dir).option(), steps[i].after);
    }
}

TEST(Option, LoadDataReadsTheCopyNotTheFile) {
    auto dir = vantor::testing::freshTempDir("option");
    writeText(dir / "config.cfg", "[background]\norvane=4\n");
    AppRun run(dir);
    app::Option& o = run.option();
    // Changes the file behind the running app. Its copy still says 4 and the disk says 7, so the
    // value after loadData shows which of the two was read.
    writeText(dir / "config.cfg", "[background]\norvane=7\n");
    o.loadData();
    EXPECT_EQ(o.orvane_bg, 4);
    // A change not yet saved is undone by loadData; after a save nothing is.
    o.orvane_bg = 2;
    o.loadData();
    EXPECT_EQ(o.orvane_bg, 4);
    // The same change as before, now followed by a save. The save also brings the copy up to date,
    // so the reload keeps 2 where it went back to 4 above.
    o.orvane_bg = 2;
    o.saveData();
    o.loadData();
    expectFields(o, {true, 2, 3, 8});
    // The operations are there by name for the menu and the runner.
    auto* node = run.tree->autoload("Option");
    EXPECT_TRUE(node->hasMethod("loadData"));
    EXPECT_TRUE(node->hasMethod("saveData"));
}

TEST(Option, StoredValuesThatDoNotFitAreReadSafelyAndKeptUntilChanged) {
    // One stored value per case, taken through two runs. A whole number outside 1 to 8 is read as
    // the nearest end, and a value of the wrong kind gives the default. So 12 is read as 8, an
    // untouched save leaves 12 in the file, and a change to 1 replaces it. The number 6.0 counts
    // as whole and is read as 6, while 2.5 falls back to 5.
    struct Case {
        const char* file; // the line under its section
        const char* key;  // section/key it stands in
        int orvane;       // the field after the start
        bool vibration;
        Value storedBefore; // what an untouched save leaves in the file
        // Differs from the value the field was read as in every case. The file keeps its odd value
        // until the field really changes, so setting the same value again would not test the
        // replacement.
        Value storedAfterChange;
    } cases[] = {
        {"[background]\norvane=12\n", "orvane", 8, true, Value(12), Value(1)},
        {"[background]\norvane=0\n", "orvane", 1, true, Value(0), Value(2)},
        {"[background]\norvane=-3\n", "orvane", 1, true, Value(-3), Value(2)},
        {"[background]\norvane=99999999999999\n", "orvane", 8, true,
         Value(std::int64_t{99999999999999}), Value(1)},
        {"[background]\norvane=\"red\"\n", "orvane", 5, true, Value("red"), Value(6)},
        {"[background]\norvane=red\n", "orvane", 5, true, Value("red"), Value(6)},
        {"[background]\norvane=2.5\n", "orvane", 5, true, Value(2.5), Value(6)},
        {"[background]\norvane=6.0\n", "orvane", 6, true, Value(6.0), Value(7)},
        {"[background]\norvane=true\n", "orvane", 5, true, Value(true), Value(6)},
        {"[system]\nvibration=yes\n", "vibration", 5, true, Value("yes"), Value(false)},
        {"[system]\nvibration=0\n", "vibration", 5, true, Value(0), Value(false)},
        {"[system]\nvibration=FALSE\n", "vibration", 5, false, Value(false), Value(true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto dir = vantor::testing::freshTempDir("option");
        writeText(dir / "config.cfg", c.file);
        // The key decides both the section to look in and, in the second run, which field is
        // changed. In the vibration cases orvane is missing from the file and must hold its
        // default 5.
        const bool outfit = std::string(c.key) == "orvane";
        const char* section = outfit ? "background" : "system";
        {
            AppRun run(dir);
            app::Option& o = run.option();
            EXPECT_EQ(o.orvane_bg, c.orvane);
            EXPECT_EQ(o.vibration, c.vibration);
            // Every screen can pick a picture with what the fields hold.
            for (int n : {o.orvane_bg, o.tessik_bg, o.another_orvane_bg}) {
                EXPECT_GE(n, 1);
                EXPECT_LE(n, 8);
            }
            // The menu's start saves without the user changing anything.
            o.saveData();
            // Save, reload and save again without a change: the value that was made to fit must
            // not slip into the copy or the file at any of these steps. For the first case the
            // disk still says 12 and the field still 8.
            o.loadData();
            o.saveData();
            EXPECT_EQ(onDisk(dir).get(section, c.key), c.storedBefore);
            EXPECT_EQ(o.orvane_bg, c.orvane);
        }
        {
            // The next run reads it the same way; then the user changes it.
            AppRun run(dir);
            app::Option& o = run.option();
            EXPECT_EQ(o.orvane_bg, c.orvane);
            if (outfit)
                o.orvane_bg = static_cast<int>(c.storedAfterChange.asInt());
            else
                o.vibration = c.storedAfterChange.asBool();
            o.saveData();
            EXPECT_EQ(onDisk(dir).get(section, c.key), c.storedAfterChange);
        }
    }
}

// The picture lookup limits the number by itself, apart from the limit on reading the file: -7
// gives the first picture and 9 gives the eighth. A field set directly to a number out of range
// therefore still names one of the eight.
TEST(Option, OutfitPicturesStayAmongTheEight) {
    struct Case {
        int n;
        const char* picture;
    } cases[] = {{1, "Texture/Normal_Body/Baju_1.jpg"},  {5, "Texture/Normal_Body/Baju_5.jpg"},
                 {8, "Texture/Normal_Body/Baju_8.jpg"},  {0, "Texture/Normal_Body/Baju_1.jpg"},
                 {-7, "Texture/Normal_Body/Baju_1.jpg"}, {9, "Texture/Normal_Body/Baju_8.jpg"}};
    for (const auto& c : cases)
        EXPECT_EQ(app::Option::outfitPicture(c.n), c.picture) << c.n;
}

TEST(Option, AFileThatCannotBeReadLeavesTheDefaultsAndTheNextSaveTriesAgain) {
    auto dir = vantor::testing::freshTempDir("option");
    // The directory makes both the read at the start and the first save fail, so one setup covers
    // both halves of the test.
    fs::create_directories(dir / "config.cfg"); // something that is not a file
    AppRun run(dir);
    app::Option& o = run.option();
    expectFields(o, {true, 5, 3, 8});
    o.orvane_bg = 2;
    o.saveData(); // cannot replace a directory
    EXPECT_TRUE(fs::is_directory(dir / "config.cfg"));
    EXPECT_EQ(o.orvane_bg, 2) << "the value holds in memory";
    fs::remove_all(dir / "config.cfg");
    o.saveData(); // the next save tries again and writes a complete file
    expectFields(AppRun(dir).option(), {true, 2, 3, 8});

    // Garbage: what makes no sense is dropped, the rest is read.
    writeText(dir / "config.cfg",
              "\x01\x02 nonsense\n[background\norvane=3\n[background]\ntessik=6\n");
    // The unclosed header does not open a section, so the orvane=3 under it is dropped and the
    // default 5 holds. The proper header after it is still recognised, and tessik is read as 6.
    AppRun garbled(dir);
    expectFields(garbled.option(), {true, 5, 6, 8});
    garbled.option().saveData();
    // The user's tessik keeps its place at the head of the section, and the two missing keys
    // follow in their usual order.
    EXPECT_EQ(onDisk(dir).keys("background"),
              (std::vector<std::string>{"tessik", "orvane", "another_orvane"}));
}

// Reads the settings in its own start, as every hero screen does.
class Option_Reader_Test : public vantor::Script {
  public:
    // Starts at -1, which lies outside the outfit range, so a reader that found no settings object
    // cannot be mistaken for one that read a value.
    int seen = -1;
    // Reads the field once, in its own start, and keeps the result. If the settings were loaded
    // only after this ran, seen would hold the default 3 or stay at -1.
    void ready() override {
        if (auto* o = tree().autoload("Option"))
            if (auto* opt = dynamic_cast<app::Option*>(o->script())) seen = opt->tessik_bg;
    }
};

} // namespace

// The registered name is what the scene text in the test below gives as its script, so the two
// strings have to stay the same.
VANTOR_REGISTER_SCRIPT(Option_Reader_Test) {
    vantor::ScriptBinder<Option_Reader_Test>(reg, "Option_Reader_Test")
        .field("seen", &Option_Reader_Test::seen);
}

namespace {

TEST(Option, IsLoadedBeforeAnyScreenAndReachableByName) {
    auto data = vantor::testing::freshTempDir("option");
    writeText(data / "config.cfg", "[background]\ntessik=7\n");
    // A separate asset directory with a single scene lets the reader be the root in place of the
    // app's own first screen, while the app's hooks still install the settings object.
    auto assets = vantor::testing::freshTempDir("option-assets");
    writeText(assets / "Scene/Reader.json",
              R"({"root": {"name": "Reader", "script": "Option_Reader_Test"}})");
    vantor::testing::HarnessOptions opts;
    opts.root = "Reader";
    opts.assets = assets;
    opts.dataDir = data;
    vantor::testing::Harness h(opts, vantor::app::appHooks());
    ASSERT_EQ(h.bootError, "");
    // The file's 7 differs from the default 3, so seeing it here proves that the file had been
    // read before the reader's start.
    EXPECT_EQ(h.get("Reader.seen"), 7);
    EXPECT_EQ(h.get("Option.tessik_bg"), 7);
    EXPECT_EQ(h.get("Option.vibration"), true);
    EXPECT_EQ(h.get("Option.save_path"), (data / "config.cfg").string());
    EXPECT_EQ(readText(data / "config.cfg"), "[background]\ntessik=7\n") << "untouched by starting";
}

} // namespace

namespace {

// The whole app: the menu's start saves, so a first run leaves exactly the
// defaults on disk, and a stored value that does not fit survives it.
TEST(Option, TheFirstMenuStartWritesTheDefaultsAndKeepsWhatDoesNotFit) {
    // The inner scope closes the first app before its file is checked and replaced. The second app
    // then starts with a file holding one value out of range, one unknown section and no tessik.
    auto data = vantor::testing::freshTempDir("option");
    {
        vantor::testing::HarnessOptions opts;
        opts.dataDir = data;
        vantor::testing::Harness h(opts, vantor::app::appHooks());
        ASSERT_EQ(h.bootError, "");
        h.run("frames 2");
    }
    // Compares the exact text, so the blank line between the sections and the order of the keys
    // are fixed here too.
    EXPECT_EQ(readText(data / "config.cfg"),
              "[system]\nvibration=true\n\n[background]\norvane=5\ntessik=3\nanother_orvane=8\n");

    writeText(data / "config.cfg", "[background]\norvane=12\n[mine]\nx=1\n");
    vantor::testing::HarnessOptions opts;
    opts.dataDir = data;
    vantor::testing::Harness h(opts, vantor::app::appHooks());
    h.run("frames 2");
    EXPECT_EQ(h.get("Option.orvane_bg"), 8);
    ConfigFile f = onDisk(data);
    EXPECT_EQ(f.get("background", "orvane"), Value(12));
    EXPECT_EQ(f.get("mine", "x"), Value(1));
    // The file written above had no tessik, so finding the default 3 proves that the menu's start
    // did save. Without this, the surviving 12 could simply mean that nothing was written.
    EXPECT_EQ(f.get("background", "tessik"), Value(3));
}

} // namespace
