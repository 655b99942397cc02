// The desktop and the page draw the same screen by the same rules: a
// screen with meters, an aspect-kept picture, sparks, a region, a turned
// picture, a label, faded boxes and light added to what is below goes through the desktop's path
// (the quads our rasterizer draws) and the page's (the numbers host.js draws, read back the way it
// reads them), and every picture, box and text lands on the same pixels with the same part of the
// same picture and colour.
#include "engine/assets/AssetStore.hpp"
#include "engine/runner/Runner.hpp"
#include "engine/scene/Button.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/scene/SceneTree.hpp"
#include "frontends/sdl/SceneRenderer.hpp"
#include "frontends/web/src/CanvasFrame.hpp"

#include "Support.hpp"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace vantor {
namespace {

// The page's side of the pictures: numbered as they are first drawn, as
// the web front end hands them to the page.
class PageIds : public PictureSource {
  public:
    explicit PageIds(AssetStore* assets) : m_assets(assets) {}
    std::optional<PictureInfo> picture(const std::string& path) override {
        auto it = m_ids.find(path);
        if (it == m_ids.end()) {
            auto img = m_assets->loadImage(path);
            if (!img) return std::nullopt;
            it = m_ids.emplace(path, Entry{int(m_ids.size()) + 1, img->width, img->height}).first;
        }
        return PictureInfo{PictureHandle(it->second.id), it->second.w, it->second.h};
    }
    std::string pathOf(int id) const {
        for (const auto& [path, e] : m_ids)
            if (e.id == id) return path;
        return {};
    }

