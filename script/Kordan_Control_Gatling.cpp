// The RV-73 gatling: its code, the opening by drags, the automatic fire,
// the magazine, the lid and switch, and the rocket.
//
// The gun unfolds in a fixed order. The code 2, 1, 3 and Enter unlock it
// ("RV-73_Correct_Number" moves it on); the upper body slides forward and
// the barrel swings over, which opens it and takes the camera to station 5;
// the trigger fires while held; an empty trigger drops the magazine, and a
// drag pushes it back; the safety switch opens the rocket lid, the rocket
// is pulled out (station 3), carried over and attached (station 5 again),
// and the trigger then fires it.
//
// Every drag is the shared weapon drag: a press that is accepted sets
// `RV_73_hold` and remembers the pointer; each frame the held part follows
// the offset; a release clears both and then decides, whether or not its
// press was accepted, so a part left open from before still snaps home.

#include "script/Kordan_Control.hpp"

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/anim/Timer.hpp"
#include "engine/audio/SoundPlayer.hpp"
#include "script/Register.hpp"
#include "script/kit/Gun.hpp"
#include "script/kit/Motion.hpp"

#include <array>
#include <cmath>
#include <string>

namespace app {

using ::vantor::AnimationPlayer;
using ::vantor::Node;
using ::vantor::TweenCurve;
using ::vantor::TweenEase;
using S = RV_73_CurrentState;
using H = RV_73_HoldState;

namespace {

// ----- the gun's parts, by path from the screen's root ---------------------------------

#define RV73 "Weapon/Right/RV-73/"
constexpr std::string_view kButtons = RV73 "Button/";
constexpr std::string_view kPressed = RV73 "Tombol_Pencet/";
constexpr std::string_view kBody = RV73 "Body_Up";
constexpr std::string_view kSwitch = RV73 "Body_Up/Rocket_Switch_Mask";
constexpr std::string_view kLid = RV73 "Body_Up/Rocket_Lid_Mask";
constexpr std::string_view kRocket = RV73 "Body_Up/Rocket_Mask";
constexpr std::string_view kBarrel = RV73 "Gatling/Gatling_Up";
constexpr std::string_view kBarrelShade = RV73 "Gatling/Gatling_Up/Gatling_Down_Mask";
constexpr std::string_view kAddon = RV73 "Gatling/Gatling_Addon_Mask2";
constexpr std::string_view kScope = RV73 "Scope_Mask";
constexpr std::string_view kMagazine = RV73 "Ammo";
constexpr std::string_view kFireTimer = RV73 "Ammo/Ammo_Loop";
constexpr std::string_view kTrigger = RV73 "Trigger";
constexpr std::string_view kSparkPoint = RV73 "Spark_Point";

// One round: its crack, a buzz, the muzzle flash and a casing thrown out.
// The fire's own sound runs on `Audio2` (started and stopped by the fire's
// animations); each round's crack lands on the frame of its flash.
constexpr kit::Gun kGatling{.trigger = RV73 "Trigger",
                            .spark_point = RV73 "Spark_Point",
                            .casing_holder = RV73 "Wadah_Pelor",
                            .spark_prefab = "Scene/RV-73_Spark",
                            .casing_prefab = "Scene/Pelor_RV-73",
                            .shot_sound = "AudioLib/RV-73_Shot.wav",
                            .empty_sound = "AudioLib/Kordan_Machine_Gun_Empty.mp3"};
#undef RV73

constexpr std::array<int, 3> kUnlock{2, 1, 3};
constexpr int kFullDrum = 120;

// ----- poses ------------------------------------------------------------------------------

constexpr Vec2 kBodyClosed{90, 33.3};
constexpr Vec2 kBodyRaised{1430, 530};
constexpr double kMagazineSeated = -615;
constexpr double kMagazineDropped = 2000;
constexpr double kRocketStowed = -738;
constexpr double kRocketLifted = -880;
constexpr Vec2 kRocketOut{-6200, -1066};
constexpr double kRocketAttached = -5030;

// ----- the drag lanes: where each part goes for a finger offset -----------------------------

// The upper body slides right and down together, both from the x offset.
constexpr kit::Drag_Lane kBodyLaneX{90, 2, 0, 1430};
constexpr kit::Drag_Lane kBodyLaneY{33.3, 0.74, 0, 530};
// The barrel swings over by a drag to the left: 7 units a degree.
constexpr kit::Drag_Lane kBarrelLane{0, -1.0 / 7.0, 0, 180};
// The magazine comes to the hand and is pushed up into its well.
constexpr kit::Drag_Lane kMagazineLane{-400, 1.5, kMagazineSeated, kMagazineDropped};
// The safety switch is thrown down.
constexpr kit::Drag_Lane kSwitchLane{0, 1, 0, 45};
// The rocket is pulled up out of its bay.
constexpr kit::Drag_Lane kRocketPullLane{kRocketLifted, 1, -3000, -600};
// Closing the lid (a drag to the left) lowers the rocket with it.
constexpr kit::Drag_Lane kLidLane{110, 1, 0, 110};
constexpr kit::Drag_Lane kLidRocketLane{kRocketLifted, -1, kRocketLifted, -600};
// The rocket is carried over to the front by a drag to the right.
constexpr kit::Drag_Lane kCarryLane{-5300, 1.5, -6200, -4925};

// The releases' thresholds.
constexpr double kBodyOpensPast = 1300;
constexpr double kBarrelOpensPast = 90;
constexpr double kMagazineSeatsAbove = -500;
constexpr double kSwitchOpensPast = 43;
constexpr double kSwitchStaysFrom = 30;
constexpr double kLidSpringsOpenPast = 60;
constexpr double kRocketComesOutAbove = -1200;
constexpr double kRocketAttachesPast = -5100;

// A pose reached by a tween or set by hand compares equal to its value,
// whatever the last bit of the arithmetic.
bool at(double value, double pose) {
    return std::abs(value - pose) < 1e-6;
}

// ----- sounds ------------------------------------------------------------------------------

constexpr const char* kKeyBeep = "AudioLib/Kordan_Press_Button.wav";
constexpr const char* kOpenSound = "AudioLib/Kordan_Open_Weapon.wav";
constexpr const char* kBodySound = "AudioLib/RV-73_Setup_01.mp3";
constexpr const char* kBarrelSound = "AudioLib/RV-73_Setup_02.mp3";
constexpr const char* kFireSound = "AudioLib/Kordan_Machine_Gun_2.wav";
constexpr const char* kMagazineDrop = "AudioLib/Kordan_Machine_Gun_Mag_Drop.mp3";
constexpr const char* kReloadSound = "AudioLib/RV-73 Reload.mp3";
constexpr const char* kLidOpenSound = "AudioLib/DG-85_Aktif.mp3";
constexpr const char* kLidCloseSound = "AudioLib/PV47 & LN38 Empy.mp3";
constexpr const char* kAttachSound = "AudioLib/PV47 MAGAZINE & RV GRENADE SLIDE IN.mp3";

// The gun's parts, looked up where they are used; a screen without one of
// them simply leaves that part alone.
struct Gun_Parts {
    explicit Gun_Parts(const Kordan_Control& k)
        : body(k.find(kBody)), sw(k.find(kSwitch)), lid(k.find(kLid)), rocket(k.find(kRocket)),
          barrel(k.find(kBarrel)), magazine(k.find(kMagazine)), trigger(k.find(kTrigger)) {}
    Node* body;
    Node* sw;
    Node* lid;
    Node* rocket;
    Node* barrel;
    Node* magazine;
    Node* trigger;

