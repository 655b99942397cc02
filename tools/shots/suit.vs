# Takes the suit screen's own screenshots of docs/heroes.md: the Kordan suit standing by, charging
# and on, its PV-47 at station 1; the Taviro suit's closed RV-73 at station 4; the Lunmar suit
# venting steam as it is taken off; the Zavek suit's debug panel at the Volgar's station and its
# robot forming over the pistol's view. Run from the source tree:
#   build/asan/frontends/vantor --headless --root Menu_Debug --seed 1 --script tools/shots/suit.vs
frames 2
press Menu_Debug/Menu/Suits/Kordan
frames 1
release
wait 1.5
shot docs/screenshots/kordan_standby.png
press @/Belt/Battery
frames 1
release
wait 0.8
shot docs/screenshots/kordan_henshin_charge.png
wait 3
shot docs/screenshots/kordan_on.png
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
shot docs/screenshots/kordan_station_left.png
back
wait 1.5
frames 2
press Menu_Debug/Menu/Suits/Taviro
frames 1
release
wait 1.5
press @/Belt/Battery
frames 1
release
wait 3.5
press @/Belt/Weapon_Right
frames 1
release
wait 0.6
press @/Belt/Weapon_Slide
frames 1
drag -500 0
frames 1
release
wait 1.5
shot docs/screenshots/taviro_station_right.png
back
wait 1.5
frames 2
press Menu_Debug/Menu/Suits/Lunmar
frames 1
release
wait 1.5
press @/Belt/Battery
frames 1
release
wait 3.5
press @/Belt/Battery
wait 1.3
release
wait 0.9
shot docs/screenshots/lunmar_carekan_smoke.png
wait 2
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
wait 3.5
press @/Belt/Weapon_Slide
frames 1
drag -500 0
frames 1
release
wait 1.2
# the debug panel at the Volgar's station, then closed again
press @/Debug_Output/Show_Debug_Tool
frames 1
release
frames 3
shot docs/screenshots/zavek_debug.png
press @/Debug_Output/Show_Debug_Tool
frames 1
release
frames 3
press @/Weapon/Right/Volgar/Volgar_Rocket_Launch
frames 1
release
wait 0.3
press @/Weapon/Right/Volgar/Volgar_Rocket_Launch
frames 1
release
wait 0.3
press @/Weapon/Right/Volgar/Volgar_Rocket_Launch
frames 1
release
wait 0.3
press @/Weapon/Right/Volgar/Volgar_Rocket_Launch
frames 1
release
wait 0.3
press @/Belt/Weapon_Slide
frames 1
drag 500 0
frames 1
release
frames 2
press @/Belt/Weapon_Slide
frames 1
drag 500 0
frames 1
release
wait 1.2
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
# the last round: the robot forms over the pistol's view
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
wait 2.2
shot docs/screenshots/zavek_robot_forming.png
wait 1.5
press @/Belt/Weapon_Slide
frames 1
drag -500 0
frames 1
release
wait 3.5
