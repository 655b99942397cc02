// Our software renderer: where a quad's pixels land, how they blend, and
// that the fast paths (vector kernels, threads, the copy path) draw the
// same pixels as the plain one.
#include "frontends/sdl/Rasterizer.hpp"

#include "Support.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace vantor::sdl {
namespace {

using check::at;
using check::Rgb;

// The left half is magenta and the right half cyan. Blue stays at 255 in both, so mixing the
// halves changes only red and green. An odd width gives the extra column to the right: at 37,
// columns 0 to 17 are magenta and 18 to 36 cyan.
Texture twoColour(int w, int h) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(std::size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = img.rgba.data() + (std::size_t(y) * w + x) * 4;
            const bool left = x < w / 2;
            p[0] = left ? 255 : 0;
            p[1] = left ? 0 : 255;
            p[2] = 255;
            p[3] = 255;
        }
    return Texture::fromImage(img);
}

// Neither the texture nor the transform is set, so the tint alone gives the colour and the tests
// read x, y, w and h directly as frame pixels.
Quad solid(double x, double y, double w, double h, Color c) {
    Quad q;
    q.x = x;
    q.y = y;
    q.w = w;
    q.h = h;
    q.tint = c;
    return q;
}

// The quad is centred on its own origin, so the translation in `m` says where the picture's centre
// lands, and turns and scales work about that centre. The quad keeps only the address of `t`,
// which must therefore outlive every draw that uses it.
Quad textured(const Texture& t, Transform2D m) {
    Quad q;
    q.texture = &t;
    q.toPixels = m;
    // Dividing by 2.0 keeps the half of an odd size: 37 wide starts at -18.5. This decides whether
    // texels fall on pixel centres when nothing is scaled.
    q.x = -t.width / 2.0;
    q.y = -t.height / 2.0;
    q.w = t.width;
    q.h = t.height;
    // The source region is the whole picture, one texel per unit of the quad. Tests that want a
    // region change sx and sw, and also x and w if it is to keep its scale.
    q.sw = t.width;
    q.sh = t.height;
    return q;
}

// Each call starts from a new frame cleared to black over its whole area and draws the quads in
// list order, so later ones land on top. Black in the result therefore means untouched, as long as
// the quads themselves hold no black.
PixelBuffer drawn(const std::vector<Quad>& quads, int w = 64, int h = 64, int threads = 1) {
    PixelBuffer f;
    f.resize(w, h);
    Rasterizer r(threads);
    r.draw(f, quads, 0x000000, {0, 0, w, h});
    return f;
}

// The slack of 2 per channel lets rounding through. Callers use the count for broad claims, such
// as that nothing or everything was drawn, and compare single pixels with `at` when the exact
// value matters.
int countNear(const PixelBuffer& f, Rgb c) {
    int n = 0;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x)
            if (at(f, x, y).near(c, 2)) ++n;
    return n;
}

// A pixel belongs to the quad when its centre, at x + 0.5 and y + 0.5, lies inside. From 10.4 with
// width 5 the quad ends at 15.4, holding centres 10.5 to 14.5, so pixels 10 to 14. From 10.6 it
// ends at 15.6, so pixels 11 to 15.
TEST(Rasterizer, AFlatQuadCoversThePixelsWhoseCentresItHolds) {
    struct Case {
        double x, y, w, h;
        int x0, y0, x1, y1; // pixels expected covered, [x0, x1) × [y0, y1)
    };
    const Case cases[] = {
        {10, 10, 5, 4, 10, 10, 15, 14},     // on pixel edges
        {10.4, 10.4, 5, 4, 10, 10, 15, 14}, // centres 10.5..14.5 are inside
        {10.6, 10.6, 5, 4, 11, 11, 16, 15}, // the first centre is now outside
        {-20, -20, 25, 25, 0, 0, 5, 5},     // cut at the frame's edge
        {60, 60, 30, 30, 60, 60, 64, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "quad at " << c.x << ", " << c.y);
        // Opaque red on black with no slack below: a covered pixel is fully red and any other is
        // not, so a softened edge pixel would fail too.
        auto f = drawn({solid(c.x, c.y, c.w, c.h, Color{1, 0, 0, 1})});
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x) {
                const bool inside = x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
                // Comparing with `inside` checks both directions at once: a missing pixel and one
                // drawn too many each stop the test at their position.
                ASSERT_EQ(at(f, x, y).near({255, 0, 0}, 0), inside) << x << ", " << y;
            }
    }
}

