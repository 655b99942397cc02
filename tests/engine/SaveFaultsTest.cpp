// The settings save against power loss and I/O errors, on a simulated disk:
// a cut after every single call of the save, under three models of what an
// unflushed write leaves behind, and each call failing in turn. Then the
// same promises on the real disk: links, permissions and the leftovers of a
// killed save.

#include "engine/services/ConfigFile.hpp"
#include "engine/services/FileOps.hpp"
#include "tests/support/SimFiles.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using vantor::ConfigFile;
using vantor::testing::SimFiles;
namespace fs = std::filesystem;

// The settings as they stand before a save. newText() leaves orvane alone, so the key is in both
// the old and the new text and must be found whichever of the two survives.
const std::string kOld = "[system]\nvibration=false\n\n[background]\norvane=2\n";

// Builds the new contents by editing the parsed old ones: vibration turns from false to true and
// fifty keys, key_0 to key_49, are added. The result is much longer than kOld and differs from it
// early on, so neither text can pass for the other.
std::string newText() {
    ConfigFile doc = ConfigFile::parse(kOld);
    doc.set("system", "vibration", true);
    for (int i = 0; i < 50; ++i)
        doc.set("extra", "key_" + std::to_string(i), i);
    return doc.serialize();
}

// How many calls a whole save makes on the simulated disk.
int callsOfASave() {
    // Counts by running one undisturbed save over an existing file. The check inside is an EXPECT
    // because an ASSERT returns without a value and so cannot be used in a function that returns
    // int.
    SimFiles disk;
    disk.put("config.cfg", kOld);
    EXPECT_TRUE(vantor::writeFileAtomically("/sim/config.cfg", newText(), disk));
    return disk.calls();
}

TEST(PowerLoss, ACutAtAnyCallLeavesTheOldFileOrTheNewOneAndItReads) {
    const std::string fresh = newText();
    const int calls = callsOfASave();
    ASSERT_GE(calls, 7) << "dirs, create, write, chmod, sync, close, rename, syncDir";
    int tried = 0;
    for (auto loss :
         {SimFiles::Loss::Unsynced, SimFiles::Loss::DataOnly, SimFiles::Loss::Nothing}) {
        for (int cut = 0; cut <= calls; ++cut) {
            SCOPED_TRACE("power cut after call " + std::to_string(cut) + ", loss model " +
                         std::to_string(int(loss)));
            SimFiles disk;
            disk.put("config.cfg", kOld);
            (void)vantor::writeFileAtomically("/sim/config.cfg", fresh, disk);
            auto after = disk.afterPowerCut(loss);
            // This has to stop the test before the lookup below: operator[] on a map would insert
            // an empty text for a missing file.
            ASSERT_TRUE(after.count("config.cfg")) << "the settings file is never missing";
            const std::string& text = after["config.cfg"];
            EXPECT_TRUE(text == kOld || text == fresh) << "torn: " << text;
            // The next start reads it whole.
            ConfigFile back = ConfigFile::parse(text);
            EXPECT_TRUE(back.skippedLines().empty());
            EXPECT_TRUE(back.has("background", "orvane"));
            ++tried;
        }
    }
    EXPECT_EQ(tried, 3 * (calls + 1));
}

TEST(PowerLoss, AFirstSaveCutShortLeavesNoFileOrAWholeOne) {
    const std::string fresh = newText();
    for (int cut = 0; cut <= callsOfASave(); ++cut) {
        // No old file is put on this disk, so there is nothing to fall back to: after a cut the
        // name is either absent or holds the complete new text.
        SimFiles disk;
        // Set before the save starts, so that the count covers the save's own calls. The save's
        // result is ignored, since what counts is what the disk holds afterwards.
        disk.cutPowerAfter(cut);
        (void)vantor::writeFileAtomically("/sim/config.cfg", fresh, disk);
        for (auto loss : {SimFiles::Loss::Unsynced, SimFiles::Loss::DataOnly}) {
            auto after = disk.afterPowerCut(loss);
            if (after.count("config.cfg")) {
                EXPECT_EQ(after["config.cfg"], fresh) << cut;
            }
        }
    }
}

