#pragma once

#include "engine/scene/Script.hpp"
#include "script/Types.hpp"

#include <string>

namespace app::kit {

/// Keeps an element where it stands relative to the camera: an effect
/// layer that must stay in view at every camera station (explosions,
/// flashes, the sun of a transformation). Attached in a screen's data:
///
///   {"name": "Explode", "kind": "Node", "script": "Camera_Follower",
///    "fields": {"axes": "x"}}
///
/// The element's own position counts from the camera's home; each frame it
/// is moved by as much as the current camera has left home, on x only
/// (`axes` "x", the default) or on both axes ("xy"). Scripts run in tree
/// order after the controller at the root, so a camera moved by a handler,
/// a timer or an animation is followed in that same frame.
///
/// With `zoom` set it also keeps its size on the screen: its offset from
/// the camera and its scale grow with the camera's zoom, so a full-screen
/// flash still covers the view at a station that shows more of the scene.
///
/// With `only_at` (a list of camera x stations) the element shows only
/// while the camera stands at one of them and is hidden elsewhere: a weapon
/// view's own stage or button that must not show, or take touches, in a
/// neighbouring view.
class Camera_Follower : public ::vantor::Script {
  public:
    std::string axes = "x";
    Vec2 home{960, 540};
    ValueList only_at;
    bool zoom = false;

    void ready() override;
    void process(double delta) override;
    /// Moves the element to follow the current camera now.
    void follow();

  private:
    Vec2 m_start;
    Vec2 m_scale{1, 1};
};

} // namespace app::kit