TEST(Rasterizer, OpacityAndAlphaBlendOverWhatIsBelow) {
    // Half-faded white over black and over red; a half-transparent texel.
    auto f =
        drawn({solid(0, 0, 10, 10, Color{1, 0, 0, 1}), solid(0, 0, 20, 20, Color{1, 1, 1, 0.5})});
    // White at half opacity keeps half of what is below. Over red that gives 255 for red and about
    // 128 for green and blue; at 15, 15 there is only the black frame, so all three channels are
    // about 128.
    EXPECT_TRUE(at(f, 5, 5).near({255, 128, 128}, 2)) << at(f, 5, 5);
    EXPECT_TRUE(at(f, 15, 15).near({128, 128, 128}, 2)) << at(f, 15, 15);

    // The image holds straight colour, not yet multiplied by alpha: green stays at 255 although
    // alpha is 128.
    Image img;
    img.width = img.height = 4;
    img.rgba.assign(4 * 4 * 4, 0);
    for (int i = 0; i < 16; ++i) {
        img.rgba[i * 4 + 1] = 255; // green at half alpha
        img.rgba[i * 4 + 3] = 128;
    }
    Texture t = Texture::fromImage(img);
    // An alpha below 255 must clear the flag. A texture wrongly marked opaque could be drawn
    // without blending.
    EXPECT_FALSE(t.opaque);
    Quad q = textured(t, Transform2D::make({32, 32}, 0, {4, 4}));
    auto g = drawn({solid(0, 0, 64, 64, Color{1, 1, 1, 1}), q});
    // Alpha 128 of 255 leaves 127/255 of the white below: red and blue fall to 127, while green
    // gets 128 from the texel and 127 from below, 255 together.
    EXPECT_TRUE(at(g, 32, 32).near({127, 255, 127}, 3)) << at(g, 32, 32);
    // The tint's opacity halves it again.
    q.tint.a = 0.5;
    auto h = drawn({solid(0, 0, 64, 64, Color{1, 1, 1, 1}), q});
    // Half of alpha 128/255 is about 0.25, so three quarters of the white stays in red and blue:
    // 255 × 0.749 is about 191.
    EXPECT_TRUE(at(h, 32, 32).near({191, 255, 191}, 3)) << at(h, 32, 32);
}

// An 8×8 picture of one straight colour and alpha.
Texture plain(Rgb c, int alpha) {
    Image img;
    img.width = img.height = 8;
    img.rgba.resize(8 * 8 * 4);
    // 64 equal texels: however the filter weighs neighbours inside the picture, the colour stays
    // the same, so a wrong result at the centre comes from the blending and not from the
    // placement.
    for (std::size_t i = 0; i < 64; ++i) {
        img.rgba[i * 4] = std::uint8_t(c.r);
        img.rgba[i * 4 + 1] = std::uint8_t(c.g);
        img.rgba[i * 4 + 2] = std::uint8_t(c.b);
        img.rgba[i * 4 + 3] = std::uint8_t(alpha);
    }
    return Texture::fromImage(img);
}

