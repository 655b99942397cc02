#pragma once

#include "engine/scene/Script.hpp"

namespace app {

/// A spent casing thrown out of a gun. Its prefab holds an animation
/// player with the four flights "Dor_0" to "Dor_3" and a timer that starts
/// by itself; the casing picks one flight at random when it is attached
/// and removes itself when the timer runs out.
class Pelor : public ::vantor::Script {
  public:
    void ready() override;
    void _on_Timer_timeout();
};

} // namespace app
