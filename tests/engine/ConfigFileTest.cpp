/*
 * Checks ConfigFile in memory and on disk. The in-memory tests parse or build a document, change
 * settings, and compare the serialized text or what a second parse makes of it. The on-disk tests
 * save and load inside a scratch directory that the fixture sets up and removes around the test.
 * Two of them fork a child with a file-size limit so that a save breaks partway, and the parent
 * then inspects what is left on disk. The process helpers need POSIX.
 */
#include "engine/services/ConfigFile.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <fstream>
#include <limits>
#include <sstream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vantor;
namespace fs = std::filesystem;

namespace {

// Binary mode hands back the bytes unchanged, so line endings compare exactly. A file that cannot
// be opened yields an empty string, so comparing with non-empty text also proves the file exists.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces any earlier content. The stream closes on return, so the text is in the file before a
// test goes on to save or fork.
void writeAll(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// Lists one level only, directories included. Tests compare the whole list, so a leftover
// temporary file shows up whatever its name is.
std::vector<std::string> dirEntries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    // directory_iterator gives no fixed order, so sort before comparing with a literal list.
    std::sort(names.begin(), names.end());
    return names;
}

class ConfigFileOnDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id separates test runs going on at the same time, and the test name
        // separates tests within one run.
        m_dir = fs::temp_directory_path() /
                ("vantor_config_" + std::to_string(::getpid()) + "_" + info->name());
        // Clears what a run that died before TearDown may have left under a reused process id. A
        // path that does not exist is not an error here.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    fs::path m_dir;
};

// A document big enough that a small file-size limit stops its write midway.
ConfigFile bigDocument() {
    // The shortest line, "key_0=0" with its newline, takes 8 bytes, so 2000 lines come to at least
    // 16000 bytes, far above the 256-byte limit used below.
    ConfigFile doc;
    for (int i = 0; i < 2000; ++i)
        doc.set("bulk", "key_" + std::to_string(i), i);
    return doc;
}

// Runs `body` in a child process in which no file may grow beyond `limit`
// bytes; returns the child's wait status.
template <class F> int inChildWithFileSizeLimit(rlim_t limit, bool ignoreSignal, F body) {
    // The child works on a copy of this process's memory, so what body changes in its variables
    // never reaches the parent. Only files and the wait status carry results back.
    pid_t pid = ::fork();
    if (pid == 0) {
        // SIGXFSZ dumps core by default. A zero core limit keeps the deliberate crash from leaving
        // a core file behind.
        rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        // With the signal ignored, a write past the limit fails with an error that the code under
        // test can handle. Otherwise the kernel kills the process at that write.
        if (ignoreSignal) std::signal(SIGXFSZ, SIG_IGN);
        // Set only in the child, so the parent can still write freely. The child leaves through
        // _exit, which skips exit handlers and does not flush the output buffers copied from the
        // parent a second time.
        rlimit small{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &small);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // This is the raw status: test it with WIFEXITED or WIFSIGNALED before taking an exit code or
    // signal number from it.
    return status;
}

} // namespace

TEST(ConfigFile, WritesTheSettingsLayout) {
    ConfigFile doc;
    doc.set("system", "vibration", true);
    doc.set("background", "orvane", 5);
    doc.set("background", "tessik", 3);
    doc.set("background", "another_orvane", 8);
    // Sections and keys appear in the order they were first set, with a blank line between
    // sections but none after the last.
    EXPECT_EQ(doc.serialize(), "[system]\n"
                               "vibration=true\n"
                               "\n"
                               "[background]\n"
                               "orvane=5\n"
                               "tessik=3\n"
                               "another_orvane=8\n");
}

