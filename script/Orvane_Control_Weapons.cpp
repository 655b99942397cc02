/*
 * Runs the weapon controls: drawing a sword, sliding between the home and weapon views, and the
 * slashes, charges and finishers. draw_weapon sets up pictures and starts an animation;
 * release_draw turns that into a quick or a held pull. The methods meet through shared state:
 * senjata decides which views a slide can reach, storm_hisatsu_ready arms both the flame and the
 * storm sword, and burn_slash counts charged slashes. Button and timer handlers mostly just set
 * that state, while update_slide and update_halberd do the continuous work from it. The Audio2
 * channel is shared by the kick, punch and storm charges.
 */
#include "script/Orvane_Control.hpp"
#include "script/Orvane_Paths.hpp"

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/anim/Timer.hpp"
#include "engine/audio/SoundPlayer.hpp"
#include "engine/scene/Button.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/scene/SceneTree.hpp"

#include <cmath>

namespace app {

using orvane::kDualModels;
using orvane::kSummonPictures;
using ::vantor::Timer;

namespace {

constexpr const char* kSword = "Senjata/Sword";
constexpr const char* kMask = "Senjata/Mask";
constexpr const char* kFlameSword = "Senjata/Flame_Sword";
constexpr const char* kFlameSwordMask = "Senjata/Flame_Sword/Mask";
constexpr const char* kStormSword = "Senjata/Storm_Sword";
constexpr const char* kStormHold = "Senjata/Storm_Sword/Storm_Hisatsu";
constexpr const char* kSmoke = "Senjata/Haseup";
constexpr const char* kDual = "Senjata/Dual_Sword/Model/Dual";
constexpr const char* kBurnHold = "Senjata/Dual_Sword/Model/Dual/Burn_Hisatsu";
constexpr const char* kFlameLeft = "Senjata/Dual_Sword/Model/Dual/Api_Kiri";
constexpr const char* kFlameRight = "Senjata/Dual_Sword/Model/Dual/Api_Kanan";
constexpr const char* kLampCentre = "Body/Lampu_Tengah";
constexpr const char* kUnformTimer = "Sabuk/Body_Button_Up/Unhenshin_Timer";

// Also serves as an identity: _on_Audio2_finished compares the channel's stream with this path to
// know whether the storm charge is what ended.
constexpr const char* kStormCharge = "AudioLib/Storm_Hisatsu_Charge.wav";
constexpr const char* kKickLoop = "AudioLib/Vantor_Kick_Charge_Loop.wav";
constexpr const char* kPunchLoop = "AudioLib/Vantor_Punch_Loop.wav";
constexpr const char* kPunchStart = "AudioLib/Vantor_Punch_Start_Loop.mp3";

constexpr const char* kMaskRight = "Texture/Orvane/Sabuk_Orvane_Belah_Mask_Kanan.png";
constexpr const char* kMaskLeft = "Texture/Orvane/Sabuk_Orvane_Belah_Mask_Kiri.png";

constexpr double kHomeX = 960;
constexpr double kTapSlack = 200; // a top-button tap moves less than this either way
// Rotation units per second, as is the start speed; a full turn is 360. Adding 400 per second, the
// spin goes from 300 to 500 in half a second.
constexpr double kSpinTopSpeed = 500;
constexpr double kSpinStartSpeed = 300;
constexpr double kChargedDb = -15; // the smoke sound at this volume or above: charged
// Floor of the fade: once the smoke sound is down to this volume, update_halberd stops it instead
// of lowering it further.
constexpr double kRestDb = -40;

} // namespace

// ----- drawing a weapon with the centre button --------------------------------------------

void Orvane_Control::draw_weapon() {
    // narik_senjata stays set from a draw until release_draw, so a second press cannot start
    // another draw over the first.
    if (narik_senjata || form < 1 || form > 5 || !player_idle()) return;
    // Shared by form 1 and by the first half of the form 3 draw, which use the same sword
    // pictures.
    auto flame_sword = [this] {
        show(kFlameSword, "Texture/Orvane/Sword_Main1.jpg");
        show(kFlameSwordMask, "Texture/Orvane/Flame Sword Mask.png");
        // The horns are decoded at each draw, not kept.
        for (int i = 1; i <= 4; ++i)
            show("Senjata/Flame_Sword/Tanduk" + std::to_string(i),
                 "Texture/Orvane/Flame Sword Tanduk " + std::to_string(i) + ".png");
    };
    if ((form == 1 || form == 2) && senjata == 0) {
        if (form == 1) {
            show(kMask, kMaskRight);
            flame_sword();
        } else {
            show(kStormSword, "Texture/Orvane/Sword_Main2.jpg");
            show(kMask, kMaskLeft);
        }
        show(kSword, "Texture/Orvane/Sword" + std::to_string(form) + ".png");
        play(form == 1 ? "Senjata_Form_1" : "Senjata_Form_2");
        start_sound("Narik_Senjata");
        senjata = form;
        narik_senjata = true;
    } else if (form == 3 && senjata == 0) {
        // Trinity draws in two halves: the flame sword first.
        flame_sword();
        show(kSword, "Texture/Orvane/Sword1.png");
        show(kLampCentre, "Texture/Orvane/Lamp_Flame.png");
        show(kMask, kMaskRight);
        play("Senjata_Form_3_Flame");
        start_sound("Narik_Senjata");
        narik_senjata = true;
        // 10 marks the flame half as being drawn. No slide case matches it, and release_draw turns
        // it into 1, the value that lets the next draw bring the storm half.
        senjata = 10;
    } else if (form == 3 && senjata == 1) {
        // The hilt and lamp of this half came with trinity_sword_step_two.
        show(kStormSword, "Texture/Orvane/Sword_Main2.jpg");
        show(kMask, kMaskLeft);
        play("Senjata_Form_3_Storm");
        start_sound("Narik_Senjata");
        // senjata stays 1 here; release_draw makes it 3 when the button is let go, and only then
        // can a slide reach the storm view as well.
        narik_senjata = true;
    } else if ((form == 4 || form == 5) && senjata == 0) {
        show(kSummonPictures[0], "Texture/Orvane/Shine Sword.png");
        show(kSummonPictures[1], "Texture/Ani/Mask_Blur.png");
        show(kSummonPictures[2], "Texture/Orvane/Shine_Sword_Glow.jpg");
        // Indices 3 to 8 are split between two textures: stars on 3, 4, 6 and 7, lights on 5 and
        // 8. With 0 to 2 above, kSummonPictures needs at least nine entries.
        for (int i : {3, 4, 6, 7})
            show(kSummonPictures[std::size_t(i)], "Texture/Ani/Lens_Flare_Star.jpg");
        for (int i : {5, 8})
            show(kSummonPictures[std::size_t(i)], "Texture/Ani/Light.png");
        show(kDualModels[0], "Texture/Orvane/Shine_Sword_1.jpg");
        show(kDualModels[1], "Texture/Orvane/Shine_Sword_1.jpg");
        show(kDualModels[2], "Texture/Orvane/Shine_Sword_2.jpg");
        show_dual_models(form == 5);
        play("Senjata_Form_4");
        play_audio("AudioLib/Orvane_Take_Weapon_2.wav");
        senjata = form;
        narik_senjata = true;
    }
}

// Ends the draw begun by draw_weapon. The idle test is taken once, before any play() call, because
// starting the pull would itself make the player busy and hide whether the draw had finished.
void Orvane_Control::release_draw() {
    if (!narik_senjata) return;
    // Let go while the draw still plays: the quick pull; after it: the held one.
    const bool still_playing = !player_idle();
    if (form == 1 || form == 2) {
        narik_senjata = false;
        if (form == 1)
            play(still_playing ? "Senjata_Form_1_Fast" : "Senjata_Form_1_Hold");
        else
            play(still_playing ? "Senjata_Form_2_Fast" : "Senjata_Form_2_Hold");
    } else if (form == 3 && senjata == 10) {
        // Form 3 borrows the pulls of forms 1 and 2 for its two halves, so a change to those
        // animations shows in both places.
        play(still_playing ? "Senjata_Form_1_Fast" : "Senjata_Form_1_Hold");
        narik_senjata = false;
        senjata = 1;
    } else if (form == 3 && senjata == 1) {
        play(still_playing ? "Senjata_Form_2_Fast" : "Senjata_Form_2_Hold");
        // The lamp picture is needed through both halves of the form 3 draw, so it is let go only
        // here, after the second one.
        release(kLampCentre);
        narik_senjata = false;
        senjata = 3;
    } else if (form == 4 || form == 5) {
        narik_senjata = false;
        play(form == 4 ? "Senjata_Form_4_Cabut" : "Senjata_Form_5_Cabut");
    }
}

// Swaps the hilt and lamp from the flame half to the storm half. It has to run between the two
// form 3 draws, since the second draw does not set these pictures itself.
void Orvane_Control::trinity_sword_step_two() {
    show(kSword, "Texture/Orvane/Sword2.png");
    show(kLampCentre, "Texture/Orvane/Lamp_Storm.png");
}

// ----- slides between home and the weapon views ------------------------------------------------

void Orvane_Control::_on_Swipe_Camera_button_down() {
    // No slide starts while a special is pending: burn_slash must be back at 0, so the view stays
    // put until the charged slashes are used up.
    if (first_click || !player_idle() || burn_slash != 0 || storm_hisatsu_ready) return;
    first_click = tree().pointer().x;
}

void Orvane_Control::_on_Swipe_Camera_button_up() {
    // A slide past the threshold has already cleared first_click. This release then leaves
    // besaran_slide at its far value, which charge_finisher goes on refusing.
    if (!first_click) return;
    first_click.reset();
    besaran_slide.reset();
}

void Orvane_Control::update_slide() {
    if (!first_click) return;
    const double slide = *first_click - tree().pointer().x; // positive: the finger moved left
    // Kept for charge_finisher, which reads the distance to tell a tap from a slide.
    besaran_slide = slide;
    // Strictly past 400 units: the finger moved left (the view on the right)
    // or right (the view on the left).
    const Swipe_Step step = swipe_step(-slide);
    // The names follow the finger, the steps follow the view. Press at 1000 and drag to 550: slide
    // is 450, swipe_step gets -450, and left_far is set.
    const bool left_far = step == Swipe_Step::TO_RIGHT;
    const bool right_far = step == Swipe_Step::TO_LEFT;
    const double x = camera_at().x;
    const int s = senjata;
    if (x == kHomeX) {
        if ((s == 1 || s == 3) && right_far)
            place_camera_x(kFlameView);
        else if ((s == 2 || s == 3) && left_far)
            place_camera_x(kStormView);
        else if (s == 5 && left_far)
            place_camera_x(kShineRightView);
        else if (s == 5 && right_far)
            place_camera_x(kShineLeftView);
        else if (s == 4 && right_far)
            place_camera_x(kBurnView);
        // The camera is read again because x holds the place from before the move. A long slide
        // with no view for this weapon therefore makes no sound.
        if ((left_far || right_far) && camera_at().x != kHomeX) {
            set_stream("Audio1", "AudioLib/Orvane_Take_Weapon.wav");
            start_sound("Audio1");
        }
    } else {
        // Weapons with a single side view go home on the slide opposite to the one that opened it.
        if ((s == 1 || s == 4) && left_far) {
            place_camera_x(kHomeX);
        } else if (s == 2 && right_far) {
            // States 3 and 5 have a view on either side, so the current x must decide which
            // direction leads home.
            place_camera_x(kHomeX);
        } else if ((s == 3 || s == 5) && ((left_far && x < kHomeX) || (right_far && x > kHomeX))) {
            place_camera_x(kHomeX);
            first_click.reset();
        }
        if ((left_far || right_far) && camera_at().x == kHomeX) {
            set_stream("Audio1", "AudioLib/Orvane_Take_Weapon_3.mp3");
            start_sound("Audio1");
        }
    }
    // Past the threshold the slide has done its work, moved or not, and a
    // top-button hold it started is no longer an unform.
    if (left_far || right_far) {
        if (Timer* t = timer(kUnformTimer)) t->stop();
        first_click.reset();
    }
}

// ----- kick and punch finishers
// -------------------------------------------------------------------

void Orvane_Control::charge_finisher() {
    if (!player_idle() || change_burn || vantor_kick_ready) return;
    // Forms 1 and 2 have no finisher here.
    if (form != 0 && form != 3 && form != 4 && form != 5) return;
    // Only a tap: a finger that slid 200 units or more was changing the view.
    if (!besaran_slide || !(std::abs(*besaran_slide) < kTapSlack)) return;
    // A drag of 300 gets past neither test: too long for this tap, too short for the 400 units a
    // view change needs.
    if (form == 4) {
        play_audio(kPunchStart);
        set_stream("Audio2", kPunchLoop);
        play("Vantor_Punch_Charge");
    } else {
        // The charge animation starts the loop.
        set_stream("Audio2", kKickLoop);
        play(form == 5 ? "Vantor_Kick_Shine_Charge" : "Vantor_Kick_Charge");
    }
    // Blocks another charge until release_finisher clears it.
    vantor_kick_ready = true;
}

// Plays the strike that matches the form, with forms 0 and 3 sharing the ground kick. It does not
// check that a charge came first, so that test belongs to the caller.
void Orvane_Control::release_finisher() {
    vantor_kick_ready = false;
    if (form == 4)
        play("Vantor_Punch_Burn");
    else if (form == 5)
        play("Vantor_Kick_Shine_Strike");
    else
        play("Vantor_Kick_Ground");
}

void Orvane_Control::add_spark() {
    attach_effect("Scene/Spark_Shine_Kick", "FX/Shining");
}

// ----- effects placed on a weapon
// --------------------------------------------------------------------

void Orvane_Control::spark_at(std::string_view target, Vec2 at, bool set_y, bool emitting) {
    ::vantor::Node* holder = find(target);
    if (!holder) return;
    auto made = tree().instantiate("Scene/Spark");
    // Two checks: the instantiation may yield no result, or a result holding no node.
    if (!made || !*made) return;
    ::vantor::Node& spark = **made;
    // Placed in the holder's own frame; a spark given only an x keeps its own y.
    Vec2 p = spark.position();
    p.x = at.x;
    // With set_y false the y passed in is ignored, so the 0 in calls such as {-1426, 0} is only a
    // filler.
    if (set_y) p.y = at.y;
    spark.setPosition(p);
    if (emitting)
        if (auto* e = dynamic_cast<::vantor::ParticleEmitter*>(&spark)) e->setEmitting(true);
    // Ownership passes to the holder. The spark is positioned and switched on before this, so it
    // enters the tree ready.
    holder->addChild(std::move(*made));
}

// The stop() makes quick slashes start the glow from its beginning each time, unlike the flame
// sword's, which is left running.
void Orvane_Control::restart_glow(std::string_view player_path) {
    if (auto* glow = findAs<::vantor::AnimationPlayer>(player_path)) {
        glow->stop();
        glow->play("Glow");
    }
}

// ----- the flame sword
// -----------------------------------------------------------------------------

void Orvane_Control::_on_Button_Flame_Sword_Lamp_pressed() {
    if (storm_hisatsu_ready || !player_idle()) return;
    play_audio("AudioLib/Orvane_Horn.wav");
    play("Buka_Tanduk_Flame_Sword");
    // The same flag as the storm charge. Here it makes the next press of the Gagang button play
    // Flame_Hisatsu instead of a plain slash.
    storm_hisatsu_ready = true;
}

void Orvane_Control::_on_Button_Flame_Sword_Gagang_pressed() {
    if (!player_idle()) return;
    if (storm_hisatsu_ready) {
        spark_at(kFlameSword, {-1426, 0}, false);
        play("Flame_Hisatsu");
        storm_hisatsu_ready = false;
        return;
    }
    play_audio("AudioLib/Flame_Saber_Attack.mp3");
    spark_at(kFlameSword, {-1426, 0}, false);
    // A glow still running goes on.
    if (auto* glow = findAs<::vantor::AnimationPlayer>("Senjata/Flame_Sword/Glow/Glow"))
        glow->play("Glow");
    vibrate(1);
}

// ----- the storm halberd
// ------------------------------------------------------------------------------

void Orvane_Control::_on_Button_Storm_Sword_pressed() {
    // A press has two outcomes. Unarmed, it starts the hold timer, and the release or the timeout
    // decides between slash and charge; armed, it fires the special at once.
    Timer* hold = timer(kStormHold);
    if ((hold && !hold->isStopped()) || !player_idle()) return;
    if (!storm_hisatsu_ready) {
        if (hold) hold->start();
        return;
    }
    play("Storm_Hisatsu");
    if (auto* glow = findAs<::vantor::AnimationPlayer>("Senjata/Storm_Sword/Glow_Hisatsu/Glow"))
        glow->play("Glow");
    set_emitting(kSmoke, false);
    // -20 lies below the charged level of -15. Without this drop, the release of this same press
    // would still read a full meter and arm the special again.
    if (auto* smoke = sound("Storm_Haseup")) smoke->setVolumeDb(-20);
    storm_muter_speed = kSpinStartSpeed;
    storm_hisatsu_ready = false;
}

// The hold time has passed: storm_hisatsu makes update_halberd spin the weapon and raise the smoke
// volume until the button is released.
void Orvane_Control::_on_Storm_Hisatsu_timeout() {
    storm_hisatsu = true;
    set_emitting(kSmoke, true);
    set_stream("Audio2", kStormCharge);
    start_sound("Audio2");
}

void Orvane_Control::_on_Audio2_finished() {
    auto* a2 = sound("Audio2");
    if (!a2 || a2->stream() != std::optional<std::string>(kStormCharge)) return;
    // The charge sound goes round while the halberd spins; its last pass
    // plays out after the release.
    if (storm_hisatsu)
        a2->play(0.0);
    else
        a2->stop();
}

void Orvane_Control::_on_Button_Storm_Sword_button_up() {
    Timer* hold = timer(kStormHold);
    // storm_hisatsu must still hold its old value here, which is why it is cleared only further
    // down; a release that ends a charge is no slash.
    if (!storm_hisatsu && hold && !hold->isStopped() && player_idle()) {
        // Let go before the hold time: a slash, right first, then left.
        play_audio("AudioLib/Storm_Helberd_Attack.mp3");
        vibrate(1);
        if (storm_slash) {
            restart_glow("Senjata/Storm_Sword/Glow/Glow_kiri");
            spark_at(kStormSword, {-1900, 0}, false);
        } else {
            restart_glow("Senjata/Storm_Sword/Glow2/Glow_kanan");
            spark_at(kStormSword, {1900, 0}, false);
        }
        storm_slash = !storm_slash;
        hold->stop();
    }
    storm_hisatsu = false;
    // The smoke sound's volume is the charge meter.
    auto* smoke = sound("Storm_Haseup");
    // The volume climbs 20 dB per second while spinning, so from -40 it takes about 1.25 seconds
    // of charging to reach -15. An armed charge keeps its smoke; a shorter one loses it.
    if (smoke && smoke->volumeDb() >= kChargedDb) {
        storm_hisatsu_ready = true;
        play_audio("AudioLib/Sword_2.wav");
    } else {
        set_emitting(kSmoke, false);
        storm_muter_speed = kSpinStartSpeed;
    }
}

// Advances the halberd by one time step: spin and charge while storm_hisatsu is set, otherwise
// settle and fade.
void Orvane_Control::update_halberd(double delta) {
    ::vantor::Node* halberd = find(kStormSword);
    auto* smoke = sound("Storm_Haseup");
    if (storm_hisatsu) {
        // It may pass the top speed by one step.
        if (storm_muter_speed < kSpinTopSpeed) storm_muter_speed += 400 * delta;
        if (halberd) {
            double r = halberd->rotation() + storm_muter_speed * delta;
            // Past a full turn the angle restarts at 0 and drops the remainder: 358 plus a step of
            // 8 gives 0, not 6.
            if (r > 360) r = 0;
            halberd->setRotation(r);
        }
        // Smoke thickens with the spin: 300 gives an opacity of 0.6, 500 gives 1.
        if (::vantor::Node* s = find(kSmoke)) s->setOpacity(storm_muter_speed / kSpinTopSpeed);
        if (smoke) {
            if (!smoke->isPlaying())
                smoke->play(0.0);
            else if (smoke->volumeDb() < 0)
                smoke->setVolumeDb(smoke->volumeDb() + 20 * delta);
        }
        return;
    }
    // At rest it eases back upright, and the smoke sound fades away unless
    // the charge holds it.
    if (halberd && halberd->rotation() != 0)
        halberd->setRotation(halberd->rotation() + (0 - halberd->rotation()) * 10 * delta);
    // Leaving early when armed freezes the volume at its charged level. Otherwise it falls 50 dB
    // per second, from -15 to the floor in half a second.
    if (storm_hisatsu_ready || !smoke) return;
    if (smoke->volumeDb() > kRestDb)
        smoke->setVolumeDb(smoke->volumeDb() - 50 * delta);
    else if (smoke->isPlaying())
        smoke->stop();
}

// ----- the dual swords
// ----------------------------------------------------------------------------------

void Orvane_Control::_on_Dual_Sword_Shine_Button_button_down() {
    attach_effect("Scene/Echo_Kiri", kDualModels[0]);
    attach_effect("Scene/Echo_Kanan", kDualModels[1]);
    play_audio("AudioLib/Shine_Calibur_Attack.mp3");
    vibrate(1);
}

void Orvane_Control::_on_Dual_Sword_Burn_Button_button_down() {
    // Charged slashes still left must be spent first; the hold timer does not start again until
    // the count is 0.
    if (burn_slash != 0) return;
    if (Timer* t = timer(kBurnHold)) t->start();
}

void Orvane_Control::_on_Burn_Hisatsu_timeout() {
    if (burn_slash != 0) return;
    set_emitting(kFlameLeft, true);
    set_emitting(kFlameRight, true);
    play_audio(kPunchStart);
    set_stream("Audio2", kPunchLoop);
    start_sound("Audio2");
    // One more than the ten charged slashes, because releasing the charging hold also takes one
    // off: 11 becomes 10 silently, then each slash counts down to 0.
    burn_slash = 11;
}

void Orvane_Control::_on_Dual_Sword_Burn_Button_button_up() {
    // Stopping the timer first keeps a quick tap from turning into a charge after the finger is
    // gone.
    if (Timer* t = timer(kBurnHold)) t->stop();
    // The release of the charging hold itself is silent.
    if (burn_slash != 11) {
        if (burn_slash_sisi) {
            spark_at(kDual, {-1537, 49}, true, true);
            restart_glow("Senjata/Dual_Sword/Model/Dual/Glow_Kiri/Glow_Kiri");
        } else {
            spark_at(kDual, {1006, -134}, true, true);
            restart_glow("Senjata/Dual_Sword/Model/Dual/Glow_Kanan/Glow_Kanan");
        }
        // Plain and charged slashes share this flag, so the sides keep alternating across both
        // kinds.
        burn_slash_sisi = !burn_slash_sisi;
    }
    // A plain slash returns before the countdown, which would otherwise take the count to -1 and
    // block the next charge.
    if (burn_slash == 0) {
        play_audio("AudioLib/Orvane_Burn_Attack.mp3");
        vibrate(1);
        return;
    }
    if (burn_slash != 11) {
        play_audio("AudioLib/Burn_Calibur_Attack.mp3");
        vibrate(1);
    }
    // The tenth charged slash brings the count to 0, and flames and loop end with it;
    // _on_Burn_Hisatsu_timeout started them.
    if (--burn_slash == 0) {
        set_emitting(kFlameLeft, false);
        set_emitting(kFlameRight, false);
        stop_sound("Audio2");
    }
}

} // namespace app
