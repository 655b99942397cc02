#pragma once

#include "engine/scene/NodeRef.hpp"
#include "script/Hero_Frame.hpp"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {
class Label;
class Picture;
class Timer;
class Tweener;
template <class T> class ScriptBinder;
} // namespace vantor

namespace app {

/// The kind of an unform.
VANTOR_ENUM(U_TYPE, TIME_OUT, FORCE, ROBOT)

/// How far the RV-73 gatling is unfolded.
VANTOR_ENUM(RV_73_CurrentState, BELUM_MASUKIN_KODE, KODE_MASUK_BELUM_DIBUKA, UDAH_DIBUKA,
            ROKET_DIKELUARKAN, ROKET_DIPASANG, ROKET_DITEMBAK)

/// Which RV-73 drag is held. Nothing enters `TRIGGER`.
VANTOR_ENUM(RV_73_HoldState, NOTHING, TRIGGER, ROCKET, ROCKET_TUTUP, ROCKET_LID, ROCKET_SUMMON,
            GATLING_AMMO, BODY_UP)

/// The armoured-suit screen: one controller for the Kordan, Taviro, Lunmar
/// and Zavek suits, told apart by the key in `current_vantor`. The battery
/// button transforms the suit and, held, unforms it; the battery meter
/// drains for the suit's battery time; a slide on the belt moves the camera
/// between seven stations to reach the weapons; the two weapon buttons cycle
/// each hand's weapon; a debug panel nudges weapons and camera views.
///
/// The controller is split by topic:
///   Kordan_Control.cpp          start, battery, unform, robot mode, the
///                               animation handlers, side resets, effects
///   Kordan_Control_Camera.cpp   stations, the slide, the weapon buttons
///   Kordan_Control_Debug.cpp    the layout debug panel
///   Kordan_Control_Left.cpp     PV-47, LN-38, DG-85
///   Kordan_Control_Right.cpp    SB-29, HK-16, Volgar, Vortig_Accel
///   Kordan_Control_Gatling.cpp  RV-73
/// Each file binds its own handlers (the `bind_*` functions below); the
/// class is registered once, in Kordan_Control.cpp.
class Kordan_Control : public Hero_Frame {
  public:
    using Binder = ::vantor::ScriptBinder<Kordan_Control>;

    // ----- weapon tables ------------------------------------------------------

    /// The ids of the weapons: a weapon's place in its side's `weapon_index`.
    struct Left {
        static constexpr int PV_47 = 0, LN_38 = 1, DG_85 = 2;
    };
    struct Right {
        static constexpr int RV_73 = 0, SB_29 = 1, HK_16 = 2, Volgar = 3, Vortig_Accel = 4;
    };

    /// Per side the weapon names, by id; each is also the name of that
    /// weapon's element under `Weapon/Left` or `Weapon/Right`.
    static const std::array<std::vector<std::string_view>, 2> weapon_index;

    /// Per variant key, the weapon ids of each side (left, then right) in
    /// cycling order.
    using Weapon_Lists = std::array<std::vector<int>, 2>;
    static const std::map<std::string, Weapon_Lists, std::less<>> weapon_list;

    /// The seven camera stations: position and zoom (on both axes).
    static constexpr int kHomeStation = 2;
    static constexpr std::array<Vec2, 7> camera_position_list{
        Vec2{-3110, 651}, Vec2{-2195, 534}, Vec2{960, 540}, Vec2{3710, 422},
        Vec2{6000, 540},  Vec2{6255, 422},  Vec2{8285, 422}};
    static constexpr std::array<double, 7> camera_zoom_list{1.41, 1.01, 1.0, 1.26, 1.0, 1.26, 1.26};

    /// Battery time of each variant, in seconds.
    static int capacity_of(std::string_view key);

    // ----- the state ------------------------------------------------------------

    std::string current_vantor = "Zavek";
    int battery_capacity = 25;
    bool udah_henshin = false;
    bool unhenshin = false;
    bool Zavek_Robot = false;
    bool Zavek_Robot_Unform = false;
    int camera_position = kHomeStation;
    std::array<int, 2> weapon{-1, -1};
    std::optional<double> first_click;
    std::optional<Vec2> first_click_Vec2;
    std::optional<Vec2> besaran_slide_Vec2;
    bool PV_47_ammo_click = false;
    bool PV_47_ammo_equip = true;
    int PV_47_ammo = 72;
    bool PV_47_izin = false;
    bool LN_38_equip = false;
    bool LN_38_summon = false;
    bool LN_38_pump = false;
    int LN_38_ammo = 3;
    bool LN_38_ready = false;
    bool LN_38_izin = false;
    bool DG_85_blade = false;
    bool SB_29_blade = false;
    bool HK_16_claw = false;
    int volgar_ammo = 4;
    bool vortig_accel_stick = false;
    RV_73_HoldState RV_73_hold = RV_73_HoldState::NOTHING;
    RV_73_CurrentState RV_73_state = RV_73_CurrentState::BELUM_MASUKIN_KODE;
    std::vector<int> RV_73_number;
    int RV_73_ammo = 120;
    bool RV_73_izin = false;

