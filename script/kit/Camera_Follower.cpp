/*
 * Shifts its node by the distance the current camera has moved from `home`, once in ready() and
 * then every frame. follow() works from the position and scale stored by ready(), not from the
 * node's present ones, so repeated calls never add up.
 */
#include "script/kit/Camera_Follower.hpp"

#include "engine/scene/Picture.hpp"
#include "engine/scene/SceneTree.hpp"
#include "script/Register.hpp"

namespace app::kit {

void Camera_Follower::ready() {
    m_start = node().position();
    m_scale = node().scale();
    follow();
}

void Camera_Follower::process(double) {
    follow();
}

void Camera_Follower::follow() {
    const ::vantor::Camera* cam = tree().currentCamera();
    if (!cam) return;
    const Vec2 moved = cam->position() - home;
    Vec2 at = m_start;
    at.x += moved.x;
    if (axes == "xy") at.y += moved.y;
    if (zoom) {
        // The offset from the camera and the size grow with the zoom, so the
        // element covers the same part of the screen at every station.
        const Vec2 z = cam->zoom();
        // With home.x 960, a start of 1000, the camera at 2000 and zoom 2, at.x is 2040 before
        // this line and 2000 + 40 * 2 = 2080 after it.
        at.x = cam->position().x + (at.x - cam->position().x) * z.x;
        at.y = cam->position().y + (at.y - cam->position().y) * z.y;
        node().setScale({m_scale.x * z.x, m_scale.y * z.y});
    }
    node().setPosition(at);
    if (only_at.empty()) return;
    bool here = false;
    // The match is exact: a camera one unit off a listed x hides the element.
    for (const Value& x : only_at)
        here = here || (x.isNumber() && x.asReal() == cam->position().x);
    node().setVisible(here);
}

} // namespace app::kit

VANTOR_REGISTER_SCRIPT(Camera_Follower) {
    using Self = app::kit::Camera_Follower;
    ::vantor::ScriptBinder<Self>(reg, "Camera_Follower")
        .field(VANTOR_BIND(axes))
        .field(VANTOR_BIND(home))
        .field(VANTOR_BIND(only_at))
        .field(VANTOR_BIND(zoom))
        .method(VANTOR_BIND(follow));
}
