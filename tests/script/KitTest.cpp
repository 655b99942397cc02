// The hero kit's parts on their own: drag lanes and the smoothing every
// drag shares, and effect layers that follow the camera between stations.

#include "script/App.hpp"
#include "script/kit/Motion.hpp"
#include "tests/support/Harness.hpp"

#include "engine/scene/Node.hpp"
#include "engine/scene/Picture.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using app::kit::Drag_Lane;
using vantor::Vec2;

TEST(KitDrag, ASmoothedDragCoversThirtyTimesTheFrameTimeAndNeverOvershoots) {
    struct Case {
        double dt, weight;
    };
    const Case cases[] = {{1.0 / 60, 0.5}, {1.0 / 120, 0.25}, {1.0 / 30, 1.0},
                          {0.5, 1.0},      {0.0, 0.0},        {-1.0, 0.0}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(app::kit::follow_weight(c.dt), c.weight) << c.dt;
        EXPECT_DOUBLE_EQ(app::kit::approach(100.0, 200.0, c.dt), 100.0 + 100.0 * c.weight);
    }
    EXPECT_EQ(app::kit::approach(Vec2{0, 0}, Vec2{10, -20}, 1.0 / 60), (Vec2{5, -10}));
}

TEST(KitDrag, ALaneFollowsTheFingerByItsGainAndKeepsThePartInside) {
    // The pump of a launcher: 1.5 units a finger unit, from -1350 to -750.
    const Drag_Lane pump{.origin = -1350, .gain = 1.5, .lo = -1350, .hi = -750};
    struct Case {
        double offset, placed;
    };
    const Case cases[] = {{0, -1350},  {100, -1200}, {380, -780},
                          {400, -750}, {2000, -750}, {-300, -1350}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(pump.place(c.offset), c.placed) << c.offset;
        // Smoothed: half of the way at 60 frames a second, still inside.
        const double half = pump.follow(-1350, c.offset, 1.0 / 60);
        EXPECT_DOUBLE_EQ(half, pump.clamp(-1350 + (pump.target(c.offset) + 1350) / 2)) << c.offset;
    }
    // A lane given the other way round keeps the same range.
    const Drag_Lane reversed{.origin = 0, .gain = 1, .lo = 10, .hi = -10};
    EXPECT_DOUBLE_EQ(reversed.place(50), 10);
    EXPECT_DOUBLE_EQ(reversed.place(-50), -10);
}

namespace {

// The stand-in stage with a camera and the effect layers that follow it.
vantor::testing::HarnessOptions kit_stage() {
    vantor::testing::HarnessOptions o;
    o.root = "Test_Kit";
    o.assets = std::filesystem::path(VANTOR_TEST_DATA) / "prefabs";
    return o;
}

} // namespace

TEST(KitCamera, EffectLayersFollowTheCameraToEveryStationInTheSameFrame) {
    vantor::testing::Harness h(kit_stage(), vantor::app::appHooks());
    ASSERT_EQ(h.bootError, "");
    vantor::Node* root = h.tree().root();
    vantor::Node* cam = root->find("Camera");
    ASSERT_EQ(h.run("frames 1"), 0);
    EXPECT_EQ(root->find("Along_X")->position(), (Vec2{100, 200}));
    EXPECT_EQ(root->find("Along_XY")->position(), (Vec2{-50, 40}));

    // A station far to the left and a little lower.
    cam->setPosition(Vec2{-2204, 600});
    ASSERT_EQ(h.run("frames 1"), 0);
    EXPECT_EQ(root->find("Along_X")->position(), (Vec2{100 - 3164, 200})) << "x only";
    EXPECT_EQ(root->find("Along_XY")->position(), (Vec2{-50 - 3164, 100}));
    EXPECT_TRUE(root->find("Only_Left")->visible());

    // Back home: where they started.
    cam->setPosition(Vec2{960, 540});
    ASSERT_EQ(h.run("frames 1"), 0);
    EXPECT_EQ(root->find("Along_X")->position(), (Vec2{100, 200}));
    EXPECT_EQ(root->find("Along_XY")->position(), (Vec2{-50, 40}));
    EXPECT_FALSE(root->find("Only_Left")->visible()) << "hidden away from its stations";

    // Its other station: shown again, in the same place on the screen.
    cam->setPosition(Vec2{-6029, 540});
    ASSERT_EQ(h.run("frames 1"), 0);
    EXPECT_TRUE(root->find("Only_Left")->visible());
    EXPECT_EQ(root->find("Only_Left")->position(), (Vec2{-6029, 540}));
}

TEST(KitCamera, AZoomedLayerKeepsItsPlaceAndSizeOnTheScreen) {
    vantor::testing::Harness h(kit_stage(), vantor::app::appHooks());
    ASSERT_EQ(h.bootError, "");
    vantor::Node* root = h.tree().root();
    auto* cam = static_cast<vantor::Camera*>(root->find("Camera"));
    vantor::Node* layer = root->find("Zoomed");
    ASSERT_EQ(h.run("frames 1"), 0);
    EXPECT_EQ(layer->position(), (Vec2{1160, 640}));
    EXPECT_EQ(layer->scale(), (Vec2{2, 2}));

    // A station that shows one and a half times more: 200 right and 100 down
    // of the view's centre on the screen is 300 and 150 in the scene.
    cam->setPosition(Vec2{-2204, 600});
    cam->setZoom(Vec2{1.5, 1.5});
    ASSERT_EQ(h.run("frames 1"), 0);
    EXPECT_EQ(layer->position(), (Vec2{-2204 + 300, 600 + 150}));
    EXPECT_EQ(layer->scale(), (Vec2{3, 3}));

    // Home again: as it started, not grown twice.
    cam->setPosition(Vec2{960, 540});
    cam->setZoom(Vec2{1, 1});
    ASSERT_EQ(h.run("frames 1"), 0);
    EXPECT_EQ(layer->position(), (Vec2{1160, 640}));
    EXPECT_EQ(layer->scale(), (Vec2{2, 2}));
}