    // The layout debug panel's own state.
    ::vantor::NodeRef current_weapon_highlight;
    std::optional<std::string> current_weapon_highlight_name;
    bool ganti_posisi_debug = false;

    // ----- elements the controller works with -------------------------------------

    static constexpr std::string_view kBattery = "Belt/Battery";
    static constexpr std::string_view kBatteryMeter = "Belt/Battery/Battery";
    static constexpr std::string_view kBatteryGlow = "Belt/Battery/Glow";
    static constexpr std::string_view kBatteryTimer = "Belt/Battery/Battery_Timer";
    static constexpr std::string_view kUnformTimer = "Belt/Battery/Unform_Timer";
    static constexpr std::string_view kSlideButton = "Belt/Weapon_Slide";
    static constexpr std::string_view kLeftButton = "Belt/Weapon_Left";
    static constexpr std::string_view kRightButton = "Belt/Weapon_Right";
    static constexpr std::string_view kLeftWeapons = "Weapon/Left";
    static constexpr std::string_view kRightWeapons = "Weapon/Right";
    static constexpr std::string_view kRV73 = "Weapon/Right/RV-73";
    /// The camera's zoom tweener and the three general tweeners that move
    /// the weapons' parts.
    static constexpr std::string_view kCameraTweener = "Tween/Camera";
    static constexpr std::array<std::string_view, 3> kTweeners{"Tween/First", "Tween/Second",
                                                               "Tween/Third"};

    // ----- start, frame, battery and unform (Kordan_Control.cpp) --------------------

    void ready() override;
    void process(double delta) override;
    std::string brokenInvariant() const override;

    void _on_Battery_button_down();
    void _on_Battery_button_up();
    void henshin();
    void _on_Battery_Timer_timeout();
    void _on_Unform_Timer_timeout();
    void unform(U_TYPE type);
    void Zavek_ngerobot();
    void _on_AnimationPlayer_animation_started(std::string anim_name);
    void _on_AnimationPlayer_animation_finished(std::string anim_name);
    void _Senjata_kiri_var_Reset();
    void _Senjata_kanan_var_Reset();
    void _RV_73_state_update(RV_73_CurrentState state);

    // The suit's effect services.
    void play_audio(std::string path, double offset = 0.0);
    void play_audio_once(std::string path, double offset = 0.0);
    void add_spark(std::string weapon_name, std::string target, bool gun_spark = true);
    void add_explode(std::string target, std::string type);
    void add_smoke();
    void vibrate(int count = 1);

    /// The unform animation for an unform of this type now: reads the
    /// station and the battery time left.
    std::string unform_animation(U_TYPE type) const;
    /// The battery's time left over its capacity: 1 full, 0 empty.
    double battery_fraction() const;

    // ----- camera stations and weapon choice (Kordan_Control_Camera.cpp) ------------

    std::string get_weapon_name(std::string key, int side, int new_place = -1);
    void update_camera(int target);
    void _on_Weapon_Slide_button_down();
    void _on_Weapon_Slide_button_up();
    void _on_Weapon_Left_button_down();
    void _on_Weapon_Right_button_down();
    /// The slide check of the per-frame update: one station per press.
    void check_slide();
    /// The pointer's x minus `first_click`; none while no slide is under way.
    std::optional<double> slide_distance() const;
    /// The weapon id chosen on a side, or -1.
    int weapon_id(int side) const;
    /// The name of the weapon chosen on a side, or "Null" (what
    /// `get_weapon_name` returns without a new place).
    std::string weapon_name(int side) const;

    // ----- left-hand weapons (Kordan_Control_Left.cpp) ------------------------------

    void _on_PV_47_Trigger_button_down();
    void _on_PV_47_Trigger_button_up();
    void _on_PV_47_Reload_button_down();
    void _on_PV_47_Reload_button_up();
    void _on_LN_38_Summon_button_down();
    void _on_LN_38_Summon_button_up();
    void _on_LN_38_Pump_button_down();
    void _on_LN_38_Pump_button_up();
    void _on_DG_85_Trigger_button_down();
    void _on_DG_85_Trigger_button_up();
    void _on_DG_85_Batang_button_down();
    /// The per-frame drags of the left hand, in order: the PV-47 magazine,
    /// the LN-38 pump, the LN-38 launcher. Called only while the suit is on.
    void drag_left_weapons(double delta);

