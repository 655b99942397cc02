# Takes the suit weapons' screenshots of docs/heroes.md: a PV-47 round, the LN-38 pumped on its
# grip and its heavy shot, the DG-85 striking, the SB-29 slashing, the HK-16's claw out (the
# Taviro suit), and a Volgar missile leaving (the Zavek suit). Run from the source tree:
#   build/asan/frontends/vantor --headless --root Menu_Debug --seed 1 --script tools/shots/suit_weapons.vs
frames 2
press Menu_Debug/Menu/Suits/Taviro
frames 1
release
wait 1.5
press @/Belt/Battery
frames 1
release
wait 3.5
press @/Belt/Weapon_Left
frames 1
release
wait 0.6
press @/Belt/Weapon_Slide
frames 1
drag 500 0
frames 1
release
wait 1.5
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 2
shot docs/screenshots/suit_pv47_shot.png
release
wait 0.6
press @/Weapon/Left/PV-47/PV_47_Reload
frames 1
drag 560 0
frames 20
release
frames 3
wait 0.5
press @/Weapon/Left/PV-47/PV_47_Reload
frames 1
drag -200 0
frames 20
release
wait 0.3
press @/Belt/Weapon_Slide
frames 1
drag -500 0
frames 1
release
frames 2
press @/Belt/Weapon_Left
frames 1
release
wait 0.6
press @/Belt/Weapon_Slide
frames 1
drag 500 0
frames 1
release
wait 1.0
press @/Weapon/Left/LN-38/LN-38_Summon/LN_38_Summon
frames 1
drag 600 0
frames 30
release
wait 1.2
press @/Weapon/Left/LN-38/LN-38/Pump_Mask/LN_38_Pump
frames 1
drag 420 0
frames 20
shot docs/screenshots/suit_ln38_pump.png
release
wait 0.3
press @/Weapon/Left/LN-38/PV_47_Trigger
frames 1
release
frames 30
shot docs/screenshots/suit_ln38_shot.png
wait 3
press @/Belt/Weapon_Slide
frames 1
drag -500 0
frames 1
release
frames 2
press @/Belt/Weapon_Left
frames 1
release
wait 0.6
press @/Belt/Weapon_Slide
frames 1
drag 500 0
frames 1
release
wait 0.6
press @/Weapon/Left/DG-85/DG_85_Trigger
frames 1
release
wait 0.3
press @/Weapon/Left/DG-85/DG_85_Batang
frames 4
shot docs/screenshots/suit_dg85_strike.png
release
wait 0.3
press @/Belt/Weapon_Slide
frames 1
drag -500 0
frames 1
release
frames 2
press @/Belt/Weapon_Right
frames 1
release
wait 0.1
press @/Belt/Weapon_Right
frames 1
release
wait 0.6
press @/Belt/Weapon_Slide
frames 1
drag -500 0
frames 1
release
wait 1.0
press @/Weapon/Right/SB-29/SB_29_Body_Hold
frames 1
release
frames 22
wait 0.7
press @/Weapon/Right/SB-29/SB_29_Body_Hold
frames 4
shot docs/screenshots/suit_sb29_slash.png
release
wait 0.4
press @/Belt/Weapon_Slide
frames 1
drag 500 0
frames 1
release
frames 2
press @/Belt/Weapon_Right
frames 1
release
wait 0.6
press @/Belt/Weapon_Slide
frames 1
drag -500 0
frames 1
release
wait 0.6
press @/Weapon/Right/HK-16/HK_16_Body
frames 1
release
wait 0.5
shot docs/screenshots/suit_hk16_out.png
press @/Weapon/Right/HK-16/HK_16_Body
frames 1
release
wait 0.6
press @/Belt/Weapon_Slide
frames 1
drag 500 0
frames 1
release
frames 2
press @/Belt/Weapon_Right
frames 1
release
wait 0.6
press @/Belt/Weapon_Slide
frames 1
drag -500 0
frames 1
release
wait 0.6
press @/Weapon/Right/Vortig_Accel/Vortig_Accel_Trigger
frames 1
release
wait 0.3
press @/Weapon/Right/Vortig_Accel/Vortig_Accel_Body
frames 4
release
back
wait 1.5
frames 2
press Menu_Debug/Menu/Suits/Zavek
frames 1
release
wait 1.5
press @/Belt/Battery
frames 1
release
wait 4
press @/Belt/Weapon_Slide
frames 1
drag -500 0
frames 1
release
wait 1.2
press @/Weapon/Right/Volgar/Volgar_Rocket_Launch
frames 1
release
wait 0.3
press @/Weapon/Right/Volgar/Volgar_Rocket_Launch
frames 1
release
frames 12
shot docs/screenshots/suit_volgar_launch.png