TEST(ConfigFile, RoundTripKeepsTypesValuesAndOrder) {
    ConfigFile doc;
    doc.set("zeta", "flag", false);
    // This is -(2^53 + 1), which a double cannot hold. A detour through floating point would turn
    // it into -9007199254740992.
    doc.set("zeta", "count", std::int64_t{-9007199254740993});
    // Must be written so that it reads back as a real, since a bare "2" would come back as a whole
    // number.
    doc.set("alpha", "whole_real", 2.0);
    doc.set("alpha", "tenth", 0.1);
    doc.set("alpha", "huge", 1e300);
    doc.set("alpha", "negative_zero", -0.0);
    doc.set("alpha", "tiny", std::numeric_limits<double>::denorm_min());
    doc.set("text", "plain", "Flame");
    // Text that would read as a number or a bool has to be quoted on writing, or its type would
    // change on the way back.
    doc.set("text", "looks_like_number", "5");
    doc.set("text", "looks_like_bool", "true");
    // Packs in the characters with a meaning in the format, plus line breaks that would split the
    // setting over several lines if written raw.
    doc.set("text", "tricky", "a=b ; c # d \"quoted\" back\\slash\nnew line\ttab\r");
    doc.set("text", "padded", "  spaced  ");
    doc.set("text", "empty", "");

    ConfigFile back = ConfigFile::parse(doc.serialize());
    EXPECT_TRUE(back.skippedLines().empty());
    EXPECT_EQ(back.sections(), (std::vector<std::string>{"zeta", "alpha", "text"}));
    EXPECT_EQ(back.keys("alpha"),
              (std::vector<std::string>{"whole_real", "tenth", "huge", "negative_zero", "tiny"}));
    for (const auto& section : doc.sections()) {
        for (const auto& key : doc.keys(section)) {
            SCOPED_TRACE(section + "/" + key);
            auto want = doc.get(section, key);
            auto got = back.get(section, key);
            ASSERT_TRUE(got.has_value());
            // Checked apart from the value, so the test does not depend on how Value compares
            // different types.
            EXPECT_EQ(got->type(), want->type());
            EXPECT_EQ(*got, *want);
        }
    }
    // -0.0 equals 0.0, so the comparison in the loop cannot notice a lost sign.
    EXPECT_TRUE(std::signbit(back.get("alpha", "negative_zero")->asReal()));
    EXPECT_EQ(back.serialize(), doc.serialize());
}

