#pragma once

#include "engine/scene/Script.hpp"

#include <string>
#include <vector>

namespace vantor {
class Node;
}

namespace app::kit {

/// Plays an animation of its own element each time an effect lands under a
/// holder: a gun's slide kicks back when its muzzle flash is attached, a
/// holster jolts when a casing flies. The screen's data says which:
///
///   {"name": "Slide", "kind": "Picture", "script": "Effect_Cue",
///    "fields": {"holder": "../Spark_Point", "animation": "Recoil"},
///    "children": [{"name": "AnimationPlayer", "kind": "AnimationPlayer", ...}]}
///
/// `holder` is a path from this element; the animation is played on this
/// element's child `AnimationPlayer`, from its start, in the frame the new
/// effect is attached. The controller that attaches the effect knows
/// nothing of it.
class Effect_Cue : public ::vantor::Script {
  public:
    std::string holder;
    std::string animation;

    void ready() override;
    void process(double delta) override;

  private:
    std::vector<const ::vantor::Node*> m_seen;
};

} // namespace app::kit
