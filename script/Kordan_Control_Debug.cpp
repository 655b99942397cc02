// The suit's layout debug panel: the state in thirteen lines, the element
// the current station is about (a weapon at stations 1 and 4, the camera
// elsewhere), and eight arrows that move it or change its scale or the
// camera's zoom in small and large steps, so views can be placed by eye.
// Nothing it changes is kept.

#include "script/Kordan_Control.hpp"

#include "engine/anim/Timer.hpp"
#include "engine/scene/Button.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/scene/SceneTree.hpp"
#include "script/Register.hpp"

#include <cmath>

namespace app {

using ::vantor::Camera;
using ::vantor::Label;
using ::vantor::Node;
using ::vantor::Timer;

namespace {

// Paths for `find` and `findAs`. A path that matches nothing is skipped without a message, so a
// renamed scene node must be renamed here too.
constexpr std::string_view kPanel = "Debug_Output/Debug_Tools";
constexpr std::string_view kStateText = "Debug_Output/Debug_Tools/Console/Console_Log_Up";
constexpr std::string_view kHighlightText = "Debug_Output/Debug_Tools/Console/Console_Log";
constexpr std::string_view kModeCaption = "Debug_Output/Debug_Tools/Set_Position/Caption";
// The parents of the arrow buttons: `set_arrows_enabled` goes through their direct children, so an
// arrow placed deeper or under another parent would not be switched.
constexpr std::array<std::string_view, 3> kArrowGroups{"Debug_Output/Debug_Tools/Arrow/Left",
                                                       "Debug_Output/Debug_Tools/Arrow/UpDown",
                                                       "Debug_Output/Debug_Tools/Arrow/Right"};

// Position steps are in scene units; the two scale steps below are added to a scale or a camera
// zoom.
constexpr double kSmall = 1, kLarge = 5;
constexpr double kSmallScale = 0.01, kLargeScale = 0.05;

std::string shown(const Value& v) {
    return "[ " + v.toDisplayString() + " ]";
}

// "<label> | [ <value> ]" and a line break, no space before it.
std::string line(std::string_view label, const std::string& values) {
    return std::string(label) + " | " + values + "\n";
}

// Does nothing when the path has no node or the node there is not a Label.
void set_text(const Kordan_Control& k, std::string_view path, std::string text) {
    if (auto* l = k.findAs<Label>(path)) l->setText(std::move(text));
}

} // namespace

// A screen without the panel counts as not shown. Only the panel's own flag is asked here, not
// that of its parents.
bool Kordan_Control::debug_panel_shown() const {
    const Node* panel = find(kPanel);
    return panel && panel->visible();
}

// ----- show and mode -----------------------------------------------------------------------

void Kordan_Control::_on_Show_Debug_Tool_button_down() {
    // Each showing and each hiding flips the mode, as a press of the mode
    // button would: the first showing is in position mode.
    _on_Set_Position_button_down();
    // Forgets the element, so the arrows do nothing until `update_value_debug` has chosen one
    // again.
    current_weapon_highlight = {};
    if (Node* panel = find(kPanel)) panel->setVisible(!panel->visible());
}

void Kordan_Control::_on_Set_Position_button_down() {
    // True moves the element, false changes its scale or zoom. Because showing and hiding flip it
    // as well, one press of the mode button while the panel is open carries over: shown true,
    // pressed false, hidden true, and the next showing starts at false.
    ganti_posisi_debug = !ganti_posisi_debug;
    set_text(*this, kModeCaption, ganti_posisi_debug ? "Ganti Posisi" : "Ganti Skala");
}

// ----- the texts -------------------------------------------------------------------------------

void Kordan_Control::update_state_debug() {
    const auto* battery = findAs<Timer>(kBatteryTimer);
    const auto* hold = findAs<Timer>(kUnformTimer);
    const auto* meter_pic = findAs<::vantor::Picture>(kBatteryMeter);
    const double left = battery ? battery->timeLeft() : 0;
    // Stays an empty Value when the meter picture or its parameter is absent; the battery line is
    // still written.
    Value meter_value;
    if (meter_pic)
        if (auto v = meter_pic->materialParam("progress_value")) meter_value = *v;
    const auto slide = slide_distance();
    std::string t;
    t += line("Current Vantor", shown(current_vantor));
    t += line("Henshin", shown(udah_henshin));
    t += line("Unform", shown(unhenshin));
    // The time left is cut to whole seconds, so 12.9 shows as 12, next to the meter's own progress
    // for comparison. The unform time below keeps its fraction.
    t += line("Battery", shown(static_cast<int>(std::trunc(left))) + " / " + shown(meter_value));
    t += line("Unform Timer", shown(hold ? hold->timeLeft() : 0.0));
    // The station number first, then where the camera is, which lets the two be compared.
    t += line("Camera Position", shown(camera_position) + " " + shown(camera_at()));
    t += line("Mouse Position", shown(tree().pointer()));
    t += line("First Click (Camera Slide)", shown(value_or_none(first_click)));
    t += line("First Click (Weapon Slide)", shown(value_or_none(first_click_Vec2)));
    t += line("Camera Slide Value", shown(value_or_none(slide)));
    t += line("Weapon Slide Value", shown(value_or_none(besaran_slide_Vec2)));
    t += line("Weapon Set", shown(weapon_name(0)) + " - " + shown(weapon_name(1)));
    // The state is printed by its name from the enum's table, not as a bare number.
    t += line("RV-73 State",
              shown(vantorEnumTable(RV_73_state).nameOf(static_cast<int>(RV_73_state))));
    set_text(*this, kStateText, std::move(t));
}

Node* Kordan_Control::highlight_for_station() const {
    // Joins holder and weapon name into a path, so a weapon's node must be named exactly as
    // `weapon_name` returns it. Side 0 belongs to the left holder, side 1 to the right.
    auto chosen = [this](int side, std::string_view holder) -> Node* {
        // No element is called "Null": a side without a weapon has none.
        return find(std::string(holder) + "/" + weapon_name(side));
    };
    // At a weapon station a missing weapon gives null and does not fall back to the camera.
    if (camera_position == 1) return chosen(0, kLeftWeapons);
    if (camera_position == 4) return chosen(1, kRightWeapons);
    return camera();
}

void Kordan_Control::update_value_debug() {
    Node* element = highlight_for_station();
    // The arrows work on this stored reference, not on the current station, so after a change of
    // station they still move the old element until this method runs again.
    current_weapon_highlight = element ? element->ref() : ::vantor::NodeRef{};
    if (!element) {
        // With no element the name and the text both get this placeholder, and the arrows are
        // disabled since they would have no target.
        current_weapon_highlight_name = "Peureup";
        set_text(*this, kHighlightText, "Peureup");
        set_arrows_enabled(false);
        return;
    }
    current_weapon_highlight_name = element->name();
    std::string t = element->name() + " \n \n";
    t += " Position | " + Value(element->position()).toDisplayString() + " \n";
    // Shows the value that `nudge` changes outside position mode: zoom for a camera, scale for
    // anything else.
    if (const auto* cam = dynamic_cast<const Camera*>(element))
        t += " Zoom | " + Value(cam->zoom()).toDisplayString();
    else
        t += " Scale | " + Value(element->scale()).toDisplayString();
    set_text(*this, kHighlightText, std::move(t));
    set_arrows_enabled(true);
}

void Kordan_Control::set_arrows_enabled(bool enabled) {
    // The property is the opposite of the argument: enabled true writes `disabled` false.
    for (std::string_view group : kArrowGroups)
        if (Node* g = find(group))
            for (const auto& b : g->children())
                (void)b->setProperty("disabled", Value(!enabled));
}

// ----- the arrows
// ---------------------------------------------------------------------------------

void Kordan_Control::nudge(double dx, double dy, double zoom_step, Vec2 scale_step) {
    // Null after the panel was toggled or when the station has no element; the press is then
    // ignored.
    Node* element = current_weapon_highlight.get();
    if (!element) return;
    // Callers pass the steps for all three cases, and just one is used: the mode decides first,
    // then the kind of element.
    if (ganti_posisi_debug) {
        element->setPosition(element->position() + Vec2{dx, dy});
    } else if (auto* cam = dynamic_cast<Camera*>(element)) {
        // Both axes get the same step, so the view is not stretched; a scale step below may change
        // one axis alone.
        cam->setZoom(cam->zoom() + Vec2{zoom_step, zoom_step});
    } else {
        element->setScale(element->scale() + scale_step);
    }
}

// Up raises an element (y grows downwards) and zooms out (shows more).
void Kordan_Control::_on_Left_Debug_button_down() {
    // One press gives x - 1 in position mode; otherwise a camera's zoom drops by 0.01 on both
    // axes, or a weapon's x scale by 0.01 with y untouched.
    nudge(-kSmall, 0, -kSmallScale, {-kSmallScale, 0});
}
void Kordan_Control::_on_Left2_Debug_button_down() {
    nudge(-kLarge, 0, -kLargeScale, {-kLargeScale, 0});
}
void Kordan_Control::_on_Right_Debug_button_down() {
    nudge(kSmall, 0, kSmallScale, {kSmallScale, 0});
}
void Kordan_Control::_on_Right2_Debug_button_down() {
    nudge(kLarge, 0, kLargeScale, {kLargeScale, 0});
}
void Kordan_Control::_on_Up_Debug_button_down() {
    // Vertical arrows change the y scale only, and the signs differ: Up takes 1 from y but adds
    // 0.01 to scale or zoom.
    nudge(0, -kSmall, kSmallScale, {0, kSmallScale});
}
void Kordan_Control::_on_Up2_Debug_button_down() {
    nudge(0, -kLarge, kLargeScale, {0, kLargeScale});
}
void Kordan_Control::_on_Down_Debug_button_down() {
    nudge(0, kSmall, -kSmallScale, {0, -kSmallScale});
}
void Kordan_Control::_on_Down2_Debug_button_down() {
    nudge(0, kLarge, -kLargeScale, {0, -kLargeScale});
}

// ----- binding
// ----------------------------------------------------------------------------------------

void Kordan_Control::bind_debug(Binder& b) {
    using Self = Kordan_Control;
    // Bound by hand as type Any because the name is optional: it reads as text or as an empty
    // Value.
    b.field(
         "current_weapon_highlight_name", ::vantor::ValueType::Any,
         [](const Self& s) {
             return s.current_weapon_highlight_name ? Value(*s.current_weapon_highlight_name)
                                                    : Value{};
         },
         [](Self& s, const Value& v) {
             // Anything but text clears the name, so assigning a number leaves it empty and does
             // not convert it.
             if (v.isText())
                 s.current_weapon_highlight_name = v.asText();
             else
                 s.current_weapon_highlight_name.reset();
         })
        .field(VANTOR_BIND(ganti_posisi_debug))
        .method(VANTOR_BIND(_on_Show_Debug_Tool_button_down))
        .method(VANTOR_BIND(_on_Set_Position_button_down))
        .method(VANTOR_BIND(update_state_debug))
        .method(VANTOR_BIND(update_value_debug))
        .method(VANTOR_BIND(_on_Left_Debug_button_down))
        .method(VANTOR_BIND(_on_Left2_Debug_button_down))
        .method(VANTOR_BIND(_on_Right_Debug_button_down))
        .method(VANTOR_BIND(_on_Right2_Debug_button_down))
        .method(VANTOR_BIND(_on_Up_Debug_button_down))
        .method(VANTOR_BIND(_on_Up2_Debug_button_down))
        .method(VANTOR_BIND(_on_Down_Debug_button_down))
        .method(VANTOR_BIND(_on_Down2_Debug_button_down));
}

} // namespace app
