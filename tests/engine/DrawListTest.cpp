// The drawing rules every back end puts on the screen: what a picture, a
// meter, an aspect-kept picture, a button face and a burst of particles
// become, with opacity and tint down the tree and the letterbox.
#include "Recorder.hpp"

#include "engine/render/DrawList.hpp"
#include "engine/scene/Button.hpp"

#include <gtest/gtest.h>

#include <map>

using namespace vantor;
using namespace vantor::testing;

namespace {

// Pictures by size alone: the rules need nothing else of them.
class Sizes : public PictureSource {
  public:
    // The map keeps its keys sorted, and picture() derives handles from that order, so adding or
    // renaming an entry can change the handles of the others.
    std::map<std::string, std::pair<int, int>> sizes{
        {"Wide.png", {200, 50}}, {"Tall.png", {50, 200}}, {"Square.png", {100, 100}}};
    // The handle is the entry's place in key order plus one: Square.png gets 1, Tall.png 2 and
    // Wide.png 3, so 0 is not handed out. A name outside the map gives nullopt, which is how the
    // tests below stand for a missing picture.
    std::optional<PictureInfo> picture(const std::string& path) override {
        auto it = sizes.find(path);
        if (it == sizes.end()) return std::nullopt;
        return PictureInfo{PictureHandle(std::distance(sizes.begin(), it) + 1), it->second.first,
                           it->second.second};
    }
};

// Holds the scene, the picture sizes and the resulting command list together, so a test can change
// a node, draw again and read the new commands. The children text is pasted between the brackets
// of a JSON array, so it may hold several objects separated by commas.
struct Drawn {
    // Draws once on construction. A test that changes nodes afterwards must call draw() again
    // before reading the list.
    explicit Drawn(const std::string& children, int w = 1920, int h = 1080)
        : stage(R"({"root": {"name": "Root", "children": [)" + children + "]}}") {
        draw(w, h);
    }
    // The defaults do not remember the size given to the constructor: a plain draw() goes back to
    // 1920 × 1080. The tests count commands after repeated calls, so they rely on drawScene
    // replacing the list's contents rather than adding to them.
    void draw(int w = 1920, int h = 1080) {
        drawScene(stage.tree, Letterbox::fit(w, h), sizes, list);
    }
    Picture* picture(const char* path) { return stage.as<Picture>(path); }
    Stage stage;
    Sizes sizes;
    DrawList list;
};

struct Rect4 {
    double x, y, w, h;
};

// The checks do not stop the test, so a failing case reports each wrong side under its own label.
// The tolerance absorbs rounding alone; halves such as 37.5 must still match.
void expectRect(const Rect4& want, double x, double y, double w, double h, const char* what) {
    EXPECT_NEAR(x, want.x, 1e-9) << what;
    EXPECT_NEAR(y, want.y, 1e-9) << what;
    EXPECT_NEAR(w, want.w, 1e-9) << what;
    EXPECT_NEAR(h, want.h, 1e-9) << what;
}

// The value cuts the drawn box and the texels by the same fraction, so the picture is uncovered
// and not squeezed. Wide.png at 0.25 shows 50 of its 200 units: from the left that is x -100 and
// texel 0, from the right x -100 + 150 = 50 and texel 150.
TEST(DrawRules, AMeterGrowsFromTheEdgeItNames) {
    struct Case {
        const char* what;
        const char* picture;
        const char* from; // progress_from, or null
        bool flip;
        double value;
        Rect4 drawn;  // in the picture's local units (it is centred)
        Rect4 source; // texels
    };
    // clang-format off
    const Case cases[] = {
        {"wide, from the left by default", "Wide.png", nullptr, false, 0.25, {-100, -25, 50, 50}, {0, 0, 50, 50}},
        {"mirrored: the mirrored picture's left part", "Wide.png", nullptr, true, 0.25, {-100, -25, 50, 50}, {150, 0, 50, 50}},
        {"from the right", "Wide.png", "right", false, 0.25, {50, -25, 50, 50}, {150, 0, 50, 50}},
        {"from the right, mirrored", "Wide.png", "right", true, 0.25, {50, -25, 50, 50}, {0, 0, 50, 50}},
        {"tall, from the bottom by default", "Tall.png", nullptr, false, 0.25, {-25, 50, 50, 50}, {0, 150, 50, 50}},
        {"from the top", "Tall.png", "top", false, 0.25, {-25, -100, 50, 50}, {0, 0, 50, 50}},
        {"wide from the bottom", "Wide.png", "bottom", false, 0.5, {-100, 0, 200, 25}, {0, 25, 200, 25}},
        {"tall from the left", "Tall.png", "left", false, 0.5, {-25, -100, 25, 200}, {0, 0, 25, 200}},
        {"an unknown edge is the default one", "Wide.png", "diagonal", false, 0.5, {-100, -25, 100, 50}, {0, 0, 100, 50}},
        {"above 1 is full", "Wide.png", "right", false, 2.5, {-100, -25, 200, 50}, {0, 0, 200, 50}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A fresh scene for each case keeps a progress_from set by one case from reaching a later
        // one that tests the default edge.
        Drawn d(R"({"name": "Meter", "kind": "Picture"})");
        Picture* p = d.picture("Meter");
        p->setPicture(c.picture);
        ASSERT_EQ(p->setProperty("flip_h", Value(c.flip)), SetStatus::Ok);
        p->setMaterialParam("progress_value", Value(c.value));
        // A null edge leaves the parameter unset, which is a different input from the unknown word
        // "diagonal", though both must end at the default edge.
        if (c.from) p->setMaterialParam("progress_from", Value(std::string(c.from)));
        d.draw();
        ASSERT_EQ(d.list.cmds.size(), 1u) << c.what;
        const DrawCmd& q = d.list.cmds[0];
        // Mirroring travels as a flag while the drawn box stays unmirrored, so the source has to
        // name the texels that land there: the left quarter of mirrored Wide.png comes from texels
        // 150 to 200.
        EXPECT_EQ(q.flipH, c.flip) << c.what;
        expectRect(c.drawn, q.x, q.y, q.w, q.h, c.what);
        expectRect(c.source, q.sx, q.sy, q.sw, q.sh, c.what);
    }
}

TEST(DrawRules, AnEmptyMeterDrawsNothingAndAWordIsNoMeter) {
    Drawn d(R"({"name": "Meter", "kind": "Picture", "picture": "Wide.png"})");
    Picture* p = d.picture("Meter");
    // Zero and below must give no command at all, not one of zero width. The constructor's draw
    // had no progress value, so the list was filled by a whole picture before this loop.
    for (double v : {0.0, -1.0}) {
        p->setMaterialParam("progress_value", Value(v));
        d.draw();
        EXPECT_TRUE(d.list.cmds.empty()) << v;
    }
    // Text replaces the -1 left by the loop; the full width of 200 shows that neither the word nor
    // the earlier number is taken as a fraction.
    p->setMaterialParam("progress_value", Value(std::string("full")));
    d.draw();
    ASSERT_EQ(d.list.cmds.size(), 1u);
    EXPECT_EQ(d.list.cmds[0].w, 200);
}

TEST(DrawRules, TheAspectKeeperCutsThePictureCentredAndARegionIsCutToThePicture) {
    struct Case {
        const char* what;
        const char* extra; // more of the element's properties
        double ratio;      // aspek_rasio, 0 for none
        Rect4 drawn;
        Rect4 source;
    };
    // clang-format off
    const Case cases[] = {
        {"stretched wide: rows cut", "", 0.5, {-50, -50, 100, 100}, {0, 25, 100, 50}},
        {"stretched tall: columns cut", "", 4, {-50, -50, 100, 100}, {37.5, 0, 25, 100}},
        {"a ratio of 1 keeps it whole", "", 1, {-50, -50, 100, 100}, {0, 0, 100, 100}},
        {"a ratio of 0 or less is no ratio", "", -2, {-50, -50, 100, 100}, {0, 0, 100, 100}},
        {"the cut is of the region", R"(, "region": [0, 0, 100, 40])", 0.5, {-50, -20, 100, 40}, {0, 10, 100, 20}},
        {"a region past the picture reads only the picture", R"(, "region": [60, 80, 80, 40])", 0, {-40, -20, 80, 40}, {60, 80, 40, 20}},
        {"not centred, with an offset", R"(, "centered": false, "offset": [5, 7])", 0, {5, 7, 100, 100}, {0, 0, 100, 100}},
    };
    // clang-format on
    for (const Case& c : cases) {
        Drawn d(std::string(R"({"name": "P", "kind": "Picture", "picture": "Square.png")") +
                c.extra + "}");
        // Zero in the table means the parameter is not set; the -2 case is the one that passes a
        // ratio without meaning.
        if (c.ratio != 0) d.picture("P")->setMaterialParam("aspek_rasio", Value(c.ratio));
        d.draw();
        ASSERT_EQ(d.list.cmds.size(), 1u) << c.what;
        const DrawCmd& q = d.list.cmds[0];
        expectRect(c.drawn, q.x, q.y, q.w, q.h, c.what);
        expectRect(c.source, q.sx, q.sy, q.sw, q.sh, c.what);
    }
    // Kept and filled: the meter takes its fraction of the kept part.
    Drawn both(R"({"name": "P", "kind": "Picture", "picture": "Square.png",
                   "material": {"aspek_rasio": 0.5, "progress_value": 0.5}})");
    ASSERT_EQ(both.list.cmds.size(), 1u);
    // The ratio leaves texel rows 25 to 75 at full width, then the meter takes the left half of
    // that: 50 of 100 columns, and 50 of the 100 drawn units.
    expectRect({-50, -50, 50, 100}, both.list.cmds[0].x, both.list.cmds[0].y, both.list.cmds[0].w,
               both.list.cmds[0].h, "kept and filled");
    expectRect({0, 25, 50, 50}, both.list.cmds[0].sx, both.list.cmds[0].sy, both.list.cmds[0].sw,
               both.list.cmds[0].sh, "kept and filled");
}

TEST(DrawRules, OpacityMultipliesDownTheTreeAndTheLetterboxPlacesEverything) {
    Drawn d(R"({"name": "Group", "opacity": 0.5, "position": [100, 0], "children": [
                 {"name": "P", "kind": "Picture", "picture": "Square.png", "color": "ff800080",
                  "opacity": 0.5, "position": [0, 50]},
                 {"name": "Gone", "kind": "Rect", "opacity": 0},
                 {"name": "Missing", "kind": "Picture", "picture": "Nowhere.png"},
                 {"name": "Box", "kind": "Rect", "color": "00ff00", "size": [10, 20]}]})",
            960, 1080);
    // 960 × 1080: half the scale, bars above and below.
    EXPECT_EQ(d.list.clip.x0, 0);
    EXPECT_EQ(d.list.clip.y0, 270);
    EXPECT_EQ(d.list.clip.y1, 810);
    EXPECT_EQ(d.list.background.r, kScreenBackground.r);
    // Four children give two commands, in tree order, so index 0 is P and index 1 is Box.
    ASSERT_EQ(d.list.cmds.size(), 2u) << "nothing for the invisible and the missing";
    const DrawCmd& p = d.list.cmds[0];
    EXPECT_EQ(p.kind, DrawKind::Picture);
    // The group's opacity, the picture's own and the colour's alpha byte 0x80 multiply to about
    // 0.125.
    EXPECT_NEAR(p.tint.a, 0.5 * 0.5 * 128 / 255.0, 1e-9);
    EXPECT_NEAR(p.tint.g, 128 / 255.0, 1e-9);
    // The local origin is the picture's middle. Group and child positions add up to (100, 50), the
    // scale halves that to (50, 25), and the upper bar adds 270.
    const Vec2 centre = p.toPixels.apply({0, 0});
    EXPECT_NEAR(centre.x, 50, 1e-9);
    EXPECT_NEAR(centre.y, 270 + 25, 1e-9);
    const DrawCmd& box = d.list.cmds[1];
    EXPECT_EQ(box.kind, DrawKind::Fill);
    // A colour of six digits counts as opaque, so what remains is the group's 0.5.
    EXPECT_NEAR(box.tint.a, 0.5, 1e-9);
    expectRect({0, 0, 10, 20}, box.x, box.y, box.w, box.h, "the box");
}

