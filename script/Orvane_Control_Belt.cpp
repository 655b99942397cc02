/*
 * Drives the belt side of the Orvane screen: summoning, transforming, changing forms, changing
 * back, and the table that publishes the controller's fields and methods by name. The shared state
 * is form: -3 without a belt, -2 while a belt is being summoned, -1 for the waiting belt, 0
 * Ground, 1 Flame, 2 Storm, 3 Trinity, 4 Burn, 5 Shine. A press starts a timer; the time-out looks
 * at what is still held, notes the coming body and form in next_body and next_form, and plays an
 * animation. change_body, called by that animation, puts both in force, and the animation-finished
 * handler tidies up.
 */
#include "script/Orvane_Control.hpp"
#include "script/Orvane_Paths.hpp"

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/anim/Timer.hpp"
#include "engine/audio/SoundPlayer.hpp"
#include "engine/scene/Button.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/scene/SceneTree.hpp"
#include "script/Option.hpp"
#include "script/Register.hpp"

#include <array>
#include <type_traits>
#include <utility>

namespace app {

using orvane::kBladePictures;
using orvane::kDualModels;
using orvane::kSummonPictures;
using ::vantor::Timer;

namespace {

// The fallback outfit for orvane_bg, used at the start and again at the unform. It equals the
// start value of Option::orvane_bg and should be changed together with it.
constexpr int kDefaultOutfit = 5;

// Node paths within the screen. The helpers below look them up at each use and skip a node that is
// not there, so a mistyped path shows up as a picture or button that never changes, not as an
// error.
constexpr const char* kBody = "Body";
constexpr const char* kBodyWhirl = "Body/Body_Whirl";
constexpr const char* kSabuk = "Body/Sabuk";
constexpr const char* kWhirlFrame = "Body/Sabuk_Whirl_Pinggir";
constexpr const char* kWhirlLamp = "Body/Sabuk_Whirl_Lampu";
constexpr const char* kLampLeft = "Body/Lampu_Kiri";
constexpr const char* kLampRight = "Body/Lampu_Kanan";
constexpr const char* kLampCentre = "Body/Lampu_Tengah";

constexpr const char* kSummonButton = "Sabuk/Summon_Sabuk";
constexpr const char* kHoldTimer = "Sabuk/Hold_Click_Timer";
constexpr const char* kLeftButton = "Sabuk/Body_Button_Left";
constexpr const char* kRightButton = "Sabuk/Body_Button_Right";
constexpr const char* kDecisionTimer = "Sabuk/Multi_Click_Timer";
constexpr const char* kCentreButton = "Sabuk/Body_Button_Center";
constexpr const char* kBurnTimer = "Sabuk/Body_Button_Center/Timer";
constexpr const char* kTopButton = "Sabuk/Body_Button_Up";
constexpr const char* kUnformTimer = "Sabuk/Body_Button_Up/Unhenshin_Timer";

constexpr const char* kShineGlow = "FX/Shining/Shine_Transform/Background_Glow";
constexpr const char* kShineTeeth = "FX/Shining/Shine_Transform/Gigi_Sabuk";

constexpr const char* kGroundBelt = "Texture/Orvane/Sabuk_Orvane_Ground.png";
constexpr const char* kShineBelt = "Texture/Orvane/Sabuk_Orvane_Shine.png";
constexpr const char* kShineTeethPicture = "Texture/Orvane/Sabuk_Orvane_Shine_Giginya.png";
constexpr const char* kLampFlame = "Texture/Orvane/Lamp_Flame.png";
constexpr const char* kLampStorm = "Texture/Orvane/Lamp_Storm.png";
constexpr const char* kLampGround = "Texture/Orvane/Lamp_Ground.png";
constexpr const char* kLampShine = "Texture/Orvane/Lamp_Shine.png";

constexpr const char* kBodyGround = "Texture/Orvane/Orvane_Ground.jpg";
constexpr const char* kBodyFlame = "Texture/Orvane/Orvane_Flame.jpg";
constexpr const char* kBodyStorm = "Texture/Orvane/Orvane_Storm.jpg";
constexpr const char* kBodyBurn = "Texture/Orvane/Orvane_Burn.jpg";
constexpr const char* kBodyShine = "Texture/Orvane/Orvane_Shine.jpg";

// Both summons load this into Audio2; the transformations from the belt stop it again.
constexpr const char* kWaitingSound = "AudioLib/Orvane_Henshin_2_Wiuwiu.wav";

// Kept ready while the screen is up: the belts, their lamps and teeth, and
// the weapon parts (the flame sword's horns excepted, made when they show).
constexpr std::array<const char*, 26> kKeptPictures = {
    kGroundBelt,
    kShineBelt,
    kShineTeethPicture,
    "Texture/Orvane/Frame_Lamp_Ground.jpg",
    "Texture/Orvane/Lamp_Ground_Light.jpg",
    "Texture/Orvane/Lamp_Shine_Light.jpg",
    "Texture/Orvane/Lamp_Left.png",
    "Texture/Orvane/Lamp_Right.png",
    kLampFlame,
    kLampStorm,
    kLampGround,
    kLampShine,
    "Texture/Orvane/Sword1.png",
    "Texture/Orvane/Sword2.png",
    "Texture/Orvane/Sabuk_Orvane_Belah_Mask_Kanan.png",
    "Texture/Orvane/Sabuk_Orvane_Belah_Mask_Kiri.png",
    "Texture/Orvane/Sword_Main1.jpg",
    "Texture/Orvane/Sword_Main2.jpg",
    "Texture/Orvane/Flame Sword Mask.png",
    "Texture/Orvane/Shine Sword.png",
    "Texture/Orvane/Shine_Sword_Glow.jpg",
    "Texture/Orvane/Shine_Sword_1.jpg",
    "Texture/Orvane/Shine_Sword_2.jpg",
    "Texture/Ani/Mask_Blur.png",
    "Texture/Ani/Lens_Flare_Star.jpg",
    "Texture/Ani/Light.png"};

// A body picture is made ready when a time-out picks it, off the frame's
// thread, while the animation plays up to the change that shows it.
void body_soon(::vantor::SceneTree& tree, const std::string& path) {
    tree.picturesSoon({path});
}

} // namespace

Orvane_Control::Orvane_Control() = default;
Orvane_Control::~Orvane_Control() = default;

// ----- start and the frame ---------------------------------------------------------

void Orvane_Control::ready() {
    tree().keepPictures(node(), {kKeptPictures.begin(), kKeptPictures.end()});
    show_outfit(kBody, "orvane_bg", kDefaultOutfit);
    uncover();
}

// The debug label is written first, so it shows the state as it was before this frame's slide and
// halberd steps.
void Orvane_Control::process(double delta) {
    update_debug();
    update_slide();
    // The effect layers follow the camera by themselves (Camera_Follower in
    // the screen), in this same frame.
    update_halberd(delta);
}

// Returns the text of the first rule found broken, or an empty string when all hold. A handler may
// break a rule halfway through, as long as it holds again when the handler returns.
std::string Orvane_Control::brokenInvariant() const {
    if (next_body.has_value() != next_form.has_value())
        return "next_body and next_form are not set together";
    // The unform changes the body first; its full reset comes at its end.
    const auto* anim = player();
    // Burn shows why the unform is excepted: change_body sets form to -3 but leaves senjata alone
    // while burn_mode is on, so a drawn weapon is still noted until full_reset runs at the end of
    // the animation.
    const bool unforming = anim && anim->currentAnimation() == "Unhenshin";
    if (change_burn && form != 0 && !unforming) return "the burn change is armed outside Ground";
    // Between a time-out and the body change the form is still the old one.
    if (!next_form) {
        // complete_burn_change turns burn_mode on while form is still 0 and next_form is 4;
        // without the test on next_form that moment would be reported.
        if (form >= 0 && form <= 3 && burn_mode) return "the shine belt in Ground to Trinity";
        if (form >= 4 && !burn_mode) return "Burn or Shine without the shine belt";
    }
    if (form <= 0 && senjata != 0 && !next_form && !unforming)
        return "a weapon drawn in form " + std::to_string(form);
    // The comparison is exact, so a camera resting even slightly off one of these constants is
    // reported. Code that moves the camera has to set the constants themselves.
    const double x = camera_at().x;
    if (x != kHome.x && x != kFlameView && x != kStormView && x != kShineRightView &&
        x != kShineLeftView && x != kBurnView)
        return "the camera is at no view (x " + std::to_string(x) + ")";
    if (burn_slash != 0 && first_click) return "a slide during the burn combo";
    return {};
}

// Writes three parts, split by bars: whether an animation plays, whether a finisher is charged,
// and the form number. A screen without the label skips the work.
void Orvane_Control::update_debug() {
    auto* label = findAs<::vantor::Label>("Debug_Output/Label");
    if (!label) return;
    std::string text = Value(!player_idle()).toDisplayString();
    text += " | ";
    text += Value(vantor_kick_ready).toDisplayString();
    text += " | ";
    text += std::to_string(form);
    label->setText(std::move(text));
}

// ----- small helpers by path ---------------------------------------------------------

void Orvane_Control::show(std::string_view path, const std::string& picture) {
    if (auto* p = findAs<::vantor::Picture>(path)) p->setPicture(picture);
}

// Takes the picture out but leaves the node in place with its visibility, so a later show on the
// same path fills it again.
void Orvane_Control::release(std::string_view path) {
    if (auto* p = findAs<::vantor::Picture>(path)) p->setPicture(std::nullopt);
}

void Orvane_Control::set_visible(std::string_view path, bool visible) {
    if (::vantor::Node* n = find(path)) n->setVisible(visible);
}

void Orvane_Control::show_dual_models(bool shine) {
    // Shine holds the two swords, Burn the one-piece sword.
    set_visible(kDualModels[0], shine);
    set_visible(kDualModels[1], shine);
    set_visible(kDualModels[2], !shine);
}

void Orvane_Control::set_emitting(std::string_view path, bool on) {
    if (auto* e = findAs<::vantor::ParticleEmitter>(path)) e->setEmitting(on);
}

::vantor::SoundPlayer* Orvane_Control::sound(std::string_view path) const {
    return findAs<::vantor::SoundPlayer>(path);
}

// The stream must not be null, since a std::string is built from it.
void Orvane_Control::set_stream(std::string_view player, const char* stream) {
    if (auto* s = sound(player)) s->setStream(std::string(stream));
}

void Orvane_Control::start_sound(std::string_view player) {
    if (auto* s = sound(player)) s->play(0.0);
}

void Orvane_Control::stop_sound(std::string_view player) {
    if (auto* s = sound(player)) s->stop();
}

void Orvane_Control::play(const char* anim) {
    if (auto* p = player()) p->play(anim);
}

// Asks for the button's state at this moment instead of remembering presses. The time-outs rely on
// this to see what the fingers do when the wait ends. A missing button counts as not held.
bool Orvane_Control::held(std::string_view button) const {
    auto* b = findAs<::vantor::TouchButton>(button);
    return b && b->isPressed();
}

// May return null, so every caller tests the result before using it.
Timer* Orvane_Control::timer(std::string_view path) const {
    return findAs<Timer>(path);
}

void Orvane_Control::play_audio(std::string path) {
    play_one_shot(path, 0.0);
}

// The count is in the units that units_to_ms converts, not in milliseconds.
void Orvane_Control::vibrate(int count) {
    vibrate_ms(units_to_ms(count));
}

// ----- summon ------------------------------------------------------------------------

void Orvane_Control::_on_Summon_Sabuk_button_down() {
    // A belt is already there or on its way in any other form, so a repeated press starts no
    // second wait.
    if (form != -3) return;
    if (Timer* t = timer(kHoldTimer)) t->start(0.2);
}

void Orvane_Control::_on_Summon_Sabuk_button_up() {
    // A release before the hold time: the ground belt. The hold timer runs on;
    // by its time-out the form is no longer -3 and it does nothing.
    if (form != -3 || burn_mode) return;
    set_visible(kLeftButton, true);
    set_visible(kRightButton, true);
    set_visible(kSummonButton, false);
    show(kSabuk, kGroundBelt);
    show(kWhirlFrame, "Texture/Orvane/Frame_Lamp_Ground.jpg");
    show(kWhirlLamp, "Texture/Orvane/Lamp_Ground_Light.jpg");
    show(kLampLeft, "Texture/Orvane/Lamp_Left.png");
    show(kLampRight, "Texture/Orvane/Lamp_Right.png");
    play("Summon_Sabuk");
    // The summon animation starts the waiting sound.
    set_stream("Audio2", kWaitingSound);
    // The form stays -2 until the summon animation ends and the finished handler makes it -1.
    // Meanwhile the side buttons do nothing, as side_pressed accepts -1 and 0 to 5.
    form = -2;
}

void Orvane_Control::_on_Hold_Click_Timer_timeout() {
    // Still held after 0.2 s: the shine belt, while the finger is down.
    if (form != -3) return;
    // Stays on until full_reset. It makes side_pressed use the pair rule and keeps change_body
    // from putting a weapon away.
    burn_mode = true;
    set_visible(kLeftButton, true);
    set_visible(kRightButton, true);
    set_visible(kSummonButton, false);
    // The shine belt gets its own lamp light but, unlike the ground belt, no whirl frame and no
    // side lamps.
    show(kSabuk, kShineBelt);
    show(kWhirlLamp, "Texture/Orvane/Lamp_Shine_Light.jpg");
    play("Summon_Sabuk_Burn");
    set_stream("Audio2", kWaitingSound);
    // With the form already at -2, letting go of the button afterwards no longer brings the ground
    // belt.
    form = -2;
}

// ----- side buttons --------------------------------------------------------------------

void Orvane_Control::_on_Body_Button_Left_pressed() {
    side_pressed(true);
}

void Orvane_Control::_on_Body_Button_Right_pressed() {
    side_pressed(false);
}

void Orvane_Control::_on_Body_Button_Left_released() {
    side_released();
}

void Orvane_Control::_on_Body_Button_Right_released() {
    side_released();
}

void Orvane_Control::side_pressed(bool left) {
    Timer* decision = timer(kDecisionTimer);
    // A missing timer counts as idle, so the press can still click; the places that start it test
    // the pointer again.
    const bool decision_idle = !decision || decision->isStopped();
    if (form == -1) {
        // On the waiting belt every press clicks, whatever else goes on.
        start_sound("Audio3");
        // Example: left goes down first and only clicks; when right follows while left is still
        // held, this press finds its partner and transforms.
        if (burn_mode) {
            // The shine belt has no single-button transformation: the second
            // button of a pair transforms at once.
            if (held(left ? kRightButton : kLeftButton)) direct_burn();
            return;
        }
        // A running wait is not started anew, so the second button of a pair joins the wait of the
        // first and both are judged together at its end.
        if (decision && decision_idle && player_idle()) decision->start();
        return;
    }
    // Drops presses at -3 and -2, where there is no belt ready to answer.
    if (form < 0 || form > 5) return;
    // Transformed: a press while the belt decides or an animation plays is
    // ignored altogether, click included.
    if (!decision_idle || !player_idle()) return;
    // While narik_senjata is set the press still clicks but begins no decision.
    if (decision && !narik_senjata) decision->start();
    start_sound("Audio3");
}

void Orvane_Control::side_released() {
    // Transformed, both buttons must stay held until the belt decides; on the
    // waiting belt the timer always runs to its end.
    if (form < 0 || form > 5) return;
    // Letting go of either button ends the wait, also when the other stays down. The one still
    // held does not start a new wait; that takes another press.
    if (Timer* decision = timer(kDecisionTimer); decision && !decision->isStopped())
        decision->stop();
}

void Orvane_Control::direct_burn() {
    show(kLampCentre, kLampShine);
    // The animation carries Shine in its name, but the form it leads to is 4, Burn. Shine itself
    // is reached from Burn, through change_to_shine.
    play("Henshin_Shine");
    next_body = kBodyBurn;
    body_soon(tree(), kBodyBurn);
    next_form = 4;
    // Opens the way for the unform, which refuses to run while henshin is false. It is set ahead
    // of the body change; until the animation ends, the idle test holds the unform back.
    henshin = true;
    // While Audio1 still sounds (an earlier unform), the transformation goes
    // without its sound and the waiting sound goes on.
    auto* a1 = sound("Audio1");
    // Without an Audio1 player the waiting sound is left running as well.
    if (a1 && !a1->isPlaying()) {
        a1->setStream(std::string("AudioLib/Orvane_Henshin_Burn.mp3"));
        a1->play(0.0);
        stop_sound("Audio2");
    }
}

// ----- the decision time-out ---------------------------------------------------------------

void Orvane_Control::henshin_from_belt(const char* sound_path, const char* anim, const char* body,
                                       int to) {
    // Giving Audio1 its sound stops whatever it played, so the fanfare always sounds.
    set_stream("Audio1", sound_path);
    play(anim);
    start_sound("Audio1");
    stop_sound("Audio2");
    // The form itself stays -1 until the animation calls change_body. next_body and next_form have
    // to be set in the same call, as brokenInvariant demands.
    next_body = body;
    body_soon(tree(), body);
    next_form = to;
    henshin = true;
}

void Orvane_Control::change_to(const char* body, int to, const char* lamp, const char* anim) {
    next_body = body;
    body_soon(tree(), body);
    // The whirl layer takes the new body at once, while the main body keeps the old picture until
    // change_body.
    show(kBodyWhirl, body);
    next_form = to;
    show(kLampCentre, lamp);
    play(anim);
}

void Orvane_Control::_on_Multi_Click_Timer_timeout() {
    // A decision that ends during an animation or with a finisher charged is dropped, not put off;
    // the player has to press again.
    if (!player_idle() || vantor_kick_ready) return;
    // What counts is what is held now, not what began the wait. Left pressed first and right added
    // before the time-out is a pair; on the waiting belt, left pressed and let go early is
    // nothing.
    const bool left = held(kLeftButton);
    const bool right = held(kRightButton);
    if (left != right) {
        // One button alone: Flame (left) or Storm (right); blocked while the
        // burn change is armed.
        if (change_burn) return;
        if (left) {
            // The current form is missing from the list on purpose of the rule: left in Flame
            // changes nothing. Burn and Shine are missing too, so one button alone has no effect
            // there.
            if (form == -1)
                henshin_from_belt("AudioLib/Orvane_Henshin_Flame.wav", "Henshin_Flame", kBodyFlame,
                                  1);
            else if (form == 0 || form == 2 || form == 3)
                change_to(kBodyFlame, 1, kLampFlame, "Change_Flame");
        } else {
            // The mirror of the left side: Storm from the belt, Ground, Flame or Trinity, and
            // nothing from Storm itself.
            if (form == -1)
                henshin_from_belt("AudioLib/Orvane_Henshin_Storm.wav", "Henshin_Storm", kBodyStorm,
                                  2);
            else if (form == 0 || form == 1 || form == 3)
                change_to(kBodyStorm, 2, kLampStorm, "Change_Storm");
        }
        return;
    }
    if (!left) return; // neither is held
    // Both: the ground body first, which Trinity keeps as its own.
    if (form < -1 || form > 5) return;
    // A starting value that the Burn and Shine branches replace with their own body. Each branch
    // for -1 to 5 also sets next_form; a new branch must do so too, or next_body would stand
    // alone.
    next_body = kBodyGround;
    body_soon(tree(), kBodyGround);
    show(kBodyWhirl, kBodyGround);
    switch (form) {
    case -1:
        henshin_from_belt("AudioLib/Orvane_Henshin_3_Ground.wav", "Henshin_Ground", kBodyGround, 0);
        break;
    case 0:
        // An armed burn change turns the pair in Ground into the step to Burn. Unarmed, Ground
        // falls through and goes to Trinity as Flame and Storm do.
        if (change_burn) {
            complete_burn_change();
            break;
        }
        [[fallthrough]];
    case 1:
    case 2:
        next_form = 3;
        show(kLampCentre, kLampGround);
        play("Change_Trinity");
        break;
    case 3:
        // The pair toggles here: Trinity goes back to Ground, just as Burn and Shine below change
        // into each other.
        next_form = 0;
        show(kLampCentre, kLampGround);
        play("Change_Ground");
        break;
    case 4:
        change_to_shine();
        break;
    case 5:
        change_to_burn();
        break;
    default:
        break;
    }
}

// ----- the burn change, Burn and Shine ------------------------------------------------------

void Orvane_Control::_on_Body_Button_Center_pressed() {
    // In Ground the centre button arms the burn change; in forms 1 to 5 it draws.
    if (form == 0 && senjata == 0 && !narik_senjata && player_idle()) {
        // Once the change is armed a further press starts nothing, yet it still returns here and
        // does not reach draw_weapon. A press that fails the test above goes on to draw_weapon,
        // also in Ground.
        if (!change_burn)
            if (Timer* t = timer(kBurnTimer)) t->start();
        return;
    }
    draw_weapon();
}

void Orvane_Control::_on_Body_Button_Center_released() {
    // Letting go before the time-out calls the burn change off. After it is armed there is no wait
    // left to stop, and the release leaves it armed.
    if (!change_burn)
        if (Timer* t = timer(kBurnTimer)) t->stop();
    release_draw();
}

void Orvane_Control::_on_Change_Burn_Timer_timeout() {
    // The form is tested again because it may have changed since the press started the timer.
    if (change_burn || !held(kCentreButton) || form != 0) return;
    // From here one side button alone is refused, and the pair completes the change. The flag is
    // cleared by complete_burn_change or by the full reset.
    change_burn = true;
    show(kSabuk, kShineBelt);
    show(kLampCentre, kLampShine);
    show(kShineTeeth, kShineTeethPicture);
    // The end of a transformation leaves the side lamps on the worn belt, so they have to be taken
    // off here, where the shine belt replaces the ground belt.
    release(kLampLeft);
    release(kLampRight);
    play("Change_Burn_From_Ground_1");
    set_stream("Audio1", "AudioLib/Orvane_Henshin_1.wav");
    start_sound("Audio1");
}

void Orvane_Control::complete_burn_change() {
    next_form = 4;
    next_body = kBodyBurn;
    body_soon(tree(), kBodyBurn);
    // Set before the body changes, so that change_body already finds the shine belt and follows
    // its rule for weapons.
    burn_mode = true;
    change_burn = false;
    show(kSabuk, kShineBelt);
    show(kLampCentre, kLampShine);
    show(kShineTeeth, kShineTeethPicture);
    play("Change_Burn_From_Ground_2");
    set_stream("Audio1", "AudioLib/Orvane_Henshin_Burn.mp3");
    start_sound("Audio1");
}

void Orvane_Control::change_to_shine() {
    next_form = 5;
    next_body = kBodyShine;
    body_soon(tree(), kBodyShine);
    // The change begins with the Burn glow; change_body_shine swaps in the Shine glow on the same
    // node.
    show(kShineGlow, "Texture/Orvane/Orvane_Burn_Glow.jpg");
    // Seven fragments here and four cracks below are loaded for this change alone. The finished
    // handler releases them with the same counts, so both places have to be changed together.
    for (int i = 1; i <= 7; ++i)
        show("FX/Shining/Shine_Transform/Pecahan/Pecah_" + std::to_string(i),
             "Texture/Orvane/Retak" + std::to_string(i) + ".png");
    for (int i = 1; i <= 4; ++i)
        show("FX/Shining/Shine_Transform/Retakan/Retak_" + std::to_string(i),
             "Texture/Ani/Crack" + std::to_string(i) + ".png");
    play("Change_Shine");
    // A drawn dual sword becomes the two Shine swords with the change.
    if (senjata != 0) {
        // Changed at once, without waiting for the new body. change_body leaves it alone because
        // burn_mode is on in Burn and Shine.
        senjata = 5;
        show_dual_models(true);
    }
}

void Orvane_Control::change_to_burn() {
    next_form = 4;
    next_body = kBodyBurn;
    body_soon(tree(), kBodyBurn);
    show(kLampCentre, kLampShine);
    play("Change_Burn");
    // With no weapon drawn senjata stays 0 and the models are not touched, so a change of form
    // never draws one.
    if (senjata != 0) {
        senjata = 4;
        show_dual_models(false);
    }
}

// ----- the body change ------------------------------------------------------------------

void Orvane_Control::change_body() {
    // Both values are cleared below, so a second call finds nothing pending and does no harm, as
    // does a call from an animation that changes no form.
    if (!next_body) return;
    show(kBody, *next_body);
    // For an unform this sets -3 while the animation still plays; the other fields wait for
    // full_reset.
    if (next_form) form = *next_form;
    next_body.reset();
    next_form.reset();
    // Outside Burn and Shine a change of form puts the weapon away; its
    // pictures go when the change animation ends.
    if (!burn_mode) senjata = 0;
}

void Orvane_Control::change_body_shine() {
    show(kShineGlow, "Texture/Orvane/Orvane_Shine_Glow.jpg");
}

// ----- unform and the full reset --------------------------------------------------------------

void Orvane_Control::_on_Body_Button_Up_button_down() {
    // Read once, so the slide start and the timer below are decided on the same answer.
    const bool idle = player_idle();
    // A slide that starts on the top button can reach the weapon views.
    if (!first_click && idle && !vantor_kick_ready) first_click = tree().pointer().x;
    if (!idle) return;
    // The top button has two uses: normally the press begins the hold that changes back, but with
    // a finisher charged it sets that finisher off and starts no timer.
    if (!vantor_kick_ready) {
        if (Timer* t = timer(kUnformTimer)) t->start();
    } else {
        release_finisher();
    }
}

void Orvane_Control::_on_Body_Button_Up_button_up() {
    if (player_idle())
        if (Timer* t = timer(kUnformTimer)) t->stop();
    // Called while first_click and besaran_slide still hold the slide; they are cleared only
    // afterwards.
    charge_finisher();
    if (first_click) {
        first_click.reset();
        besaran_slide.reset();
    }
}

void Orvane_Control::_on_Unhenshin_Timer_timeout() {
    // Needs a completed or begun transformation. A time-out that falls into an animation is
    // dropped.
    if (!player_idle() || !henshin) return;
    first_click.reset();
    // The outfit as the settings say now.
    const std::string outfit =
        Option::outfitPicture(option::outfit(tree(), "orvane_bg", kDefaultOutfit));
    // The way back uses the same path as every change: the outfit is the pending body and -3 the
    // pending form. For outfit 3 the picture is "Texture/Normal_Body/Baju_3.jpg".
    next_body = outfit;
    body_soon(tree(), outfit);
    next_form = -3;
    // form is still the old one here, since change_body has not run yet. Burn gets its own sound;
    // Shine shares the common one with the rest.
    set_stream("Audio1", form == 4 ? "AudioLib/Burning_Unform.mp3" : "AudioLib/Orvane_Deform.wav");
    play("Unhenshin");
    start_sound("Audio1");
}

// Runs when the unform animation has ended, not at the body change, so the belt and weapon
// pictures remain available to the animation until its last frame.
void Orvane_Control::full_reset() {
    for (const char* p : kSummonPictures)
        release(p);
    for (const char* p : {kSabuk, kWhirlFrame, kWhirlLamp, kLampCentre, kLampLeft, kLampRight})
        release(p);
    for (const char* p : kBladePictures)
        release(p);
    for (const char* p : kDualModels)
        release(p);
    set_visible(kLeftButton, false);
    set_visible(kRightButton, false);
    set_visible(kSummonButton, true);
    set_emitting("Senjata/Dual_Sword/Model/Dual/Api_Kiri", false);
    set_emitting("Senjata/Dual_Sword/Model/Dual/Api_Kanan", false);
    // Assigns the base part alone, which leaves the Hero_Frame part untouched. A field added to
    // Orvane_Fields is reset without further work here; form goes back to -3 and the summon button
    // works again.
    static_cast<Orvane_Fields&>(*this) = Orvane_Fields{};
}

// ----- animations that end -----------------------------------------------------------------------

void Orvane_Control::_on_AnimationPlayer_animation_finished(std::string anim_name) {
    // Names have to match exactly; an animation that is not listed ends without any effect here.
    const std::string& a = anim_name;
    auto release_blades = [this] {
        for (const char* p : kBladePictures)
            release(p);
    };
    if (a == "Summon_Sabuk" || a == "Summon_Sabuk_Burn") {
        // The belt now waits, and the side buttons begin to answer.
        form = -1;
    } else if (a == "Henshin_Ground" || a == "Henshin_Shine" || a == "Henshin_Flame" ||
               a == "Henshin_Storm") {
        // The centre and top buttons appear with the first transformation, as weapons and the
        // unform make no sense on a belt that still waits.
        set_visible(kCentreButton, true);
        set_visible(kTopButton, true);
        // The side lamps stay on the worn belt.
        for (const char* p : {kSabuk, kWhirlFrame, kWhirlLamp, kLampCentre})
            release(p);
    } else if (a == "Change_Shine") {
        for (int i = 1; i <= 7; ++i)
            release("FX/Shining/Shine_Transform/Pecahan/Pecah_" + std::to_string(i));
        for (int i = 1; i <= 4; ++i)
            release("FX/Shining/Shine_Transform/Retakan/Retak_" + std::to_string(i));
        release(kShineGlow);
    } else if (a == "Change_Burn_From_Ground_1") {
        release_blades();
    } else if (a == "Change_Burn_From_Ground_2") {
        // The belt and its teeth stay up through the end of step one, while the change is armed,
        // and go here once Burn is reached.
        release(kShineTeeth);
        release(kSabuk);
    } else if (a == "Change_Ground" || a == "Change_Storm" || a == "Change_Flame" ||
               a == "Change_Trinity") {
        release(kLampCentre);
        release_blades();
    } else if (a == "Senjata_Form_1_Hold" || a == "Senjata_Form_1_Fast" ||
               a == "Senjata_Form_2_Hold" || a == "Senjata_Form_2_Fast") {
        release("Senjata/Sword");
        release("Senjata/Mask");
        // Hides the lamp by opacity and leaves its picture alone, unlike the two releases above.
        if (::vantor::Node* lamp = find(kLampCentre)) lamp->setOpacity(0.0);
        // Trinity shares these drawing animations with Flame and Storm, and needs a second step to
        // follow.
        if (form == 3) trinity_sword_step_two();
    } else if (a == "Senjata_Form_4_Cabut" || a == "Senjata_Form_5_Cabut") {
        for (const char* p : kSummonPictures)
            release(p);
    } else if (a == "Flame_Hisatsu" || a == "Vantor_Kick_Ground") {
        // Starts a further animation from within the end of another. Its name is not listed in
        // this handler, so the chain stops there.
        play_audio("AudioLib/Orvane_Horn.wav");
        play("Buka_Tanduk_Flame_Sword_Tutup");
    } else if (a == "Unhenshin") {
        full_reset();
    }
}

} // namespace app

