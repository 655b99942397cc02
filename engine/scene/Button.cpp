/*
 * Gives the touchable areas and the particle emitter their properties, signals and behaviour.
 * Button and TouchButton build on TouchArea's properties and follow one finger at a time:
 * touchDown() stores the finger's number, and touchUp() lets go only for that same finger. Button
 * adds a toggle state. ParticleEmitter draws nothing here but keeps the clock, burst count and
 * seed: onReady() derives the base seed, setEmitting() and restart() begin bursts, and advance()
 * moves the clock and ends a one-shot burst.
 */
#include "engine/scene/Button.hpp"

#include "engine/scene/Picture.hpp"
#include "engine/scene/SceneTree.hpp"
#include "engine/services/Random.hpp"

namespace vantor {

const KindInfo& TouchArea::kindInfo() {
    static const KindInfo info = [] {
        KindInfo k;
        k.name = "TouchArea";
        k.base = &Node::kindInfo();
        k.properties = {
            prop<TouchArea>(
                "size", ValueType::Point, [](const TouchArea& b) { return b.m_size; },
                [](TouchArea& b, const Value& v) { b.m_size = v.asPoint(); }),
            prop<TouchArea>(
                "centered", ValueType::Bool, [](const TouchArea& b) { return b.m_centered; },
                [](TouchArea& b, const Value& v) { b.m_centered = v.asBool(); }),
            prop<TouchArea>(
                "disabled", ValueType::Bool, [](const TouchArea& b) { return b.m_disabled; },
                [](TouchArea& b, const Value& v) { b.m_disabled = v.asBool(); }),
            keepingProp<TouchArea>(
                "picture", ValueType::Text,
                [](const TouchArea& b) { return optionalText(b.m_picture); },
                [](TouchArea& b, Value&& v) { b.m_picture = textOrNone(std::move(v)); }),
            keepingProp<TouchArea>(
                "picture_pressed", ValueType::Text,
                [](const TouchArea& b) { return optionalText(b.m_picturePressed); },
                [](TouchArea& b, Value&& v) { b.m_picturePressed = textOrNone(std::move(v)); }),
            PropertyDef{"pressed", ValueType::Bool,
                        [](const Node& n) {
                            return Value(static_cast<const TouchArea&>(n).looksPressed());
                        },
                        nullptr},
        };
        // No `make` is set: TouchArea serves as the base kind of Button and TouchButton. Its
        // `pressed` has no setter, while Button defines a `pressed` of its own that has one.
        return k;
    }();
    return info;
}

// The rectangle follows `size` and `centered` alone, so neither `disabled` nor the pictures change
// it.
bool TouchArea::localRect(double& x, double& y, double& w, double& h) const {
    boxRect(m_size, m_centered, x, y, w, h);
    return true;
}

const KindInfo& Button::kindInfo() {
    static const KindInfo info = [] {
        KindInfo k;
        k.name = "Button";
        k.base = &TouchArea::kindInfo();
        // Writing `pressed` stores m_toggled directly and emits nothing, so a screen can show a
        // stored setting without setting off its own `toggled` handler.
        k.properties = {
            prop<Button>(
                "toggle_mode", ValueType::Bool, [](const Button& b) { return b.m_toggleMode; },
                [](Button& b, const Value& v) { b.m_toggleMode = v.asBool(); }),
            // Writable for toggles: a screen shows a stored setting on its switch.
            PropertyDef{
                "pressed", ValueType::Bool,
                [](const Node& n) { return Value(static_cast<const Button&>(n).isPressed()); },
                [](Node& n, const Value& v) { static_cast<Button&>(n).m_toggled = v.asBool(); }},
        };
        k.signals = {{"button_down", 0}, {"button_up", 0}, {"pressed", 0}, {"toggled", 1}};
        k.make = [] { return std::make_unique<Button>(); };
        return k;
    }();
    return info;
}

// A press emits `button_down`, `pressed` and, in toggle mode, `toggled` with the new state. With
// m_toggled false, the flip comes first, so handlers of all three signals already find it true. A
// negative m_finger means that no finger holds the button.
void Button::touchDown(int finger) {
    if (m_finger >= 0) return; // one finger at a time
    m_finger = finger;
    m_held = true;
    // A handler may destroy this button. The reference is tested after each emit that has more
    // work behind it, before any member is read again.
    NodeRef self = ref();
    if (m_toggleMode) m_toggled = !m_toggled;
    emit("button_down");
    if (!self) return;
    emit("pressed");
    if (!self) return;
    if (m_toggleMode) {
        Value on(m_toggled);
        emit("toggled", std::span<const Value>(&on, 1));
    }
}

// The hold is cleared before the signal, so a handler sees the button free, and nothing touches a
// member after emit(). The toggle state stays as touchDown() left it.
void Button::touchUp(int finger) {
    if (finger != m_finger) return;
    m_finger = -1;
    m_held = false;
    emit("button_up");
}

const KindInfo& TouchButton::kindInfo() {
    static const KindInfo info = [] {
        KindInfo k;
        k.name = "TouchButton";
        k.base = &TouchArea::kindInfo();
        k.signals = {{"pressed", 0}, {"released", 0}};
        k.methods = {
            {"is_pressed",
             {},
             0,
             [](Node& n, std::span<const Value>) {
                 return Value(static_cast<TouchButton&>(n).isPressed());
             }},
        };
        k.make = [] { return std::make_unique<TouchButton>(); };
        return k;
    }();
    return info;
}

// A second finger is ignored until the first one lifts; its own touchUp() then fails the number
// test and emits no `released`.
void TouchButton::touchDown(int finger) {
    if (m_finger >= 0) return;
    m_finger = finger;
    emit("pressed");
}

void TouchButton::touchUp(int finger) {
    if (finger != m_finger) return;
    m_finger = -1;
    emit("released");
}

// ----- ParticleEmitter ---------------------------------------------------------

const KindInfo& ParticleEmitter::kindInfo() {
    static const KindInfo info = [] {
        using P = ParticleEmitter;
        KindInfo k;
        k.name = "ParticleEmitter";
        k.base = &Node::kindInfo();
        // `emitting` is written through setEmitting(), so switching it on also starts a burst; the
        // other setters only store their value.
        k.properties = {
            prop<P>(
                "emitting", ValueType::Bool, [](const P& p) { return p.m_emitting; },
                [](P& p, const Value& v) { p.setEmitting(v.asBool()); }),
            prop<P>(
                "one_shot", ValueType::Bool, [](const P& p) { return p.m_oneShot; },
                [](P& p, const Value& v) { p.m_oneShot = v.asBool(); }),
            limited(
                prop<P>(
                    "amount", ValueType::Int, [](const P& p) { return p.m_amount; },
                    [](P& p, const Value& v) { p.m_amount = static_cast<int>(v.asInt()); }),
                [](const Value& v) { return v.asInt() <= 10000; }, "at most 10000 particles"),
            limited(
                prop<P>(
                    "lifetime", ValueType::Real, [](const P& p) { return p.m_lifetime; },
                    [](P& p, const Value& v) { p.m_lifetime = v.asReal(); }),
                [](const Value& v) { return v.asReal() <= 3600; }, "at most 3600 seconds"),
            prop<P>(
                "speed", ValueType::Real, [](const P& p) { return p.m_speed; },
                [](P& p, const Value& v) { p.m_speed = v.asReal(); }),
            prop<P>(
                "spread", ValueType::Real, [](const P& p) { return p.m_spread; },
                [](P& p, const Value& v) { p.m_spread = v.asReal(); }),
            prop<P>(
                "direction", ValueType::Real, [](const P& p) { return p.m_direction; },
                [](P& p, const Value& v) { p.m_direction = v.asReal(); }),
            prop<P>(
                "gravity", ValueType::Point, [](const P& p) { return p.m_gravity; },
                [](P& p, const Value& v) { p.m_gravity = v.asPoint(); }),
            prop<P>(
                "particle_scale", ValueType::Real, [](const P& p) { return p.m_particleScale; },
                [](P& p, const Value& v) { p.m_particleScale = v.asReal(); }),
            keepingProp<P>(
                "picture", ValueType::Text, [](const P& p) { return optionalText(p.m_picture); },
                [](P& p, Value&& v) { p.m_picture = textOrNone(std::move(v)); }),
            limited(prop<P>(
                        "color", ValueType::Text, [](const P& p) { return p.m_color; },
                        [](P& p, const Value& v) { p.m_color = v.asText(); }),
                    isColorValue, kColorRule),
            blendProperty<P>(),
        };
        k.methods = {
            {"restart",
             {},
             0,
             [](Node& n, std::span<const Value>) {
                 static_cast<P&>(n).restart();
                 return Value{};
             }},
        };
        k.make = [] { return std::make_unique<P>(); };
        return k;
    }();
    return info;
}

// Only the change from off to on restarts the clock and counts a burst; setting true again leaves
// a running burst alone. The seed is kept, unlike in restart().
void ParticleEmitter::setEmitting(bool on) {
    if (on && !m_emitting) {
        m_elapsed = 0.0;
        ++m_bursts;
    }
    m_emitting = on;
}

// Begins a new burst even while one is running.
void ParticleEmitter::restart() {
    m_emitting = true;
    m_elapsed = 0.0;
    ++m_bursts;
    // The multiplication binds before the xor. m_bursts has already grown, so if it was 0 the
    // factor is now 2, and the next restart uses 3, which gives each burst a different seed from
    // the same base.
    m_seed = 0x9E3779B9u * (m_bursts + 1) ^ m_baseSeed;
}

void ParticleEmitter::onReady() {
    // Each emitter throws its particles its own way, and anew each time one
    // is put up, yet a run with a fixed seed draws them the same every time:
    // the seed comes from where the emitter stands, the frame it arrives in
    // and the run's seed, never from where it happens to lie in memory.
    std::uint64_t h = 0xCBF29CE484222325ull;
    // The cast keeps a byte above 127 from being sign-extended where char is signed: 0xC3 would
    // otherwise become -61 and flip all the upper bits of h.
    for (const char c : path())
        h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    if (SceneTree* t = tree()) {
        // In frame 0 this product is 0 and leaves h as it was. Without a tree, the path alone
        // decides the seed.
        h ^= t->frameCount() * 0x9E3779B97F4A7C15ull;
        if (const Random* r = t->random()) h ^= r->currentSeed() * 0xC2B2AE3D27D4EB4Full;
    }
    // Folds the upper half of h into the lower before cutting to 32 bits, so both halves count.
    m_baseSeed = static_cast<std::uint32_t>(h ^ (h >> 32));
    m_seed = m_baseSeed;
}

// With a lifetime of 1.5 and steps of 0.5, a one-shot burst ends on the third call. The clock runs
// on after that until a new burst sets it to zero.
void ParticleEmitter::advance(double dt) {
    m_elapsed += dt;
    // A one-shot burst is over once its last particle has lived its life.
    if (m_oneShot && m_emitting && m_elapsed >= m_lifetime) m_emitting = false;
}

// Reports that there is no rectangle and leaves the four outputs unwritten, so a caller must test
// the result before reading them.
bool ParticleEmitter::localRect(double&, double&, double&, double&) const {
    return false;
}

} // namespace vantor
