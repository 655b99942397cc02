/*
 * Starts the emitter it sits on and queues that node for removal when the timer handler runs.
 */
#include "script/Echo_Kanan.hpp"

#include "engine/scene/Button.hpp"
#include "script/Register.hpp"

namespace app {

void Echo_Kanan::ready() {
    // A node of another type gives null and is left as it is.
    if (auto* emitter = dynamic_cast<::vantor::ParticleEmitter*>(&node()))
        emitter->setEmitting(true);
}

void Echo_Kanan::_on_Timer_timeout() {
    node().queueFree();
}

} // namespace app

VANTOR_REGISTER_SCRIPT(Echo_Kanan) {
    ::vantor::ScriptBinder<app::Echo_Kanan>(reg, "Echo_Kanan")
        .method("_on_Timer_timeout", &app::Echo_Kanan::_on_Timer_timeout);
}