namespace {

using Self = app::Orvane_Control;

// A field of the controller's state by name; the state lives in its base.
#define ORVANE_FIELD(M)                                                                            \
#M, static_cast < decltype(std::declval <app::Orvane_Fields&>().M) Self::*>(&Self::M)

// A field that may be none: "Null" until it holds a value.
template <class T>
void optional_field(::vantor::ScriptBinder<Self>& b, std::string name,
                    std::optional<T> app::Orvane_Fields::*member) {
    // Published as Any because the same field reads as null or as a value of type T, depending on
    // the moment.
    b.field(
        std::move(name), ::vantor::ValueType::Any,
        [member](const Self& s) -> ::vantor::Value {
            const auto& v = s.*member;
            return v ? ::vantor::Value(*v) : ::vantor::Value{};
        },
        [member](Self& s, const ::vantor::Value& v) {
            // Writing null empties the field; anything else is converted by T, to text, to a whole
            // number or to a real.
            if (v.isNull())
                (s.*member).reset();
            else if constexpr (std::is_same_v<T, std::string>)
                s.*member = v.asText();
            else if constexpr (std::is_same_v<T, int>)
                s.*member = static_cast<int>(v.asInt());
            else
                s.*member = v.asReal();
        });
}

} // namespace

VANTOR_REGISTER_SCRIPT(Orvane_Control) {
    ::vantor::ScriptBinder<Self> b(reg, "Orvane_Control");
    // Field names come from the member names through the macro, so renaming a member also renames
    // the published field. The optional fields are named by hand and need both places changed. The
    // range -3 to 5 covers the values of form.
    b.field(ORVANE_FIELD(henshin)).field(ORVANE_FIELD(form)).range(-3, 5);
    optional_field(b, "next_form", &app::Orvane_Fields::next_form);
    optional_field(b, "next_body", &app::Orvane_Fields::next_body);
    b.field(ORVANE_FIELD(burn_mode))
        .field(ORVANE_FIELD(senjata))
        .range(0, 10)
        .field(ORVANE_FIELD(narik_senjata));
    optional_field(b, "besaran_slide", &app::Orvane_Fields::besaran_slide);
    b.field(ORVANE_FIELD(change_burn))
        .field(ORVANE_FIELD(storm_muter_speed))
        .field(ORVANE_FIELD(vantor_kick_ready))
        .field(ORVANE_FIELD(storm_hisatsu))
        .field(ORVANE_FIELD(storm_hisatsu_ready))
        .field(ORVANE_FIELD(storm_slash))
        .field(ORVANE_FIELD(burn_slash))
        .range(0, 11)
        .field(ORVANE_FIELD(burn_slash_sisi));
    optional_field(b, "first_click", &app::Orvane_Fields::first_click);
    // These are the names by which buttons, timers and animations reach the handlers; change_body,
    // for one, is called by an animation. A new handler has to be added here to be reachable by
    // name.
    b.method(VANTOR_BIND(_on_Summon_Sabuk_button_down))
        .method(VANTOR_BIND(_on_Summon_Sabuk_button_up))
        .method(VANTOR_BIND(_on_Hold_Click_Timer_timeout))
        .method(VANTOR_BIND(_on_Body_Button_Left_pressed))
        .method(VANTOR_BIND(_on_Body_Button_Left_released))
        .method(VANTOR_BIND(_on_Body_Button_Right_pressed))
        .method(VANTOR_BIND(_on_Body_Button_Right_released))
        .method(VANTOR_BIND(_on_Multi_Click_Timer_timeout))
        .method(VANTOR_BIND(_on_Body_Button_Center_pressed))
        .method(VANTOR_BIND(_on_Body_Button_Center_released))
        .method(VANTOR_BIND(_on_Change_Burn_Timer_timeout))
        .method(VANTOR_BIND(_on_Body_Button_Up_button_down))
        .method(VANTOR_BIND(_on_Body_Button_Up_button_up))
        .method(VANTOR_BIND(_on_Unhenshin_Timer_timeout))
        .method(VANTOR_BIND(_on_AnimationPlayer_animation_finished))
        .method(VANTOR_BIND(_on_Swipe_Camera_button_down))
        .method(VANTOR_BIND(_on_Swipe_Camera_button_up))
        .method(VANTOR_BIND(_on_Button_Flame_Sword_Gagang_pressed))
        .method(VANTOR_BIND(_on_Button_Flame_Sword_Lamp_pressed))
        .method(VANTOR_BIND(_on_Button_Storm_Sword_pressed))
        .method(VANTOR_BIND(_on_Button_Storm_Sword_button_up))
        .method(VANTOR_BIND(_on_Storm_Hisatsu_timeout))
        .method(VANTOR_BIND(_on_Audio2_finished))
        .method(VANTOR_BIND(_on_Dual_Sword_Shine_Button_button_down))
        .method(VANTOR_BIND(_on_Dual_Sword_Burn_Button_button_down))
        .method(VANTOR_BIND(_on_Dual_Sword_Burn_Button_button_up))
        .method(VANTOR_BIND(_on_Burn_Hisatsu_timeout))
        .method(VANTOR_BIND(change_body))
        .method(VANTOR_BIND(change_body_shine))
        .method(VANTOR_BIND(add_spark))
        .method(VANTOR_BIND(trinity_sword_step_two))
        .method(VANTOR_BIND(play_audio))
        .method(VANTOR_BIND(vibrate));
}
