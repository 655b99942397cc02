// The element tree as drawn: every kind of element, letterboxing, the
// camera and layers, draw order, the material parameters, and when
// pictures are prepared and dropped.
#include "engine/render/Letterbox.hpp"
#include "engine/runner/Runner.hpp"
#include "engine/scene/Button.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/scene/SceneTree.hpp"
#include "frontends/sdl/Painter.hpp"

#include "Support.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

namespace vantor::sdl {
namespace {

using check::at;
using check::Rgb;

// Fixture for drawing tests: it boots a headless app on a folder of freshly written pictures and
// paints that app's tree into memory, so a test can change elements and then look at single
// pixels. Tests that add pictures of their own write the file first, and only then give its path
// to an element.
class Drawn : public ::testing::Test {
  protected:
    // Colours are written as 0xRRGGBBAA. If the boot fails, the fatal assertion ends SetUp and
    // gtest skips the test body, so no test runs with a null painter.
    void SetUp() override {
        assets = check::makeCheckAssets("scene");
        // Four bands of 30 rows each, top to bottom green, red, blue, yellow: row 119 gives 119 /
        // 30 = 3, the last entry. A cut that keeps the middle half of the rows therefore shows red
        // over blue and no green or yellow.
        check::writeRgbaPng(assets / "Texture/Check/Bands.png", 240, 120, [](int, int y) {
            const std::uint32_t bands[] = {0x00FF00FFu, 0xFF0000FFu, 0x0000FFFFu, 0xFFFF00FFu};
            return bands[y / 30];
        });
        // The same four colours as columns of 60 pixels, for cuts that take away the sides instead
        // of the top and bottom.
        check::writeRgbaPng(assets / "Texture/Check/Stripes.png", 240, 120, [](int x, int) {
            const std::uint32_t bands[] = {0x00FF00FFu, 0xFF0000FFu, 0x0000FFFFu, 0xFFFF00FFu};
            return bands[x / 60];
        });
        // Taller than wide on purpose: the meter test relies on this shape to make the filling run
        // upwards from the bottom.
        check::writeRgbaPng(assets / "Texture/Check/Tall.png", 40, 200,
                            [](int, int) { return 0xFFFFFFFFu; });
        app = check::headlessCheckApp(assets, out);
        auto r = app->boot();
        ASSERT_TRUE(r) << r.error();
        // Made after the boot, because it takes the asset store of the booted app's tree.
        painter = std::make_unique<Painter>(app->tree().assets(), 2);
    }

    SceneTree& tree() { return app->tree(); }
    Node& root() { return *tree().root(); }
    // The buffer belongs to the painter, so read a frame before painting the next one. Tests that
    // compare two frames copy the pixels out first.
    const PixelBuffer& paint(int w = 1920, int h = 1080) { return painter->paint(tree(), w, h); }

    // Hands the node to its parent, or to the root when none is given, and returns a plain pointer
    // to it. That pointer is taken before the move, which leaves n empty. The tree owns the node
    // from then on, so the pointer must not be used once the node has been freed.
    template <class T> T* add(std::unique_ptr<T> n, Node* parent = nullptr) {
        T* raw = n.get();
        (parent ? parent : &root())->addChild(std::move(n));
        return raw;
    }
    // The position is the box's top left corner: {900, 500} with size {120, 80} covers 900..1020
    // by 500..580.
    Rect* rect(Vec2 pos, Vec2 size, Color c, Node* parent = nullptr) {
        auto r = std::make_unique<Rect>();
        r->setPosition(pos);
        r->setSize(size);
        r->setColor(c);
        return add(std::move(r), parent);
    }
    // Unlike a box, a picture is centred on its position: a 240 wide one at x = 480 covers
    // 360..600. The probes below are worked out from that.
    Picture* picture(const std::string& path, Vec2 pos, Node* parent = nullptr) {
        auto p = std::make_unique<Picture>();
        p->setPicture(path);
        p->setPosition(pos);
        return add(std::move(p), parent);
    }