// Each channel becomes what was below plus the light times its opacity, cut at 255. For colour
// over colour that is 100 + 204 and 200 + 102, both stopped at 255, and 50 + 51 = 101.
TEST(Rasterizer, LightAddsToWhatIsBelowUpToWhite) {
    struct Case {
        const char* what;
        Rgb below;
        // For a flat quad the colour comes from `tint` alone; `light`, `alpha` and `place` then
        // have no effect on what is drawn.
        bool picture; // an 8×8 picture of `light` at `alpha`, or a flat quad of it
        Rgb light;
        int alpha;
        Color tint;
        Transform2D place; // of the picture's centre
        Rgb want;          // at the frame's centre
        // The greatest difference allowed per channel. It is 0 where no rounding is expected and
        // grows where alpha, tint and filtering are multiplied together.
        int slack;
    };
    const Transform2D onPixels = Transform2D::make({32, 32}, 0, {1, 1});
    const Transform2D offPixels = Transform2D::make({32.3, 31.6}, 0, {1, 1});
    // The 8×8 picture becomes 24×20 pixels and its farthest corner is about 15.6 pixels from the
    // centre, so even turned it stays clear of the pixel at 2, 2 that is checked below.
    const Transform2D turned = Transform2D::make({32, 32}, 30, {3, 2.5});
    // clang-format off
    const Case cases[] = {
        {"white over black", {0, 0, 0}, false, {255, 255, 255}, 255, {1, 1, 1, 1}, onPixels, {255, 255, 255}, 0},
        {"colour over colour, saturating", {100, 200, 50}, false, {204, 102, 51}, 255, {0.8, 0.4, 0.2, 1}, onPixels, {255, 255, 101}, 1},
        {"half faded", {100, 100, 100}, false, {255, 255, 255}, 255, {1, 1, 1, 0.5}, onPixels, {228, 228, 228}, 1},
        {"faded out", {100, 100, 100}, false, {255, 255, 255}, 255, {1, 1, 1, 0}, onPixels, {100, 100, 100}, 0},
        {"a picture one to one", {100, 100, 100}, true, {200, 100, 0}, 255, {1, 1, 1, 1}, onPixels, {255, 200, 100}, 0},
        {"black adds nothing", {60, 120, 180}, true, {0, 0, 0}, 255, {1, 1, 1, 1}, onPixels, {60, 120, 180}, 0},
        {"clear texels add nothing", {60, 120, 180}, true, {255, 255, 255}, 0, {1, 1, 1, 1}, onPixels, {60, 120, 180}, 0},
        {"half-transparent texels add half", {200, 0, 0}, true, {0, 255, 0}, 128, {1, 1, 1, 1}, onPixels, {200, 128, 0}, 2},
        {"moved by part of a pixel", {200, 200, 200}, true, {100, 50, 24}, 255, {1, 1, 1, 1}, offPixels, {255, 250, 224}, 1},
        {"turned, scaled and faded", {200, 0, 0}, true, {0, 255, 0}, 128, {1, 1, 1, 0.5}, turned, {200, 64, 0}, 3},
        {"tinted", {0, 0, 40}, true, {255, 255, 255}, 255, {1, 0.5, 0, 1}, turned, {255, 128, 40}, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Texture t = plain(c.light, c.alpha);
        // The flat quad covers 16 to 48 both ways, which holds the frame's centre but not the
        // pixel at 2, 2. The textured quad points at `t`, which lives until this case is finished.
        Quad light = c.picture ? textured(t, c.place) : solid(16, 16, 32, 32, c.tint);
        if (c.picture) light.tint = c.tint;
        light.blend = Blend::Add;
        // The background is opaque, so it replaces the cleared black entirely and the sums start
        // from exactly the `below` colour.
        const Color below{c.below.r / 255.0, c.below.g / 255.0, c.below.b / 255.0, 1};
        const std::vector<Quad> quads{solid(0, 0, 64, 64, below), light};
        // Both kernel sets have to meet the same expected values, so a mistake they share is
        // caught here, where comparing them with each other would miss it.
        for (bool vector : {false, true}) {
            PixelBuffer f;
            f.resize(64, 64);
            Rasterizer r(1);
            r.setVectorKernels(vector);
            r.draw(f, quads, 0x000000, {0, 0, 64, 64});
            EXPECT_TRUE(at(f, 32, 32).near(c.want, c.slack))
                << at(f, 32, 32) << (vector ? " (vector kernels)" : "");
            // With no slack, this catches light that spills past its quad or changes the
            // background while adding nothing.
            EXPECT_TRUE(at(f, 2, 2).near(c.below, 0)) << "outside the light";
        }
    }
}

TEST(Rasterizer, RotationAndFlipTurnThePicture) {
    const Texture t = twoColour(20, 10); // left magenta, right cyan
    // Unturned: magenta left of the centre, cyan right.
    auto plain = drawn({textured(t, Transform2D::make({32, 32}, 0, {1, 1}))});
    // The picture spans x 22 to 42 and y 27 to 37 around 32, 32. Pixel 26 is well inside the left
    // half and 38 inside the right, far enough from the seam at 32 for an exact colour.
    EXPECT_TRUE(at(plain, 26, 32).near(check::kMagenta, 0));
    EXPECT_TRUE(at(plain, 38, 32).near(check::kCyan, 0));
    // A quarter turn (clockwise on a y-down screen): the left half goes up.
    auto turned = drawn({textured(t, Transform2D::make({32, 32}, 90, {1, 1}))});
    EXPECT_TRUE(at(turned, 32, 26).near(check::kMagenta, 0)) << at(turned, 32, 26);
    EXPECT_TRUE(at(turned, 32, 38).near(check::kCyan, 0)) << at(turned, 32, 38);
    // After the quarter turn the picture spans x 27 to 37, so the centre of pixel 26, at 26.5,
    // lies just outside. Drawn unturned, the same pixel would be magenta.
    EXPECT_TRUE(at(turned, 26, 32).near(check::kBlack, 0)) << "a turned 20×10 is 10 wide";
    // Mirrored: the halves swap.
    Quad q = textured(t, Transform2D::make({32, 32}, 0, {1, 1}));
    q.flipH = true;
    auto flipped = drawn({q});
    EXPECT_TRUE(at(flipped, 26, 32).near(check::kCyan, 0));
    EXPECT_TRUE(at(flipped, 38, 32).near(check::kMagenta, 0));
}

TEST(Rasterizer, ARegionNeverShowsTheTexelsAroundIt) {
    const Texture t = twoColour(20, 10);
    // The right (cyan) half, blown up eight times and slightly turned, so
    // the filter works at the region's left edge, next to magenta texels.
    Quad q = textured(t, Transform2D::make({32, 32}, 3, {8, 8}));
    // The region starts at the seam, texel 10, and x and w shrink with it, so the scale stays at
    // eight and the region's centre stays on the transform's origin.
    q.sx = 10;
    q.sw = 10;
    q.x = -5;
    q.w = 10;
    auto f = drawn({q}, 128, 128);
    // The loop below would also pass on an empty frame, so this first proves that the region was
    // drawn. At 80×80 pixels it has plenty to spare, even with part of it past the left and top
    // edges.
    EXPECT_EQ(countNear(f, check::kCyan) > 1000, true);
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            const Rgb c = at(f, x, y);
            // Filtering across the seam would mix in magenta and give a pixel with more red and
            // less green than cyan. No slack is left for it, nor for a half-covered pixel along
            // the turned edge.
            ASSERT_TRUE(c.near(check::kBlack, 0) || c.near(check::kCyan, 0))
                << x << ", " << y << " " << c;
        }
}

// The quads to skip have a zero scale, a position that is not a number, no width, no opacity, or a
// texture without texels. All go through one draw, so a single visible pixel from any of them
// fails the count.
TEST(Rasterizer, QuadsThatCannotBeDrawnAreSkipped) {
    const Texture t = twoColour(8, 8);
    const double nan = std::nan("");
    std::vector<Quad> quads;
    quads.push_back(textured(t, Transform2D::make({32, 32}, 0, {0, 0}))); // scaled to nothing
    quads.push_back(textured(t, Transform2D::make({nan, 32}, 0, {1, 1})));
    quads.push_back(solid(0, 0, 0, 10, Color{1, 1, 1, 1}));
    quads.push_back(solid(0, 0, 10, 10, Color{1, 1, 1, 0}));
    Texture empty;
    quads.push_back(textured(empty, Transform2D::make({32, 32}, 0, {1, 1})));
    auto f = drawn(quads);
    EXPECT_EQ(countNear(f, check::kBlack), 64 * 64) << "none of them draws";
    // Absurdly large: it covers the frame, without reading outside the texture.
    auto huge = drawn({textured(t, Transform2D::make({32, 32}, 0, {1e9, 1e9}))});
    // Half the stretched picture is 4e9 pixels wide, beyond what a 32-bit int can hold, so its
    // corners must be limited before they become pixel numbers. The colours are magenta and cyan,
    // so a black pixel would be a hole.
    EXPECT_EQ(countNear(huge, check::kBlack), 0);
}

