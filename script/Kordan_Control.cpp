// The armoured suit's core: the start by variant key, the transformation,
// the battery meter, the three kinds of unform, the Zavek suit's robot mode,
// the animation handlers, the side resets, the per-frame order and the
// suit's effect services.

#include "script/Kordan_Control.hpp"

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/anim/Timer.hpp"
#include "engine/anim/Tweener.hpp"
#include "engine/audio/SoundPlayer.hpp"
#include "engine/scene/Button.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/scene/SceneTree.hpp"
#include "script/Register.hpp"
#include "script/kit/Motion.hpp"

#include <algorithm>

namespace app {

using ::vantor::AnimationPlayer;
using ::vantor::Node;
using ::vantor::Picture;
using ::vantor::Timer;
using ::vantor::TweenCurve;
using ::vantor::TweenEase;
using ::vantor::Tweener;

// The first list holds the left side's weapons and the second the right side's. weapon_list refers
// to these names by position, so inserting or reordering an entry changes what each variant's
// numbers mean.
const std::array<std::vector<std::string_view>, 2> Kordan_Control::weapon_index{{
    {"PV-47", "LN-38", "DG-85"},
    {"RV-73", "SB-29", "HK-16", "Volgar", "Vortig_Accel"},
}};

// For each variant key, the positions in weapon_index that belong to it, left side first. Zavek's
// {0} and {3} give PV-47 and Volgar, the same two elements that ready() shows for it.
const std::map<std::string, Kordan_Control::Weapon_Lists, std::less<>> Kordan_Control::weapon_list{
    {"Kordan", {{{0, 1}, {1, 2, 4}}}},
    {"Taviro", {{{0, 1, 2}, {0, 1, 2, 4}}}},
    {"Lunmar", {{{0, 1}, {4}}}},
    {"Zavek", {{{0}, {3}}}},
};

namespace {

constexpr const char* kMagDrop = "AudioLib/Kordan_Machine_Gun_Mag_Drop.mp3";
constexpr const char* kRobotLoop = "AudioLib/Zavek_Robot_Loop.wav";

// The finishers that hold the battery while they play.
bool holds_battery(std::string_view anim) {
    // The started handler pauses the battery for these names and the finished handler resumes it,
    // so a name added here takes part in both.
    return anim == "LN-38_Hisatsu_0" || anim == "RV-73_Hisatsu";
}

// The finished handler clears unhenshin only for a name found here. A new name returned by
// unform_animation() must be added as well, or the suit would stay in its unforming state after
// the animation.
bool is_unform_animation(std::string_view anim) {
    static constexpr std::array<std::string_view, 7> kUnforms{"Unhenshin",
                                                              "Unhenshin_Weapon",
                                                              "Unhenshin_Weapon_Zavek",
                                                              "Unhenshin_Force",
                                                              "Unhenshin_Carekan_Kordan",
                                                              "Unhenshin_Carekan_Taviro",
                                                              "Unhenshin_Weapon_Zavek_ngarobot"};
    return std::find(kUnforms.begin(), kUnforms.end(), anim) != kUnforms.end();
}

} // namespace

// Battery run time in seconds for each variant: henshin() starts the timer with it and
// battery_fraction() divides by it. An unknown key gives 0, which tells ready() to keep the
// capacity already set.
int Kordan_Control::capacity_of(std::string_view key) {
    if (key == "Kordan") return 360;
    if (key == "Taviro") return 390;
    if (key == "Lunmar") return 325;
    if (key == "Zavek") return 450;
    return 0;
}

// ----- start and the frame ----------------------------------------------------------

void Kordan_Control::ready() {
    // A key the suit does not know keeps the start values; nothing fails.
    if (int capacity = capacity_of(current_vantor); capacity > 0) battery_capacity = capacity;
    // Zavek has a fixed pair of weapons. It is chosen here, unform() leaves it chosen, and
    // brokenInvariant() exempts it from the rule that a suit that is off has no weapon.
    if (current_vantor == "Zavek") {
        weapon = {0, 0};
        set_shown("Weapon/Left/PV-47", true);
        set_shown("Weapon/Right/Volgar", true);
    }
    // Run at the start so that the visible buttons and RV_73_state agree, whatever visibility the
    // scene gave the buttons.
    _RV_73_state_update(RV_73_CurrentState::BELUM_MASUKIN_KODE);
    if (auto* body = findAs<Picture>("Body"))
        body->setPicture("Texture/Kordan/" + current_vantor + "_Body.jpg");
    // Comes after the body picture is set, so the transition uncovers the right variant.
    uncover();
}

void Kordan_Control::process(double delta) {
    // The slide distance is measured where it is used (slide_distance()).
    if (debug_panel_shown()) {
        update_state_debug();
        update_value_debug();
    }
    // Tested once: a camera update in the slide check that unforms the
    // suit still lets this frame's drags run.
    if (udah_henshin) {
        // While the suit is on, the timer drives the meter. Once it is off, the value last shown
        // is drained further down instead.
        set_meter(battery_fraction());
        check_slide();
        drag_left_weapons(delta);
        drag_gatling(delta);
    }
    // A separate test and not an else: when the slide check above unforms the suit, the drain
    // starts in the same frame.
    if (unhenshin) {
        const double v = meter();
        // Each frame takes off the share 5 * delta of what is left: with a delta of 0.02 a meter
        // at 1.0 goes to 0.9 and then to 0.81. A delta above 0.2 would take off more than there
        // is, and max holds the result at 0.
        set_meter(std::max(0.0, v - v * 5.0 * delta));
    }
}

// Names the first rule found broken and returns an empty string when the tested ones hold. The
// last group applies only with both flags false, because during an unform animation unhenshin is
// still true and the screen is still on its way to rest.
std::string Kordan_Control::brokenInvariant() const {
    if (udah_henshin && unhenshin) return "transformed and unforming at once";
    if (Zavek_Robot_Unform && !Zavek_Robot) return "a robot unform without robot mode";
    if (!udah_henshin && !unhenshin) {
        // Every unform ends with the camera going home.
        if (camera_position != kHomeStation) return "untransformed away from home";
        if (const Timer* t = battery_timer(); t && !t->isStopped())
            return "the battery runs while the suit is off";
        if (current_vantor != "Zavek" && (weapon[0] != -1 || weapon[1] != -1))
            return "a weapon chosen while the suit is off";
    }
    return {};
}

// ----- the battery --------------------------------------------------------------------

Timer* Kordan_Control::battery_timer() const {
    return findAs<Timer>(kBatteryTimer);
}

// The share of the run time that is left: 90 s of 360 gives 0.25. A missing timer reads as empty,
// and the capacity test keeps the division from a zero divisor.
double Kordan_Control::battery_fraction() const {
    const Timer* t = battery_timer();
    if (!t || battery_capacity <= 0) return 0;
    return t->timeLeft() / battery_capacity;
}

// Writes one value to the meter and its glow so that both move together. meter() reads back only
// the first of them.
void Kordan_Control::set_meter(double value) {
    for (std::string_view path : {kBatteryMeter, kBatteryGlow})
        if (auto* pic = findAs<Picture>(path)) pic->setMaterialParam("progress_value", value);
}

// The value lives in the picture's material and not in a field of this class. It is what the drain
// in process() continues from; without the picture, or without a number in the parameter, it reads
// 0 and there is nothing left to drain.
double Kordan_Control::meter() const {
    const auto* pic = findAs<Picture>(kBatteryMeter);
    if (!pic) return 0;
    auto v = pic->materialParam("progress_value");
    return v && v->isNumber() ? v->asReal() : 0;
}

// ----- transformation -------------------------------------------------------------------

void Kordan_Control::_on_Battery_button_down() {
    // A press during an animation is dropped, so it can neither restart a transformation nor begin
    // a hold halfway through an unform.
    if (!player_idle()) return;
    if (!udah_henshin) {
        // The press only starts the animation. udah_henshin is set when the finished handler sees
        // one of these two names and calls henshin(), so the names must match there.
        if (AnimationPlayer* anim = player()) anim->play(Zavek_Robot ? "Henshin_Robot" : "Henshin");
    } else if (auto* hold = findAs<Timer>(kUnformTimer)) {
        hold->start();
    }
}

void Kordan_Control::_on_Battery_button_up() {
    // Stops the timer without asking whether a hold was begun, since the release may follow a
    // press that was dropped or one that started the transformation.
    if (auto* hold = findAs<Timer>(kUnformTimer)) hold->stop();
}

// Called by the finished handler once the transformation animation has ended. It turns the suit
// on, shows the slide button and starts the battery. The left and right buttons are left out for
// Zavek, whose weapons are fixed.
void Kordan_Control::henshin() {
    udah_henshin = true;
    set_shown(kSlideButton, true);
    if (current_vantor != "Zavek") {
        set_shown(kLeftButton, true);
        set_shown(kRightButton, true);
    }
    if (Timer* battery = battery_timer()) {
        // A full battery runs, whatever held the last one.
        battery->setPaused(false);
        m_battery_held = false;
        // The timer gets the whole capacity, 360 s for Kordan, so battery_fraction() begins at 1.
        battery->start(battery_capacity);
    }
}

// ----- unform ----------------------------------------------------------------------------

void Kordan_Control::_on_Battery_Timer_timeout() {
    unform(U_TYPE::TIME_OUT);
}

// The forced unform, which picks its animation by the battery that is left and not by the camera's
// place.
void Kordan_Control::_on_Unform_Timer_timeout() {
    unform(U_TYPE::FORCE);
}

// Only reads state and changes nothing. A time-out is decided by whether the camera is at home, a
// forced unform by the variant and the battery, and a robot unform has a single animation.
std::string Kordan_Control::unform_animation(U_TYPE type) const {
    const bool zavek = current_vantor == "Zavek";
    switch (type) {
    case U_TYPE::TIME_OUT:
        if (camera_position == kHomeStation) return "Unhenshin";
        return zavek ? "Unhenshin_Weapon_Zavek" : "Unhenshin_Weapon";
    case U_TYPE::FORCE: {
        // Zavek leaves before the battery is looked at, so the time left makes no difference to
        // it.
        if (zavek) return "Unhenshin_Force";
        const Timer* t = battery_timer();
        // Without a timer nothing counts as left, which leads to Unhenshin_Force. For Taviro the
        // limit is 234 s of 390: 235 * 5 = 1175 is more than 390 * 3 = 1170, so 235 s still takes
        // the Carekan animation. Lunmar shares Taviro's.
        const double left = t ? t->timeLeft() : 0;
        // More than 0.6 of the capacity left, compared in whole numbers so
        // that exactly 216 s of 360 is not "more".
        if (left * 5.0 > battery_capacity * 3.0)
            return current_vantor == "Kordan" ? "Unhenshin_Carekan_Kordan"
                                              : "Unhenshin_Carekan_Taviro";
        return "Unhenshin_Force";
    }
    case U_TYPE::ROBOT:
        return "Unhenshin_Weapon_Zavek_ngarobot";
    }
    return "Unhenshin";
}

// Ends the transformation for each of the causes: it flips the state flags, puts the weapons'
// values and parts back, starts the chosen animation, stops the battery and sends the camera home.
// unhenshin stays true until the finished handler sees that animation end.
void Kordan_Control::unform(U_TYPE type) {
    // Chosen before the battery stops and the camera goes home.
    const std::string anim_name = unform_animation(type);

    unhenshin = true;
    // Changed together with the flag above, because brokenInvariant() forbids both being true.
    // From the next frame process() skips the slide check and the drags.
    udah_henshin = false;
    if (current_vantor != "Zavek") weapon = {-1, -1};
    set_shown(kSlideButton, false);
    set_shown(kLeftButton, false);
    set_shown(kRightButton, false);
    // Audio2 is the player that Zavek_ngerobot() loads with the robot loop, so that sound ends
    // with the suit.
    if (auto* loop = findAs<::vantor::SoundPlayer>("Audio2")) loop->stop();

    // PV-47: a full, seated magazine.
    PV_47_ammo = 72;
    PV_47_ammo_equip = true;
    PV_47_izin = false;
    // The picture must go back along with the values above, or a pistol that counts as loaded
    // would show its magazine pulled out.
    if (Node* mag = find("Weapon/Left/PV-47/Ammo_Layer_Mask")) {
        mag->setPosition({520, -283});
        mag->setRotation(0);
    }
    // LN-38: away, three shells, none loaded.
    LN_38_ammo = 3;
    LN_38_ready = false;
    LN_38_equip = false;
    LN_38_izin = false;
    // Only x is set and the element's own y is kept. The DG-85 blade and the Vortig_Accel stick
    // below are put back the same way.
    if (Node* launcher = find("Weapon/Left/LN-38/LN-38"))
        launcher->setPosition({-2000, launcher->position().y});
    set_shown("Weapon/Left/LN-38/LN-38_Summon", true);
    // SB-29: folded under its cover.
    SB_29_blade = false;
    if (Node* blade = find("Weapon/Right/SB-29/Blade_Mask")) blade->setRotation(-180);
    if (Node* cover = find("Weapon/Right/SB-29/Blade_Mask/Mask")) cover->setOpacity(1);
    // HK-16: the claw is pulled home.
    HK_16_claw = false;
    // The claw here and the rocket below slide home over 0.1 s, each on its own tweener, while the
    // parts set with setPosition jump at once.
    kit::tween_to(tweener(1), find("Weapon/Right/HK-16/Claw"), "position.x", Value(-1290.0), 0.1,
                  TweenCurve::QUART, TweenEase::OUT);
    // RV-73: locked again, a full drum, the rocket stowed.
    RV_73_number.clear();
    RV_73_ammo = 120;
    RV_73_izin = false;
    // Goes through the state method instead of setting RV_73_state directly, so that the weapon's
    // visible buttons change with the state.
    _RV_73_state_update(RV_73_CurrentState::BELUM_MASUKIN_KODE);
    kit::tween_to(tweener(2), find("Weapon/Right/RV-73/Body_Up/Rocket_Mask"), "position",
                  Value(Vec2{1103, -738}), 0.1);
    // DG-85: the blade in.
    DG_85_blade = false;
    if (Node* blade = find("Weapon/Left/DG-85/Blade_Mask/Blade"))
        blade->setPosition({2172, blade->position().y});
    // Vortig_Accel: the stick in.
    vortig_accel_stick = false;
    if (Node* stick = find("Weapon/Right/Vortig_Accel/Stick"))
        stick->setPosition({-1112, stick->position().y});
    // Volgar: four missiles back in the pod.
    volgar_ammo = 4;
    // Covers Rocket_1 to Rocket_4, one launcher for each of the four missiles. A missing player is
    // skipped.
    for (int n = 1; n <= 4; ++n)
        if (auto* launcher = findAs<AnimationPlayer>("Weapon/Right/Volgar/Rocket_" +
                                                     std::to_string(n) + "/Launcher"))
            launcher->play("RESET");

    // The robot unform marks itself first, so its own camera update below
    // does not start it again.
    if (type == U_TYPE::ROBOT) Zavek_Robot_Unform = true;
    if (AnimationPlayer* anim = player()) anim->play(anim_name);
    // A finisher may have been holding the battery when the unform began. Clearing the pause and
    // the held flag with the stop keeps that hold from reaching the next transformation.
    if (Timer* battery = battery_timer()) {
        battery->stop();
        battery->setPaused(false);
        m_battery_held = false;
    }
    // The camera must be back at the home station by the time the suit is fully off, as
    // brokenInvariant() demands.
    update_camera(kHomeStation);
}

// ----- robot mode ---------------------------------------------------------------------------

void Kordan_Control::Zavek_ngerobot() {
    // Robot mode needs both of Zavek's weapons empty: with PV-47 at 0 and one Volgar missile left
    // nothing happens. Once the mode is on, a further call returns here and does not restart the
    // animation.
    if (PV_47_ammo > 0 || volgar_ammo > 0 || current_vantor != "Zavek" || Zavek_Robot) return;
    // "Zavek_Robot_1" starts the loop when the robot stands.
    if (auto* loop = findAs<::vantor::SoundPlayer>("Audio2")) loop->setStream(kRobotLoop);
    if (AnimationPlayer* anim = player()) anim->play("Zavek_Robot_1");
    // The battery is spent: the meter reads 0 and no time-out follows.
    if (Timer* battery = battery_timer()) battery->stop();
    // While this is set, a press on the belt of a suit that is off plays Henshin_Robot in place of
    // Henshin.
    Zavek_Robot = true;
}

// ----- the animation player's events ---------------------------------------------------------

void Kordan_Control::_on_AnimationPlayer_animation_started(std::string anim_name) {
    Timer* battery = battery_timer();
    if (!battery) return;
    // The held flag records that a finisher caused the pause, so a later animation resumes the
    // battery only when such a hold is still open.
    if (holds_battery(anim_name)) {
        battery->setPaused(true);
        m_battery_held = true;
    } else if (m_battery_held) {
        // The finisher was cut off by another animation and will report no
        // end: the battery runs on rather than staying full for good.
        battery->setPaused(false);
        m_battery_held = false;
    }
}

void Kordan_Control::_on_AnimationPlayer_animation_finished(std::string anim_name) {
    if (anim_name == "Henshin" || anim_name == "Henshin_Robot") {
        henshin();
    } else if (is_unform_animation(anim_name)) {
        // Done only now, so the weapons can stay in view while the unform animation plays. Zavek's
        // fixed pair is hidden with the rest and then shown again.
        hide_children(kLeftWeapons);
        hide_children(kRightWeapons);
        if (current_vantor == "Zavek") {
            set_shown("Weapon/Left/PV-47", true);
            set_shown("Weapon/Right/Volgar", true);
        }
        // RESET matches no branch of this handler, so its own end sets nothing further off.
        if (AnimationPlayer* anim = player()) anim->play("RESET");
        // Ends the drain in process(). From here brokenInvariant() applies its rules for a suit
        // that is off.
        unhenshin = false;
        if (anim_name == "Unhenshin_Weapon_Zavek_ngarobot") play_audio(kMagDrop, 0.41);
    } else if (holds_battery(anim_name)) {
        // The finisher reached its end, so the battery goes on with the time it had when it was
        // paused.
        if (Timer* battery = battery_timer()) battery->setPaused(false);
        m_battery_held = false;
        // The rocket's finisher also moves the RV-73 on to the state that brings back the left,
        // right and slide buttons, which ROKET_DIKELUARKAN had hidden.
        if (anim_name == "RV-73_Hisatsu") _RV_73_state_update(RV_73_CurrentState::ROKET_DITEMBAK);
    }
}

// ----- the side resets --------------------------------------------------------------------------

void Kordan_Control::_Senjata_kiri_var_Reset() {
    // Resets values only. Unlike unform(), it moves no magazine, launcher or blade, so the
    // elements stay where they are.
    PV_47_ammo_click = false;
    PV_47_ammo_equip = true;
    PV_47_ammo = 72;
    LN_38_equip = false;
    LN_38_summon = false;
    LN_38_pump = false;
    LN_38_ammo = 3;
    LN_38_ready = false;
    DG_85_blade = false;
}

void Kordan_Control::_Senjata_kanan_var_Reset() {
    SB_29_blade = false;
    volgar_ammo = 4;
    vortig_accel_stick = false;
    RV_73_number.clear();
    RV_73_ammo = 120;
    // Unlike the left side's reset, this one also touches the screen, since the state method shows
    // and hides the RV-73's buttons.
    _RV_73_state_update(RV_73_CurrentState::BELUM_MASUKIN_KODE);
}

// ----- the RV-73's buttons by its state -------------------------------------------------------

void Kordan_Control::_RV_73_state_update(RV_73_CurrentState state) {
    using S = RV_73_CurrentState;
    // Starts with nothing shown, so a case lists just the buttons it wants. A button added under
    // this holder stays hidden until some case shows it.
    hide_children("Weapon/Right/RV-73/Button");
    auto show = [this](std::string_view part) {
        set_shown(std::string(kRV73) + "/" + std::string(part), true);
    };
    // Only ROKET_DIKELUARKAN and ROKET_DITEMBAK use this: the first hides the three buttons and
    // the second shows them again. The other states leave them as they are.
    auto belt_buttons = [this](bool shown) {
        set_shown(kLeftButton, shown);
        set_shown(kRightButton, shown);
        set_shown(kSlideButton, shown);
    };
    switch (state) {
    case S::BELUM_MASUKIN_KODE:
        for (std::string_view b :
             {"Button/Button_Enter", "Button/Button_1", "Button/Button_2", "Button/Button_3"})
            show(b);
        break;
    case S::KODE_MASUK_BELUM_DIBUKA:
        show("Button/Body_Up");
        break;
    case S::UDAH_DIBUKA:
        show("Button/Trigger");
        show("Button/Rocket_Lid");
        set_shown(std::string(kRV73) + "/Button/Rocket_Tutup", false);
        break;
    case S::ROKET_DIKELUARKAN:
        show("Button/Rocket_Summon");
        belt_buttons(false);
        break;
    case S::ROKET_DIPASANG:
        show("Button/Trigger");
        show("Button/Rocket_Lid");
        set_shown(std::string(kRV73) + "/Body_Up/Rocket_Mask", false);
        break;
    case S::ROKET_DITEMBAK:
        show("Button/Trigger");
        show("Button/Rocket_Lid");
        set_shown(std::string(kRV73) + "/Body_Up/Rocket_Mask", false);
        belt_buttons(true);
        break;
    }
    RV_73_state = state;
}

// ----- effect services ---------------------------------------------------------------------------

void Kordan_Control::play_audio(std::string path, double offset) {
    play_one_shot(path, offset);
}

void Kordan_Control::play_audio_once(std::string path, double offset) {
    play_on("Audio1", path, offset);
}

void Kordan_Control::add_spark(std::string weapon_name, std::string target, bool gun_spark) {
    std::string prefab;
    // A gun spark has a prefab named after its weapon, so PV-47 gives Scene/PV-47_Spark. For other
    // sparks SB-29 has its own long one and the remaining weapons share Scene/Spark_Long.
    if (gun_spark)
        prefab = "Scene/" + weapon_name + "_Spark";
    else
        prefab = weapon_name == "SB-29" ? "Scene/SB-29_Spark_Long" : "Scene/Spark_Long";
    attach_effect(prefab, target);
}

void Kordan_Control::add_explode(std::string target, std::string type) {
    // The prefab's name is built from the type, so a type without a matching prefab attaches
    // nothing.
    attach_effect("Scene/" + type + "_Hisatsu", target);
}

void Kordan_Control::add_smoke() {
    if (auto* smoke = findAs<::vantor::ParticleEmitter>("Haseup/Smoke")) smoke->restart();
    if (auto* anim = findAs<AnimationPlayer>("Haseup/Haseup")) anim->play("Haseup");
}

void Kordan_Control::vibrate(int count) {
    // The count is in units of 100 ms: 3 gives 300 ms, and zero or less gives no vibration.
    vibrate_ms(units_to_ms(count));
}

// ----- shared by the weapons
// -----------------------------------------------------------------------

Tweener* Kordan_Control::camera_tweener() const {
    return findAs<Tweener>(kCameraTweener);
}

Tweener* Kordan_Control::tweener(int which) const {
    // Counts from 1, so 1 reads entry 0 of kTweeners. Numbers outside the array give null before
    // the cast to an unsigned index could turn a negative one into a huge one.
    if (which < 1 || which > static_cast<int>(kTweeners.size())) return nullptr;
    return findAs<Tweener>(kTweeners[static_cast<std::size_t>(which - 1)]);
}

void Kordan_Control::begin_weapon_drag() {
    // A set first_click_Vec2 is itself the mark of a running drag, and end_weapon_drag() clears
    // it.
    first_click_Vec2 = tree().pointer();
}

void Kordan_Control::end_weapon_drag() {
    first_click_Vec2.reset();
}

std::optional<Vec2> Kordan_Control::weapon_drag_offset() {
    // With no drag running the result is none, and besaran_slide_Vec2 keeps the value of the last
    // drag. During a drag it is refreshed at each call.
    if (!first_click_Vec2) return std::nullopt;
    besaran_slide_Vec2 = kit::drag_offset(*first_click_Vec2, tree().pointer());
    return besaran_slide_Vec2;
}

void Kordan_Control::set_shown(std::string_view path, bool shown) {
    if (Node* n = find(path)) n->setVisible(shown);
}

void Kordan_Control::hide_children(std::string_view path) {
    // Hides the direct children and not the holder, so set_shown() can later bring back one child
    // alone.
    if (Node* holder = find(path))
        for (const auto& c : holder->children())
            c->hide();
}

// ----- binding
// ---------------------------------------------------------------------------------------

namespace {

// A value that is not a number clears the field, which is how a script sets first_click back to
// none.
std::optional<double> real_or_none(const Value& v) {
    if (v.isNumber()) return v.asReal();
    return std::nullopt;
}
// Accepts whatever coerces to a point; anything else clears the field.
std::optional<Vec2> point_or_none(const Value& v) {
    if (auto p = ::vantor::coerce(v, ::vantor::ValueType::Point)) return p->asPoint();
    return std::nullopt;
}

} // namespace

// Exposes the core's fields and methods by name. The optional fields are bound as ValueType::Any
// because they must be able to carry none as well as a value, and the two list fields convert
// entry by entry.
void Kordan_Control::bind_core(Binder& b) {
    using Self = Kordan_Control;
    using ::vantor::ValueType;
    b.field(VANTOR_BIND(current_vantor))
        .field(VANTOR_BIND(battery_capacity))
        .field(VANTOR_BIND(udah_henshin))
        .field(VANTOR_BIND(unhenshin))
        .field(VANTOR_BIND(Zavek_Robot))
        .field(VANTOR_BIND(Zavek_Robot_Unform))
        .field(VANTOR_BIND(camera_position))
        .range(0, 6)
        .field(
            "weapon", ValueType::List,
            [](const Self& s) {
                return Value(::vantor::ValueList{s.weapon[0], s.weapon[1]});
            },
            [](Self& s, const Value& v) {
                const auto& l = v.asList();
                // Further entries are ignored and a short list changes only what it covers: a list
                // of one sets the left weapon and keeps the right.
                for (std::size_t i = 0; i < 2 && i < l.size(); ++i)
                    s.weapon[i] = static_cast<int>(l[i].asInt());
            })
        .field(
            "first_click", ValueType::Any,
            [](const Self& s) { return value_or_none(s.first_click); },
            [](Self& s, const Value& v) { s.first_click = real_or_none(v); })
        .field(
            "first_click_Vec2", ValueType::Any,
            [](const Self& s) { return value_or_none(s.first_click_Vec2); },
            [](Self& s, const Value& v) { s.first_click_Vec2 = point_or_none(v); })
        .field(
            "besaran_slide_Vec2", ValueType::Any,
            [](const Self& s) { return value_or_none(s.besaran_slide_Vec2); },
            [](Self& s, const Value& v) { s.besaran_slide_Vec2 = point_or_none(v); })
        .field(VANTOR_BIND(PV_47_ammo_click))
        .field(VANTOR_BIND(PV_47_ammo_equip))
        .field(VANTOR_BIND(PV_47_ammo))
        .range(0, 72)
        .field(VANTOR_BIND(PV_47_izin))
        .field(VANTOR_BIND(LN_38_equip))
        .field(VANTOR_BIND(LN_38_summon))
        .field(VANTOR_BIND(LN_38_pump))
        .field(VANTOR_BIND(LN_38_ammo))
        .range(0, 3)
        .field(VANTOR_BIND(LN_38_ready))
        .field(VANTOR_BIND(LN_38_izin))
        .field(VANTOR_BIND(DG_85_blade))
        .field(VANTOR_BIND(SB_29_blade))
        .field(VANTOR_BIND(HK_16_claw))
        .field(VANTOR_BIND(volgar_ammo))
        .range(0, 4)
        .field(VANTOR_BIND(vortig_accel_stick))
        .field(VANTOR_BIND(RV_73_hold))
        .field(VANTOR_BIND(RV_73_state))
        .field(
            "RV_73_number", ValueType::List,
            [](const Self& s) {
                ::vantor::ValueList l;
                for (int d : s.RV_73_number)
                    l.emplace_back(d);
                return Value(std::move(l));
            },
            [](Self& s, const Value& v) {
                // The list given replaces the old one. Without the clear its entries would be
                // added after those already there.
                s.RV_73_number.clear();
                for (const Value& d : v.asList())
                    s.RV_73_number.push_back(static_cast<int>(d.asInt()));
            })
        .field(VANTOR_BIND(RV_73_ammo))
        .range(0, 120)
        .field(VANTOR_BIND(RV_73_izin))
        .method(VANTOR_BIND(_on_Battery_button_down))
        .method(VANTOR_BIND(_on_Battery_button_up))
        .method(VANTOR_BIND(henshin))
        .method(VANTOR_BIND(_on_Battery_Timer_timeout))
        .method(VANTOR_BIND(_on_Unform_Timer_timeout))
        .method(VANTOR_BIND(unform))
        .method(VANTOR_BIND(Zavek_ngerobot))
        .method(VANTOR_BIND(_on_AnimationPlayer_animation_started))
        .method(VANTOR_BIND(_on_AnimationPlayer_animation_finished))
        .method(VANTOR_BIND(_Senjata_kiri_var_Reset))
        .method(VANTOR_BIND(_Senjata_kanan_var_Reset))
        .method(VANTOR_BIND(_RV_73_state_update))
        .method(VANTOR_BIND(play_audio))
        .method(VANTOR_BIND(play_audio_once))
        .method(VANTOR_BIND(add_spark))
        .method(VANTOR_BIND(add_explode))
        .method(VANTOR_BIND(add_smoke))
        .method(VANTOR_BIND(vibrate));
}

} // namespace app

// All the bind functions add to the same binder, so the fields and methods of the core, the
// camera, the debug text and the weapons end up under one script name.
VANTOR_REGISTER_SCRIPT(Kordan_Control) {
    app::Kordan_Control::Binder b(reg, "Kordan_Control");
    app::Kordan_Control::bind_core(b);
    app::Kordan_Control::bind_camera(b);
    app::Kordan_Control::bind_debug(b);
    app::Kordan_Control::bind_left(b);
    app::Kordan_Control::bind_right(b);
    app::Kordan_Control::bind_gatling(b);
}