// The face takes the smaller of the two scales that fit width and height, and is centred.
// Wide.png, 200 × 50, in a 100 × 100 box has scales 0.5 and 2, so it is drawn 100 × 25 from (-50,
// -12.5).
TEST(DrawRules, AButtonFaceFitsItsTouchBoxKeepingItsProportions) {
    struct Case {
        const char* picture;
        Vec2 box;
        Rect4 drawn;
    };
    // clang-format off
    const Case cases[] = {
        {"Wide.png", {100, 100}, {-50, -12.5, 100, 25}},
        {"Tall.png", {100, 100}, {-12.5, -50, 25, 100}},
        {"Square.png", {300, 100}, {-50, -50, 100, 100}},
        {"Square.png", {50, 400}, {-25, -25, 50, 50}},
    };
    // clang-format on
    for (const Case& c : cases) {
        Drawn d(R"({"name": "B", "kind": "Button"})");
        Node* b = d.stage.at("B");
        ASSERT_EQ(b->setProperty("picture", Value(std::string(c.picture))), SetStatus::Ok);
        ASSERT_EQ(b->setProperty("size", Value(c.box)), SetStatus::Ok);
        d.draw();
        ASSERT_EQ(d.list.cmds.size(), 1u) << c.picture;
        const DrawCmd& q = d.list.cmds[0];
        expectRect(c.drawn, q.x, q.y, q.w, q.h, c.picture);
        // The whole picture is read, since fitting changes the drawn size and cuts nothing. The
        // lookup by [] would insert a 0 × 0 entry for an unknown name, so the table must keep to
        // names in the map.
        expectRect(
            {0, 0, double(d.sizes.sizes[c.picture].first), double(d.sizes.sizes[c.picture].second)},
            q.sx, q.sy, q.sw, q.sh, c.picture);
    }
}

