# Takes the RV-73 screenshots of docs/heroes.md: the Taviro suit's gatling closed, being
# opened, firing, with its lid open, its rocket out and docked, and the finishing shot.
# Run from the source tree:
#   build/asan/frontends/vantor --headless --root Menu_Debug --seed 5 --script tools/shots/rv73.vs
frames 2
press Menu_Debug/Menu/Suits/Taviro
release
wait 2
press @/Belt/Battery
release
wait 3.5
press @/Belt/Weapon_Right
release
wait 0.6
press @/Belt/Weapon_Slide
drag -500 0
frames 2
release
wait 0.5
press @/Weapon/Right/RV-73/Button/Button_2
release
press @/Weapon/Right/RV-73/Button/Button_1
release
press @/Weapon/Right/RV-73/Button/Button_3
release
press @/Weapon/Right/RV-73/Button/Button_Enter
frames 8
shot docs/screenshots/rv73_code.png
release
wait 1.2
press @/Weapon/Right/RV-73/Button/Body_Up
drag 700 0
frames 3
release
wait 0.3
press @/Weapon/Right/RV-73/Button/Gatling_Ammo
drag -560 0
frames 3
shot docs/screenshots/rv73_opening.png
drag -840 0
frames 2
release
wait 0.4
press @/Weapon/Right/RV-73/Button/Trigger
frames 16
shot docs/screenshots/rv73_fire.png
wait 6
release
press @/Weapon/Right/RV-73/Button/Trigger
frames 2
release
wait 0.5
press @/Weapon/Right/RV-73/Button/Gatling_Ammo
wait 0.3
drag 0 -200
wait 0.3
release
wait 0.3
press @/Weapon/Right/RV-73/Button/Rocket_Lid
drag 0 60
frames 2
release
wait 0.4
shot docs/screenshots/rv73_lid.png
press @/Weapon/Right/RV-73/Button/Rocket
drag 0 -400
frames 2
release
wait 0.5
press @/Weapon/Right/RV-73/Button/Rocket_Summon
drag 150 0
wait 0.3
shot docs/screenshots/rv73_rocket.png
drag 150 0
wait 0.3
release
wait 0.5
shot docs/screenshots/rv73_docked.png
press @/Weapon/Right/RV-73/Button/Trigger
frames 2
release
frames 28
shot docs/screenshots/rv73_hisatsu.png
