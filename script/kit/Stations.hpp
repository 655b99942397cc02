#pragma once

#include "script/Types.hpp"

#include <string_view>

namespace vantor {
class Tweener;
} // namespace vantor

namespace app {
class Hero_Frame;
}

// Camera stations with their own zoom: where a view stands and how much of
// the scene it shows.
namespace app::kit {

/// A camera station: the point at the centre of the view and the zoom on
/// both axes (above 1 shows more of the scene).
struct Station {
    Vec2 at;
    double zoom = 1;
};

/// Puts the camera at the station at once and eases its zoom there from
/// where it is, quadratic ease-out, over `zoom_seconds` on `zoom_tweener`.
/// Without a tweener the zoom is set at once. The whole move runs also when
/// the camera is already there, so a nudged view is put back.
void go_to_station(Hero_Frame& hero, ::vantor::Tweener* zoom_tweener, const Station& station,
                   double zoom_seconds, std::string_view camera_path = "Camera");

} // namespace app::kit