// Two rectangles are at work, both given as left, top, right, bottom: the one passed to `draw` is
// filled with the clear colour, and the quad's own clip limits that quad alone.
TEST(Rasterizer, TheClipAndTheClearedAreaBoundWhatIsDrawn) {
    PixelBuffer f;
    f.resize(40, 30);
    Rasterizer r(1);
    Quad q = solid(0, 0, 40, 30, Color{1, 1, 1, 1});
    q.clip = {10, 5, 30, 25};
    r.draw(f, std::vector<Quad>{q}, 0x102030, {5, 5, 35, 25});
    EXPECT_TRUE(at(f, 2, 10).near(check::kBlack, 0)) << "outside the cleared area: a bar";
    // Column 7 lies between the cleared area's left edge at 5 and the clip's at 10, so the clear
    // colour shows. It also fixes the colour's order: 0x10 is red, 0x20 green and 0x30 blue.
    EXPECT_TRUE(at(f, 7, 10).near({0x10, 0x20, 0x30}, 0)) << "cleared, not drawn";
    EXPECT_TRUE(at(f, 15, 10).near({255, 255, 255}, 0));
    EXPECT_TRUE(at(f, 15, 27).near(check::kBlack, 0));
}

// A busy scene: turned, scaled, tinted, faded and cut pictures over each other.
std::vector<Quad> busyScene(const Texture& t, const Texture& soft) {
    // The fixed seed makes a failure repeatable and gives each call in a run the same scene. The
    // quads point at `t` and `soft`, so both must outlive the returned list.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<Quad> quads;
    for (int i = 0; i < 300; ++i) {
        const Texture& tex = i % 3 ? t : soft;
        Quad q = textured(tex, Transform2D::make({u(rng) * 320, u(rng) * 200}, u(rng) * 360,
                                                 {0.3 + 3 * u(rng), 0.3 + 3 * u(rng)}));
        q.tint = Color{u(rng), u(rng), u(rng), u(rng)};
        // Every fifth quad is only faded, not coloured, so a white tint at partial opacity is
        // covered beside the fully tinted ones.
        if (i % 5 == 0) q.tint = Color{1, 1, 1, u(rng)};
        if (i % 7 == 0) {
            // Three texels are left out on the left and two on the right while the quad keeps its
            // width, so the rest is stretched: 32 of 37 texels over the full 37 units.
            q.sx = 3;
            q.sw = tex.width - 5;
        }
        q.flipH = i % 2;
        quads.push_back(q);
    }
    // Unturned and unscaled: the one-texel-per-pixel path.
    quads.push_back(textured(t, Transform2D::make({100, 100}, 0, {1, 1})));
    // With an odd size the position decides the alignment. Centred on 200.5 a 37-wide picture
    // starts at 182, on the pixel grid; centred on 100, as above, it starts at 81.5, halfway
    // between pixels.
    quads.push_back(textured(t, Transform2D::make({200.5, 100.5}, 0, {1, 1})));
    // Moved by a fraction of a pixel: the same weights along each row.
    for (Vec2 p : {Vec2{150.25, 60.75}, Vec2{-3.6, 150.3}, Vec2{300.9, -2.2}}) {
        // The centres at -3.6 across and -2.2 down also hang the picture over the frame's left and
        // top edges, so its rows and columns start partway into the texture.
        quads.push_back(textured(t, Transform2D::make(p, 0, {1, 1})));
        Quad faded = textured(soft, Transform2D::make(p + Vec2{40, 20}, 0, {1, 1}));
        faded.tint = Color{0.5, 1, 0.8, 0.6};
        quads.push_back(faded);
    }
    // Light added on top of it all, by every path: turned and scaled, one
    // to one, moved by part of a pixel, and flat.
    for (int i = 0; i < 80; ++i) {
        const Texture& tex = i % 2 ? t : soft;
        Quad q = textured(tex, Transform2D::make({u(rng) * 320, u(rng) * 200}, u(rng) * 360,
                                                 {0.5 + 2 * u(rng), 0.5 + 2 * u(rng)}));
        q.tint = Color{u(rng), u(rng), u(rng), u(rng)};
        q.blend = Blend::Add;
        quads.push_back(q);
    }
    for (Vec2 p : {Vec2{120, 80}, Vec2{60.4, 140.8}, Vec2{250.5, 30}}) {
        for (const Texture* tex : {&t, &soft}) {
            Quad q = textured(*tex, Transform2D::make(p, 0, {1, 1}));
            q.blend = Blend::Add;
            quads.push_back(q);
        }
        // The flat light is drawn at 0.7 and again at full opacity 20 pixels further right. They
        // overlap by 40 pixels, so light is also added onto light.
        Quad flat = solid(p.x - 30, p.y - 10, 60, 20, Color{0.9, 0.6, 0.2, 0.7});
        flat.blend = Blend::Add;
        quads.push_back(flat);
        flat.tint.a = 1;
        flat.x += 20;
        quads.push_back(flat);
    }
    return quads;
}

Texture softDisc() {
    Image img;
    img.width = img.height = 23;
    img.rgba.resize(23 * 23 * 4);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 23; ++x) {
            // The distance from the middle texel, 11, 11, in units of 11 texels: alpha is 255 at
            // the centre, falls evenly and reaches 0 at the middle of each side.
            const double d = std::hypot(x - 11, y - 11) / 11.0;
            std::uint8_t* p = img.rgba.data() + (std::size_t(y) * 23 + x) * 4;
            p[0] = std::uint8_t(x * 11);
            p[1] = std::uint8_t(y * 11);
            p[2] = 200;
            // Corners lie at a distance of about 1.41, where 1 - d is negative. The clamp is
            // needed because converting a negative double to an unsigned byte is undefined.
            p[3] = std::uint8_t(std::clamp(1.0 - d, 0.0, 1.0) * 255);
        }
    return Texture::fromImage(img);
}

