/*
 * Places the camera at a station in one step and lets only the zoom take time.
 */
#include "script/kit/Stations.hpp"

#include "engine/scene/Picture.hpp"
#include "script/Hero_Frame.hpp"
#include "script/kit/Motion.hpp"

namespace app::kit {

void go_to_station(Hero_Frame& hero, ::vantor::Tweener* zoom_tweener, const Station& station,
                   double zoom_seconds, std::string_view camera_path) {
    ::vantor::Camera* cam = hero.camera(camera_path);
    if (!cam) return;
    cam->setPosition(station.at);
    const Vec2 zoom{station.zoom, station.zoom};
    // tween_to() does nothing without a tweener, so the zoom is set directly here; otherwise the
    // old one would remain.
    if (!zoom_tweener) {
        cam->setZoom(zoom);
        return;
    }
    tween_to(zoom_tweener, cam, "zoom", Value(zoom), zoom_seconds, ::vantor::TweenCurve::QUAD,
             ::vantor::TweenEase::OUT);
}

} // namespace app::kit
