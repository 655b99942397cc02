#include "script/Menu_Debug.hpp"

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/scene/Button.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/scene/SceneTree.hpp"
#include "script/Hero_Frame.hpp"
#include "script/Register.hpp"
#include "script/kit/Mount.hpp"

namespace app {

using ::vantor::AnimationPlayer;
using ::vantor::Node;

namespace {

constexpr const char* kEndogSwitch = "Menu/Setting/Switch";
constexpr const char* kVibrationSwitch = "Menu/Setting/Switch2";

// "Another_Orvane" as a person reads it.
std::string spoken(std::string name) {
    for (char& c : name)
        if (c == '_') c = ' ';
    return name;
}

Value optional_text(const std::optional<std::string>& v) {
    return v ? Value(*v) : Value();
}

std::optional<std::string> text_or_none(const Value& v) {
    if (v.isText()) return v.asText();
    return std::nullopt;
}

} // namespace

void Menu_Debug::ready() {
    // The vibration switch starts as the settings have it, so a launch
    // with the switch untouched keeps what the settings file says.
    if (auto* s = findAs<::vantor::Button>(kVibrationSwitch))
        s->setToggled(option::vibration(tree()));
    process(0.0);
}

// Keeps the switches' faces, the vibration in effect and the cover's
// caption in step with what they show; texts are only written when they
// change.
void Menu_Debug::process(double) {
    show_switch(kEndogSwitch);
    show_switch(kVibrationSwitch);
    set_text("Menu/Setting/Status", std::string("Vibration in effect for this run: ") +
                                        (option::vibration(tree()) ? "ON" : "OFF") +
                                        "  (not saved to the settings file)");
    std::string caption = "Developer menu";
    if (Select_Vantor) {
        caption = spoken(*Select_Vantor);
        if (Vess_family_name && *Vess_family_name != *Select_Vantor)
            caption += " - " + *Vess_family_name;
    }
    set_text("Transisi/Cover/Caption", caption);
}

AnimationPlayer* Menu_Debug::fader() const {
    return findAs<AnimationPlayer>("Transisi/Transisi_Animasi");
}

// The fade starts first, then the choice is noted: a second button pressed
// while the fade still runs lets it go on and only replaces the choice.
void Menu_Debug::launch(const char* screen, const char* suit) {
    if (AnimationPlayer* f = fader()) f->play("Fade_In");
    Select_Vantor = screen;
    Vess_family_name = suit ? std::optional<std::string>(suit) : std::nullopt;
}

void Menu_Debug::_on_Orvane_button_down() {
    launch("Orvane", nullptr);
}
void Menu_Debug::_on_Tessik_button_down() {
    launch("Tessik", nullptr);
}
void Menu_Debug::_on_Another_Orvane_button_down() {
    launch("Another_Orvane", nullptr);
}
void Menu_Debug::_on_Kordan_button_down() {
    launch("Kordan", "Kordan");
}
void Menu_Debug::_on_Taviro_button_down() {
    launch("Kordan", "Taviro");
}
void Menu_Debug::_on_Lunmar_button_down() {
    launch("Kordan", "Lunmar");
}
void Menu_Debug::_on_Zavek_button_down() {
    launch("Kordan", "Zavek");
}

bool Menu_Debug::switch_on(const char* path) const {
    auto* s = findAs<::vantor::Button>(path);
    return s && s->isPressed();
}

void Menu_Debug::show_switch(const char* path) {
    Node* s = find(path);
    if (!s) return;
    const bool on = switch_on(path);
    if (Node* face = s->find("On")) face->setVisible(on);
    if (Node* face = s->find("Off")) face->setVisible(!on);
}

void Menu_Debug::set_text(const char* path, const std::string& text) {
    auto* label = findAs<::vantor::Label>(path);
    if (label && label->text() != text) label->setText(text);
}

void Menu_Debug::show_buttons() {
    if (Node* menu = find("Menu"))
        for (const auto& c : menu->children())
            c->show();
}

void Menu_Debug::build_hero_screen() {
    if (Node* menu = find("Menu"))
        for (const auto& c : menu->children())
            c->hide();
    Node* game = find("Game");
    bool built = false;
    if (game && Select_Vantor) {
        // One hero screen at a time.
        for (const auto& c : game->children())
            c->queueFree();
        kit::Hand_Over hand_over;
        if (Vess_family_name) hand_over.suit_key = *Vess_family_name;
        if (*Select_Vantor == "Another_Orvane") {
            hand_over.endog = switch_on(kEndogSwitch);
            // For this run only: the settings file is not written.
            if (Node* option = tree().autoload("Option"))
                (void)option->setField("vibration", Value(switch_on(kVibrationSwitch)));
        }
        built = static_cast<bool>(kit::mount_hero_screen(tree(), *game, *Select_Vantor, hand_over));
    }
    // A screen that cannot be built has been reported; the buttons come
    // back instead of leaving the screen covered.
    if (!built) back_to_buttons();
}

// The hero screen (if any) goes, the buttons come back and the cover lifts.
void Menu_Debug::back_to_buttons() {
    show_buttons();
    Select_Vantor.reset();
    Vess_family_name.reset();
    if (Node* game = find("Game"))
        for (const auto& c : game->children())
            c->queueFree();
    if (AnimationPlayer* f = fader()) f->play("Fade_Out");
}

void Menu_Debug::_on_Transisi_Animasi_animation_finished(std::string anim_name) {
    if (anim_name == "Fade_In") {
        build_hero_screen();
    } else if (anim_name == "Fade_In_Quit") {
        back_to_buttons();
    }
}

void Menu_Debug::quit_menu() {
    if (AnimationPlayer* f = fader()) f->play("Fade_In_Quit");
}

} // namespace app

VANTOR_REGISTER_SCRIPT(Menu_Debug) {
    using Self = app::Menu_Debug;
    using vantor::Value;
    using vantor::ValueType;
    ::vantor::ScriptBinder<Self>(reg, "Menu_Debug")
        .field(
            "Select_Vantor", ValueType::Text,
            [](const Self& m) { return app::optional_text(m.Select_Vantor); },
            [](Self& m, const Value& v) { m.Select_Vantor = app::text_or_none(v); })
        .field(
            "Vess_family_name", ValueType::Text,
            [](const Self& m) { return app::optional_text(m.Vess_family_name); },
            [](Self& m, const Value& v) { m.Vess_family_name = app::text_or_none(v); })
        .method(VANTOR_BIND(_on_Orvane_button_down))
        .method(VANTOR_BIND(_on_Tessik_button_down))
        .method(VANTOR_BIND(_on_Another_Orvane_button_down))
        .method(VANTOR_BIND(_on_Kordan_button_down))
        .method(VANTOR_BIND(_on_Taviro_button_down))
        .method(VANTOR_BIND(_on_Lunmar_button_down))
        .method(VANTOR_BIND(_on_Zavek_button_down))
        .method(VANTOR_BIND(_on_Switch_button_down))
        .method(VANTOR_BIND(_on_Switch2_button_down))
        .method(VANTOR_BIND(_on_Transisi_Animasi_animation_finished))
        .method(VANTOR_BIND(quit_menu));
}
