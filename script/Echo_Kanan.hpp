#pragma once

#include "engine/scene/Script.hpp"

namespace app {

/// A particle echo: an emitter that bursts when it is attached and removes
/// itself when its own timer (which starts by itself) runs out. The left
/// and the right echo and the gun and kick sparks all carry it.
class Echo_Kanan : public ::vantor::Script {
  public:
    void ready() override;
    void _on_Timer_timeout();
};

} // namespace app