    double body_x() const { return body ? body->position().x : kBodyClosed.x; }
    double barrel_turn() const { return barrel ? barrel->rotation() : 0; }
    double magazine_y() const { return magazine ? magazine->position().y : kMagazineSeated; }
    bool magazine_seated() const { return at(magazine_y(), kMagazineSeated); }
    double switch_turn() const { return sw ? sw->rotation() : 0; }
    double lid_turn() const { return lid ? lid->rotation() : 0; }
    Vec2 rocket_at() const { return rocket ? rocket->position() : Vec2{0, kRocketStowed}; }
};

std::string button(std::string_view name) {
    return std::string(kButtons) + std::string(name);
}

std::string pressed_key(std::string_view name) {
    return std::string(kPressed) + std::string(name);
}

bool is_unlock_code(const std::vector<int>& digits) {
    return digits.size() == kUnlock.size() &&
           std::equal(digits.begin(), digits.end(), kUnlock.begin());
}

void play(Kordan_Control& k, const char* anim) {
    if (AnimationPlayer* player = k.player()) player->play(anim);
}

void give_loop_voice(Kordan_Control& k, const char* sound) {
    if (auto* loop = k.findAs<::vantor::SoundPlayer>("Audio2")) loop->setStream(std::string(sound));
}

::vantor::Timer* fire_timer(const Kordan_Control& k) {
    return k.findAs<::vantor::Timer>(kFireTimer);
}

// A held drag: the press position every weapon drag shares, and which part.
void hold(Kordan_Control& k, H part) {
    k.RV_73_hold = part;
    k.begin_weapon_drag();
}

void let_go(Kordan_Control& k) {
    k.RV_73_hold = H::NOTHING;
    k.end_weapon_drag();
}

// The trigger picture travels 90 units back under the finger.
void move_trigger(Kordan_Control& k, double x) {
    kit::tween_to(k.tweener(1), k.find(kTrigger), "position.x", Value(x), 0.1, TweenCurve::QUART,
                  TweenEase::OUT);
}

// The magazine falls out of view.
void drop_magazine(Kordan_Control& k) {
    kit::tween_to(k.tweener(2), k.find(kMagazine), "position.y", Value(kMagazineDropped), 0.2,
                  TweenCurve::QUART, TweenEase::IN);
}

// The lid opens fully: switch thrown, lid up, rocket lifted in its bay; the
// rocket handle only while no rocket has been taken out yet.
void open_lid(Kordan_Control& k) {
    if (k.RV_73_state == S::UDAH_DIBUKA) k.set_shown(button("Rocket"), true);
    k.set_shown(button("Rocket_Tutup"), true);
    kit::tween_to(k.tweener(1), k.find(kSwitch), "rotation", Value(45.0), 0.2, TweenCurve::QUART,
                  TweenEase::OUT);
    kit::tween_to(k.tweener(2), k.find(kLid), "rotation", Value(110.0), 0.2, TweenCurve::QUART,
                  TweenEase::OUT);
    kit::tween_to(k.tweener(3), k.find(kRocket), "position.y", Value(kRocketLifted), 0.2,
                  TweenCurve::QUART, TweenEase::OUT);
}

// The opened gun: its buttons, and the camera on to station 5.
void finish_opening(Kordan_Control& k) {
    k._RV_73_state_update(S::UDAH_DIBUKA);
    k.update_camera(5);
}

// ----- the code buttons -----------------------------------------------------------------------

void key_down(Kordan_Control& k, int digit) {
    k.RV_73_number.push_back(digit);
    k.play_audio(kKeyBeep);
    k.set_shown(pressed_key(std::to_string(digit)), true);
}

void key_up(Kordan_Control& k, int digit) {
    k.set_shown(pressed_key(std::to_string(digit)), false);
}

} // namespace

void Kordan_Control::_on_RV_73_Button_1_button_down() {
    key_down(*this, 1);
}
void Kordan_Control::_on_RV_73_Button_1_button_up() {
    key_up(*this, 1);
}
void Kordan_Control::_on_RV_73_Button_2_button_down() {
    key_down(*this, 2);
}
void Kordan_Control::_on_RV_73_Button_2_button_up() {
    key_up(*this, 2);
}
void Kordan_Control::_on_RV_73_Button_3_button_down() {
    key_down(*this, 3);
}
void Kordan_Control::_on_RV_73_Button_3_button_up() {
    key_up(*this, 3);
}

// Enter judges every digit pressed since the last Enter was let go: a
// fourth digit after the code makes the entry wrong. "RV-73_Correct_Number"
// moves the gun on to its next state and starts the opening sound.
void Kordan_Control::_on_RV_73_Button_Enter_button_down() {
    if (is_unlock_code(RV_73_number)) {
        play(*this, "RV-73_Correct_Number");
        give_loop_voice(*this, kOpenSound);
    } else {
        play(*this, "RV-73_Wrong_Number");
    }
    set_shown(pressed_key("Enter"), true);
}

void Kordan_Control::_on_RV_73_Button_Enter_button_up() {
    set_shown(pressed_key("Enter"), false);
    if (is_unlock_code(RV_73_number))
        for (std::string_view key : {"Button_1", "Button_2", "Button_3", "Button_Enter"})
            set_shown(button(key), false);
    RV_73_number.clear();
}

// ----- opening: the body, then the barrel ------------------------------------------------------

void Kordan_Control::_on_RV_73_Body_Up_button_down() {
    if (at(Gun_Parts(*this).body_x(), kBodyClosed.x)) hold(*this, H::BODY_UP);
}

void Kordan_Control::_on_RV_73_Body_Up_button_up() {
    let_go(*this);
    const Gun_Parts gun(*this);
    if (gun.body_x() > kBodyOpensPast) {
        kit::tween_to(tweener(1), gun.body, "position", Value(kBodyRaised), 0.1, TweenCurve::QUART,
                      TweenEase::OUT);
        set_shown(button("Body_Up"), false);
        set_shown(button("Gatling_Ammo"), true);
        set_shown(pressed_key("4"), false);
        if (udah_henshin) play_audio(kBodySound);
        if (at(gun.barrel_turn(), 180) && udah_henshin) finish_opening(*this);
    } else {
        kit::tween_to(tweener(1), gun.body, "position", Value(kBodyClosed), 0.1, TweenCurve::QUART,
                      TweenEase::OUT);
    }
}

// The barrel handle swings the barrel while the gun is being opened; in
// every other state it is the magazine's handle.
void Kordan_Control::_on_RV_73_Gatling_Ammo_button_down() {
    if (RV_73_state == S::KODE_MASUK_BELUM_DIBUKA) {
        const Gun_Parts gun(*this);
        // The body must have reached its end first.
        if (!at(gun.barrel_turn(), 0) || !at(gun.body_x(), kBodyRaised.x)) return;
    }
    hold(*this, H::GATLING_AMMO);
}

void Kordan_Control::_on_RV_73_Gatling_Ammo_button_up() {
    let_go(*this);
    const Gun_Parts gun(*this);
    if (RV_73_state == S::KODE_MASUK_BELUM_DIBUKA) {
        // The shading follows the barrel to its end, so the turned barrel
        // keeps the light from above.
        Node* shade = find(kBarrelShade);
        if (gun.barrel_turn() > kBarrelOpensPast) {
            kit::tween_to(tweener(1), gun.barrel, "rotation", Value(180.0), 0.1, TweenCurve::QUART,
                          TweenEase::OUT);
            kit::tween_to(tweener(1), shade, "opacity", Value(1.0), 0.1, TweenCurve::QUART,
                          TweenEase::OUT);
            set_shown(button("Gatling_Ammo"), false);
            if (udah_henshin) play_audio(kBarrelSound);
            if (at(gun.body_x(), kBodyRaised.x) && udah_henshin) finish_opening(*this);
        } else {
            kit::tween_to(tweener(1), gun.barrel, "rotation", Value(0.0), 0.1, TweenCurve::QUART,
                          TweenEase::OUT);
            kit::tween_to(tweener(1), shade, "opacity", Value(0.0), 0.1, TweenCurve::QUART,
                          TweenEase::OUT);
        }
        return;
    }
    // The magazine: pushed up past its mark it seats with a full drum,
    // otherwise it falls again.
    if (gun.magazine_y() < kMagazineSeatsAbove) {
        if (udah_henshin) play_audio(kReloadSound);
        set_shown(button("Gatling_Ammo"), false);
        kit::tween_to(tweener(2), gun.magazine, "position.y", Value(kMagazineSeated), 0.1,
                      TweenCurve::QUART, TweenEase::OUT);
        RV_73_ammo = kFullDrum;
    } else {
        drop_magazine(*this);
    }
}

// ----- firing
// ----------------------------------------------------------------------------------------

void Kordan_Control::_on_RV_73_Trigger_button_down() {
    if (RV_73_state == S::ROKET_DIPASANG) {
        // The rocket's finishing shot, never over another animation.
        if (!player_idle()) return;
        move_trigger(*this, 900);
        play(*this, "RV-73_Hisatsu");
        add_spark("RV-73_Rocket", std::string(kSparkPoint));
        // The rocket on the gun is the picture the shot takes away; the
        // one in the body goes back into its bay, out of sight.
        if (Node* rocket = find(kRocket)) {
            rocket->setPosition({1103, kRocketStowed});
            rocket->setRotation(0);
        }
        update_camera(camera_position);
        return;
    }
    if (RV_73_state != S::UDAH_DIBUKA && RV_73_state != S::ROKET_DITEMBAK) return;
    move_trigger(*this, 900);
    if (RV_73_ammo > 0) {
        give_loop_voice(*this, kFireSound);
        play(*this, "RV-73_Shoot_Start");
        RV_73_ammo -= 1;
        if (auto* timer = fire_timer(*this)) timer->start();
        kit::fire_round(*this, kGatling);
        return;
    }
    // Empty: a dry click, the magazine drops out and its handle shows.
    play_audio_once(std::string(kGatling.empty_sound));
    set_shown(button("Gatling_Ammo"), true);
    if (Gun_Parts(*this).magazine_seated()) play_audio(kMagazineDrop);
    drop_magazine(*this);
}

// One more round per interval while the trigger is held; the fire stops by
// itself with the last round, and at once when the suit is off.
void Kordan_Control::_on_RV_73_Ammo_Loop_timeout() {
    if (!udah_henshin) return;
    RV_73_ammo -= 1;
    if (RV_73_ammo <= 0) {
        play(*this, "RV-73_Shoot_Stop");
    } else if (auto* timer = fire_timer(*this)) {
        timer->start();
    }
    kit::fire_round(*this, kGatling);
}

void Kordan_Control::_on_RV_73_Trigger_button_up() {
    move_trigger(*this, 810);
    if (RV_73_state == S::ROKET_DIPASANG) return;
    if (RV_73_ammo > 0) {
        play(*this, "RV-73_Shoot_Stop");
        if (auto* timer = fire_timer(*this)) timer->stop();
    }
}

// ----- the lid and its safety switch -------------------------------------------------------------

void Kordan_Control::_on_RV_73_Rocket_Lid_button_down() {
    if (Gun_Parts(*this).magazine_seated()) hold(*this, H::ROCKET_LID);
}

void Kordan_Control::_on_RV_73_Rocket_Lid_button_up() {
    let_go(*this);
    // Let go early, the switch springs back; from 30° on it stays put.
    if (Gun_Parts(*this).switch_turn() < kSwitchStaysFrom)
        kit::tween_to(tweener(1), find(kSwitch), "rotation", Value(0.0), 0.2, TweenCurve::QUART,
                      TweenEase::OUT);
}

void Kordan_Control::_on_RV_73_Rocket_Tutup_button_down() {
    if (at(Gun_Parts(*this).lid_turn(), 110)) hold(*this, H::ROCKET_TUTUP);
}

void Kordan_Control::_on_RV_73_Rocket_Tutup_button_up() {
    let_go(*this);
    if (Gun_Parts(*this).lid_turn() > kLidSpringsOpenPast) {
        // Not far enough: it springs open again.
        if (udah_henshin) play_audio(kLidOpenSound);
        open_lid(*this);
        return;
    }
    if (udah_henshin) play_audio(kLidCloseSound);
    set_shown(button("Rocket_Tutup"), false);
    set_shown(button("Rocket"), false);
    set_shown(button("Rocket_Lid"), true);
    kit::tween_to(tweener(1), find(kSwitch), "rotation", Value(0.0), 0.2, TweenCurve::QUART,
                  TweenEase::OUT);
    kit::tween_to(tweener(2), find(kLid), "rotation", Value(0.0), 0.2, TweenCurve::QUART,
                  TweenEase::OUT);
    kit::tween_to(tweener(3), find(kRocket), "position.y", Value(kRocketStowed), 0.2,
                  TweenCurve::QUART, TweenEase::OUT);
}

// ----- the rocket
// -----------------------------------------------------------------------------------

void Kordan_Control::_on_RV_73_Rocket_button_down() {
    if (Gun_Parts(*this).lid_turn() > 0) hold(*this, H::ROCKET);
}

void Kordan_Control::_on_RV_73_Rocket_button_up() {
    let_go(*this);
    const Gun_Parts gun(*this);
    if (gun.rocket_at().y >= kRocketComesOutAbove) {
        kit::tween_to(tweener(1), gun.rocket, "position.y", Value(kRocketLifted), 0.1,
                      TweenCurve::QUART, TweenEase::OUT);
        return;
    }
    // Out: it lands beside the gun standing up, the barrel gives way to the
    // launcher and its scope, and the camera goes to the rocket.
    if (gun.rocket) {
        gun.rocket->setPosition({kRocketOut.x + 100, kRocketOut.y});
        gun.rocket->setRotation(0);
    }
    kit::tween_to(tweener(1), gun.rocket, "position", Value(kRocketOut), 0.3, TweenCurve::QUART,
                  TweenEase::OUT);
    kit::tween_to(tweener(2), gun.rocket, "rotation", Value(-90.0), 0.1, TweenCurve::QUART,
                  TweenEase::OUT, 0.1);
    set_shown(kAddon, true);
    set_shown(kBarrel, false);
    set_shown(kScope, true);
    _RV_73_state_update(S::ROKET_DIKELUARKAN);
    if (udah_henshin) play_audio(kBarrelSound);
    // Station 3, the bound while the rocket is out.
    update_camera(4);
}

void Kordan_Control::_on_RV_73_Rocket_Summon_button_down() {
    hold(*this, H::ROCKET_SUMMON);
}

void Kordan_Control::_on_RV_73_Rocket_Summon_button_up() {
    let_go(*this);
    // Only a rocket that is still out is attached: an unform meanwhile has
    // locked the gun again.
    if (RV_73_state != S::ROKET_DIKELUARKAN) return;
    Node* rocket = find(kRocket);
    if (Gun_Parts(*this).rocket_at().x > kRocketAttachesPast) {
        if (rocket) rocket->setPosition({kRocketAttached, rocket->position().y});
        if (udah_henshin) play_audio(kAttachSound);
        _RV_73_state_update(S::ROKET_DIPASANG);
        update_camera(5);
    } else {
        kit::tween_to(tweener(1), rocket, "position.x", Value(kRocketOut.x), 0.1, TweenCurve::QUART,
                      TweenEase::OUT);
    }
}

// ----- the per-frame drag
// ------------------------------------------------------------------------------

void Kordan_Control::drag_gatling(double delta) {
    if (RV_73_hold == H::NOTHING) return;
    const auto offset = weapon_drag_offset();
    if (!offset) return;
    const double dx = offset->x, dy = offset->y;
    const Gun_Parts gun(*this);
    switch (RV_73_hold) {
    case H::BODY_UP:
        if (gun.body) gun.body->setPosition({kBodyLaneX.place(dx), kBodyLaneY.place(dx)});
        break;
    case H::GATLING_AMMO:
        if (RV_73_state == S::KODE_MASUK_BELUM_DIBUKA) {
            const double turn = kBarrelLane.place(dx);
            if (gun.barrel) gun.barrel->setRotation(turn);
            if (Node* shade = find(kBarrelShade)) shade->setOpacity(turn / 180.0);
        } else if (gun.magazine) {
            const Vec2 p = gun.magazine->position();
            gun.magazine->setPosition({p.x, kMagazineLane.follow(p.y, dy, delta)});
        }
        break;
    case H::ROCKET_LID: {
        const double turn = kSwitchLane.place(dy);
        if (gun.sw) gun.sw->setRotation(turn);
        // Thrown past 43° the switch opens the lid by itself, before the
        // finger is lifted; its handle goes at once.
        if (turn > kSwitchOpensPast) {
            let_go(*this);
            set_shown(button("Rocket_Lid"), false);
            if (gun.magazine_seated()) {
                open_lid(*this);
                if (udah_henshin) play_audio(kLidOpenSound);
            }
        }
        break;
    }
    case H::ROCKET:
        if (gun.rocket) gun.rocket->setPosition({gun.rocket_at().x, kRocketPullLane.place(dy)});
        break;
    case H::ROCKET_TUTUP:
        if (gun.rocket) gun.rocket->setPosition({gun.rocket_at().x, kLidRocketLane.place(dx)});
        if (gun.lid) gun.lid->setRotation(kLidLane.place(dx));
        break;
    case H::ROCKET_SUMMON:
        if (gun.rocket) {
            const Vec2 p = gun.rocket_at();
            gun.rocket->setPosition({kCarryLane.follow(p.x, dx, delta), p.y});
        }
        break;
    case H::NOTHING:
    case H::TRIGGER:
        break;
    }
}

void Kordan_Control::bind_gatling(Binder& b) {
    using Self = Kordan_Control;
    b.method(VANTOR_BIND(_on_RV_73_Button_1_button_down))
        .method(VANTOR_BIND(_on_RV_73_Button_1_button_up))
        .method(VANTOR_BIND(_on_RV_73_Button_2_button_down))
        .method(VANTOR_BIND(_on_RV_73_Button_2_button_up))
        .method(VANTOR_BIND(_on_RV_73_Button_3_button_down))
        .method(VANTOR_BIND(_on_RV_73_Button_3_button_up))
        .method(VANTOR_BIND(_on_RV_73_Button_Enter_button_down))
        .method(VANTOR_BIND(_on_RV_73_Button_Enter_button_up))
        .method(VANTOR_BIND(_on_RV_73_Body_Up_button_down))
        .method(VANTOR_BIND(_on_RV_73_Body_Up_button_up))
        .method(VANTOR_BIND(_on_RV_73_Gatling_Ammo_button_down))
        .method(VANTOR_BIND(_on_RV_73_Gatling_Ammo_button_up))
        .method(VANTOR_BIND(_on_RV_73_Trigger_button_down))
        .method(VANTOR_BIND(_on_RV_73_Trigger_button_up))
        .method(VANTOR_BIND(_on_RV_73_Ammo_Loop_timeout))
        .method(VANTOR_BIND(_on_RV_73_Rocket_Lid_button_down))
        .method(VANTOR_BIND(_on_RV_73_Rocket_Lid_button_up))
        .method(VANTOR_BIND(_on_RV_73_Rocket_Tutup_button_down))
        .method(VANTOR_BIND(_on_RV_73_Rocket_Tutup_button_up))
        .method(VANTOR_BIND(_on_RV_73_Rocket_button_down))
        .method(VANTOR_BIND(_on_RV_73_Rocket_button_up))
        .method(VANTOR_BIND(_on_RV_73_Rocket_Summon_button_down))
        .method(VANTOR_BIND(_on_RV_73_Rocket_Summon_button_up));
}

} // namespace app
