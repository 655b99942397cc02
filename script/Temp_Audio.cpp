#include "script/Temp_Audio.hpp"

#include "engine/audio/SoundPlayer.hpp"
#include "engine/scene/SceneTree.hpp"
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

void Temp_Audio::play(::vantor::Node* holder, const std::string& path, double skip) {
    if (!holder || !holder->tree()) return;
    auto made = holder->tree()->instantiate(kPrefab);
    if (!made || !*made) return;
    std::unique_ptr<::vantor::Node> player = std::move(*made);
    // The sound player is the prefab's root, or else its first such child.
    ::vantor::Node* sound = player.get();
    if (!sound->isA("SoundPlayer")) {
        sound = nullptr;
        for (const auto& c : player->children())
            if (c->isA("SoundPlayer")) {
                sound = c.get();
                break;
            }
    }
    if (sound) {
        if (auto* sp = dynamic_cast<::vantor::SoundPlayer*>(sound))
            sp->setStream(path);
        else
            (void)sound->setProperty("stream", ::vantor::Value(path));
    }
    (void)player->setField("skip", ::vantor::Value(skip));
    holder->addChild(std::move(player));
}

} // namespace app

VANTOR_REGISTER_SCRIPT(Temp_Audio) {
    using Self = app::Temp_Audio;
    vantor::ScriptBinder<Self>(reg, "Temp_Audio")
        .method(VANTOR_BIND(_on_Attack_finished))
        .field(VANTOR_BIND(skip));
}
