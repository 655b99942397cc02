/*
 * Checks the asset list reader on two kinds of input: the list found at VANTOR_ASSET_LISTS and
 * short texts written into the tests. The first two tests load that list through shippedList and
 * look for positive picture sizes, seamless loops and the paths expected by name. The others feed
 * parseList good and bad text, or call inferKind directly, and compare the recipes or error
 * messages that come back. The tests share no state; each loads or builds its own list.
 */
#include "Recipe.hpp"
#include "Sound.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace assetgen;

namespace {

// Uses EXPECT because a gtest ASSERT cannot leave a function that returns a value. A failed load
// is recorded and gives an empty list, so callers run on and fail their own checks too.
std::vector<Recipe> shippedList() {
    auto list = loadList(VANTOR_ASSET_LISTS);
    EXPECT_TRUE(list.ok()) << list.error();
    return list.ok() ? *list : std::vector<Recipe>{};
}

} // namespace

TEST(AssetList, EveryLineParses) {
    const auto list = shippedList();
    // Without this floor an empty or cut-off list would pass, since the loop below would have
    // little or nothing to check.
    ASSERT_GT(list.size(), 150u);
    for (const auto& r : list) {
        if (r.medium() == Medium::Picture) {
            EXPECT_GT(r.width(), 0) << r.path;
            EXPECT_GT(r.height(), 0) << r.path;
        }
        // Everything the players loop by name must be made seamless.
        if (r.stem().find("_Loop") != std::string::npos) {
            EXPECT_TRUE(isLoop(r)) << r.path;
        }
    }
}

TEST(AssetList, HoldsEveryNumberedSetTheAppAsksFor) {
    const auto list = shippedList();
    std::set<std::string> paths;
    for (const auto& r : list)
        paths.insert(r.path);
    // The sets do not start at the same number: outfits run from 1 to 8 but guide pages from 0 to
    // 3, so five heroes give 20 guide paths.
    std::vector<std::string> wanted;
    for (int n = 1; n <= 8; ++n)
        wanted.push_back("Texture/Normal_Body/Baju_" + std::to_string(n) + ".jpg");
    for (const char* g : {"Orvane", "Kordan", "Zavek", "Tessik", "Another_Orvane"})
        for (int p = 0; p < 4; ++p)
            wanted.push_back("Texture/Guide/" + std::string(g) + "/" + std::to_string(p) + ".jpg");
    for (const char* h : {"Orvane", "Tessik", "Another_Orvane", "Kordan", "Zavek"})
        wanted.push_back("Texture/Menu/Loading_" + std::string(h) + ".png");
    for (const char* k : {"Kordan", "Taviro", "Lunmar", "Zavek"})
        wanted.push_back("Texture/Kordan/" + std::string(k) + "_Body.jpg");
    for (int i = 1; i <= 7; ++i)
        wanted.push_back("Texture/Orvane/Retak" + std::to_string(i) + ".png");
    for (int i = 1; i <= 4; ++i) {
        wanted.push_back("Texture/Ani/Crack" + std::to_string(i) + ".png");
        wanted.push_back("Texture/Orvane/Flame Sword Tanduk " + std::to_string(i) + ".png");
    }
    wanted.insert(wanted.end(), {"Texture/Menu/VF_Menu_0.jpg", "Texture/Menu/VF_Menu_2.jpg",
                                 "AudioLib/PV47 & LN38 Empy.mp3", "AudioLib/BGM_Menu.ogg"});
    // A missing path does not end the test, so one run names every gap.
    for (const auto& w : wanted)
        EXPECT_TRUE(paths.count(w)) << "missing " << w;
}

TEST(AssetList, ReadsTabsQuotesSpacesAndWindowsLineEnds) {
    // The click line has three tabs between path and kind, which must count as one break, and ends
    // in CR LF, whose CR must not stick to dur=0.12.
    const std::string text =
        "# a comment\n"
        "\n"
        "   # an indented comment\n"
        "AudioLib/PV47 & LN38 Empy.mp3\t\t\tclick\tstyle=dry dur=0.12\r\n"
        "Texture/Menu/VF_Menu_0.jpg\tmenu\tshape=helm caption=\"Kordan \\\"K\\\" One\"\n"
        "Texture/Orvane/Sabuk_Orvane_Ground.png\tauto\n";
    auto list = parseList(text);
    ASSERT_TRUE(list.ok()) << list.error();
    ASSERT_EQ(list->size(), 3u);
    const Recipe& click = (*list)[0];
    EXPECT_EQ(click.path, "AudioLib/PV47 & LN38 Empy.mp3");
    EXPECT_EQ(click.line, 4);
    EXPECT_EQ(click.type, FileType::Mp3);
    EXPECT_DOUBLE_EQ(click.duration(), 0.12);
    EXPECT_EQ(click.stem(), "PV47 & LN38 Empy");
    EXPECT_EQ((*list)[1].text("caption"), "Kordan \"K\" One");
    EXPECT_EQ((*list)[1].width(), 1920) << "the kind's default size applies";
    EXPECT_EQ((*list)[2].kind, "belt") << "auto takes the kind from the name";
}