TEST(IoErrors, EachFailingCallKeepsTheOldFileLeavesNothingAndNamesTheFile) {
    const std::string fresh = newText();
    const int calls = callsOfASave();
    // Disk full, read-only file system, I/O error and "is a directory": the save has to treat them
    // alike, whichever call reports them.
    for (int err : {ENOSPC, EROFS, EIO, EISDIR}) {
        for (int failing = 1; failing <= calls; ++failing) {
            SCOPED_TRACE("call " + std::to_string(failing) + " fails with " + std::strerror(err));
            SimFiles disk;
            disk.put("config.cfg", kOld);
            // Calls are numbered from 1 here, while a cut of 0 in the power tests means before the
            // first call.
            disk.failCall(failing, err);
            auto r = vantor::writeFileAtomically("/sim/config.cfg", fresh, disk);
            const auto now = disk.now();
            if (r) {
                // Only the last call, making the rename durable, may fail unseen:
                // the new file is complete by then.
                EXPECT_EQ(failing, calls);
                EXPECT_EQ(now.at("config.cfg"), fresh);
            } else {
                // The message must carry both the path and the system's own reason.
                EXPECT_NE(r.error().find("/sim/config.cfg"), std::string::npos) << r.error();
                EXPECT_NE(r.error().find(std::strerror(err)), std::string::npos) << r.error();
                EXPECT_EQ(now.at("config.cfg"), kOld);
                // A failure after the temporary file was created must still lead to its removal,
                // so the settings file is the single entry left.
                EXPECT_EQ(now.size(), 1u) << "no temporary file left behind";
            }
        }
    }
}

// ----- the real disk --------------------------------------------------------------

struct Folder {
    // The process id keeps parallel runs apart and the counter keeps folders within one run apart.
    // Removing the folder first clears what an earlier process with the same id may have left.
    Folder() {
        static int n = 0;
        dir = fs::temp_directory_path() /
              ("vantor-save-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    // Runs also when an ASSERT leaves the test early, so a failed test cleans up too.
    ~Folder() { fs::remove_all(dir); }
    fs::path dir;
};

// Gives the exact bytes, or an empty string if the file cannot be opened.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SaveOnDisk, ALinkIsFollowedAndStaysALink) {
    Folder f;
    fs::create_directories(f.dir / "real");
    std::ofstream(f.dir / "real" / "settings.cfg") << kOld;
    fs::create_symlink("real/settings.cfg", f.dir / "config.cfg");
    ASSERT_TRUE(vantor::writeFileAtomically(f.dir / "config.cfg", "[system]\nvibration=true\n"));
    // Renaming a new file onto the link's own path would replace the link with a plain file, so
    // the save has to work on the file the link leads to.
    EXPECT_TRUE(fs::is_symlink(f.dir / "config.cfg"));
    EXPECT_EQ(readAll(f.dir / "real" / "settings.cfg"), "[system]\nvibration=true\n");
}

TEST(SaveOnDisk, TheFileKeepsItsPermissions) {
    Folder f;
    const fs::path file = f.dir / "config.cfg";
    std::ofstream(file) << kOld;
    ::chmod(file.c_str(), 0600);
    ASSERT_TRUE(vantor::writeFileAtomically(file, newText()));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask drops the file type bits. A newly created replacement would not have mode 0600 by
    // itself; the save has to carry it over.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(SaveOnDisk, LeftoversOfAKilledSaveGoAtTheNextSave) {
    Folder f;
    const fs::path file = f.dir / "config.cfg";
    // A process that no longer exists (pid numbers never reach this high), and
    // one that is running now (this one's parent, say).
    std::ofstream(f.dir / ".config.cfg.tmp.2147483646.0") << "half";
    // The parent outlives this test, so its id stands for a save still in progress, whose
    // temporary file must stay.
    const std::string running = ".config.cfg.tmp." + std::to_string(::getppid()) + ".0";
    std::ofstream(f.dir / running) << "in progress";
    std::ofstream(f.dir / ".other.cfg.tmp.2147483646.0") << "not ours";
    ASSERT_TRUE(vantor::writeFileAtomically(file, kOld));
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(f.dir))
        names.push_back(e.path().filename().string());
    // Directory order is unspecified, so the names are sorted before comparing; a dot sorts before
    // letters, which puts the settings file last.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{".config.cfg.tmp." + std::to_string(::getppid()) + ".0",
                                        ".other.cfg.tmp.2147483646.0", "config.cfg"}));
}

} // namespace
