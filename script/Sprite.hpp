#pragma once

#include "engine/core/Vec2.hpp"
#include "engine/scene/Script.hpp"

#include <array>
#include <optional>
#include <string>

namespace app {

/// The aspect keeper: a picture whose shader needs "aspek_rasio", its
/// vertical scale over its horizontal scale. The parameter follows the
/// drawn rectangle (a new picture, region or offset), not the scale alone:
/// a scale tween does not redo it.
class Sprite : public ::vantor::Script {
  public:
    void ready() override;
    void process(double dt) override;

  private:
    struct Rect_State {
        std::optional<std::string> picture;
        std::optional<std::array<double, 4>> region;
        ::vantor::Vec2 offset;
        bool centered = true;
        bool operator==(const Rect_State&) const = default;
    };
    Rect_State current() const;
    void update_aspect();
    Rect_State m_seen;
};

} // namespace app
