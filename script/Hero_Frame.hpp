#pragma once

#include "engine/scene/Script.hpp"
#include "script/Types.hpp"

#include <string>
#include <string_view>

namespace vantor {
class AnimationPlayer;
class Camera;
class Node;
class SceneTree;
} // namespace vantor

namespace app {

// ----- the settings object ---------------------------------------------------

/// What the hero screens read of the app-wide settings object `Option`.
/// It is read through the object's field bindings at each call, so a
/// setting changed on the settings screen shows at the next read; without
/// a settings object (a bare test tree) the settings' own defaults hold.
namespace option {
/// The field's value now, or none when there is no such object or field.
Value read(const ::vantor::SceneTree& tree, std::string_view field);
/// `Option.vibration`; true (its default) when it cannot be read.
bool vibration(const ::vantor::SceneTree& tree);
/// An outfit number 1 to 8 (`orvane_bg`, `tessik_bg`, `another_orvane_bg`);
/// `fallback` when it cannot be read or lies outside 1 to 8.
int outfit(const ::vantor::SceneTree& tree, std::string_view field, int fallback);
} // namespace option

// ----- the debug overlay -------------------------------------------------------

/// One line of a debug text: `head` as written ("Henshin : ", "First
/// Click: "), the value in its plain form ("True", "False", "Null",
/// "(x, y)", whole reals without a fraction) in brackets, a line break.
std::string debug_line(std::string_view head, const Value& value);

// ----- the swipe measure ---------------------------------------------------------

/// Where a swipe moves the view between camera stations.
enum class Swipe_Step {
    NONE,     ///< not far enough yet
    TO_LEFT,  ///< the finger moved right: the station on the left (smaller x)
    TO_RIGHT, ///< the finger moved left: the station on the right
};

/// How far the finger must travel, strictly, before the view steps.
inline constexpr double kSwipeDistance = 400.0;

/// The step for a finger that has moved `moved_right` units to the right
/// of where it was pressed (negative when it moved left). Exactly 400 is
/// not enough.
Swipe_Step swipe_step(double moved_right);

// ----- the frame every hero controller shares ---------------------------------------

/// Base of the hero controllers: what a screen does when it is attached,
/// one-shot sounds, vibration, the effect prefabs and the camera. Each
/// controller keeps its own spelling of the operations its screen calls
/// (`play_audio` with or without an offset, a whole or real vibration
/// count) and calls into these. The services are public so that the hero
/// kit's parts (script/kit/) can work on any hero.
class Hero_Frame : public ::vantor::Script {
  public:
    /// The shell's transition player, two levels above this screen's root.
    static constexpr std::string_view kTransitionPath = "../../Transisi/Transisi";
    /// Where one-shot sound players go, directly under the root.
    static constexpr std::string_view kOneShotHolder = "Temp_Audio_Box";
    /// The camera's home, the centre of the design screen.
    static constexpr Vec2 kHome{960, 540};

    /// Gives the body element the outfit picture (n from `Option.<field>`).
    void show_outfit(std::string_view body_path, std::string_view option_field, int fallback);
    /// Plays "Out" on the shell's transition, which uncovers the screen.
    /// Skipped where that path reaches no animation player.
    void uncover();

    /// A fresh one-shot sound player under `Temp_Audio_Box`, playing the
    /// sound from `skip` seconds in, in this very frame. It removes itself
    /// when the sound ends; it never cuts off another.
    void play_one_shot(const std::string& path, double skip);
    /// Gives the sound player at `player_path` the sound, which stops what
    /// it was playing, and plays it from `from` seconds in: one voice, each
    /// sound cutting off the one before (the suit's `play_audio_once`).
    void play_on(std::string_view player_path, const std::string& path, double from);

    /// Vibrates `ms` milliseconds while `Option.vibration` is on at the
    /// moment of the call.
    void vibrate_ms(int ms);
    /// A count of 100 ms units in whole milliseconds, cut toward zero.
    static int units_to_ms(double count);

    /// Builds an effect prefab and attaches it as the last child of
    /// `target`, where it plays at once and later removes itself. Returns
    /// the new element, or null when the prefab or the target is missing.
    ::vantor::Node* attach_effect(std::string_view prefab, ::vantor::Node* target);
    ::vantor::Node* attach_effect(std::string_view prefab, std::string_view target_path);

    /// The screen's camera and animation player by their element names.
    ::vantor::Camera* camera(std::string_view path = "Camera") const;
    ::vantor::AnimationPlayer* player(std::string_view path = "AnimationPlayer") const;
    /// True while the animation player plays nothing (or there is none).
    bool player_idle(std::string_view path = "AnimationPlayer") const;

    /// The camera's position; home where the screen has no camera.
    Vec2 camera_at(std::string_view path = "Camera") const;
    /// Puts the camera at a station at once. The screen's effect layers
    /// that follow the camera (kit::Camera_Follower) come along in this
    /// frame's per-frame updates.
    void place_camera(Vec2 at, std::string_view path = "Camera");
    void place_camera_x(double x, std::string_view path = "Camera");
};

} // namespace app