TEST(DrawRules, ParticlesAreSpritesOfTheirPictureOrDotsOfTheirColour) {
    for (const char* picture : {"Square.png", "Nowhere.png", ""}) {
        SCOPED_TRACE(picture);
        std::string props = R"({"name": "E", "kind": "ParticleEmitter", "one_shot": true,
                                "amount": 12, "lifetime": 1.0, "color": "ff000080",
                                "opacity": 0.5, "direction": 0, "spread": 30,
                                "gravity": [0, 0], "position": [960, 540])";
        // The object is still open here and is closed when Drawn is built. An empty name leaves
        // the key out, which makes "no picture" a separate case from "picture not found".
        if (*picture) props += std::string(R"(, "picture": ")") + picture + "\"";
        Drawn d(props + "}");
        // The expected fade of 0.75 belongs to this moment of a lifetime of 1.0, so the frame
        // count and the lifetime have to change together.
        d.stage.frames(30);
        d.draw();
        ASSERT_EQ(d.list.cmds.size(), 12u);
        const bool sprite = std::string(picture) == "Square.png";
        for (const DrawCmd& q : d.list.cmds) {
            EXPECT_EQ(q.kind, sprite ? DrawKind::Picture : DrawKind::Fill);
            EXPECT_NEAR(q.w, sprite ? 100 : kParticleDot, 1e-9);
            EXPECT_NEAR(q.x, -q.w / 2, 1e-9) << "centred on the particle";
            EXPECT_NEAR(q.tint.r, 1, 1e-9);
            // Half way through its life: the emitter's opacity, the colour's
            // and the particle's own fade.
            EXPECT_NEAR(q.tint.a, 0.5 * 128 / 255.0 * 0.75, 1e-9);
            // Thrown to the right within 30 degrees.
            const Vec2 at = q.toPixels.apply({0, 0}) - Vec2{960, 540};
            // With no gravity the paths stay straight, so the launch angle can still be read from
            // the position: 100 to the right allows about 57.7 up or down. At the default size the
            // scale is 1, so pixels can be compared with the emitter's position directly.
            EXPECT_GT(at.x, 0);
            EXPECT_LE(std::abs(at.y), at.x * std::tan(30.0 * 3.14159265358979 / 180) + 1e-6);
        }
    }
}

} // namespace