// A 320×200 frame of `quads`, drawn the way asked.
struct Way {
    int threads = 1;
    bool vector = true;
    // When this is off, quads under an opaque layer are drawn as well, which gives the reference
    // frame for the test of skipping.
    bool skipHidden = true;
};
PixelBuffer drawnBy(const std::vector<Quad>& quads, Way way) {
    PixelBuffer f;
    f.resize(320, 200);
    Rasterizer r(way.threads);
    // The switches are set before `draw`, on a rasterizer made for this one frame, so no setting
    // carries over from one way of drawing to the next.
    r.setVectorKernels(way.vector);
    r.setSkipHidden(way.skipHidden);
    r.draw(f, quads, 0x14141C, {0, 0, 320, 200});
    return f;
}

TEST(Rasterizer, EveryWayOfDrawingGivesTheSamePixels) {
    const Texture t = twoColour(37, 19), soft = softDisc();
    const auto quads = busyScene(t, soft);
    auto draw = [&](int threads, bool vector) {
        return drawnBy(quads, {.threads = threads, .vector = vector});
    };
    // The reference frame: one thread and the plain kernels. The other ways are compared with it
    // bit by bit, with no slack.
    const PixelBuffer plain = draw(1, false);
    EXPECT_EQ(draw(4, false).pixels, plain.pixels) << "threads change nothing";
    Rasterizer probe(1);
    // The thread comparison comes before this skip, so it still runs on processors without vector
    // kernels.
    if (!probe.vectorKernels()) GTEST_SKIP() << "no vector kernels on this processor";
    const PixelBuffer vector = draw(1, true);
    int differ = 0;
    // Counting the pixels instead of comparing the buffers whole lets a failure tell a few stray
    // edge pixels from a frame that is wrong throughout.
    for (std::size_t i = 0; i < plain.pixels.size(); ++i)
        if (plain.pixels[i] != vector.pixels[i]) ++differ;
    EXPECT_EQ(differ, 0) << "the vector kernels must match the plain ones to the bit";
    EXPECT_EQ(draw(3, true).pixels, plain.pixels);
}

// Random texels: every filtering slip (a texel off by one, a weight
// rounded the other way) shows as a different pixel.
Texture noise(int w, int h, bool opaque, unsigned seed) {
    std::mt19937 rng(seed);
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(std::size_t(w) * h * 4);
    for (std::size_t i = 0; i < img.rgba.size(); ++i)
        img.rgba[i] = std::uint8_t(rng());
    // Alpha is overwritten after all bytes are drawn, so the same seed and size give the same
    // colours with or without `opaque`.
    if (opaque)
        for (std::size_t i = 3; i < img.rgba.size(); i += 4)
            img.rgba[i] = 255;
    return Texture::fromImage(img);
}