  private:
    struct Entry {
        int id, w, h;
    };
    AssetStore* m_assets;
    std::map<std::string, Entry> m_ids;
};

// What one command puts on the frame, whoever draws it: where each corner
// of the part of the picture read lands, which picture, which colour.
struct Footprint {
    std::string kind;
    std::string picture;
    Vec2 corners[4];
    double sx = 0, sy = 0, sw = 0, sh = 0;
    double r = 1, g = 1, b = 1, a = 1;
    Blend blend = Blend::Mix;
    std::string text;
};

std::ostream& operator<<(std::ostream& o, const Footprint& f) {
    o << f.kind << " " << f.picture << f.text << " at";
    for (const Vec2& c : f.corners)
        o << " (" << c.x << ", " << c.y << ")";
    return o << " reading [" << f.sx << ", " << f.sy << ", " << f.sw << ", " << f.sh << "]";
}

// The corners of a rectangle (x, y, w, h) through m, in the order the
// source's top left, top right, bottom left, bottom right reach it.
void corners(Footprint& f, const Transform2D& m, double x, double y, double w, double h,
             bool flipH) {
    const double l = flipH ? x + w : x, r = flipH ? x : x + w;
    f.corners[0] = m.apply({l, y});
    f.corners[1] = m.apply({r, y});
    f.corners[2] = m.apply({l, y + h});
    f.corners[3] = m.apply({r, y + h});
}

// The desktop: what the rasterizer gets.
std::vector<Footprint> desktop(sdl::SceneRenderer& renderer, const SceneTree& tree,
                               const Letterbox& box, PixelRect& clip) {
    std::vector<sdl::Quad> quads;
    renderer.build(tree, box, quads);
    clip = renderer.lastList().clip;
    // Which picture a texture is: the renderer's own lookup, backwards.
    std::map<const sdl::Texture*, std::string> names;
    std::unordered_set<std::string> named;
    namedPictures(*tree.root(), named);
    for (const std::string& path : named)
        if (const sdl::Texture* t = renderer.texture(path)) names[t] = path;
    std::vector<Footprint> out;
    std::size_t text = 0;
    for (const sdl::Quad& q : quads) {
        EXPECT_EQ(q.clip.x0, clip.x0);
        EXPECT_EQ(q.clip.y1, clip.y1);
        Footprint f;
        if (q.texture && !names.count(q.texture)) {
            // A label's text, rendered by the desktop's font: its box is
            // what both sides share.
            while (text < renderer.lastList().cmds.size() &&
                   renderer.lastList().cmds[text].kind != DrawKind::Text)
                ++text;
            const DrawCmd& c = renderer.lastList().cmds[text++];
            f.kind = "text";
            f.text = std::string(renderer.lastList().textOf(c));
            corners(f, q.toPixels, c.x, c.y, c.w, c.h, false);
        } else {
            f.kind = q.texture ? "picture" : "fill";
            if (q.texture) f.picture = names[q.texture];
            corners(f, q.toPixels, q.x, q.y, q.w, q.h, q.flipH);
            f.sx = q.sx, f.sy = q.sy, f.sw = q.sw, f.sh = q.sh;
        }
        f.r = q.tint.r, f.g = q.tint.g, f.b = q.tint.b, f.a = q.tint.a;
        f.blend = q.blend;
        out.push_back(f);
    }
    return out;
}

// The page: the numbers it is sent, read as host.js reads them.
std::vector<Footprint> page(PageIds& ids, const SceneTree& tree, const Letterbox& box,
                            PixelRect& clip, Color& background) {
    DrawList list;
    drawScene(tree, box, ids, list);
    web::CanvasFrame frame;
    frame.encode(list);
    std::vector<web::CanvasCommand> commands;
    EXPECT_TRUE(web::readFrame(frame, clip, background, commands));
    EXPECT_EQ(frame.numbers[0], float(box.width));
    std::vector<Footprint> out;
    for (const web::CanvasCommand& c : commands) {
        Footprint f;
        // The page mirrors through the transform it is given.
        corners(f, c.transform, c.x, c.y, c.w, c.h, false);
        switch (c.op) {
        case web::Op::Picture:
            f.kind = "picture";
            f.picture = ids.pathOf(c.picture);
            f.sx = c.sx, f.sy = c.sy, f.sw = c.sw, f.sh = c.sh;
            break;
        case web::Op::Fill:
            f.kind = "fill";
            break;
        case web::Op::Text:
            f.kind = "text";
            f.text = c.text;
            break;
        }
        f.r = c.r, f.g = c.g, f.b = c.b, f.a = c.alpha;
        f.blend = c.blend;
        out.push_back(f);
    }
    return out;
}

class SameDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        assets = sdl::check::makeCheckAssets("same");
        sdl::check::writeRgbaPng(assets / "Texture/Check/Bands.png", 240, 120,
                                 [](int, int y) { return y < 60 ? 0xFF0000FFu : 0x0000FFFFu; });
        app = sdl::check::headlessCheckApp(assets, out);
        auto r = app->boot();
        ASSERT_TRUE(r) << r.error();
        buildExtras();
    }

    // More of what a hero screen shows: an aspect-kept picture, meters
    // filling from other edges (one mirrored, one turned), a faded group
    // with a tinted picture, sparks with a picture and without (the ones
    // with a picture added as light), a turned glow and a flash.
    void buildExtras() {
        Node& root = *tree().root();
        auto kept = std::make_unique<Picture>();
        kept->setPicture("Texture/Check/Bands.png");
        kept->setPosition({480, 200});
        kept->setScale({2, 1});
        kept->setMaterialParam("aspek_rasio", Value(0.5));
        root.addChild(std::move(kept));

        auto right = std::make_unique<Picture>();
        right->setPicture("Texture/Check/Face.png");
        right->setPosition({1500, 450});
        ASSERT_EQ(right->setProperty("flip_h", Value(true)), SetStatus::Ok);
        right->setMaterialParam("progress_value", Value(0.4));
        right->setMaterialParam("progress_from", Value(std::string("right")));
        root.addChild(std::move(right));

        auto group = std::make_unique<Node>();
        group->setPosition({300, 900});
        group->setRotation(-30);
        group->setOpacity(0.6);
        auto gauge = std::make_unique<Picture>();
        gauge->setPicture("Texture/Check/Face.png");
        ASSERT_EQ(gauge->setProperty("color", Value(std::string("80ff4080"))), SetStatus::Ok);
        gauge->setMaterialParam("progress_value", Value(0.7));
        gauge->setMaterialParam("progress_from", Value(std::string("top")));
        group->addChild(std::move(gauge));
        root.addChild(std::move(group));

        for (bool withPicture : {true, false}) {
            auto e = std::make_unique<ParticleEmitter>();
            e->setPosition({withPicture ? 1100.0 : 700.0, 750});
            e->setScale({1.5, 1.5});
            if (withPicture) {
                ASSERT_EQ(e->setProperty("picture", Value(std::string("Texture/Check/Dot.png"))),
                          SetStatus::Ok);
            }
            ASSERT_EQ(e->setProperty("one_shot", Value(withPicture)), SetStatus::Ok);
            ASSERT_EQ(e->setProperty("amount", Value(20)), SetStatus::Ok);
            ASSERT_EQ(e->setProperty("color", Value(std::string("fff0b0"))), SetStatus::Ok);
            if (withPicture) e->setBlend(Blend::Add);
            root.addChild(std::move(e));
        }

        auto glow = std::make_unique<Picture>();
        glow->setPicture("Texture/Check/Bands.png");
        glow->setPosition({1700, 250});
        glow->setRotation(20);
        glow->setScale({1.5, 0.8});
        glow->setOpacity(0.7);
        ASSERT_EQ(glow->setProperty("blend", Value(std::string("add"))), SetStatus::Ok);
        root.addChild(std::move(glow));
        auto flash = std::make_unique<Rect>();
        flash->setSize({600, 300});
        flash->setPosition({200, 100});
        flash->setColor(Color{1, 0.9, 0.6, 0.4});
        flash->setBlend(Blend::Add);
        root.addChild(std::move(flash));
    }

    SceneTree& tree() { return app->tree(); }

    std::filesystem::path assets;
    std::ostringstream out;
    std::unique_ptr<HeadlessApp> app;
};