    // ----- right-hand weapons (Kordan_Control_Right.cpp) ----------------------------

    void _on_SB_29_Body_Hold_button_down();
    void _on_HK_16_Body_button_down();
    void _on_Volgar_Rocket_Launch_button_down();
    void _on_Vortig_Accel_Trigger_button_down();
    void _on_Vortig_Accel_Trigger_button_up();
    void _on_Vortig_Accel_Body_button_down();

    // ----- the RV-73 gatling (Kordan_Control_Gatling.cpp) ---------------------------

    void _on_RV_73_Button_1_button_down();
    void _on_RV_73_Button_1_button_up();
    void _on_RV_73_Button_2_button_down();
    void _on_RV_73_Button_2_button_up();
    void _on_RV_73_Button_3_button_down();
    void _on_RV_73_Button_3_button_up();
    void _on_RV_73_Button_Enter_button_down();
    void _on_RV_73_Button_Enter_button_up();
    void _on_RV_73_Body_Up_button_down();
    void _on_RV_73_Body_Up_button_up();
    void _on_RV_73_Gatling_Ammo_button_down();
    void _on_RV_73_Gatling_Ammo_button_up();
    void _on_RV_73_Trigger_button_down();
    void _on_RV_73_Trigger_button_up();
    void _on_RV_73_Ammo_Loop_timeout();
    void _on_RV_73_Rocket_Lid_button_down();
    void _on_RV_73_Rocket_Lid_button_up();
    void _on_RV_73_Rocket_Tutup_button_down();
    void _on_RV_73_Rocket_Tutup_button_up();
    void _on_RV_73_Rocket_button_down();
    void _on_RV_73_Rocket_button_up();
    void _on_RV_73_Rocket_Summon_button_down();
    void _on_RV_73_Rocket_Summon_button_up();
    /// The per-frame drag of the held RV-73 part (`RV_73_hold`). Called only
    /// while the suit is on.
    void drag_gatling(double delta);

    // ----- the layout debug panel (Kordan_Control_Debug.cpp) ------------------------

    void _on_Show_Debug_Tool_button_down();
    void _on_Set_Position_button_down();
    /// The thirteen-line state text on `Console_Log_Up`.
    void update_state_debug();
    /// The highlighted element of the current station and its text.
    void update_value_debug();
    void _on_Left_Debug_button_down();
    void _on_Left2_Debug_button_down();
    void _on_Right_Debug_button_down();
    void _on_Right2_Debug_button_down();
    void _on_Up_Debug_button_down();
    void _on_Up2_Debug_button_down();
    void _on_Down_Debug_button_down();
    void _on_Down2_Debug_button_down();
    /// Whether the panel is shown (its texts are refreshed only then).
    bool debug_panel_shown() const;

    // ----- shared by the weapons ----------------------------------------------------

    /// The camera's zoom tweener, and the first, second and third tweener.
    ::vantor::Tweener* camera_tweener() const;
    ::vantor::Tweener* tweener(int which) const;

    /// A weapon drag handle was pressed: the press position every weapon
    /// drag shares (a second handle takes it over).
    void begin_weapon_drag();
    /// A weapon drag handle was released: clears the shared press position.
    void end_weapon_drag();
    /// One frame of a weapon drag: sets `besaran_slide_Vec2` to the pointer
    /// minus the shared press position and returns it; none (and nothing
    /// set) while no press position is held, so a drag whose flag outlived
    /// its press stays where it is.
    std::optional<Vec2> weapon_drag_offset();

    /// Shows or hides the element at `path`; nothing where there is none.
    void set_shown(std::string_view path, bool shown);
    /// Hides every child of the element at `path`.
    void hide_children(std::string_view path);

    // Each topic file binds its own handlers and fields.
    static void bind_core(Binder& b);
    static void bind_camera(Binder& b);
    static void bind_debug(Binder& b);
    static void bind_left(Binder& b);
    static void bind_right(Binder& b);
    static void bind_gatling(Binder& b);

  private:
    void set_meter(double value);
    double meter() const;
    ::vantor::Timer* battery_timer() const;
    /// Picks the highlight element for the current station, or null.
    ::vantor::Node* highlight_for_station() const;
    void nudge(double dx, double dy, double zoom_step, Vec2 scale_step);
    void set_arrows_enabled(bool enabled);
    /// A pausing finisher ("LN-38_Hisatsu_0", "RV-73_Hisatsu") holds the
    /// battery while it plays.
    bool m_battery_held = false;
};

/// A field that may hold nothing, as a value: none while it is empty.
template <class T> Value value_or_none(const std::optional<T>& v) {
    return v ? Value(*v) : Value{};
}

} // namespace app
