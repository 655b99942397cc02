#pragma once
// The suit screen mounted headless under a stand-in shell
// (tests/prefabs/Scene/Test_Kordan.json) with a suit key, as the shell mounts
// it, and driven by runner lines.

#include "engine/scene/Picture.hpp"
#include "script/Kordan_Control.hpp"
#include "script/kit/Mount.hpp"
#include "tests/script/Hero_Screen.hpp"

#include <string>
#include <vector>

namespace kordan_test {

using hero_test::Harness;

class Screen : public hero_test::Hero_Screen<app::Kordan_Control> {
  public:
    explicit Screen(const std::string& key = "Kordan")
        : Hero_Screen(hero_test::options("Test_Kordan")) {
        vantor::Node* game = h.tree().root()->find("Game");
        auto mounted = app::kit::mount_hero_screen(h.tree(), *game, "Kordan", {.suit_key = key});
        EXPECT_TRUE(mounted) << (mounted ? "" : mounted.error());
        run("frames 1");
    }

    bool shown(const std::string& path) const { return at(path) && at(path)->visible(); }
    vantor::Timer& battery() const { return timer("Belt/Battery/Battery_Timer"); }
    vantor::Timer& hold_timer() const { return timer("Belt/Battery/Unform_Timer"); }
    double meter(const std::string& which = "Battery") const {
        auto* p = dynamic_cast<vantor::Picture*>(at("Belt/Battery/" + which));
        auto v = p->materialParam("progress_value");
        return v ? v->asReal() : -1;
    }
    vantor::Vec2 zoom() const { return dynamic_cast<vantor::Camera*>(at("Camera"))->zoom(); }

    void press_battery() { run("press @/Belt/Battery\nframes 1"); }
    void release(int finger = 0) { run("release " + std::to_string(finger) + "\nframes 1"); }
    void tap_battery() {
        press_battery();
        release();
    }
    /// Transformed, at rest, finger lifted.
    void transform() {
        tap_battery();
        settle();
        ASSERT_TRUE(c().udah_henshin);
    }
    /// A press on the slide strip, a move by dx, and the release.
    void slide(double dx) {
        run("press @/Belt/Weapon_Slide\nframes 1\ndrag " + std::to_string(dx) + " 0\nframes 1");
        release();
    }
    void press_weapon_button(int side) {
        run(std::string("press @/Belt/Weapon_") + (side == 0 ? "Left" : "Right") + "\nframes 1");
        release();
    }

    // ----- the weapons

    /// Finger 0 down on the button at `path` (from the screen's root), as a
    /// real finger would touch it on the screen now; `tap` lifts it again.
    void press(const std::string& path) { run("press @/" + path + "\nframes 1"); }
    void tap(const std::string& path) {
        press(path);
        release();
    }
    /// `n` taps on the button at `path`, each a frame down and a frame up.
    void taps(const std::string& path, int n) {
        std::string lines;
        for (int i = 0; i < n; ++i)
            lines += "press @/" + path + "\nframes 1\nrelease\nframes 1\n";
        run(lines);
    }
    /// Finger 0 moved by (dx, dy), then `n` frames for the part to follow.
    void drag(double dx, double dy = 0, int n = 20) {
        run("drag " + std::to_string(dx) + " " + std::to_string(dy) + "\nframes " +
            std::to_string(n));
    }
    /// Cycles a side's weapon button until `name` is chosen; its side reset
    /// has played out.
    void choose(int side, const std::string& name) {
        for (int i = 0; i < 6 && c().weapon_name(side) != name; ++i)
            press_weapon_button(side);
        ASSERT_EQ(c().weapon_name(side), name);
        settle();
    }
    /// Transformed, `name` chosen, and the camera at that side's station.
    void to_weapon(int side, const std::string& name) {
        transform();
        choose(side, name);
        slide(side == 0 ? 500 : -500);
        ASSERT_NE(c().camera_position, app::Kordan_Control::kHomeStation);
    }
    vantor::Vec2 pos(const std::string& path) const { return at(path)->position(); }
    double rotation(const std::string& path) const { return at(path)->rotation(); }
    /// The vibrations asked for since `from`, in milliseconds.
    std::vector<int> vibrations(std::size_t from) const {
        std::vector<int> ms;
        for (auto& e : since(from, "vibrate"))
            ms.push_back(e["ms"]);
        return ms;
    }
    /// Effects (sparks, casings, explosions) attached since `from` under
    /// `holder` (a path from the screen's root): their animations starting.
    int count_effects(std::size_t from, const std::string& holder) const {
        int n = 0;
        const std::string under = "Kordan/" + holder + "/";
        for (auto& e : since(from, "anim_started"))
            if (e["player"].get<std::string>().find(under) != std::string::npos) ++n;
        return n;
    }

    /// Sounds started, as "<player>: <stream>", the player being "one-shot"
    /// for those under Temp_Audio_Box and its own name for the others.
    std::vector<std::string> sounds(std::size_t from) const {
        std::vector<std::string> out;
        for (auto& e : since(from, "sound")) {
            std::string player = e["player"];
            if (player.find("/Temp_Audio_Box/") != std::string::npos)
                player = "one-shot";
            else
                player = player.substr(player.rfind('/') + 1);
            out.push_back(player + ": " + e["stream"].get<std::string>());
        }
        return out;
    }
};

} // namespace kordan_test