TEST_F(SameDrawing, BothBackEndsPutTheSameThingsOnTheSamePixels) {
    sdl::TextRenderer text;
    sdl::SceneRenderer renderer(tree().assets(), &text);
    PageIds ids(tree().assets());
    const std::pair<int, int> sizes[] = {{1920, 1080}, {1280, 720}, {1000, 800}, {2560, 1080}};
    for (int step = 0; step < 4; ++step) {
        // The bursts move on and the meters change between the looks.
        for (int i = 0; i < 7; ++i)
            tree().frame(1.0 / 60);
        tree().root()->findAs<Picture>("Meter")->setMaterialParam("progress_value",
                                                                  Value(0.2 * step + 0.1));
        for (auto [w, h] : sizes) {
            SCOPED_TRACE(::testing::Message()
                         << w << "x" << h << " after " << (step + 1) * 7 << " frames");
            const Letterbox box = Letterbox::fit(w, h);
            PixelRect deskClip, pageClip;
            Color background;
            const auto a = desktop(renderer, tree(), box, deskClip);
            const auto b = page(ids, tree(), box, pageClip, background);
            EXPECT_EQ(deskClip.x0, pageClip.x0);
            EXPECT_EQ(deskClip.y0, pageClip.y0);
            EXPECT_EQ(deskClip.x1, pageClip.x1);
            EXPECT_EQ(deskClip.y1, pageClip.y1);
            EXPECT_NEAR(background.b, renderer.lastList().background.b, 1e-6);
            ASSERT_EQ(a.size(), b.size());
            int sparks = 0, pictures = 0, lights = 0;
            for (std::size_t i = 0; i < a.size(); ++i) {
                SCOPED_TRACE(::testing::Message() << "desktop " << a[i] << "\npage    " << b[i]);
                ASSERT_EQ(a[i].kind, b[i].kind);
                EXPECT_EQ(a[i].picture, b[i].picture);
                EXPECT_EQ(a[i].text, b[i].text);
                // The page's numbers are 32-bit floats: a hundredth of a
                // pixel is far below what either back end can show.
                for (int k = 0; k < 4; ++k) {
                    EXPECT_NEAR(a[i].corners[k].x, b[i].corners[k].x, 0.01);
                    EXPECT_NEAR(a[i].corners[k].y, b[i].corners[k].y, 0.01);
                }
                EXPECT_NEAR(a[i].sx, b[i].sx, 1e-3);
                EXPECT_NEAR(a[i].sy, b[i].sy, 1e-3);
                EXPECT_NEAR(a[i].sw, b[i].sw, 1e-3);
                EXPECT_NEAR(a[i].sh, b[i].sh, 1e-3);
                EXPECT_NEAR(a[i].r, b[i].r, 1e-6);
                EXPECT_NEAR(a[i].g, b[i].g, 1e-6);
                EXPECT_NEAR(a[i].b, b[i].b, 1e-6);
                EXPECT_NEAR(a[i].a, b[i].a, 1e-6);
                EXPECT_EQ(a[i].blend, b[i].blend);
                if (a[i].blend == Blend::Add) ++lights;
                if (a[i].picture == "Texture/Check/Dot.png") ++sparks;
                if (a[i].kind == "picture") ++pictures;
            }
            EXPECT_GT(sparks, 0) << "the sparks are on both";
            EXPECT_EQ(lights, sparks + 2) << "the sparks, the glow and the flash add light";
            EXPECT_GE(pictures, 8);
        }
    }
}