// Pictures stretched but not turned, and those only moved by part of a
// pixel, have kernels of their own; every way they can be stretched, cut,
// mirrored, placed past the frame's edges, tinted or added as light draws
// the same pixels as the plain filter.
TEST(Rasterizer, UnturnedPicturesDrawTheSameByEveryKernel) {
    Rasterizer probe(1);
    if (!probe.vectorKernels()) GTEST_SKIP() << "no vector kernels on this processor";
    const Texture see = noise(61, 47, false, 1), solidNoise = noise(61, 47, true, 2);
    const Texture thin = noise(3, 5, false, 3), wide = noise(300, 4, true, 4);
    // The background is noise too and fills the frame, so a slip in how much of it shows through a
    // picture changes pixels that a plain background might hide.
    const Texture below = noise(320, 200, true, 5);
    struct Case {
        const char* what;
        const Texture* tex;
        Vec2 at;
        Vec2 scale;
        double degrees = 0;
        Color tint{1, 1, 1, 1};
        Blend blend = Blend::Mix;
        bool flip = false;
        // The region is in texels and may start between two of them: 5.5 + 40.5 ends at 46 and
        // 7.25 + 31.75 at 39, inside the 61×47 picture.
        double sx = 0, sy = 0, sw = 0, sh = 0; // a region when sw > 0
    };
    // clang-format off
    const Case cases[] = {
        {"magnified", &see, {160.3, 100.7}, {3.7, 2.9}},
        {"a little larger", &see, {150.1, 90.4}, {1.13, 1.07}},
        {"a texel a pixel across, stretched down", &see, {160, 100.25}, {1, 2.5}},
        {"stretched across only", &see, {160.4, 100}, {2.5, 1}},
        {"shrunk, under two texels a pixel", &see, {100.6, 80.2}, {0.62, 0.55}},
        {"shrunk to half, two texels a pixel", &see, {100, 80}, {0.5, 0.5}},
        {"shrunk past two texels a pixel", &see, {100.2, 80.9}, {0.41, 0.7}},
        {"mirrored", &see, {170.2, 95.5}, {2.2, 1.8}, 0, {1, 1, 1, 1}, Blend::Mix, true},
        {"mirrored and shrunk", &see, {170.2, 95.5}, {0.7, 0.8}, 0, {1, 1, 1, 1}, Blend::Mix, true},
        {"turned half a turn", &see, {160.5, 100.5}, {2.1, 1.6}, 180},
        {"upside down by a negative scale", &see, {140.7, 110.2}, {-1.4, -2.3}},
        {"past the left and top edges", &see, {5.5, -3.2}, {4.1, 3.3}},
        {"past the right and bottom edges", &see, {310.4, 195.8}, {4.1, 3.3}},
        {"opaque at full strength", &solidNoise, {160.3, 100.6}, {3.1, 2.6}},
        {"opaque, shrunk", &solidNoise, {160.3, 100.6}, {0.8, 0.6}},
        {"opaque, moved by part of a pixel", &solidNoise, {160.3, 100.6}, {1, 1}},
        {"moved by part of a pixel", &see, {160.7, 100.2}, {1, 1}},
        {"opaque, moved by part of a pixel, tinted", &solidNoise, {160.3, 100.6}, {1, 1}, 0, {0.5, 1, 1, 1}},
        {"opaque, faded a little", &solidNoise, {160.3, 100.6}, {3.1, 2.6}, 0, {1, 1, 1, 0.98}},
        {"opaque, tinted", &solidNoise, {160.3, 100.6}, {3.1, 2.6}, 0, {0.3, 0.9, 0.6, 1}},
        {"tinted and faded", &see, {160.3, 100.6}, {2.4, 3.3}, 0, {0.9, 0.4, 0.7, 0.6}},
        {"light", &see, {160.3, 100.6}, {2.4, 3.3}, 0, {1, 0.8, 0.5, 0.9}, Blend::Add},
        {"light, shrunk", &see, {160.3, 100.6}, {0.7, 0.9}, 0, {1, 1, 1, 1}, Blend::Add},
        {"opaque light", &solidNoise, {160.3, 100.6}, {2.4, 3.3}, 0, {1, 1, 1, 1}, Blend::Add},
        {"a region between texels", &see, {160.2, 100.1}, {3.3, 2.7}, 0, {1, 1, 1, 1}, Blend::Mix, false, 5.5, 7.25, 40.5, 31.75},
        {"a region of whole texels, mirrored", &solidNoise, {160.2, 100.1}, {2.3, 2.7}, 0, {1, 1, 1, 1}, Blend::Mix, true, 10, 3, 30, 40},
        {"three texels over a hundred pixels", &thin, {160.5, 100.5}, {37, 31}},
        {"the last rows of a low picture", &wide, {160.3, 100.4}, {1.5, 20}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Quad q = textured(*c.tex, Transform2D::make(c.at, c.degrees, c.scale));
        if (c.sw > 0) {
            // The region is centred on the origin and the quad gets the region's size, so `scale`
            // remains pixels per texel, as for whole pictures.
            q.x = -c.sw / 2;
            q.y = -c.sh / 2;
            q.w = q.sw = c.sw;
            q.h = q.sh = c.sh;
            q.sx = c.sx;
            q.sy = c.sy;
        }
        q.tint = c.tint;
        q.blend = c.blend;
        q.flipH = c.flip;
        // At 320×200 and centred on 160, 100 the background covers the frame exactly, one texel
        // per pixel, so no cleared pixel is left under the picture.
        const std::vector<Quad> quads{textured(below, Transform2D::make({160, 100}, 0, {1, 1})), q};
        const PixelBuffer plain = drawnBy(quads, {.vector = false});
        const PixelBuffer fast = drawnBy(quads, {.vector = true});
        int differ = 0, drawn = 0;
        const PixelBuffer bare = drawnBy({quads[0]}, {.vector = false});
        for (std::size_t i = 0; i < plain.pixels.size(); ++i) {
            differ += plain.pixels[i] != fast.pixels[i];
            // Counts the pixels that `q` changes against the background alone. Without this, a
            // picture skipped by both kernel sets would count as a perfect match.
            drawn += plain.pixels[i] != bare.pixels[i];
        }
        EXPECT_EQ(differ, 0) << "pixels the vector kernels draw differently";
        EXPECT_GT(drawn, 100) << "the picture must be on the frame";
        EXPECT_EQ(drawnBy(quads, {.threads = 3}).pixels, fast.pixels);
    }
}

// Random texels where `shows` says, clear elsewhere.
template <class Shows> Texture shaped(int w, int h, Shows shows, unsigned seed) {
    std::mt19937 rng(seed);
    Image img;
    img.width = w;
    img.height = h;
    // Starts with every byte at zero, so texels that `shows` rejects stay clear and only the
    // others use up random numbers.
    img.rgba.assign(std::size_t(w) * h * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!shows(x, y)) continue;
            std::uint8_t* p = img.rgba.data() + (std::size_t(y) * w + x) * 4;
            for (int c = 0; c < 4; ++c)
                p[c] = std::uint8_t(rng());
            if (p[3] == 0) p[3] = 1; // nothing inside is clear by chance
        }
    return Texture::fromImage(img);
}

// A picture with a clear border, wider on some sides than on others (or
// none), around random texels.
Texture blob(int w, int h, PixelRect inner, unsigned seed) {
    return shaped(
        w, h,
        [&](int x, int y) {
            return x >= inner.x0 && x < inner.x1 && y >= inner.y0 && y < inner.y1;
        },
        seed);
}

