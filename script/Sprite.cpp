#include "script/Sprite.hpp"

#include "engine/scene/Picture.hpp"
#include "script/Register.hpp"

namespace app {

Sprite::Rect_State Sprite::current() const {
    Rect_State s;
    if (auto* pic = dynamic_cast<const ::vantor::Picture*>(&node())) {
        s.picture = pic->picture();
        s.region = pic->region();
        s.offset = pic->offset();
        s.centered = pic->centered();
    }
    return s;
}

void Sprite::update_aspect() {
    auto* pic = dynamic_cast<::vantor::Picture*>(&node());
    if (!pic) return;
    ::vantor::Vec2 sc = pic->scale();
    // A flat scale has no aspect to keep; leave the parameter as it was.
    if (sc.x == 0) return;
    pic->setMaterialParam("aspek_rasio", ::vantor::Value(sc.y / sc.x));
}

// The picture it starts with counts as a new picture.
void Sprite::ready() {
    m_seen = current();
    update_aspect();
}

// The drawn rectangle is compared each frame; only its change redoes the
// parameter.
void Sprite::process(double) {
    Rect_State now = current();
    if (now == m_seen) return;
    m_seen = now;
    update_aspect();
}

} // namespace app

VANTOR_REGISTER_SCRIPT(Sprite) {
    ::vantor::ScriptBinder<app::Sprite>(reg, "Sprite");
}