TEST_F(SameDrawing, TheSharedRulesShowInWhatBothDraw) {
    // The rules themselves, read from the page's side: the aspect-kept
    // picture reads the middle half of its rows, the mirrored meter from
    // the right shows 40 % of its width at its right end, the tall
    // check meter its fraction of the bar.
    PageIds ids(tree().assets());
    PixelRect clip;
    Color background;
    const auto drawn = page(ids, tree(), Letterbox::fit(1920, 1080), clip, background);
    // The last one drawn of a picture near a place: the extras come last.
    auto find = [&](const std::string& picture, double cx) -> const Footprint* {
        const Footprint* found = nullptr;
        for (const Footprint& f : drawn)
            if (f.picture == picture && std::abs((f.corners[0].x + f.corners[3].x) / 2 - cx) < 200)
                found = &f;
        return found;
    };
    const Footprint* kept = find("Texture/Check/Bands.png", 480);
    ASSERT_NE(kept, nullptr);
    EXPECT_NEAR(kept->sy, 30, 1e-3);
    EXPECT_NEAR(kept->sh, 60, 1e-3);
    EXPECT_NEAR(kept->corners[1].x - kept->corners[0].x, 480, 1e-3) << "stretched twice as wide";

    const Footprint* right = find("Texture/Check/Face.png", 1500);
    ASSERT_NE(right, nullptr);
    // 96 of 240 columns, from the picture's left (mirrored: shown on the right).
    EXPECT_NEAR(right->sx, 0, 1e-3);
    EXPECT_NEAR(right->sw, 96, 1e-3);
    EXPECT_NEAR(std::max(right->corners[0].x, right->corners[1].x), 1500 + 120, 1e-3);
    EXPECT_NEAR(std::min(right->corners[0].x, right->corners[1].x), 1500 + 120 - 96, 1e-3);
    EXPECT_GT(right->corners[0].x, right->corners[1].x) << "mirrored";

    const Footprint* meter = find("Texture/Check/Bar.png", 1400);
    ASSERT_NE(meter, nullptr);
    EXPECT_NEAR(meter->sw, 100, 1e-3) << "a quarter of the 400 wide bar";
}

} // namespace
} // namespace vantor