// Pixels whose filter reads only clear texels are not drawn at all: the
// frame is the same as when the whole picture is drawn, whatever the
// picture's place, turn, scale, cut, mirroring or blend, by either kernel set.
TEST(Rasterizer, PastAPicturesClearTexelsNothingIsDrawnAndNothingChanges) {
    struct Picture {
        Texture tex;
        // Left and top are the first texels that are not clear, right and bottom one past the
        // last. A picture that is clear throughout has the empty box of four zeros.
        PixelRect want; // its content box
    };
    Image clearImg;
    clearImg.width = clearImg.height = 9;
    clearImg.rgba.assign(9 * 9 * 4, 0);
    // The boxes follow from the shapes. For the disc in row 13, x must be within 11 of 15.5, so
    // columns 5 to 26 and the box 5 to 27; its rows run from 3 to 23, since row 2 is already 11
    // away.
    Picture pictures[] = {
        {blob(40, 30, {9, 4, 31, 19}, 1), {9, 4, 31, 19}},
        {blob(33, 21, {0, 6, 33, 21}, 2), {0, 6, 33, 21}},
        {blob(12, 12, {5, 7, 6, 8}, 3), {5, 7, 6, 8}},
        {Texture::fromImage(clearImg), {0, 0, 0, 0}},
        // Round, and a stripe along each diagonal: the corners clear.
        {shaped(
             31, 27, [](int x, int y) { return std::hypot(x - 15.5, y - 13) < 11; }, 5),
         {5, 3, 27, 24}},
        {shaped(
             30, 30, [](int x, int y) { return std::abs(x - y) <= 1; }, 6),
         {0, 0, 30, 30}},
        {shaped(
             30, 30, [](int x, int y) { return std::abs(x + y - 29) <= 2; }, 7),
         {0, 0, 30, 30}},
    };
    // A picture clear but for its four corner texels has them as its box.
    Image corners = clearImg;
    // In a picture 9 wide these indices are the corners: 8 is 8, 0, then 72 is 0, 8 and 80 is 8,
    // 8. The sums of x and y run from 0 to 16 and the differences from -8 to 8.
    for (int i : {0, 8, 72, 80})
        corners.rgba[std::size_t(i) * 4 + 3] = 200;
    const Texture cornerTex = Texture::fromImage(corners);
    EXPECT_EQ(cornerTex.content.x0, 0);
    EXPECT_EQ(cornerTex.content.y1, 9);
    EXPECT_EQ(cornerTex.sumMin, 0);
    EXPECT_EQ(cornerTex.sumMax, 16);
    EXPECT_EQ(cornerTex.diffMin, -8);
    EXPECT_EQ(cornerTex.diffMax, 8);
    EXPECT_EQ(pictures[5].tex.diffMin, -1);
    EXPECT_EQ(pictures[5].tex.diffMax, 1);
    // Unlike the box, these limits include their last value. The stripe allows x + y within 2 of
    // 29, hence 27 to 31, although its box is the whole picture and would trim nothing.
    EXPECT_EQ(pictures[6].tex.sumMin, 27);
    EXPECT_EQ(pictures[6].tex.sumMax, 31);
    for (const Picture& p : pictures) {
        EXPECT_EQ(p.tex.content.x0, p.want.x0);
        EXPECT_EQ(p.tex.content.y0, p.want.y0);
        EXPECT_EQ(p.tex.content.x1, p.want.x1);
        EXPECT_EQ(p.tex.content.y1, p.want.y1);
    }
    std::vector<Texture> whole;
    for (const Picture& p : pictures) {
        whole.push_back(p.tex);
        // Only the copies are changed, so the two lists differ in nothing but the box. It is far
        // larger than any of these pictures, so it cuts nothing off.
        whole.back().content = {0, 0, 1 << 30, 1 << 30}; // as if unknown
    }
    const Texture below = noise(320, 200, true, 9);
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<Quad> trimmed{textured(below, Transform2D::make({160, 100}, 0, {1, 1}))};
    // The remainders of `variant` by 4, 3 and 5 choose the tint or light, the mirroring and the
    // region independently, so consecutive numbers combine them: 6 is mirrored light, 9 is tinted
    // and mirrored.
    auto add = [&](std::size_t which, Transform2D m, int variant) {
        Quad q = textured(pictures[which].tex, m);
        if (variant % 4 == 1) q.tint = Color{u(rng), u(rng), u(rng), u(rng)};
        if (variant % 4 == 2) q.blend = Blend::Add;
        if (variant % 3 == 0) q.flipH = true;
        if (variant % 5 == 0) { // a region cutting into the border
            q.sx = 2.5;
            q.sy = 1;
            // With 2.5 texels gone on the left, this leaves out 2 on the right: a 40-wide picture
            // is cut to texels 2.5 to 38. Even the 9×9 picture keeps a region of 4.5×6.
            q.sw = q.texture->width - 4.5;
            q.sh = q.texture->height - 3;
            q.x = -q.sw / 2;
            q.y = -q.sh / 2;
            q.w = q.sw;
            q.h = q.sh;
        }
        trimmed.push_back(q);
    };
    for (int i = 0; i < 160; ++i) {
        const std::size_t which = std::size_t(i) % std::size(pictures);
        const double turn = i % 4 == 0 ? 0 : u(rng) * 360;
        // Odd quads are scaled by 0.3 to 1.1 and even ones by 1 to 5, with 1.3 times as much down
        // as across, so pictures are both shrunk and magnified unevenly.
        const double k = i % 2 ? 0.3 + 0.8 * u(rng) : 1 + 4 * u(rng);
        add(which, Transform2D::make({u(rng) * 340 - 10, u(rng) * 220 - 10}, turn, {k, k * 1.3}),
            i);
    }
    // One texel a pixel, on the texel centres and between them.
    for (std::size_t which = 0; which < std::size(pictures); ++which)
        for (int variant = 0; variant < 6; ++variant)
            add(which,
                Transform2D::make({40.0 + 45 * variant, 30.0 + 50 * which + (variant % 2) * 0.4}, 0,
                                  {1, 1}),
                variant + 1);
    // The second list is copied from the finished first one instead of being built again, since
    // building it would draw other random numbers. The loop then only swaps the texture pointers.
    // `whole` must not grow after this, or those pointers would dangle.
    std::vector<Quad> untrimmed = trimmed;
    for (Quad& q : untrimmed)
        for (std::size_t i = 0; i < std::size(pictures); ++i)
            if (q.texture == &pictures[i].tex) q.texture = &whole[i];
    for (bool vector : {false, true}) {
        SCOPED_TRACE(vector ? "vector kernels" : "plain kernels");
        // Each kernel set is compared with itself, with and without the content box, so a
        // difference here comes from the trimming and not from the kernels.
        const PixelBuffer a = drawnBy(trimmed, {.vector = vector});
        const PixelBuffer b = drawnBy(untrimmed, {.vector = vector});
        int differ = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i)
            differ += a.pixels[i] != b.pixels[i];
        EXPECT_EQ(differ, 0);
    }
}

