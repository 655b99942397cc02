#pragma once

#include "engine/scene/Script.hpp"

namespace app {

/// The one-shot sound player (prefab "Scene/Temp_Audio"): give it a sound
/// and, if wanted, `skip`, attach it under a holder, and it plays in that
/// same frame from `skip` seconds in and frees itself when the sound ends.
/// A fresh player per sound, so one-shots never cut each other off.
class Temp_Audio : public ::vantor::Script {
  public:
    /// Seconds into the sound at which to start.
    double skip = 0.0;

    void ready() override;
    void _on_Attack_finished();
};

} // namespace app