TEST(AssetList, BadLinesNameTheirLineAndTheProblem) {
    struct Case {
        const char* line;
        // Only a part of the expected message, so the wording around it may change without
        // breaking a case.
        const char* says;
    };
    const Case cases[] = {
        {"Texture/A.png belt", "a tab between the columns"},
        {"Texture/A.png\tsprite\t", "unknown kind 'sprite'"},
        {"Texture/A.png\tbelt\tw=600\th=300", "too many columns"},
        {"Texture/A.png\tbelt\twidth=600", "unknown parameter 'width'"},
        {"Texture/A.png\tbelt\tw=wide", "expected a whole number"},
        {"Texture/A.png\tbelt\tw=0", "must be 1 to 4096"},
        {"Texture/A.png\tbelt\tcolor=#12345", "colour"},
        {"Texture/A.png\tbelt\tbuckle=square", "one of round"},
        {"Texture/A.png\tbelt\tcaption=\"open", "unterminated quote"},
        {"Texture/A.png\tbelt\tw=1 w=2", "given twice"},
        {"Texture/A.png\tbelt\tw600", "expected key=value"},
        {"Texture/A.gif\tbelt", "unsupported file type 'gif'"},
        {"Texture/A.png\tshot", "is a sound but the file is not"},
        {"AudioLib/A.mp3\tbelt", "is a picture but the file is not"},
        {"Sounds/A.mp3\tshot", "must start with Texture/ or AudioLib/"},
        {"Texture/../A.png\tbelt", "bad path segment"},
        {"/Texture/A.png\tbelt", "must be relative"},
        {"AudioLib/A.mp3\tshot\tdur=2", "a shot lasts 0.05 to 0.5 s"},
        {"AudioLib/A_Loop.mp3\tshot", "must be of kind loop"},
        {"Texture/Thing.png\tauto", "cannot tell the kind"},
        {"AudioLib/A.mp3\tcue\tdur=1", "a cue is made of layers"},
        {"AudioLib/A.mp3\tcue\tlayers=\"gong@0\"", "unknown layer 'gong'"},
        {"AudioLib/A.mp3\tcue\tlayers=\"boom\"", "expected name@start"},
        {"AudioLib/A.mp3\tcue\tlayers=\"boom@x\"", "expected a number after '@'"},
        {"AudioLib/A.mp3\tcue\tlayers=\"boom@0:0\"", "a length must be above 0"},
        {"AudioLib/A.mp3\tcue\tlayers=\"boom@0^20\"", "a pitch is 0.125 to 8"},
        {"AudioLib/A.mp3\tcue\tdur=1 layers=\"riser@0 boom@1.2\"", "layer 'boom@1.2' starts after"},
        {"AudioLib/A.mp3\thenshin\tdur=3 hit=3.5", "the hit at 3.5 s falls after the end"},
        {"Texture/A.png\tbody\tplace=1,2,3,4", "give 2 to 3 numbers"},
        {"Texture/A.png\tbody\tplace=1,x", "expected numbers separated by commas"},
        {"Texture/A.png\tweapon\tpart=wheel", "one of full"},
    };
    for (const auto& c : cases) {
        const std::string text = "# header\n\n" + std::string(c.line) + "\n";
        auto list = parseList(text, "pack.tsv");
        // An accepted line ends the test, as the checks below need an error to read, so later
        // cases are then not tried.
        ASSERT_FALSE(list.ok()) << c.line;
        EXPECT_NE(list.error().find("pack.tsv:3:"), std::string::npos) << list.error();
        EXPECT_NE(list.error().find(c.says), std::string::npos) << list.error();
    }
}

TEST(AssetList, APathListedTwiceNamesBothLines) {
    auto list = parseList("Texture/A.png\tbelt\n# note\nTexture/A.png\tlamp\n");
    ASSERT_FALSE(list.ok());
    EXPECT_NE(list.error().find("assets.tsv:3:"), std::string::npos) << list.error();
    EXPECT_NE(list.error().find("already listed on line 1"), std::string::npos) << list.error();
}

TEST(AssetList, KindsComeFromTheName) {
    struct Case {
        const char* path;
        const char* kind;
    };
    // One word does not settle the kind: Sabuk_Orvane_Shine is a belt while Shine Sword is a
    // weapon. An empty kind is the answer for a name that fits none.
    const Case cases[] = {
        {"Texture/Orvane/Orvane_Flame_Body.jpg", "body"},
        {"Texture/Normal_Body/Baju_3.jpg", "body"},
        {"Texture/Orvane/Sabuk_Orvane_Shine.png", "belt"},
        {"Texture/Orvane/Lamp_Left.png", "lamp"},
        {"Texture/Menu/Loading_Zavek.png", "logo"},
        {"Texture/Orvane/Shine Sword.png", "weapon"},
        {"Texture/Guide/Kordan/2.jpg", "guide"},
        {"Texture/Ani/Light.png", "effect"},
        {"AudioLib/Tessik_Whip_Loop.mp3", "loop"},
        {"AudioLib/Orvane_Henshin_Flame.wav", "henshin"},
        {"AudioLib/Kordan_Handgun.wav", "shot"},
        {"AudioLib/Storm_Helberd_Attack.mp3", "slash"},
        {"AudioLib/Menu_In.mp3", "menu_cue"},
        {"AudioLib/PV-47_Aktif.mp3", "voice"},
        {"AudioLib/PV47 Magazine Slide out.mp3", "mechanical"},
        {"AudioLib/Mystery.mp3", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(inferKind(c.path), c.kind) << c.path;
}
