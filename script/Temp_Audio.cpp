#include "script/Temp_Audio.hpp"

#include "engine/audio/SoundPlayer.hpp"
#include "script/Register.hpp"

namespace app {

void Temp_Audio::ready() {
    // A sound that cannot be loaded never finishes: the player then stays,
    // silent, until its holder goes.
    if (auto* player = dynamic_cast<::vantor::SoundPlayer*>(&node())) player->play(skip);
}

void Temp_Audio::_on_Attack_finished() {
    node().queueFree();
}

} // namespace app

VANTOR_REGISTER_SCRIPT(Temp_Audio) {
    vantor::ScriptBinder<app::Temp_Audio>(reg, "Temp_Audio")
        .method("_on_Attack_finished", &app::Temp_Audio::_on_Attack_finished)
        .field("skip", &app::Temp_Audio::skip);
}
