// The settings screen (the vibration switch and the three outfit pickers)
// and the credit panel. The settings object is reached by name, through its
// fields and operations, as every screen reaches it.

#include "script/Menu.hpp"

#include "engine/scene/Picture.hpp"
#include "engine/scene/SceneTree.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace app {

using ::vantor::Node;

namespace {

// What the settings object starts with when the file says nothing useful.
constexpr int kOrvaneDefault = 5;
constexpr int kTessikDefault = 3;
constexpr int kAnotherOrvaneDefault = 8;

const char* const kClick = "AudioLib/PV47 & LN38 Empy.mp3";

Node* option(const ::vantor::Script& s) {
    return s.tree().autoload("Option");
}

Value readOption(Node* opt, std::string_view name) {
    return opt ? opt->field(name).value_or(Value{}) : Value{};
}

void writeOption(Node* opt, std::string_view name, const Value& v) {
    if (opt) opt->setField(name, v);
}

// An outfit number: a whole number, also one written as a whole real; none
// for a fraction or anything that is no number at all.
std::optional<double> outfitNumber(const Value& v) {
    if (v.isInt()) return static_cast<double>(v.asInt());
    if (v.isReal() && std::isfinite(v.asReal()) && v.asReal() == std::floor(v.asReal()))
        return v.asReal();
    return std::nullopt;
}

} // namespace

int Menu::outfit_index(const Value& number, int fallback) {
    // A number outside 1 to 8 reads as the nearest outfit, as the settings
    // object reads the file and as the hero screens show it.
    const double n = outfitNumber(number).value_or(fallback);
    return static_cast<int>(std::clamp(n, 1.0, 8.0)) - 1;
}

int Menu::outfit_step(const Value& number, int fallback, int step) {
    // Step from the outfit that the thumbnail shows, so a number from
    // outside 1 to 8 comes back into range at the first tap.
    const int from = outfit_index(number, fallback);
    return ((from + step) % 8 + 8) % 8 + 1;
}

void Menu::_update_setting() {
    Node* opt = option(*this);
    const bool vibration = readOption(opt, "vibration").asBool();
    if (Node* on = find("Setting/Layout/Vibration/On")) on->setVisible(vibration);
    if (Node* off = find("Setting/Layout/Vibration/Off")) off->setVisible(!vibration);

    struct Thumb {
        const char* path;
        const char* field;
        int fallback;
    };
    static constexpr Thumb kThumbs[] = {
        {"Setting/Layout/Normal_Body_Select/Orvane", "orvane_bg", kOrvaneDefault},
        {"Setting/Layout/Normal_Body_Select/Tessik", "tessik_bg", kTessikDefault},
        {"Setting/Layout/Normal_Body_Select/Another_Orvane", "another_orvane_bg",
         kAnotherOrvaneDefault},
    };
    for (const Thumb& t : kThumbs) {
        auto* pic = findAs<::vantor::Picture>(t.path);
        if (!pic || baju.empty()) continue;
        const auto i = static_cast<std::size_t>(outfit_index(readOption(opt, t.field), t.fallback));
        pic->setPicture(baju[i % baju.size()]);
    }

    if (opt) opt->invoke("saveData", {});
}

void Menu::_on_Vibration_Switch_button_down() {
    Node* opt = option(*this);
    writeOption(opt, "vibration", Value(!readOption(opt, "vibration").asBool()));
    _play_audio(kClick);
    _update_setting();
}

void Menu::step_outfit(const char* field, int fallback, int step) {
    Node* opt = option(*this);
    writeOption(opt, field, Value(outfit_step(readOption(opt, field), fallback, step)));
    _play_audio(kClick);
    _update_setting();
}

void Menu::_on_Orvane_Body_Left_button_down() {
    step_outfit("orvane_bg", kOrvaneDefault, -1);
}
void Menu::_on_Orvane_Body_Right_button_down() {
    step_outfit("orvane_bg", kOrvaneDefault, +1);
}
void Menu::_on_Tessik_Body_Left_button_down() {
    step_outfit("tessik_bg", kTessikDefault, -1);
}
void Menu::_on_Tessik_Body_Right_button_down() {
    step_outfit("tessik_bg", kTessikDefault, +1);
}
void Menu::_on_Another_Orvane_Body_Left_button_down() {
    step_outfit("another_orvane_bg", kAnotherOrvaneDefault, -1);
}
void Menu::_on_Another_Orvane_Body_Right_button_down() {
    step_outfit("another_orvane_bg", kAnotherOrvaneDefault, +1);
}

// The credit panel opens over the settings without a sound or a cover; only
// back closes it.
void Menu::_on_Credit_button_down() {
    set_shell("current_scene", Value(static_cast<int>(scene::CREDIT)));
    if (Node* credit = find("Setting/Layout/Credit_Text")) credit->show();
}

} // namespace app
