/*
 * Gives the hero screens their common services: settings reads, swipe steps, sounds, vibration,
 * effect prefabs and camera placement. Elements are looked up by path at each call and no pointer
 * is kept, so a screen that lacks an element loses only that service. Settings come from the
 * `Option` autoload through option::read, which yields an empty value when something is missing,
 * and the typed readers turn that into a default. A vibration count goes through units_to_ms and
 * then to vibrate_ms, which asks the setting before it vibrates.
 */
#include "script/Hero_Frame.hpp"

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/audio/SoundPlayer.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/scene/SceneTree.hpp"
#include "script/Option.hpp"
#include "script/Temp_Audio.hpp"

#include <cmath>
#include <limits>

namespace app {

using ::vantor::AnimationPlayer;
using ::vantor::Node;
using ::vantor::SceneTree;

// ----- the settings object ---------------------------------------------------

namespace option {

Value read(const SceneTree& tree, std::string_view field) {
    Node* opt = tree.autoload("Option");
    return opt ? opt->field(field).value_or(Value{}) : Value{};
}

bool vibration(const SceneTree& tree) {
    Value v = read(tree, "vibration");
    // A value of another type, such as a number, counts as on.
    return v.isBool() ? v.asBool() : true;
}

int outfit(const SceneTree& tree, std::string_view field, int fallback) {
    Value v = read(tree, field);
    if (!v.isNumber()) return fallback;
    double n = v.asReal();
    // 3.0 passes, while 0, 9 and 3.5 fall back. NaN slips past both range tests but never equals
    // its own floor, so the last test stops it before the cast.
    if (n < 1 || n > 8 || n != std::floor(n)) return fallback;
    return static_cast<int>(n);
}

} // namespace option

// ----- debug overlay and swipe measure ---------------------------------------------

std::string debug_line(std::string_view head, const Value& value) {
    std::string line(head);
    line += "[ ";
    line += value.toDisplayString();
    line += " ] \n";
    return line;
}

Swipe_Step swipe_step(double moved_right) {
    if (moved_right > kSwipeDistance) return Swipe_Step::TO_LEFT;
    if (moved_right < -kSwipeDistance) return Swipe_Step::TO_RIGHT;
    return Swipe_Step::NONE;
}

// ----- the frame -----------------------------------------------------------------

void Hero_Frame::show_outfit(std::string_view body_path, std::string_view option_field,
                             int fallback) {
    auto* body = findAs<::vantor::Picture>(body_path);
    if (!body) return;
    body->setPicture(Option::outfitPicture(option::outfit(tree(), option_field, fallback)));
}

void Hero_Frame::uncover() {
    if (auto* transition = findAs<AnimationPlayer>(kTransitionPath)) transition->play("Out");
}

void Hero_Frame::play_one_shot(const std::string& path, double skip) {
    Temp_Audio::play(find(kOneShotHolder), path, skip);
}

void Hero_Frame::play_on(std::string_view player_path, const std::string& path, double from) {
    auto* sp = findAs<::vantor::SoundPlayer>(player_path);
    if (!sp) return;
    sp->setStream(path);
    sp->play(from);
}

void Hero_Frame::vibrate_ms(int ms) {
    if (ms <= 0) return;
    if (!option::vibration(tree())) return;
    tree().vibrate(ms);
}

int Hero_Frame::units_to_ms(double count) {
    double ms = std::trunc(count * 100.0);
    // Written as a negation so that NaN also ends here. A count of 1.239 gives 123.9, cut to 123.
    if (!(ms > 0)) return 0;
    // Casting a double beyond the range of int is undefined, so large counts are capped first.
    if (ms > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(ms);
}

Node* Hero_Frame::attach_effect(std::string_view prefab, Node* target) {
    // Tested first, so that nothing is built without a parent to own it.
    if (!target) return nullptr;
    auto made = tree().instantiate(prefab);
    // The result may be empty or may hold a null element. Both are ruled out before ownership
    // moves to the target.
    if (!made || !*made) return nullptr;
    return target->addChild(std::move(*made));
}

Node* Hero_Frame::attach_effect(std::string_view prefab, std::string_view target_path) {
    return attach_effect(prefab, find(target_path));
}

::vantor::Camera* Hero_Frame::camera(std::string_view path) const {
    return findAs<::vantor::Camera>(path);
}

AnimationPlayer* Hero_Frame::player(std::string_view path) const {
    return findAs<AnimationPlayer>(path);
}

bool Hero_Frame::player_idle(std::string_view path) const {
    AnimationPlayer* p = player(path);
    // A missing player counts as idle, so a caller that waits for idle is not blocked for good.
    return !p || !p->isPlaying();
}

Vec2 Hero_Frame::camera_at(std::string_view path) const {
    const ::vantor::Camera* cam = camera(path);
    return cam ? cam->position() : kHome;
}

void Hero_Frame::place_camera(Vec2 at, std::string_view path) {
    if (::vantor::Camera* cam = camera(path)) cam->setPosition(at);
}

void Hero_Frame::place_camera_x(double x, std::string_view path) {
    if (::vantor::Camera* cam = camera(path)) cam->setPosition(Vec2{x, cam->position().y});
}

} // namespace app
