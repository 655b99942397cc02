/*
 * Watches the children of `holder` and plays an animation when one appears that was not there a
 * frame earlier. ready() records the children already present so that they do not set it off, and
 * process() compares against that record and then replaces it.
 */
#include "script/kit/Effect_Cue.hpp"

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/scene/Node.hpp"
#include "script/Register.hpp"

#include <algorithm>

namespace app::kit {

void Effect_Cue::ready() {
    if (const ::vantor::Node* h = find(holder))
        for (const auto& c : h->children())
            m_seen.push_back(c.get());
}

void Effect_Cue::process(double) {
    const ::vantor::Node* h = find(holder);
    if (!h) return;
    // Effects remove themselves, so what was there a frame ago is compared, not the count.
    bool fresh = false;
    // The remembered pointers are compared but never followed, since their nodes may be gone. With
    // A and B remembered, finding B and C counts as fresh although there are still two.
    std::vector<const ::vantor::Node*> now;
    now.reserve(h->childCount());
    for (const auto& c : h->children()) {
        now.push_back(c.get());
        if (std::find(m_seen.begin(), m_seen.end(), c.get()) == m_seen.end()) fresh = true;
    }
    m_seen = std::move(now);
    if (!fresh) return;
    if (auto* player = findAs<::vantor::AnimationPlayer>("AnimationPlayer")) {
        player->stop();
        player->play(animation);
    }
}

} // namespace app::kit

VANTOR_REGISTER_SCRIPT(Effect_Cue) {
    using Self = app::kit::Effect_Cue;
    ::vantor::ScriptBinder<Self>(reg, "Effect_Cue")
        .field(VANTOR_BIND(holder))
        .field(VANTOR_BIND(animation));
}
