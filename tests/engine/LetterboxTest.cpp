// Where the design screen sits in a window, and how a window point maps back.
#include "engine/render/Letterbox.hpp"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(Letterbox, TheScreenFillsOneWayAndIsCentredTheOther) {
    struct Case {
        int w, h;
        PixelRect want;
    };
    const Case cases[] = {
        {1920, 1080, {0, 0, 1920, 1080}}, {1280, 720, {0, 0, 1280, 720}},
        {1000, 800, {0, 119, 1000, 681}}, // 562.5 tall: bars of 118.75
        {800, 1000, {0, 275, 800, 725}},  {2560, 1080, {320, 0, 2240, 1080}},
        {3840, 2160, {0, 0, 3840, 2160}}, {1, 1, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        const PixelRect r = Letterbox::fit(c.w, c.h).content();
        EXPECT_EQ(r.x0, c.want.x0) << c.w << "x" << c.h;
        EXPECT_EQ(r.y0, c.want.y0) << c.w << "x" << c.h;
        EXPECT_EQ(r.x1, c.want.x1) << c.w << "x" << c.h;
        EXPECT_EQ(r.y1, c.want.y1) << c.w << "x" << c.h;
    }
}

TEST(Letterbox, WindowPointsMapToDesignUnitsAndBack) {
    const Letterbox lb = Letterbox::fit(1000, 800);
    const Vec2 centre = lb.toDesign(500, 400);
    EXPECT_NEAR(centre.x, 960, 1e-9);
    EXPECT_NEAR(centre.y, 540, 1e-9);
    const Vec2 corner = lb.toDesign(0, 118.75);
    EXPECT_NEAR(corner.x, 0, 1e-9);
    EXPECT_NEAR(corner.y, 0, 1e-9);
    // A point on a bar is outside the design screen, not clamped onto it.
    EXPECT_LT(lb.toDesign(500, 10).y, 0);
    for (Vec2 p : {Vec2{0, 0}, Vec2{1919, 1079}, Vec2{333.3, 777.7}}) {
        const Vec2 px = lb.toPixels(p);
        const Vec2 back = lb.toDesign(px.x, px.y);
        EXPECT_NEAR(back.x, p.x, 1e-9);
        EXPECT_NEAR(back.y, p.y, 1e-9);
    }
    // A window of no size maps everything to the centre rather than dividing by zero.
    const Vec2 none = Letterbox::fit(0, 0).toDesign(10, 10);
    EXPECT_EQ(none, (Vec2{960, 540}));
}

} // namespace
} // namespace vantor