TEST(ConfigFile, NonFiniteRealsSurviveARoundTrip) {
    ConfigFile doc;
    doc.set("r", "up", std::numeric_limits<double>::infinity());
    doc.set("r", "down", -std::numeric_limits<double>::infinity());
    doc.set("r", "nan", std::numeric_limits<double>::quiet_NaN());
    ConfigFile back = ConfigFile::parse(doc.serialize());
    EXPECT_EQ(back.get("r", "up")->asReal(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(back.get("r", "down")->asReal(), -std::numeric_limits<double>::infinity());
    // NaN is unequal even to itself, so check the type first and then use isnan.
    ASSERT_TRUE(back.get("r", "nan")->isReal());
    EXPECT_TRUE(std::isnan(back.get("r", "nan")->asReal()));
}

TEST(ConfigFile, ReadsHandWrittenValuesAsTheirTypes) {
    // Pairs the text after "k = " with the value it must give. Twenty nines exceed the 64-bit
    // integer range, so that case becomes the real 1e20. A '#' after spaces starts a comment, as
    // in "5   # the red one", but inside "a#b" it belongs to the text.
    struct Case {
        const char* written;
        Value expected;
    } cases[] = {
        {"true", true},
        {"False", false},
        {"5", 5},
        {"-12", -12},
        {"+7", 7},
        {"007", 7},
        {"2.5", 2.5},
        {"2.0", 2.0},
        {"1e3", 1000.0},
        {".5", 0.5},
        {"-inf", -std::numeric_limits<double>::infinity()},
        {"99999999999999999999", 1e20}, // too big for a whole number
        {"\"5\"", "5"},
        {"\"a;b\"   ; comment", "a;b"},
        {"5   # the red one", 5},
        {"Flame", "Flame"},
        {"Info", "Info"}, // not the number inf
        {"a#b", "a#b"},
        {"two words", "two words"},
        {"", ""},
        {"\"esc \\q\"", "esc q"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        ConfigFile doc = ConfigFile::parse(std::string("[s]\nk = ") + c.written + "\n");
        // An empty value is a valid setting too: it gives an empty string rather than a skipped
        // line.
        EXPECT_TRUE(doc.skippedLines().empty());
        auto v = doc.get("s", "k");
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(v->type(), c.expected.type());
        EXPECT_EQ(*v, c.expected);
    }
}

TEST(ConfigFile, PartialFileKeepsWhatItHasAndTakesTheRest) {
    ConfigFile doc = ConfigFile::parse("[system]\nvibration=false\n");
    EXPECT_EQ(doc.get("system", "vibration"), Value(false));
    // A missing key and a missing section both give an empty optional, so the caller can tell "not
    // set" from a stored value.
    EXPECT_FALSE(doc.get("background", "orvane").has_value());
    EXPECT_FALSE(doc.get("nowhere", "vibration").has_value());

    doc.set("system", "vibration", false);
    doc.set("background", "orvane", 5);
    doc.set("background", "tessik", 3);
    doc.set("background", "another_orvane", 8);
    ConfigFile back = ConfigFile::parse(doc.serialize());
    EXPECT_EQ(back.sections(), (std::vector<std::string>{"system", "background"}));
    EXPECT_EQ(back.keys("background"),
              (std::vector<std::string>{"orvane", "tessik", "another_orvane"}));
}

TEST(ConfigFile, UnknownSectionsAndKeysAreWrittenBackInPlace) {
    const std::string text = "[extra_first]\n"
                             "note=\"keep me\"\n"
                             "\n"
                             "[system]\n"
                             "vibration=true\n"
                             "volume=0.75\n"
                             "\n"
                             "[background]\n"
                             "tessik=3\n"
                             "kordan_skin=2\n";
    ConfigFile doc = ConfigFile::parse(text);
    doc.set("system", "vibration", false); // an existing key keeps its place
    doc.set("background", "orvane", 5);    // a new key goes to its section's end
    EXPECT_EQ(doc.serialize(), "[extra_first]\n"
                               "note=\"keep me\"\n"
                               "\n"
                               "[system]\n"
                               "vibration=false\n"
                               "volume=0.75\n"
                               "\n"
                               "[background]\n"
                               "tessik=3\n"
                               "kordan_skin=2\n"
                               "orvane=5\n");
}

TEST(ConfigFile, BadLinesAreSkippedAndTheRestRead) {
    const std::string text =
        "\xEF\xBB\xBF; written by hand\r\n" // 1: a byte-order mark and a comment
        "[system]\r\n"                      // 2
        "this line has no equals sign\r\n"  // 3: skipped
        "=5\r\n"                            // 4: skipped
        "vibration = false\r\n"             // 5
        "name=\"unterminated\r\n"           // 6: skipped
        "[background\n"                     // 7: skipped
        "orvane=1\n"                        // 8: skipped, it would land in [system]
        "[background] junk\n"               // 9: skipped
        "tessik=2\n"                        // 10: skipped
        "   # indented comment\n"           // 11
        "[ background ]\n"                  // 12
        "another_orvane=8\n";               // 13
    ConfigFile doc = ConfigFile::parse(text);
    EXPECT_EQ(doc.get("system", "vibration"), Value(false));
    EXPECT_EQ(doc.get("background", "another_orvane"), Value(8));
    EXPECT_EQ(doc.keys("system"), (std::vector<std::string>{"vibration"}));
    EXPECT_EQ(doc.keys("background"), (std::vector<std::string>{"another_orvane"}));

    std::vector<std::string> skippedAt;
    for (const auto& s : doc.skippedLines())
        skippedAt.push_back(s.substr(0, s.find(':')));
    EXPECT_EQ(skippedAt, (std::vector<std::string>{"line 3", "line 4", "line 6", "line 7", "line 8",
                                                   "line 9", "line 10"}));
}

TEST(ConfigFile, WhatTheUserWroteComesBackAsWrittenUntilASettingChanges) {
    const std::string text = "\xEF\xBB\xBF; my settings\r\n"
                             "\r\n"
                             "[system]   ; the switches\r\n"
                             "vibration = false   # quiet at night\r\n"
                             "this line means nothing\r\n"
                             "[background\r\n"
                             "orvane=3\r\n"
                             "[background]\r\n"
                             "tessik = 07"; // no line end at the end
    ConfigFile doc = ConfigFile::parse(text);
    EXPECT_EQ(doc.serialize(), text);
    doc.set("system", "vibration", false); // the same value: the line stays as written
    // The file says "07", which reads as 7, so this changes nothing and the odd spelling stays.
    doc.set("background", "tessik", 7);
    EXPECT_EQ(doc.serialize(), text);

    // A real change rewrites the whole line: the spaces around '=' and the trailing comment go,
    // but the \r\n ending stays.
    doc.set("system", "vibration", true);
    // The "orvane=3" in the text sits under the broken header and was skipped, so this is a new
    // key. The last line first has to gain a line end, or the result would run together as "tessik
    // = 07orvane=5".
    doc.set("background", "orvane", 5);
    EXPECT_EQ(doc.serialize(), "\xEF\xBB\xBF; my settings\r\n"
                               "\r\n"
                               "[system]   ; the switches\r\n"
                               "vibration=true\r\n"
                               "this line means nothing\r\n"
                               "[background\r\n"
                               "orvane=3\r\n"
                               "[background]\r\n"
                               "tessik = 07\r\n"
                               "orvane=5\r\n");
    ConfigFile back = ConfigFile::parse(doc.serialize());
    EXPECT_EQ(back.get("system", "vibration"), Value(true));
    EXPECT_EQ(back.get("background", "orvane"), Value(5));
}

TEST(ConfigFile, LinesEndingInACarriageReturnAloneAreLines) {
    ConfigFile doc = ConfigFile::parse("[system]\rvibration=false\r\r[background]\rorvane=3\r");
    EXPECT_TRUE(doc.skippedLines().empty());
    EXPECT_EQ(doc.get("system", "vibration"), Value(false));
    EXPECT_EQ(doc.get("background", "orvane"), Value(3));
    // The added line must end in a lone \r like the rest of the file.
    doc.set("background", "tessik", 4);
    EXPECT_EQ(doc.serialize(), "[system]\rvibration=false\r\r[background]\rorvane=3\rtessik=4\r");
}

TEST(ConfigFile, AKeyRightAfterTheByteOrderMarkKeepsItsName) {
    ConfigFile doc = ConfigFile::parse("\xEF\xBB\xBFvibration=false\n[system]\nx=1\n");
    EXPECT_EQ(doc.keys(""), (std::vector<std::string>{"vibration"}));
    // Forces the line after the mark to be rewritten. The second parse shows that the mark has not
    // become part of the key. The empty section name stands for keys before any header.
    doc.set("", "vibration", true);
    ConfigFile back = ConfigFile::parse(doc.serialize());
    EXPECT_EQ(back.keys(""), (std::vector<std::string>{"vibration"}));
    EXPECT_EQ(back.get("", "vibration"), Value(true));
}

TEST(ConfigFile, RepeatsMergeAndTheLastValueWins) {
    ConfigFile doc = ConfigFile::parse("[a]\nx=1\ny=2\n[b]\nz=3\n[a]\nx=9\nw=4\n");
    EXPECT_EQ(doc.sections(), (std::vector<std::string>{"a", "b"}));
    // x keeps the place of its first appearance but takes the later value 9, while w from the
    // second [a] block goes to the end.
    EXPECT_EQ(doc.keys("a"), (std::vector<std::string>{"x", "y", "w"}));
    EXPECT_EQ(doc.get("a", "x"), Value(9));
}

TEST(ConfigFile, KeysBeforeAnyHeaderStayAtTheTop) {
    ConfigFile doc = ConfigFile::parse("top=1\n[s]\nk=2\n");
    doc.set("", "late", "x"); // added after [s] exists, still written first
    ConfigFile back = ConfigFile::parse(doc.serialize());
    EXPECT_EQ(back.keys(""), (std::vector<std::string>{"top", "late"}));
    EXPECT_EQ(back.get("s", "k"), Value(2));
    // If "late" had been written after the [s] header, it would read back as a key of s.
    EXPECT_FALSE(back.has("s", "late"));
}

TEST(ConfigFile, RefusesWhatItCouldNotWriteBack) {
    ConfigFile doc;
    doc.set("s", "k", 1);
    const std::string before = doc.serialize();
    // These names and values would not survive being written. Key "a=b" with value 1 would give
    // "a=b=1", which reads back as key "a" with the text "b=1".
    struct Case {
        const char* section;
        const char* key;
        Value value;
    } cases[] = {
        {"s", "k", Value{}},
        {"s", "k", Vec2{1, 2}},
        {"s", "k", ValueList{1, 2}},
        {"s", "", 1},
        {"s", "a=b", 1},
        {"s", " padded", 1},
        {"s", "[looks_like_header", 1},
        {"s", "; comment", 1},
        {"s", "two\nlines", 1},
        {"a]b", "k", 1},
        {"new\nsection", "k", 1},
        {" s", "k", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_FALSE(doc.set(c.section, c.key, c.value));
    }
    // A refused set must leave no trace: k still holds 1 and no section was added for a rejected
    // name.
    EXPECT_EQ(doc.serialize(), before);
}

TEST(ConfigFile, EraseRemovesOnlyThatKey) {
    ConfigFile doc = ConfigFile::parse("[s]\na=1\nb=2\n");
    EXPECT_TRUE(doc.erase("s", "a"));
    EXPECT_FALSE(doc.erase("s", "a"));
    // Key b exists, but in section s, so erasing it through an unknown section must fail.
    EXPECT_FALSE(doc.erase("t", "b"));
    EXPECT_EQ(doc.serialize(), "[s]\nb=2\n");
}

TEST_F(ConfigFileOnDisk, SaveCreatesMissingDirectoriesAndLoadReadsItBack) {
    const fs::path file = m_dir / "user" / "data" / "config.cfg";
    ConfigFile doc = ConfigFile::parse("[system]\nvibration=false\n[x]\nname=\"Storm\"\n");
    // The streamed part runs only when the assertion fails, so the second save happens just to get
    // the error text.
    ASSERT_TRUE(doc.save(file)) << doc.save(file).error();

    // Starts at a wrong value, so the later check for None proves that load sets it on success as
    // well.
    ConfigLoadFailure why = ConfigLoadFailure::Missing;
    auto loaded = ConfigFile::load(file, &why);
    ASSERT_TRUE(loaded) << loaded.error();
    EXPECT_EQ(why, ConfigLoadFailure::None);
    EXPECT_EQ(loaded->serialize(), doc.serialize());
    EXPECT_EQ(dirEntries(file.parent_path()), (std::vector<std::string>{"config.cfg"}));
}

TEST_F(ConfigFileOnDisk, SaveReplacesALongerFileCompletely) {
    const fs::path file = m_dir / "config.cfg";
    ASSERT_TRUE(bigDocument().save(file));
    ConfigFile small;
    small.set("system", "vibration", true);
    ASSERT_TRUE(small.save(file));
    // An exact match shows that no tail of the longer old file remains.
    EXPECT_EQ(readAll(file), small.serialize());
}

TEST_F(ConfigFileOnDisk, LoadTellsAMissingFileFromAnUnreadableOne) {
    struct Case {
        fs::path path;
        ConfigLoadFailure why;
    } cases[] = {
        {m_dir / "config.cfg", ConfigLoadFailure::Missing},
        {m_dir / "no_such_dir" / "config.cfg", ConfigLoadFailure::Missing},
        {m_dir, ConfigLoadFailure::Unreadable}, // a directory where the file should be
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        ConfigLoadFailure why = ConfigLoadFailure::None;
        auto r = ConfigFile::load(c.path, &why);
        ASSERT_FALSE(r);
        EXPECT_EQ(why, c.why);
        // The message has to name the path, so that a user can tell which file was meant.
        EXPECT_NE(r.error().find(c.path.string()), std::string::npos) << r.error();
        if (c.why == ConfigLoadFailure::Missing) {
            EXPECT_NE(r.error().find("no such file"), std::string::npos) << r.error();
        }
    }
}

TEST_F(ConfigFileOnDisk, SaveUnderARegularFileFailsAndLeavesItAlone) {
    const fs::path blocker = m_dir / "data";
    writeAll(blocker, "not a directory");
    ConfigFile doc;
    doc.set("system", "vibration", true);
    // A regular file cannot have children, so the directory for the target cannot be made.
    auto r = doc.save(blocker / "config.cfg");
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.error().empty());
    EXPECT_EQ(readAll(blocker), "not a directory");
    EXPECT_EQ(dirEntries(m_dir), (std::vector<std::string>{"data"}));
}

TEST_F(ConfigFileOnDisk, AFailedRenameRemovesTheTemporaryFile) {
    // A directory standing where the file goes: the rename is refused.
    const fs::path target = m_dir / "config.cfg";
    // The inner directory makes the target non-empty, and finding it afterwards shows that the
    // save did not clear the way by deleting.
    fs::create_directories(target / "inside");
    ConfigFile doc;
    doc.set("system", "vibration", true);
    EXPECT_FALSE(doc.save(target));
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    EXPECT_EQ(dirEntries(m_dir), (std::vector<std::string>{"config.cfg"}));
}

TEST_F(ConfigFileOnDisk, AFailedWriteLeavesTheOldFileAndNoLeftovers) {
    const fs::path file = m_dir / "config.cfg";
    const std::string old = "[system]\nvibration=false\n";
    writeAll(file, old);
    // The disk "fills up" after 256 bytes of the new file.
    int status = inChildWithFileSizeLimit(256, /*ignoreSignal=*/true,
                                          [&] { return bigDocument().save(file) ? 0 : 3; });
    // The exit code means something only if the child ended normally. The body returns 3 when save
    // reports failure and 0 when it claims success.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3) << "the save should have reported the failed write";
    // Writing straight into config.cfg would have cut off the old content before the failure.
    EXPECT_EQ(readAll(file), old);
    EXPECT_EQ(dirEntries(m_dir), (std::vector<std::string>{"config.cfg"}));
}

TEST_F(ConfigFileOnDisk, ACrashMidSaveLeavesTheOldFileWhole) {
    const fs::path file = m_dir / "config.cfg";
    const std::string old = "[system]\nvibration=false\n\n[background]\norvane=2\n";
    writeAll(file, old);
    // The process is killed by the kernel in the middle of writing the new file.
    int status = inChildWithFileSizeLimit(256, /*ignoreSignal=*/false, [&] {
        (void)bigDocument().save(file);
        // Reached only if the write did not kill the child, in which case the WIFSIGNALED check
        // fails.
        return 0;
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child should have died mid-write";
    // Confirms that the size limit ended the child and not some other crash.
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    // The directory listing is not compared here, since a killed process gets no chance to remove
    // its temporary file.
    EXPECT_EQ(readAll(file), old);
    auto loaded = ConfigFile::load(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->get("background", "orvane"), Value(2));
}
