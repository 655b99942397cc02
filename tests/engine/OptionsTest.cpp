// The command line: what is accepted, what is refused and with what words,
// and what is checked on disk before anything starts.

#include "engine/runner/Runner.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using vantor::RunOptions;

// Builds an argv with the program's name first, as main would get it, but without main's closing
// null pointer, so argc alone marks the end. The pointers lead into args, which lives only until
// this returns.
vantor::Result<RunOptions> parse(std::vector<std::string> args) {
    std::vector<const char*> argv{"vantor"};
    for (auto& a : args)
        argv.push_back(a.c_str());
    return RunOptions::parse(int(argv.size()), argv.data());
}

// A command line and the words its refusal must contain, used for refusals by parse and by check
// alike.
struct Refused {
    std::vector<std::string> args;
    const char* says; // part of the message
};

TEST(Options, BadValuesAreRefusedByName) {
    // Several values here would get through the C library's number functions: strtoull skips the
    // space in " 5" and wraps "-1" round, and strtod reads "0x1p-4" as 0.0625, which is within
    // range. NaN compares false with both bounds, so a plain range test can miss it.
    const Refused cases[] = {
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--seed", ""}, "--seed needs a whole number"},
        {{"--seed", "0x10"}, "not '0x10'"},
        {{"--seed", " 5"}, "--seed"},
        {{"--seed", "18446744073709551616"}, "--seed"}, // one past the largest
        {{"--seed"}, "--seed needs"},
        {{"--window", "800x600junk"}, "--window needs WIDTHxHEIGHT"},
        {{"--window", "800x"}, "--window"},
        {{"--window", "0x600"}, "--window"},
        {{"--window", "-800x600"}, "--window"},
        {{"--window", "99999x600"}, "--window"},
        {{"--dt", "0"}, "--dt needs seconds between 0 and 1"},
        {{"--dt", "nan"}, "--dt"},
        {{"--dt", "0x1p-4"}, "--dt"},
        {{"--dt", "2"}, "--dt"},
        {{"--ads", "sometimes"}, "--ads is one of"},
        {{"--root", ""}, "--root needs"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--assets", ""}, "--assets needs a directory, not an empty name"},
        {{"--script", ""}, "--script needs a file or -, not an empty name"},
        {{"--record", ""}, "--record needs a .wav file, not an empty name"},
        {{"--screenshot", ""}, "--screenshot needs a .png file, not an empty name"},
        {{"--events", "0", "--monkey", "1"}, "--events needs"},
        {{"--events", "10"}, "--events goes with --monkey"},
        {{"--monkey", "1", "--script", "x.vs"}, "no --script"},
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"stray"}, "unknown option 'stray'"},
    };
    for (const auto& c : cases) {
        std::string line;
        // Brackets make an empty value visible in the failure message: [--seed] [].
        for (const auto& a : c.args)
            line += "[" + a + "] ";
        auto r = parse(c.args);
        ASSERT_FALSE(r) << line;
        EXPECT_NE(r.error().find(c.says), std::string::npos) << line << "-> " << r.error();
    }
}

TEST(Options, GoodValuesAreTaken) {
    // The seed is 2^64 - 1, the largest that fits; one more is refused above. --events is accepted
    // because --monkey is there too, and --help does not keep the other options from being read.
    auto r = parse({"--seed", "18446744073709551615", "--window", "800x600", "--dt", "0.02",
                    "--monkey", "7", "--events", "5000", "--ads", "no-fill", "--help"});
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(*r->seed, 18446744073709551615ull);
    EXPECT_EQ(r->windowSize, (std::pair{800, 600}));
    EXPECT_DOUBLE_EQ(*r->dt, 0.02);
    EXPECT_EQ(*r->monkey, 7u);
    EXPECT_EQ(*r->events, 5000u);
    EXPECT_EQ(r->ads, "no-fill");
    EXPECT_TRUE(r->showHelp);
}

TEST(Options, TheHelpExplainsEveryOption) {
    const std::string help = RunOptions::help();
    // The two spaces in front match an option where it is listed at an indent, so a mention in
    // running text after a single space does not count.
    for (const char* o : {"--headless", "--fullscreen", "--window", "--root", "--data-dir",
                          "--assets", "--ads", "--seed", "--dt", "--script", "--record",
                          "--screenshot", "--monkey", "--events", "--help"})
        EXPECT_NE(help.find(std::string("  ") + o), std::string::npos) << o;
}

TEST(Options, FilesAndFoldersAreCheckedBeforeAnythingStarts) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("vantor-options-" + std::to_string(::getpid()));
    // Process numbers come round again, so a folder left by an earlier run may be in the way.
    fs::remove_all(dir);
    fs::create_directories(dir / "folder");
    std::ofstream(dir / "file.txt") << "x";
    std::ofstream(dir / "run.vs") << "frames 1\n";
    const std::string d = dir.string();
    const Refused cases[] = {
        {{"--assets", "/nonexistent-vantor"}, "--assets /nonexistent-vantor: no such directory"},
        {{"--assets", d + "/file.txt"}, "no such directory"},
        {{"--data-dir", d + "/file.txt"}, "not a directory"},
        {{"--script", "/nonexistent-vantor.vs"}, "--script /nonexistent-vantor.vs"},
        {{"--script", d + "/folder"}, "is a directory"},
        {{"--screenshot", "/nonexistent-vantor/dir/x.png"}, "no such directory"},
        {{"--screenshot", d + "/folder"}, "is a directory"},
        {{"--record", "/nonexistent-vantor/x.wav"}, "--record"},
        {{"--root", "Nope"}, "--root Nope: there is no screen Scene/Nope.json"},
        {{"--root", "../etc/passwd"}, "--root"},
    };
    for (const auto& c : cases) {
        auto r = parse(c.args);
        // Parsing has to succeed for these, even with paths that do not exist: parse judges the
        // form of the words, and check is what looks at the disk.
        ASSERT_TRUE(r) << c.args[0] << " " << r.error();
        auto checked = r->check();
        ASSERT_FALSE(checked) << c.args[0] << " " << c.args[1];
        EXPECT_NE(checked.error().find(c.says), std::string::npos) << checked.error();
    }
    // The data folder and the screenshot do not exist yet, and that is accepted, since the folder
    // they would go in does. The assets folder is empty, which passes here because no --root names
    // a screen to look for.
    auto fine = parse({"--script", d + "/run.vs", "--data-dir", d + "/new", "--screenshot",
                       d + "/shot.png", "--assets", d + "/folder"});
    ASSERT_TRUE(fine) << fine.error();
    EXPECT_TRUE(fine->check()) << fine->check().error();
    fs::remove_all(dir);
}

} // namespace
