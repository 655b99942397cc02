// The suit's camera stations and weapon choice: the slide on the belt that
// steps the camera one station at a time, the bounds and skips that the
// chosen weapons set, the weapon-on and weapon-off sounds, and the two
// weapon buttons that cycle each hand's weapon with its activation sound.

#include "script/Kordan_Control.hpp"

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/anim/Tweener.hpp"
#include "engine/audio/SoundPlayer.hpp"
#include "engine/scene/SceneTree.hpp"
#include "script/Register.hpp"
#include "script/kit/Stations.hpp"

#include <algorithm>

namespace app {

using ::vantor::AnimationPlayer;
using ::vantor::Node;
using S = RV_73_CurrentState;

namespace {

// The slide button's place at home, from the belt; it travels with the
// camera so that it stays where the thumb is at every station.
constexpr Vec2 kSlideHome{-590, -930};
constexpr double kZoomSeconds = 0.2;

} // namespace

// ----- weapon names ----------------------------------------------------------------------

namespace {

// The id at a place in a side's list for a variant key, or -1.
int id_at(std::string_view key, int side, int place) {
    if (side < 0 || side > 1) return -1;
    auto lists = Kordan_Control::weapon_list.find(key);
    if (lists == Kordan_Control::weapon_list.end()) return -1;
    const auto& ids = lists->second[static_cast<std::size_t>(side)];
    if (place < 0 || place >= static_cast<int>(ids.size())) return -1;
    return ids[static_cast<std::size_t>(place)];
}

std::string name_at(std::string_view key, int side, int place) {
    const int id = id_at(key, side, place);
    if (id < 0) return "Null";
    const auto& names = Kordan_Control::weapon_index[static_cast<std::size_t>(side)];
    if (id >= static_cast<int>(names.size())) return "Null";
    return std::string(names[static_cast<std::size_t>(id)]);
}

} // namespace

int Kordan_Control::weapon_id(int side) const {
    if (side < 0 || side > 1) return -1;
    return id_at(current_vantor, side, weapon[static_cast<std::size_t>(side)]);
}

std::string Kordan_Control::weapon_name(int side) const {
    if (side < 0 || side > 1) return "Null";
    return name_at(current_vantor, side, weapon[static_cast<std::size_t>(side)]);
}

std::string Kordan_Control::get_weapon_name(std::string key, int side, int new_place) {
    if (side < 0 || side > 1) return "Null";
    int& place = weapon[static_cast<std::size_t>(side)];
    if (new_place != -1) place = new_place;
    return name_at(key, side, place);
}

// ----- the camera update ---------------------------------------------------------------------

void Kordan_Control::update_camera(int target) {
    int lower = kHomeStation, upper = kHomeStation;
    const int from = camera_position;
    // A skipped station is stepped over in the direction of the move.
    auto skip = [&](int stations) { target += stations * (target - from); };

    const int left = weapon[0] == -1 ? -1 : weapon_id(0);
    if (weapon[0] != -1) {
        if (left == Left::LN_38 && LN_38_equip) {
            lower = 0;
            if (target == 1) skip(1);
        } else {
            lower = 1;
        }
    }

    const int right = weapon[1] == -1 ? -1 : weapon_id(1);
    if (weapon[1] != -1) {
        const bool gatling = right == Right::RV_73;
        const bool opened =
            gatling && (RV_73_state == S::UDAH_DIBUKA || RV_73_state == S::ROKET_DIPASANG ||
                        RV_73_state == S::ROKET_DITEMBAK);
        if (gatling && RV_73_state == S::ROKET_DIKELUARKAN) {
            upper = 3;
        } else if (opened) {
            upper = 6;
            if (target == 3 || target == 4) skip(2);
            if (target == 5) {
                // The lid and its switch close; reset A also stows the rocket.
                const std::string gun(kRV73);
                if (Node* lid = find(gun + "/Body_Up/Rocket_Lid_Mask")) lid->setRotation(0);
                if (Node* sw = find(gun + "/Body_Up/Rocket_Switch_Mask")) sw->setRotation(0);
                if (RV_73_state == S::UDAH_DIBUKA) {
                    if (Node* rocket = find(gun + "/Body_Up/Rocket_Mask"))
                        rocket->setPosition({rocket->position().x, -738});
                    set_shown(gun + "/Button/Rocket", false);
                }
                set_shown(gun + "/Button/Rocket_Lid", true);
                set_shown(gun + "/Button/Rocket_Tutup", false);
            }
        } else {
            upper = 4;
            if (target == 3) skip(1);
        }
    }

    // The sound follows where the finger asked to go, before the bounds.
    const bool robot = Zavek_Robot;
    if (from == kHomeStation) {
        if ((target < kHomeStation && weapon[0] != -1) ||
            (target > kHomeStation && weapon[1] != -1))
            play_audio(robot ? "AudioLib/Zavek_Weapon_On.mp3" : "AudioLib/Weapon_Equip.mp3");
    } else if (target == kHomeStation) {
        play_audio(robot ? "AudioLib/Zavek_Weapon_Off.mp3" : "AudioLib/Weapon_Off.mp3");
    }

    camera_position = std::clamp(target, lower, upper);
    const auto station = static_cast<std::size_t>(camera_position);
    kit::go_to_station(*this, camera_tweener(),
                       {camera_position_list[station], camera_zoom_list[station]}, kZoomSeconds);
    if (auto* loop = findAs<::vantor::SoundPlayer>("Audio2")) loop->stop();
    if (Node* slide = find(kSlideButton)) slide->setPosition(kSlideHome + (camera_at() - kHome));
    first_click.reset();

    if (current_vantor == "Zavek" && Zavek_Robot && !Zavek_Robot_Unform) unform(U_TYPE::ROBOT);
}

// ----- the slide ---------------------------------------------------------------------------------

void Kordan_Control::_on_Weapon_Slide_button_down() {
    if (HK_16_claw || RV_73_state == S::ROKET_DIKELUARKAN || !player_idle()) return;
    first_click = tree().pointer().x;
}

void Kordan_Control::_on_Weapon_Slide_button_up() {
    first_click.reset();
}

std::optional<double> Kordan_Control::slide_distance() const {
    if (!first_click) return std::nullopt;
    return tree().pointer().x - *first_click;
}

void Kordan_Control::check_slide() {
    const auto d = slide_distance();
    if (!d) return;
    // A finger moved right looks at the station on the left.
    switch (swipe_step(*d)) {
    case Swipe_Step::TO_LEFT:
        update_camera(camera_position - 1);
        break;
    case Swipe_Step::TO_RIGHT:
        update_camera(camera_position + 1);
        break;
    case Swipe_Step::NONE:
        break;
    }
}

// ----- the weapon buttons ------------------------------------------------------------------------

namespace {

// The activation sound of a weapon; the first-use sounds play once per
// transformation cycle, until an unform clears their flag.
std::string activation_sound(int side, int id, Kordan_Control& k) {
    auto first_use = [](bool& izin, const char* first, const char* again) {
        std::string s = izin ? again : first;
        izin = true;
        return s;
    };
    if (side == 0) {
        switch (id) {
        case Kordan_Control::Left::PV_47:
            return first_use(k.PV_47_izin, "AudioLib/PV-47_Aktif_Berizin.mp3",
                             "AudioLib/PV-47_Aktif.mp3");
        case Kordan_Control::Left::LN_38:
            return first_use(k.LN_38_izin, "AudioLib/LN-38_Aktif_Berizin.mp3",
                             "AudioLib/LN-38_Aktif.mp3");
        case Kordan_Control::Left::DG_85:
            return "AudioLib/DG-85_Aktif.mp3";
        default:
            return {};
        }
    }
    switch (id) {
    case Kordan_Control::Right::RV_73:
        return first_use(k.RV_73_izin, "AudioLib/RV-73_Aktif_Berizin.mp3",
                         "AudioLib/RV-73_Aktif.mp3");
    case Kordan_Control::Right::SB_29:
        return "AudioLib/SB-29_Aktif.mp3";
    case Kordan_Control::Right::HK_16:
        return "AudioLib/Kordan_Open_Weapon.wav";
    case Kordan_Control::Right::Vortig_Accel:
        return "AudioLib/DG-85_Aktif.mp3";
    default: // the Volgar pod comes without a sound
        return {};
    }
}

} // namespace

namespace {

void cycle_weapon(Kordan_Control& k, int side) {
    const std::string holder(side == 0 ? Kordan_Control::kLeftWeapons
                                       : Kordan_Control::kRightWeapons);
    k.hide_children(holder);
    auto lists = Kordan_Control::weapon_list.find(k.current_vantor);
    if (lists == Kordan_Control::weapon_list.end()) return;
    const int n = static_cast<int>(lists->second[static_cast<std::size_t>(side)].size());
    if (n == 0) return;
    const int place = k.weapon[static_cast<std::size_t>(side)];
    const int next = place < n - 1 ? place + 1 : 0;
    const std::string name = k.get_weapon_name(k.current_vantor, side, next);
    k.set_shown(holder + "/" + name, true);
    if (k.current_vantor != "Zavek")
        if (AnimationPlayer* anim = k.player())
            anim->play(side == 0 ? "Senjata_Kiri_Reset" : "Senjata_Kanan_Reset");
    std::string sound = activation_sound(side, k.weapon_id(side), k);
    if (!sound.empty()) k.play_audio_once(sound);
}

} // namespace

void Kordan_Control::_on_Weapon_Left_button_down() {
    cycle_weapon(*this, 0);
}

void Kordan_Control::_on_Weapon_Right_button_down() {
    cycle_weapon(*this, 1);
}

// ----- binding
// -------------------------------------------------------------------------------------

void Kordan_Control::bind_camera(Binder& b) {
    using Self = Kordan_Control;
    b.method(VANTOR_BIND(get_weapon_name))
        .method(VANTOR_BIND(update_camera))
        .method(VANTOR_BIND(_on_Weapon_Slide_button_down))
        .method(VANTOR_BIND(_on_Weapon_Slide_button_up))
        .method(VANTOR_BIND(_on_Weapon_Left_button_down))
        .method(VANTOR_BIND(_on_Weapon_Right_button_down));
}

} // namespace app