TEST(DrawRules, LightIsAddedByTheElementsThatAskForItAndOnlyByThem) {
    Drawn d(R"({"name": "Glow", "kind": "Picture", "picture": "Square.png", "blend": "add"},
               {"name": "Meter", "kind": "Picture", "picture": "Wide.png", "blend": "add",
                "material": {"progress_value": 0.5}},
               {"name": "Plain", "kind": "Picture", "picture": "Tall.png"},
               {"name": "Flash", "kind": "Rect", "color": "ffffff80", "blend": "add"},
               {"name": "Dim", "kind": "Rect", "color": "00000080", "blend": "mix"},
               {"name": "Sparks", "kind": "ParticleEmitter", "amount": 3, "one_shot": true,
                "blend": "add"},
               {"name": "Dots", "kind": "ParticleEmitter", "amount": 3, "one_shot": true,
                "picture": "Square.png"},
               {"name": "Words", "kind": "Label", "text": "Hi"})");
    // By now both bursts have their three particles alive, which the count of commands below
    // depends on.
    d.stage.frames(10);
    d.draw();
    std::vector<Blend> got;
    for (const DrawCmd& c : d.list.cmds)
        got.push_back(c.blend);
    const auto A = Blend::Add, M = Blend::Mix;
    // In tree order: Glow, Meter, Plain, Flash and Dim give one command each, Sparks three, Dots
    // three and Words one, twelve in total. A new child or another amount shifts this list.
    EXPECT_EQ(got, (std::vector<Blend>{A, A, M, A, M, A, A, A, M, M, M, M}));
    // Read back as a screen names it, and a key or script may change it.
    Picture* glow = d.picture("Glow");
    EXPECT_EQ(glow->getProperty("blend")->asText(), "add");
    EXPECT_EQ(glow->setProperty("blend", Value(std::string("mix"))), SetStatus::Ok);
    // The line before has already changed the blend to mix, so a refused word must leave mix in
    // place and not bring back the add from the scene text.
    EXPECT_EQ(glow->setProperty("blend", Value(std::string("screen"))), SetStatus::BadValue);
    EXPECT_EQ(glow->blend(), Blend::Mix) << "a refused value leaves it as it was";
    d.draw();
    EXPECT_EQ(d.list.cmds[0].blend, Blend::Mix);
}
