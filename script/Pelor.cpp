#include "script/Pelor.hpp"

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/scene/SceneTree.hpp"
#include "engine/services/Random.hpp"
#include "script/Register.hpp"

#include <string>

namespace app {

namespace {
// The casing's own player: the first animation player among its children.
::vantor::AnimationPlayer* own_player(const ::vantor::Node& n) {
    for (const auto& c : n.children())
        if (auto* p = dynamic_cast<::vantor::AnimationPlayer*>(c.get())) return p;
    return nullptr;
}
} // namespace

void Pelor::ready() {
    auto* anim = own_player(node());
    if (!anim) return;
    // Four flights, so that a burst of shots does not stack its casings.
    std::int64_t n = tree().random() ? tree().random()->integer(0, 3) : 0;
    anim->play("Dor_" + std::to_string(n));
}

void Pelor::_on_Timer_timeout() {
    node().queueFree();
}

} // namespace app

VANTOR_REGISTER_SCRIPT(Pelor) {
    ::vantor::ScriptBinder<app::Pelor>(reg, "Pelor")
        .method("_on_Timer_timeout", &app::Pelor::_on_Timer_timeout);
}
