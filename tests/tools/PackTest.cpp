/*
 * Runs generatePack on real files in a temporary directory and checks what it writes, skips and
 * refuses. Whether a file is made again depends on modification times, so the tests set up their
 * cases by rewriting inputs, which makes them new, and by moving the times of other files back.
 * The remaining tests cover error messages, identical output from separate runs, and folders
 * holding several lists.
 */
#include "Pack.hpp"
#include "TempDir.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

using namespace assetgen;
namespace fs = std::filesystem;

namespace {

// Rewriting a file also sets its modification time to now, which the rebuild tests rely on even
// when the text is unchanged.
void write(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// Backdates every generated file, so a list saved "now" is newer than all of them
// without the test having to sleep past the file system's clock resolution.
void age(const fs::path& dir, std::chrono::seconds by) {
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) fs::last_write_time(e.path(), fs::last_write_time(e.path()) - by);
}

const char* const kSmallList = "# two small files\n"
                               "Texture/Ui/Dot.png\ticon\tshape=round w=32 h=32\n"
                               "AudioLib/PV47 & LN38 Empy.mp3\tclick\tstyle=dry\n";

} // namespace

// Each step starts from the pack the one before left behind, so their order matters.
TEST(Pack, WritesEveryPathAndThenSkipsWhatIsUpToDate) {
    TempDir dir;
    write(dir / "list.tsv", kSmallList);
    PackOptions opt{dir / "list.tsv", dir / "pack", 2, false, {}};

    auto first = generatePack(opt);
    ASSERT_TRUE(first.ok()) << first.error();
    EXPECT_EQ(first->written, 2u);
    EXPECT_TRUE(fs::is_regular_file(dir / "pack/Texture/Ui/Dot.png"));
    EXPECT_TRUE(fs::is_regular_file(dir / "pack/AudioLib/PV47 & LN38 Empy.mp3"));
    // No partial file may be left beside the finished one.
    EXPECT_FALSE(fs::exists(dir / "pack/Texture/Ui/Dot.png.part"));

    auto again = generatePack(opt);
    ASSERT_TRUE(again.ok()) << again.error();
    EXPECT_EQ(again->written, 0u);
    EXPECT_EQ(again->upToDate, 2u);

    // An edited list is newer than the files: they are made again.
    age(dir / "pack", std::chrono::seconds(10));
    // The text is the same as before; only the newer time causes the rebuild.
    write(dir / "list.tsv", kSmallList);
    auto edited = generatePack(opt);
    ASSERT_TRUE(edited.ok());
    EXPECT_EQ(edited->written, 2u);

    // A pack from another generator version is rebuilt whole, as is a deleted file.
    write(dir / "pack/.assetgen-version", "assetgen 0\n");
    auto other = generatePack(opt);
    ASSERT_TRUE(other.ok());
    EXPECT_EQ(other->written, 2u);
    // The run before has brought the pack up to date again, so only the deleted file is missing
    // and the count is 1, not 2.
    fs::remove(dir / "pack/Texture/Ui/Dot.png");
    auto missing = generatePack(opt);
    ASSERT_TRUE(missing.ok());
    EXPECT_EQ(missing->written, 1u);
}

TEST(Pack, AToolNewerThanTheFilesRebuildsThem) {
    TempDir dir;
    write(dir / "list.tsv", kSmallList);
    write(dir / "tool", "");
    PackOptions opt{dir / "list.tsv", dir / "pack", 1, false, dir / "tool"};
    ASSERT_TRUE(generatePack(opt).ok());
    age(dir / "pack", std::chrono::seconds(10));
    // Now the list is about 20 seconds old, the pack about 10, and the tool file is new. The list
    // alone would give no reason to rebuild.
    fs::last_write_time(dir / "list.tsv",
                        fs::last_write_time(dir / "list.tsv") - std::chrono::seconds(20));
    auto rebuilt = generatePack(opt);
    ASSERT_TRUE(rebuilt.ok());
    EXPECT_EQ(rebuilt->written, 2u) << "the tool file is newer than the pack";
}

TEST(Pack, ABadLineFailsTheRunBeforeAnythingIsWritten) {
    TempDir dir;
    write(dir / "list.tsv", std::string(kSmallList) + "Texture/Ui/Bad.png\ticon\tshape=hexagon\n");
    auto run = generatePack({dir / "list.tsv", dir / "pack", 2, false, {}});
    ASSERT_FALSE(run.ok());
    EXPECT_NE(run.error().find("list.tsv:4:"), std::string::npos) << run.error();
    EXPECT_NE(run.error().find("shape"), std::string::npos) << run.error();
    // Dot.png is a valid entry ahead of the bad one, and still must not be written.
    EXPECT_FALSE(fs::exists(dir / "pack/Texture/Ui/Dot.png"));
}

