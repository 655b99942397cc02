// The settings object against files it cannot or must not write over, and
// saves that fail: the user's file is never destroyed, the values hold in
// memory, the user hears of it once, and the next save tries again.

#include "engine/scene/Node.hpp"
#include "engine/scene/SceneTree.hpp"
#include "engine/services/ConfigFile.hpp"
#include "script/App.hpp"
#include "script/Option.hpp"
#include "tests/support/Harness.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using vantor::ConfigFile;
using vantor::Value;

// Opens in binary mode, so the comparisons below are byte for byte with no line ending translated.
// A file that cannot be opened gives an empty string, not an error.
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Keeps a copy of each message, because a string_view gives no promise that its text outlives the
// call. The tests count the entries to tell one report from several.
struct Errors : vantor::TreeObserver {
    std::vector<std::string> said;
    void error(std::string_view message) override { said.emplace_back(message); }
};

// One run of the app as far as the settings go, listening for its reports.
struct AppRun {
    explicit AppRun(const fs::path& dataDir) {
        vantor::Services s;
        s.dataDir = dataDir;
        tree = std::make_unique<vantor::SceneTree>(s);
        // The observer goes in before the autoloads are installed, so a report made while the
        // settings object starts is collected as well.
        tree->setObserver(&errors);
        vantor::app::appHooks().install(*tree);
    }
    // Detaches the listener first, so nothing reported while the tree is torn down reaches it.
    ~AppRun() { tree->setObserver(nullptr); }
    app::Option& option() const {
        return *dynamic_cast<app::Option*>(tree->autoload("Option")->script());
    }
    // Declared before the tree on purpose: members are destroyed in reverse order, so the listener
    // outlives the tree that points to it.
    Errors errors;
    std::unique_ptr<vantor::SceneTree> tree;
};

TEST(OptionFaults, AFileTooLargeToReadIsLeftAsItIsAndTheUserIsToldOnce) {
    auto dir = vantor::testing::freshTempDir("option-faults");
    // The two setting lines and the last newline put the file 26 bytes over kMaxFileSize. The
    // valid vibration=false at the top would show in the field if even the start of the file were
    // used.
    const std::string big =
        "[system]\nvibration=false\n" + std::string(ConfigFile::kMaxFileSize, ';') + "\n";
    std::ofstream(dir / "config.cfg", std::ios::binary) << big;
    AppRun run(dir);
    EXPECT_TRUE(run.option().vibration) << "not read: the defaults hold";
    // Each of the two saves follows a real change, so neither can pass for a save with nothing to
    // write. Both must leave the file alone, and together they may give one report.
    run.option().orvane_bg = 2;
    run.option().saveData();
    run.option().tessik_bg = 4;
    run.option().saveData();
    EXPECT_EQ(readText(dir / "config.cfg"), big);
    ASSERT_EQ(run.errors.said.size(), 1u);
    EXPECT_NE(run.errors.said[0].find("too large"), std::string::npos) << run.errors.said[0];
    EXPECT_EQ(run.option().tessik_bg, 4) << "kept in memory";
}

TEST(OptionFaults, ALargeFileWithTheSettingsInIsReadAndKeepsTheRest) {
    auto dir = vantor::testing::freshTempDir("option-faults");
    // A single comment line of 3145728 characters between two sections. Both the setting before it
    // and the one after it must be read, so reading cannot stop early.
    const std::string padding(3 << 20, '#');
    std::ofstream(dir / "config.cfg", std::ios::binary) << "[system]\nvibration=false\n"
                                                        << padding << "\n[background]\norvane=6\n";
    AppRun run(dir);
    EXPECT_FALSE(run.option().vibration);
    EXPECT_EQ(run.option().orvane_bg, 6);
    run.option().orvane_bg = 7;
    run.option().saveData();
    const std::string after = readText(dir / "config.cfg");
    EXPECT_NE(after.find(padding), std::string::npos) << "the user's lines stay";
    EXPECT_EQ(ConfigFile::parse(after).get("background", "orvane"), Value(7));
    EXPECT_TRUE(run.errors.said.empty());
}

