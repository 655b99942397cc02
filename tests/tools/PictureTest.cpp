#include "Picture.hpp"
#include "Recipe.hpp"
#include "TempDir.hpp"

#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb_image.h>

#include <string>

using namespace assetgen;

namespace {

Recipe fromList(const std::string& path) {
    auto list = loadList(VANTOR_ASSET_LISTS);
    EXPECT_TRUE(list.ok()) << list.error();
    if (list.ok())
        for (const auto& r : *list)
            if (r.path == path) return r;
    ADD_FAILURE() << path << " is not in the list";
    return {};
}

} // namespace

TEST(Pictures, FilesHaveTheSizeTheirRecipeGives) {
    TempDir dir;
    // One of each kind, PNG and JPG, small and full-screen.
    for (const char* path :
         {"Texture/Orvane/Orvane_Flame.jpg", "Texture/Normal_Body/Baju_4.jpg",
          "Texture/Orvane/Sabuk_Orvane_Ground.png", "Texture/Orvane/Lamp_Left.png",
          "Texture/Orvane/Sword_Main2.jpg", "Texture/Menu/Loading_Zavek.png",
          "Texture/Guide/Tessik/2.jpg", "Texture/Ani/Crack3.png", "Texture/Menu/Close.png",
          "Texture/Menu/Transisi.png"}) {
        const Recipe r = fromList(path);
        if (r.path.empty()) continue;
        const auto file = dir / (r.type == FileType::Jpg ? "p.jpg" : "p.png");
        auto ok = renderPicture(r, file);
        ASSERT_TRUE(ok.ok()) << ok.error();
        int w = 0, h = 0, channels = 0;
        ASSERT_TRUE(stbi_info(file.c_str(), &w, &h, &channels)) << path << ": not a picture file";
        EXPECT_EQ(w, r.width()) << path;
        EXPECT_EQ(h, r.height()) << path;
        EXPECT_EQ(channels, r.type == FileType::Jpg ? 3 : 4) << path;
    }
}

TEST(Pictures, OverlaysAreSeeThroughAroundTheirShape) {
    for (const char* path :
         {"Texture/Orvane/Lamp_Flame.png", "Texture/Orvane/Sabuk_Orvane_Shine.png",
          "Texture/Orvane/Shine Sword.png", "Texture/Orvane/Retak5.png"}) {
        const Recipe r = fromList(path);
        if (r.path.empty()) continue;
        auto img = drawPicture(r);
        ASSERT_TRUE(img.ok()) << img.error();
        const auto alpha = [&](int x, int y) {
            return img->rgba[(size_t(y) * img->w + x) * 4 + 3];
        };
        EXPECT_EQ(alpha(0, 0), 0) << path << ": the corner should be clear";
        EXPECT_GT(alpha(img->w / 2, img->h / 2), 128) << path << ": the middle should be drawn";
    }
}

TEST(Pictures, FormsAndHeroesTellApartByColour) {
    // A form alone is enough to pick its hero's scheme (Flame is Orvane's, red). The
    // figure alone counts (weighted by its alpha), not the stage a JPEG has behind it.
    struct Case {
        const char* params;
        int strongest; // 0 red, 1 green, 2 blue
    };
    const Case cases[] = {
        {"form=Flame", 0}, {"form=Storm", 2}, {"hero=Tessik", 1}, {"form=Exceed color=#1040e0", 2}};
    for (const auto& c : cases) {
        auto r = parseLine(std::string("Texture/F.png\tbody\tw=140 h=200 ") + c.params, 1);
        ASSERT_TRUE(r.ok()) << r.error();
        auto img = drawPicture(*r);
        ASSERT_TRUE(img.ok());
        double sum[3] = {0, 0, 0};
        for (size_t i = 0; i < img->rgba.size(); i += 4)
            for (int ch = 0; ch < 3; ++ch)
                sum[ch] += img->rgba[i + ch] * img->rgba[i + 3] / 255.0;
        for (int ch = 0; ch < 3; ++ch) {
            if (ch == c.strongest) continue;
            EXPECT_GT(sum[c.strongest], sum[ch] * 1.2) << c.params;
        }
    }
}

namespace {

Image drawn(const std::string& line) {
    auto r = parseLine(line, 1);
    EXPECT_TRUE(r.ok()) << r.error();
    if (!r.ok()) return {};
    auto img = drawPicture(*r);
    EXPECT_TRUE(img.ok()) << img.error();
    return img.ok() ? *img : Image{};
}

const uint8_t* px(const Image& img, int x, int y) {
    return img.rgba.data() + (size_t(y) * img.w + x) * 4;
}

} // namespace

TEST(Pictures, AJpegFigurePaintsExactlyTheStageItStandsOn) {
    // Corners of the outfit (at its default place, 960, 700 on the view) against the same
    // points of a stage picture centred on the view, and of another hero's stage: the
    // middle of every stage is the same, so the card's edge cannot show on any of them.
    const Image body = drawn("Texture/B.jpg\tbody\tstyle=casual w=900 h=1400");
    for (const char* hero : {"Another_Orvane", "Zavek"}) {
        const Image stage = drawn(std::string("Texture/S.jpg\tstage\thero=") + hero);
        ASSERT_FALSE(stage.rgba.empty());
        // Stage pixel (x, y) is view point (x - 120, y - 68); body pixel (x, y) is view
        // point (x + 510, y - 0).
        for (auto [bx, by] : {std::pair{1, 1}, {898, 1}, {1, 1000}, {898, 1040}, {450, 3}}) {
            const uint8_t* a = px(body, bx, by);
            const uint8_t* b = px(stage, bx + 510 + 120, by + 68);
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_NEAR(a[ch], b[ch], 2) << hero << " at " << bx << "," << by;
        }
    }
}

TEST(Pictures, PartsOfAWeaponLineUpWithTheWholeAndTheLampWithItsLens) {
    // Laid on one another, the pistol's parts cover what the whole pistol covers.
    const Image whole = drawn("Texture/W.png\tweapon\tshape=pistol");
    std::vector<uint8_t> cover(whole.rgba.size() / 4, 0);
    for (const char* part : {"frame", "slide", "trigger", "magazine", "hammer", "barrel"}) {
        const Image p = drawn(std::string("Texture/P.png\tweapon\tshape=pistol part=") + part);
        ASSERT_EQ(p.rgba.size(), whole.rgba.size());
        for (size_t i = 0; i < cover.size(); ++i)
            cover[i] = std::max(cover[i], p.rgba[4 * i + 3]);
    }
    size_t drawnPixels = 0, missed = 0;
    for (size_t i = 0; i < cover.size(); ++i) {
        if (whole.rgba[4 * i + 3] < 200) continue;
        ++drawnPixels;
        if (cover[i] < 100) ++missed;
    }
    ASSERT_GT(drawnPixels, 10000u);
    EXPECT_LT(missed, drawnPixels / 200) << "parts out of place";

    // The lamp layer's hottest pixel sits on the buckle's lens of the same belt.
    const Image lamp = drawn("Texture/L.png\tbelt\tbuckle=hex part=lamp w=1000 h=500");
    int best = -1, bx = 0, by = 0;
    for (int y = 0; y < lamp.h; ++y)
        for (int x = 0; x < lamp.w; ++x) {
            const uint8_t* p = px(lamp, x, y);
            const int v = p[3] * (p[0] + p[1] + p[2]);
            if (v > best) best = v, bx = x, by = y;
        }
    EXPECT_NEAR(bx, 500, 12);
    EXPECT_NEAR(by, 250 + 17.5, 12);
}
