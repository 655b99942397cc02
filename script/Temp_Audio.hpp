#pragma once

#include "engine/scene/Script.hpp"

#include <string>
#include <string_view>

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

    /// The prefab every one-shot sound is made from.
    static constexpr std::string_view kPrefab = "Scene/Temp_Audio";
    /// A fresh one-shot player for `path`, given the sound and `skip`
    /// before it is attached as the last child of `holder` (attaching it
    /// starts it, in this very frame). Nothing without a holder or prefab.
    static void play(::vantor::Node* holder, const std::string& path, double skip = 0.0);
};

} // namespace app