    // The order matters at the end of a test: members are destroyed last to first, so the painter
    // goes before the app whose asset store it was given, and the app before the stream it was
    // given.
    std::filesystem::path assets;
    std::ostringstream out;
    std::unique_ptr<HeadlessApp> app;
    std::unique_ptr<Painter> painter;
};

// Reads the screen as booted, before any element is added. Most probes come in pairs, one inside
// an element and one just beyond its edge, so that a wrong size or place fails as surely as a
// missing element. The meter's bar starts at x = 1200 and is 400 wide, so a quarter ends at 1300,
// and 1250 and 1350 lie on either side of it.
TEST_F(Drawn, EveryKindOfElementShowsWhereTheScreenPutsIt) {
    const PixelBuffer& f = paint();
    ASSERT_EQ(f.width, 1920);
    struct Probe {
        const char* what;
        int x, y;
        Rgb want;
        // Entries that leave this out get 0, an exact match. The faded white allows 3 for rounding
        // in the mix.
        int tolerance = 0;
    };
    const Probe probes[] = {
        {"top left marker", 30, 30, {255, 0, 0}},
        {"top right marker", 1890, 30, {0, 255, 0}},
        {"bottom left marker", 30, 1050, {0, 0, 255}},
        {"bottom right marker", 1890, 1050, {255, 255, 0}},
        {"picture, left half", 900, 300, check::kMagenta},
        {"picture, right half", 1020, 300, check::kCyan},
        {"beside the picture", 830, 300, check::kBackground},
        {"below the picture", 960, 365, check::kBackground},
        {"turned picture, top", 1600, 240, check::kMagenta},
        {"turned picture, bottom", 1600, 360, check::kCyan},
        {"beside the turned picture", 1530, 300, check::kBackground},
        {"region, its left edge", 345, 650, check::kCyan},
        {"region, its right edge", 455, 650, check::kCyan},
        {"meter, the filled quarter", 1250, 650, {255, 255, 255}},
        {"meter, the empty rest", 1350, 650, check::kBackground},
        {"half-faded white", 1550, 900, {138, 138, 142}, 3},
        {"box", 200, 450, {255, 136, 0}},
        {"a button without a picture draws nothing", 960, 540, check::kBackground},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(at(f, p.x, p.y).near(p.want, p.tolerance)) << p.what << ": " << at(f, p.x, p.y);

    // Where a glyph's strokes fall depends on the font, so bright pixels are counted over the
    // label's 600 by 100 box instead of probing one point. Of its 60000 pixels, more than 1500 but
    // fewer than 30000 must be lit.
    int lit = 0;
    for (int y = 820; y < 920; ++y)
        for (int x = 660; x < 1260; ++x)
            if (at(f, x, y).r > 200 && at(f, x, y).g > 200) ++lit;
    EXPECT_GT(lit, 1500) << "the label's text is drawn in its box";
    EXPECT_LT(lit, 600 * 100 / 2) << "and it is text, not a filled box";
}

TEST_F(Drawn, TheDesignScreenIsLetterboxedWholeInAnyWindow) {
    struct Case {
        int w, h;
    };
    // The sizes cover bars above and below (1000x800, 800x1000), bars at the sides (2560x1080), an
    // exact fit (640x360) and an odd size that is only nearly 16:9 (1367x769), where rounding to
    // whole pixels shows.
    for (Case c :
         {Case{1000, 800}, Case{800, 1000}, Case{2560, 1080}, Case{640, 360}, Case{1367, 769}}) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
        const PixelBuffer& f = paint(c.w, c.h);
        const Letterbox lb = Letterbox::fit(c.w, c.h);
        const PixelRect r = lb.content();
        // The content has whole-pixel edges, so its ratio can only come close: 1000 wide wants
        // 562.5 rows, and 562 gives 1.779 instead of 1.778.
        EXPECT_NEAR(double(r.x1 - r.x0) / (r.y1 - r.y0), 16.0 / 9.0, 0.01);
        EXPECT_TRUE(r.x0 == 0 || r.y0 == 0) << "it touches two sides";
        // Each corner marker, inside the content; black outside it.
        auto probe = [&](double dx, double dy) {
            // Maps a point of the 1920x1080 design screen into the window, then cuts to the pixel
            // that holds it. At 640x360 the point (20, 20) becomes 6.67 and reads pixel 6.
            const Vec2 p = lb.toPixels({dx, dy});
            return at(f, int(p.x), int(p.y));
        };
        EXPECT_TRUE(probe(20, 20).near({255, 0, 0}, 20)) << probe(20, 20);
        EXPECT_TRUE(probe(1900, 20).near({0, 255, 0}, 20));
        EXPECT_TRUE(probe(20, 1060).near({0, 0, 255}, 20));
        EXPECT_TRUE(probe(1900, 1060).near({255, 255, 0}, 20));
        // Bars of one pixel or none, as rounding can leave, have no middle to probe and are passed
        // over. Otherwise both bars are read halfway: at 2560x1080 the content runs from 320 to
        // 2240, and the side probes below read x = 160 and x = 2400.
        if (r.y0 > 1) {
            EXPECT_TRUE(at(f, c.w / 2, r.y0 / 2).near(check::kBlack, 0));
            EXPECT_TRUE(at(f, c.w / 2, (r.y1 + c.h) / 2).near(check::kBlack, 0));
        }
        if (r.x0 > 1) {
            EXPECT_TRUE(at(f, r.x0 / 2, c.h / 2).near(check::kBlack, 0));
            EXPECT_TRUE(at(f, (r.x1 + c.w) / 2, c.h / 2).near(check::kBlack, 0));
        }
    }
}

TEST_F(Drawn, TheCameraMovesAndZoomsTheWorldButNotLayers) {
    Rect* world = rect({900, 500}, {120, 80}, Color{1, 0, 0, 1});
    auto layer = std::make_unique<Layer>();
    Layer* hud = add(std::move(layer));
    rect({100, 900}, {100, 100}, Color{0, 1, 0, 1}, hud);
    auto cam = std::make_unique<Camera>();
    cam->setPosition({960 + 400, 540});
    cam->setZoom({2, 2});
    Camera* camera = add(std::move(cam));
    camera->setCurrent(true);
    (void)world;
    const PixelBuffer& f = paint();
    // The world point (1360, 540) is now the centre; z = 2 shows twice as
    // much, so the red box (900..1020, 500..580) lands at 730..790, 520..560.
    EXPECT_TRUE(at(f, 760, 540).near({255, 0, 0})) << at(f, 760, 540);
    // This point lies inside the box's own world coordinates, so it would be red if the camera
    // were ignored.
    EXPECT_TRUE(at(f, 920, 540).near(check::kBackground)) << "not where it was";
    // The corner markers moved with the world too; the layer's box did not.
    EXPECT_TRUE(at(f, 150, 950).near({0, 255, 0})) << at(f, 150, 950);
}

TEST_F(Drawn, LaterElementsAndHigherLayersDrawOnTop) {
    // A layer made early still covers the world made after it; layer 2
    // covers layer 1 whatever the child order.
    auto l2 = std::make_unique<Layer>();
    ASSERT_EQ(l2->setProperty("layer", Value(2)), SetStatus::Ok);
    Layer* top = add(std::move(l2));
    Layer* mid = add(std::make_unique<Layer>());
    // The boxes are nested so that each probe has a rival underneath: at (50, 50) blue must beat
    // green and white, at (150, 150) green must beat white, and at (280, 280) magenta must beat
    // its older sibling. The blue layer was added before the green one, so child order alone would
    // give the wrong answer at (50, 50).
    rect({0, 0}, {100, 100}, Color{0, 0, 1, 1}, top);
    rect({0, 0}, {200, 200}, Color{0, 1, 0, 1}, mid);
    rect({0, 0}, {300, 300}, Color{1, 1, 1, 1});
    rect({250, 250}, {100, 100}, Color{1, 0, 1, 1});
    const PixelBuffer& f = paint();
    EXPECT_TRUE(at(f, 50, 50).near({0, 0, 255}));
    EXPECT_TRUE(at(f, 150, 150).near({0, 255, 0}));
    EXPECT_TRUE(at(f, 220, 220).near({255, 255, 255}));
    EXPECT_TRUE(at(f, 280, 280).near({255, 0, 255})) << "the later sibling is on top";
}

TEST_F(Drawn, TheAspectKeeperCutsThePictureToKeepItsProportions) {
    // Twice as wide as tall on the screen: the ratio 0.5 keeps only the
    // middle half of the rows (red and blue bands).
    Picture* wide = picture("Texture/Check/Bands.png", {480, 820});
    wide->setScale({2, 1});
    const PixelBuffer& before = paint();
    // The picture covers rows 760 to 880, so y = 770 reads source row 10, in the green band.
    EXPECT_TRUE(at(before, 480, 770).near({0, 255, 0})) << "without the ratio all four bands show";
    // Rows 30 to 90 are now stretched over the same 120 pixels. y = 775 reads row 30 + 15 / 2 =
    // 37.5, which is red, and y = 865 reads row 82.5, which is blue.
    wide->setMaterialParam("aspek_rasio", Value(0.5));
    const PixelBuffer& f = paint();
    EXPECT_TRUE(at(f, 480, 775).near({255, 0, 0})) << at(f, 480, 775);
    EXPECT_TRUE(at(f, 480, 865).near({0, 0, 255})) << at(f, 480, 865);
    // Twice as tall: the ratio 2 keeps the middle columns.
    Picture* tall = picture("Texture/Check/Stripes.png", {1400, 850});
    tall->setScale({1, 2});
    // Columns 60 to 180 now fill the 240 pixels from 1280 to 1520: x = 1285 reads column 62.5,
    // red, and x = 1515 reads column 177.5, blue.
    tall->setMaterialParam("aspek_rasio", Value(2.0));
    const PixelBuffer& g = paint();
    EXPECT_TRUE(at(g, 1285, 850).near({255, 0, 0})) << at(g, 1285, 850);
    EXPECT_TRUE(at(g, 1515, 850).near({0, 0, 255})) << at(g, 1515, 850);
}

TEST_F(Drawn, AMeterShowsItsFractionAndATallOneFillsFromTheBottom) {
    Picture* meter = tree().root()->findAs<Picture>("Meter");
    ASSERT_NE(meter, nullptr);
    struct Case {
        Value value;
        int filledTo; // first pixel column left empty
    };
    // The bar spans 1200 to 1600, so a value v fills up to 1200 + 400 * v after being held to
    // 0..1: 2.5 counts as 1 and -1 as 0.
    for (const Case& c : {Case{Value(0.0), 1200}, Case{Value(1.0), 1600}, Case{Value(2.5), 1600},
                          Case{Value(-1.0), 1200}, Case{Value(0.5), 1400}}) {
        meter->setMaterialParam("progress_value", c.value);
        const PixelBuffer& f = paint();
        // An empty meter has no filled column to read and a full one no empty column, hence the
        // two guards. The probes stay 3 pixels off the edge, clear of any blending there.
        if (c.filledTo > 1202) {
            EXPECT_TRUE(at(f, c.filledTo - 3, 650).near({255, 255, 255}));
        }
        if (c.filledTo < 1598) {
            EXPECT_TRUE(at(f, c.filledTo + 3, 650).near(check::kBackground));
        }
    }
    // Not a number: the parameter is not a meter's, the picture is whole.
    meter->setMaterialParam("progress_value", Value(std::string("full")));
    // The loop ended at 0.5, which leaves x = 1590 empty. White here shows that the text value
    // switched the meter off and did not leave the last number in force.
    EXPECT_TRUE(at(paint(), 1590, 650).near({255, 255, 255}));

    Picture* tall = picture("Texture/Check/Tall.png", {1800, 500});
    // No edge is named here, so the direction comes from the picture's shape. It covers rows 400
    // to 600, and a quarter of that is the 50 rows from 550 down.
    tall->setMaterialParam("progress_value", Value(0.25));
    const PixelBuffer& f = paint();
    EXPECT_TRUE(at(f, 1800, 590).near({255, 255, 255})) << "the bottom quarter";
    EXPECT_TRUE(at(f, 1800, 540).near(check::kBackground)) << "above it nothing";
}

TEST_F(Drawn, APictureIsPreparedOnceAndDroppedWhenReleased) {
    SceneRenderer& scene = painter->scene();
    paint();
    const auto prepared = scene.texturesPrepared();
    // Bands, Stripes and Tall are on disk too, but no element names them, so they are not held.
    EXPECT_EQ(scene.texturesHeld(), 2u) << "Face and Bar";
    for (int i = 0; i < 3; ++i)
        paint();
    EXPECT_EQ(scene.texturesPrepared(), prepared) << "not prepared again each frame";

    // Hidden is not released: the picture stays ready.
    Node* face = root().find("Face");
    face->hide();
    paint();
    EXPECT_EQ(scene.texturesHeld(), 2u);
    face->show();

    // Released by every element that showed it: dropped after that frame.
    for (const char* name : {"Face", "Spin", "Half"})
        ASSERT_EQ(root().find(name)->setProperty("picture", Value{}), SetStatus::Ok);
    paint();
    EXPECT_EQ(scene.texturesHeld(), 1u);
    // Given back: prepared anew.
    root().find("Face")->setProperty("picture", Value(std::string("Texture/Check/Face.png")));
    paint();
    EXPECT_EQ(scene.texturesHeld(), 2u);
    EXPECT_EQ(scene.texturesPrepared(), prepared + 1);
}

TEST_F(Drawn, AMissingPictureDrawsNothingAndIsNotLookedUpEveryFrame) {
    picture("Texture/Check/Nowhere.png", {960, 900});
    paint();
    paint();
    EXPECT_EQ(painter->scene().texture("Texture/Check/Nowhere.png"), nullptr);
    EXPECT_TRUE(at(paint(), 960, 900).near(check::kBackground));
}

TEST_F(Drawn, AButtonShowsItsPressedPictureWhileHeld) {
    Node* go = root().find("Go");
    ASSERT_EQ(go->setProperty("picture", Value(std::string("Texture/Check/Bar.png"))),
              SetStatus::Ok);
    ASSERT_EQ(go->setProperty("picture_pressed", Value(std::string("Texture/Check/Face.png"))),
              SetStatus::Ok);
    // The 400×60 bar fits the 300×120 box: 300×45, centred.
    const PixelBuffer& up = paint();
    EXPECT_TRUE(at(up, 960, 540).near({255, 255, 255}));
    EXPECT_TRUE(at(up, 960, 570).near(check::kBackground));
    // The press is followed by one tree frame before painting, so that the button has taken it in.
    // Face is 240x120 and fits the 300x120 box at its own size, from 840 to 1080, which puts x =
    // 900 in its magenta left half.
    tree().fingerDown(0, {960, 540});
    tree().frame(1.0 / 60);
    const PixelBuffer& down = paint();
    EXPECT_TRUE(at(down, 900, 540).near(check::kMagenta)) << at(down, 900, 540);
}

TEST_F(Drawn, ParticlesBurstTheSameWayForTheSameState) {
    auto e = std::make_unique<ParticleEmitter>();
    e->setPosition({960, 700});
    ASSERT_EQ(e->setProperty("picture", Value(std::string("Texture/Check/Dot.png"))),
              SetStatus::Ok);
    ASSERT_EQ(e->setProperty("one_shot", Value(true)), SetStatus::Ok);
    ASSERT_EQ(e->setProperty("amount", Value(24)), SetStatus::Ok);
    ParticleEmitter* emitter = add(std::move(e));
    emitter->restart();
    for (int i = 0; i < 12; ++i)
        tree().frame(1.0 / 60);
    // Painting must not move the particles: only tree().frame advances them, so two paints in a
    // row have to match pixel for pixel. The copies are needed because painting goes on below.
    const std::vector<std::uint32_t> first = paint().pixels;
    const std::vector<std::uint32_t> again = paint().pixels;
    EXPECT_EQ(first, again);
    int lit = 0;
    const PixelBuffer& f = paint();
    // The counted area stops at y = 800, above the label's box that starts at 820, so that bright
    // text is not taken for sparks.
    for (int y = 450; y < 800; ++y)
        for (int x = 760; x < 1160; ++x)
            if (Rgb c = at(f, x, y); c.r > 150 && c.g > 150 && c.b > 150) ++lit;
    EXPECT_GT(lit, 200) << "the burst is drawn with its picture";
    tree().frame(1.0 / 60);
    EXPECT_NE(paint().pixels, first) << "and it moves on with time";
    for (int i = 0; i < 60; ++i)
        tree().frame(1.0 / 60);
    EXPECT_FALSE(emitter->emitting());
    EXPECT_TRUE(at(paint(), 960, 700).near(check::kBackground)) << "a one-shot burst ends";
}

TEST_F(Drawn, PicturesAreMadeAheadAndWithoutWaitingOneStillComingIsLeftOut) {
    SceneRenderer& scene = painter->scene();
    paint();
    const auto before = scene.texturesPrepared();
    // A hidden picture is made as soon as it joins the tree.
    check::writeRgbaPng(assets / "Texture/Check/Later.png", 64, 64,
                        [](int, int) { return 0x00FF00FFu; });
    Picture* later = picture("Texture/Check/Later.png", {300, 200});
    later->hide();
    paint();
    // Waits for the workers with a bound: after 3000 rounds the loop gives up and the checks below
    // fail, where an open loop would hang. It paints every round so that finished pictures can be
    // taken in.
    for (int i = 0; i < 3000 && scene.texturesPending() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        paint();
    }
    EXPECT_EQ(scene.texturesPrepared(), before + 1) << "made while hidden";
    later->show();
    EXPECT_TRUE(at(paint(), 300, 200).near({0, 255, 0}));
    EXPECT_EQ(scene.texturesPrepared(), before + 1) << "and not made again when shown";

    // Not waiting: a picture still being made is left out of the frame, and
    // shows in a later one without holding any up.
    scene.setWaitForPictures(false);
    check::writeRgbaPng(assets / "Texture/Check/Big.png", 2048, 1024,
                        [](int x, int) { return x < 1024 ? 0xFF0000FFu : 0x0000FFFFu; });
    Picture* big = picture("Texture/Check/Big.png", {960, 540});
    big->setScale({0.5, 0.5});
    const PixelBuffer& first = paint();
    // Whether the picture is still being made here depends on the machine, so the check applies
    // only when it is. The large size makes that likely.
    if (scene.texturesPending() > 0) {
        EXPECT_FALSE(at(first, 700, 540).near({255, 0, 0})) << "not drawn before it is made";
    }
    for (int i = 0; i < 3000 && scene.texturesPending() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        paint();
    }
    const PixelBuffer& f = paint();
    // At half scale the picture covers 448 to 1472 with its colours meeting at x = 960, so the two
    // probes read one half each.
    EXPECT_TRUE(at(f, 700, 540).near({255, 0, 0})) << at(f, 700, 540);
    EXPECT_TRUE(at(f, 1220, 540).near({0, 0, 255})) << at(f, 1220, 540);
}

TEST_F(Drawn, TheWindowDrawsBigLayersFromCopiesAtItsSizeAsAScreenshotShowsThem) {
    // A full-screen layer with detail in it, in a window smaller than the
    // design screen.
    check::writeRgbaPng(assets / "Texture/Check/Layer.png", 1920, 1080, [](int x, int y) {
        // Smooth ramps in red and green, reaching 255 at the last column and row, with 40 pixel
        // squares in blue. The hard edges of the squares make different filtering visible, which
        // the loop below depends on.
        const std::uint32_t r = std::uint32_t(x * 255 / 1919), g = std::uint32_t(y * 255 / 1079);
        const std::uint32_t b = ((x / 40 + y / 40) % 2) ? 200u : 40u;
        return (r << 24) | (g << 16) | (b << 8) | 0xFFu;
    });
    auto layer = std::make_unique<Picture>();
    layer->setPicture(std::string("Texture/Check/Layer.png"));
    layer->setPosition({960, 540});
    layer->setOpacity(0.8);
    // Index 0 puts the layer first among the root's children, so the rest of the screen is drawn
    // over it.
    root().addChild(std::move(layer), 0);
    const std::vector<std::uint32_t> shot = paint(1280, 720).pixels;
    SceneRenderer& scene = painter->scene();
    scene.setWaitForPictures(false);
    std::vector<std::uint32_t> window;
    // Until the copy is ready the window draws just as the screenshot did, so the first frame that
    // differs is the sign that the copy is in use.
    for (int i = 0; i < 3000; ++i) {
        window = paint(1280, 720).pixels;
        if (window != shot) break; // drawn from the copy now
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_NE(window, shot) << "the copy was never used";
    ASSERT_EQ(window.size(), shot.size());
    std::size_t close = 0;
    // Each pixel may be off by 24, and 3 in 100 may be off by more, since filtering once ahead of
    // time does not give the same values along hard edges.
    for (std::size_t i = 0; i < shot.size(); ++i)
        if (check::rgb(window[i]).near(check::rgb(shot[i]), 24)) ++close;
    EXPECT_GT(close, shot.size() * 97 / 100)
        << "the same picture, filtered once instead of each frame";
    scene.setWaitForPictures(true);
}

TEST_F(Drawn, APictureToBeShownSoonIsMadeAheadAndKeptUntilItIsShown) {
    SceneRenderer& scene = painter->scene();
    tree().setPictureHints(&scene);
    paint();
    check::writeRgbaPng(assets / "Texture/Check/Soon.png", 32, 32,
                        [](int, int) { return 0xFFFFFFFFu; });
    const auto before = scene.texturesPrepared();
    // The second path has no file. It must neither disturb the first nor add to the count of
    // prepared pictures checked below.
    tree().picturesSoon({"Texture/Check/Soon.png", "Texture/Check/Nowhere.png"});
    for (int i = 0; i < 30; ++i)
        paint(); // named by no element all this while
    picture("Texture/Check/Soon.png", {100, 700});
    EXPECT_TRUE(at(paint(), 100, 700).near({255, 255, 255}));
    EXPECT_EQ(scene.texturesPrepared(), before + 1) << "the hinted one, made once";
    // The painter is destroyed before the app, so the tree must not be left pointing at its
    // renderer.
    tree().setPictureHints(nullptr);
}

TEST_F(Drawn, PicturesAnElementKeepsStayReadyWhileItIsInTheTree) {
    SceneRenderer& scene = painter->scene();
    check::writeRgbaPng(assets / "Texture/Check/Kept.png", 32, 32,
                        [](int, int) { return 0x00FF00FFu; });
    paint();
    const auto before = scene.texturesPrepared();
    const auto held = scene.texturesHeld();
    Node* keeper = add(std::make_unique<Node>());
    tree().keepPictures(*keeper, {"Texture/Check/Kept.png"});
    paint();
    for (int i = 0; i < 3000 && scene.texturesPending() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        paint();
    }
    // Long past a hint's time, named by no element, it stays made.
    for (int i = 0; i < 700; ++i)
        scene.endFrame(tree());
    EXPECT_EQ(scene.texturesHeld(), held + 1);
    Picture* shown = picture("Texture/Check/Kept.png", {100, 700});
    EXPECT_TRUE(at(paint(), 100, 700).near({0, 255, 0}));
    EXPECT_EQ(scene.texturesPrepared(), before + 1) << "made once, before it was shown";
    // The showing element lets go first, so that the keeper alone holds the picture and its
    // leaving is what gets tested.
    ASSERT_EQ(shown->setProperty("picture", Value{}), SetStatus::Ok);

    // Its keeper leaves: let go of after that frame.
    keeper->queueFree();
    tree().frame(1.0 / 60);
    paint();
    EXPECT_EQ(scene.texturesHeld(), held);
}

// A screen's words: made by the workers in the frame its elements arrive
// (under the cover, or the app's first frame), left out of the window's
// frame until they are ready, and then the same pixels a screenshot has.
class Words : public Drawn {
  protected:
    // Sets everything before the label joins the tree, so its words are first asked for in their
    // final form. The checks are EXPECT because gtest's ASSERT cannot be used in a function that
    // returns a value.
    Label* label(const std::string& text, Vec2 pos, double size, const char* align = "left",
                 Node* parent = nullptr) {
        auto l = std::make_unique<Label>();
        EXPECT_EQ(l->setProperty("text", Value(text)), SetStatus::Ok);
        EXPECT_EQ(l->setProperty("font_size", Value(size)), SetStatus::Ok);
        EXPECT_EQ(l->setProperty("size", Value(Vec2{700, 60})), SetStatus::Ok);
        EXPECT_EQ(l->setProperty("align", Value(align)), SetStatus::Ok);
        l->setPosition(pos);
        return add(std::move(l), parent);
    }
    // Twelve labels with twelve different font sizes, 20 to 53, and all three alignments, so
    // nearly all of the work is new to the renderer.
    void addScreenOfWords() {
        const char* aligns[] = {"left", "center", "right"};
        for (int i = 0; i < 12; ++i)
            label("Words number " + std::to_string(i) + " of the screen",
                  {100 + (i % 2) * 900.0, 60 + i * 80.0}, 20 + i * 3, aligns[i % 3]);
    }
    // The frame as a screenshot draws it: a painter of its own that waits.
    std::vector<std::uint32_t> screenshot() {
        // A separate painter shares nothing already made by the one under test, and painting
        // leaves the tree as it is, so both show the same moment. The size must match the 1280x720
        // the tests paint at, or the pixels cannot be compared.
        Painter shot(tree().assets(), 2);
        return shot.paint(tree(), 1280, 720).pixels;
    }
    // Paints until nothing is pending, at the same size as the tests. The assertion ends only this
    // helper, not the test that called it, but still marks that test as failed.
    void settle() {
        for (int i = 0; i < 3000 && painter->scene().texturesPending() > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            paint(1280, 720);
        }
        ASSERT_EQ(painter->scene().texturesPending(), 0u);
    }
};

TEST_F(Words, AScreensWordsAreMadeAheadAndShowAsAScreenshotHasThem) {
    SceneRenderer& scene = painter->scene();
    scene.setWaitForPictures(false);
    paint(1280, 720);
    // Clears the work of the booted screen first, so that what is pending later comes from the new
    // words alone.
    settle();
    addScreenOfWords();
    const auto leftOut = scene.textsLeftOut();
    const auto arrived = paint(1280, 720).pixels; // the frame they arrive in
    // The workers may already be done on a fast machine, so leaving words out is checked only when
    // some are still pending.
    if (scene.texturesPending() > 0) {
        EXPECT_GT(scene.textsLeftOut(), leftOut) << "not waited for, and counted";
        EXPECT_NE(arrived, screenshot());
    }
    settle();
    const auto window = paint(1280, 720).pixels;
    EXPECT_EQ(window, screenshot()) << "the window's frame, once they are made";
    const auto after = scene.textsLeftOut();
    for (int i = 0; i < 5; ++i)
        paint(1280, 720);
    EXPECT_EQ(scene.textsLeftOut(), after) << "made once, kept while shown";
}

TEST_F(Words, ALabelWhoseWordsChangeShowsTheNewOnesInThatFrame) {
    // A readout that changes every frame must never blink out: with the
    // tree's shape unchanged, its new words are made in the frame itself.
    SceneRenderer& scene = painter->scene();
    scene.setWaitForPictures(false);
    Label* readout = label("0", {200, 300}, 48);
    paint(1280, 720);
    settle();
    const auto leftOut = scene.textsLeftOut();
    for (int i = 1; i <= 5; ++i) {
        readout->setText("count " + std::to_string(i * 111));
        const auto window = paint(1280, 720).pixels;
        // There is no settle between the change and the comparison: the very frame that follows
        // setText must already match.
        EXPECT_EQ(window, screenshot()) << "frame " << i;
    }
    EXPECT_EQ(scene.textsLeftOut(), leftOut);
}

TEST_F(Words, APagesWordsAtSizesInUseShowInTheFrameItArrives) {
    // A guide's page comes without a cover: once its sizes have been drawn,
    // the next page has its words in its very first frame.
    SceneRenderer& scene = painter->scene();
    scene.setWaitForPictures(false);
    // Builds a page under one parent node, so that freeing the parent takes all its labels away
    // together. Both pages use the same two sizes, 60 and 36, which is what lets the second appear
    // at once.
    auto page = [&](const std::string& words) {
        Node* p = add(std::make_unique<Node>());
        label(words + ", the title", {100, 80}, 60, "center", p);
        for (int i = 0; i < 6; ++i)
            label(words + ", step " + std::to_string(i + 1), {100, 240 + i * 100.0}, 36, "left", p);
        return p;
    };
    Node* first = page("The first page");
    paint(1280, 720);
    settle();
    first->queueFree();
    page("The second page");
    tree().frame(1.0 / 60);
    // Counted after the old page is gone and before the new one is first painted, so a single word
    // left out of that paint shows up.
    const auto leftOut = scene.textsLeftOut();
    const auto window = paint(1280, 720).pixels;
    EXPECT_EQ(scene.textsLeftOut(), leftOut);
    EXPECT_EQ(window, screenshot());
}

TEST_F(Words, WordsGoneBeforeTheyWereMadeAreNotKeptWaiting) {
    SceneRenderer& scene = painter->scene();
    scene.setWaitForPictures(false);
    paint(1280, 720);
    settle();
    Label* brief = label("here for a frame", {200, 300}, 40);
    // One paint is enough to have the words asked for. There is deliberately no settle, so the
    // label can go while they are still being made.
    paint(1280, 720);
    brief->queueFree();
    tree().frame(1.0 / 60);
    // Asked for, never taken: given up once they have not been wanted for
    // a second, made or not.
    for (int i = 0; i < 70; ++i)
        paint(1280, 720);
    EXPECT_EQ(scene.texturesPending(), 0u);
}

} // namespace
} // namespace vantor::sdl
