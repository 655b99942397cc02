#pragma once
// Element paths that both halves of the Orvane controller use.

#include <array>

namespace app::orvane {

// The weapon pictures of Flame, Storm and Trinity, released after a change
// between forms 0 to 3 and at the full reset.
inline constexpr std::array<const char*, 9> kBladePictures = {"Senjata/Flame_Sword",
                                                              "Senjata/Storm_Sword",
                                                              "Senjata/Flame_Sword/Mask",
                                                              "Senjata/Sword",
                                                              "Senjata/Flame_Sword/Tanduk1",
                                                              "Senjata/Flame_Sword/Tanduk2",
                                                              "Senjata/Flame_Sword/Tanduk3",
                                                              "Senjata/Flame_Sword/Tanduk4",
                                                              "Senjata/Mask"};

// The dual sword's summon effect: sword, its light, glow, lens flares, lights.
inline constexpr std::array<const char*, 9> kSummonPictures = {
    "Senjata/Dual_Sword/Summon/Pedang",        "Senjata/Dual_Sword/Summon/Pedang/Cahaya",
    "Senjata/Dual_Sword/Summon/Bayangan",      "Senjata/Dual_Sword/Summon/Lampu1",
    "Senjata/Dual_Sword/Summon/Lampu1/Lampu1", "Senjata/Dual_Sword/Summon/Lampu1/Lampu2",
    "Senjata/Dual_Sword/Summon/Lampu2",        "Senjata/Dual_Sword/Summon/Lampu2/Lampu2",
    "Senjata/Dual_Sword/Summon/Lampu2/Lampu3"};

inline constexpr std::array<const char*, 3> kDualModels = {"Senjata/Dual_Sword/Model/Kiri",
                                                           "Senjata/Dual_Sword/Model/Kanan",
                                                           "Senjata/Dual_Sword/Model/Dual"};

} // namespace app::orvane