// A layer covering the frame from edge to edge hides what was drawn before
// it there, which is then not drawn at all; a layer that almost covers it,
// or that lets anything through, hides nothing. Either way the pixels are
// the same as drawing everything.
TEST(Rasterizer, WhatAnOpaqueLayerHidesIsSkippedWithoutChangingAPixel) {
    const Texture t = twoColour(37, 19), soft = softDisc();
    Image holed;
    holed.width = 40;
    holed.height = 30;
    holed.rgba.assign(std::size_t(40) * 30 * 4, 180);
    for (std::size_t i = 3; i < holed.rgba.size(); i += 4)
        holed.rgba[i] = 255;
    // Clears the single texel in column 20 of row 15. One such texel must be enough to keep the
    // layer from counting as opaque, since what lies below shows through there.
    holed.rgba[(std::size_t(15) * 40 + 20) * 4 + 3] = 0;
    const Texture wall = twoColour(40, 30), seeThrough = Texture::fromImage(holed);
    Image exactImg;
    exactImg.width = 320;
    exactImg.height = 200;
    exactImg.rgba.assign(std::size_t(320) * 200 * 4, 255);
    const Texture frameSized = Texture::fromImage(exactImg);

    // The 40×30 wall becomes 324×204 pixels, 2 past the frame on every side, so it covers each
    // pixel, edges included.
    const Transform2D stretched = Transform2D::make({160, 100}, 0, {8.1, 6.8});
    struct Case {
        const char* what;
        Quad layer;
    };
    Quad tinted = textured(wall, stretched);
    tinted.tint = Color{0.4, 0.9, 0.6, 1};
    Quad faded = textured(wall, stretched);
    faded.tint.a = 0.99;
    Quad light = textured(wall, stretched);
    light.blend = Blend::Add;
    // 40 × 7.975 is 319 pixels, centred on 160.5: the layer runs from 1 to 320 and leaves column 0
    // showing what was drawn before.
    Quad short1 = textured(wall, Transform2D::make({160.5, 100}, 0, {7.975, 6.8}));
    // At 380×240 it still covers the whole frame after turning by 3 degrees: measured along the
    // picture's own axes, the frame's corners lie at most about 165 and 108 from the centre,
    // within its half sizes of 190 and 120.
    Quad turned = textured(wall, Transform2D::make({160, 100}, 3, {9.5, 8}));
    // 30 × 3.4 is 102 pixels centred on row 50, so it covers rows 0 to 100. Whatever was drawn
    // before must still appear below that.
    Quad topHalf = textured(wall, Transform2D::make({160, 50}, 0, {8.1, 3.4}));
    Quad clipped = textured(wall, stretched);
    // The picture itself would cover the frame, but the clip stops it at row 150. Judging by the
    // picture's corners alone would lose the quads under the last 50 rows.
    clipped.clip = {0, 0, 320, 150};
    const Case cases[] = {
        {"an opaque picture stretched over the frame", textured(wall, stretched)},
        {"tinted, at full opacity", tinted},
        {"faded a little", faded},
        {"added as light", light},
        {"a picture with one see-through texel", textured(seeThrough, stretched)},
        {"a pixel short of the left edge", short1},
        {"turned, corners past the edges", turned},
        {"the upper half only", topHalf},
        {"cut off below by its clip", clipped},
        {"one texel per pixel, the frame's size",
         textured(frameSized, Transform2D::make({160, 100}, 0, {1, 1}))},
        {"a flat colour", solid(-1, -1, 322, 202, Color{0.2, 0.3, 0.4, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Busy below the layer and above it.
        auto quads = busyScene(t, soft);
        // The scene holds 400 quads, so the layer goes in after 200. The rest, including the added
        // light, is drawn over it and would show if the wrong background were left beneath.
        const std::size_t half = quads.size() / 2;
        quads.insert(quads.begin() + std::ptrdiff_t(half), c.layer);
        // The reference draws every quad, hidden or not. The two frames after it leave skipping
        // on, with one thread and with three, and must match it exactly.
        const PixelBuffer all = drawnBy(quads, {.skipHidden = false});
        EXPECT_EQ(drawnBy(quads, {.threads = 1}).pixels, all.pixels);
        EXPECT_EQ(drawnBy(quads, {.threads = 3}).pixels, all.pixels);
    }
}

} // namespace
} // namespace vantor::sdl