TEST(Pack, AMissingListIsAClearError) {
    TempDir dir;
    auto run = generatePack({dir / "nowhere.tsv", dir / "pack", 1, false, {}});
    ASSERT_FALSE(run.ok());
    EXPECT_NE(run.error().find("nowhere.tsv"), std::string::npos) << run.error();
}

TEST(Pack, TwoRunsMakeTheSameBytes) {
    // Reproducible builds: no random seeds, no time stamps, no random Ogg serials.
    TempDir dir;
    // One entry for each output format: PNG, JPEG, MP3, WAV and Ogg.
    write(dir / "list.tsv", "Texture/A.png\tlamp\tshape=round form=Storm\n"
                            "Texture/B.jpg\teffect\tshape=crack w=96 h=96\n"
                            "AudioLib/C.mp3\tslash\tstyle=wind\n"
                            "AudioLib/D.wav\tloop\tstyle=fire dur=0.5\n"
                            "AudioLib/E.ogg\tbgm\tdur=4\n");
    ASSERT_TRUE(generatePack({dir / "list.tsv", dir / "one", 2, false, {}}).ok());
    // The third option is 1 here and 2 in the run above, so the bytes must not depend on it
    // either.
    ASSERT_TRUE(generatePack({dir / "list.tsv", dir / "two", 1, false, {}}).ok());
    const auto bytes = [](const fs::path& f) {
        std::ifstream in(f, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    for (const char* f :
         {"Texture/A.png", "Texture/B.jpg", "AudioLib/C.mp3", "AudioLib/D.wav", "AudioLib/E.ogg"}) {
        const std::string a = bytes(dir / "one" / f);
        // A file that cannot be opened reads as an empty string, so two missing files would
        // otherwise compare as equal.
        EXPECT_FALSE(a.empty()) << f;
        // Comparing inside EXPECT_TRUE keeps the raw bytes out of the failure message.
        EXPECT_TRUE(a == bytes(dir / "two" / f)) << f << " differs between runs";
    }
}

TEST(Pack, AFolderOfListsIsOneListAndAnEditRebuildsOnlyItsOwnFiles) {
    TempDir dir;
    fs::create_directories(dir / "recipes");
    write(dir / "recipes/assets.tsv", kSmallList);
    write(dir / "recipes/Hero.tsv", "Texture/Hero/Lamp.png\tlamp\tshape=round w=16 h=16\n");
    // A file in the folder that is not a .tsv must be passed over: the run succeeds with three
    // files written.
    write(dir / "recipes/notes.txt", "not a list");
    PackOptions opt{dir / "recipes", dir / "pack", 2, false, {}};
    auto first = generatePack(opt);
    ASSERT_TRUE(first.ok()) << first.error();
    EXPECT_EQ(first->written, 3u);

    age(dir / "pack", std::chrono::seconds(10));
    // Both lists become older than the pack, 20 seconds back against 10. Rewriting Hero.tsv then
    // makes it the only list newer than the files.
    for (const char* l : {"assets.tsv", "Hero.tsv"})
        fs::last_write_time(dir / "recipes" / l,
                            fs::last_write_time(dir / "recipes" / l) - std::chrono::seconds(20));
    write(dir / "recipes/Hero.tsv", "Texture/Hero/Lamp.png\tlamp\tshape=ring w=16 h=16\n");
    auto edited = generatePack(opt);
    ASSERT_TRUE(edited.ok()) << edited.error();
    EXPECT_EQ(edited->written, 1u) << "only the edited list's file is made again";
    EXPECT_EQ(edited->upToDate, 2u);
}

TEST(Pack, APathInTwoListsNamesBothAndAnEmptyFolderIsAnError) {
    TempDir dir;
    fs::create_directories(dir / "recipes");
    write(dir / "recipes/assets.tsv", kSmallList);
    write(dir / "recipes/Hero.tsv", "# mine\nTexture/Ui/Dot.png\tlamp\n");
    auto twice = generatePack({dir / "recipes", dir / "pack", 1, false, {}});
    ASSERT_FALSE(twice.ok());
    EXPECT_NE(
        twice.error().find("Hero.tsv:2: 'Texture/Ui/Dot.png' is already listed at assets.tsv:2"),
        std::string::npos)
        << twice.error();
    // The sound is listed only once, yet the clash elsewhere keeps it from being written too.
    EXPECT_FALSE(fs::exists(dir / "pack/AudioLib"));

    fs::create_directories(dir / "empty");
    auto none = generatePack({dir / "empty", dir / "pack", 1, false, {}});
    ASSERT_FALSE(none.ok());
    EXPECT_NE(none.error().find("no asset lists"), std::string::npos) << none.error();
}