TEST(OptionFaults, AReadOnlyFileIsReadButNotWrittenOver) {
    auto dir = vantor::testing::freshTempDir("option-faults");
    const fs::path file = dir / "config.cfg";
    std::ofstream(file) << "[background]\ntessik=6\n";
    ::chmod(file.c_str(), 0444);
    AppRun run(dir);
    EXPECT_EQ(run.option().tessik_bg, 6);
    run.option().tessik_bg = 2;
    run.option().saveData();
    // A repeated save of the same unsaved value must add no second report.
    run.option().saveData();
    EXPECT_EQ(readText(file), "[background]\ntessik=6\n");
    ASSERT_EQ(run.errors.said.size(), 1u);
    EXPECT_NE(run.errors.said[0].find("read-only"), std::string::npos) << run.errors.said[0];
    // The mask keeps the nine permission bits and drops the file type, which st_mode also holds.
    struct stat st {};
    ::stat(file.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0444u) << "its mode stays too";
}

TEST(OptionFaults, AFailedSaveIsToldOnceAndTheNextSaveTriesAgain) {
    auto dir = vantor::testing::freshTempDir("option-faults");
    // The child makes the directory non-empty, so neither a rename onto it nor a plain remove can
    // clear the way for the file.
    fs::create_directories(dir / "config.cfg" / "inside"); // a directory where the file goes
    AppRun run(dir);
    run.option().orvane_bg = 2;
    run.option().saveData();
    run.option().orvane_bg = 3;
    run.option().saveData();
    ASSERT_EQ(run.errors.said.size(), 1u) << "told once, not at every change";
    EXPECT_NE(run.errors.said[0].find((dir / "config.cfg").string()), std::string::npos)
        << run.errors.said[0];
    // With the obstacle gone, a save without any new change must still write 3. The failed saves
    // may therefore not have marked the value as stored.
    fs::remove_all(dir / "config.cfg");
    run.option().saveData();
    EXPECT_EQ(ConfigFile::parse(readText(dir / "config.cfg")).get("background", "orvane"),
              Value(3));
    // Once a save went through, a new failure is told again.
    ::chmod((dir / "config.cfg").c_str(), 0444);
    run.option().orvane_bg = 4;
    run.option().saveData();
    EXPECT_EQ(run.errors.said.size(), 2u);
}

TEST(OptionFaults, WhatTheUserWroteSurvivesASaveAndALinkStaysALink) {
    auto dir = vantor::testing::freshTempDir("option-faults");
    fs::create_directories(dir / "mine");
    // The header on the second line lacks its closing bracket, so the vibration=false under it
    // belongs to no system section.
    const std::string text = "; kept by hand\n"
                             "[system\n"
                             "vibration=false\n"
                             "[background]\n"
                             "orvane = 4   # my favourite\n"
                             "nonsense line\n";
    std::ofstream(dir / "mine" / "vantor.cfg") << text;
    fs::create_symlink("mine/vantor.cfg", dir / "config.cfg");
    {
        // The inner scope ends this run before the file is read back and the next run starts.
        AppRun run(dir);
        EXPECT_EQ(run.option().orvane_bg, 4);
        run.option().saveData(); // the start's save: what is missing is added, nothing lost
    }
    EXPECT_TRUE(fs::is_symlink(dir / "config.cfg"));
    const std::string after = readText(dir / "mine" / "vantor.cfg");
    // Every line the user wrote is there, in its order; the missing settings joined them.
    std::istringstream want(text), got(after);
    std::string line, have;
    // Looks for the user's lines as a subsequence: each search goes on where the last match ended,
    // so added lines are skipped and a changed order fails. After one lost line the stream is used
    // up, and the lines after it are reported too.
    while (std::getline(want, line)) {
        bool found = false;
        while (!found && std::getline(got, have))
            found = have == line;
        EXPECT_TRUE(found) << "'" << line << "' lost in:\n" << after;
    }
    AppRun again(dir);
    EXPECT_EQ(again.option().orvane_bg, 4);
    EXPECT_TRUE(again.option().vibration) << "the broken header's key is not read";
    again.option().saveData();
    EXPECT_EQ(readText(dir / "mine" / "vantor.cfg"), after) << "nothing changed, nothing written";
}

} // namespace
