# Takes the Shine echo screenshot of docs/heroes.md. Run from the source tree:
#   build/asan/frontends/vantor --headless --seed 5 --ads scripted --window 960x540 \
#       --script tools/shots/orvane_shine.vs --screenshot /tmp/last.png
# The weapons journey up to Shine's two swords: the flame sword, the halberd and the
# Burn sword on the way, then the left Shine sword's view and one tap.
ads consent-ok
wait 1.5
press Main/Menu/**/Start
release
wait 2.5
touch 960 520
frames 1
release
wait 3
press @/Sabuk/Summon_Sabuk
release
wait 1.8
press @/Sabuk/Body_Button_Left 1
wait 0.5
release 1
wait 3.4
# the flame sword
press @/Sabuk/Body_Button_Center 3
wait 1.5
release 3
wait 1
touch 300 200
move 701 200
frames 2
release
frames 2
press @/Button_Flame_Sword_Gagang
release
wait 0.6
press @/Button_Flame_Sword_Lamp
release
wait 1.2
press @/Button_Flame_Sword_Gagang
release
wait 3.6
touch 900 200
move 499 200
frames 2
release
frames 2
# the storm halberd
press @/Sabuk/Body_Button_Right 2
wait 0.5
release 2
wait 2.2
press @/Sabuk/Body_Button_Center 3
frames 10
release 3
wait 1
touch 900 200
move 499 200
frames 2
release
frames 2
press @/Button_Storm_Sword
frames 3
release
wait 0.5
press @/Button_Storm_Sword
wait 2.2
release
wait 0.5
press @/Button_Storm_Sword
release
wait 2.5
touch 300 200
move 701 200
frames 2
release
frames 2
press @/Sabuk/Body_Button_Up
wait 1.2
release
wait 2.6
# Burn and its dual sword
press @/Sabuk/Summon_Sabuk
wait 0.3
release
wait 1.8
press @/Sabuk/Body_Button_Left 1
press @/Sabuk/Body_Button_Right 2
release 1
release 2
wait 3.8
press @/Sabuk/Body_Button_Center 3
frames 10
release 3
wait 1
touch 300 200
move 701 200
frames 2
release
frames 2
press @/Dual_Sword_Burn_Button
frames 3
release
wait 0.3
press @/Dual_Sword_Burn_Button
wait 0.8
release
frames 3
press @/Dual_Sword_Burn_Button
frames 3
release
frames 6
press @/Dual_Sword_Burn_Button
frames 3
release
frames 6
press @/Dual_Sword_Burn_Button
frames 3
release
frames 6
press @/Dual_Sword_Burn_Button
frames 3
release
frames 6
press @/Dual_Sword_Burn_Button
frames 3
release
frames 6
press @/Dual_Sword_Burn_Button
frames 3
release
frames 6
press @/Dual_Sword_Burn_Button
frames 3
release
frames 6
press @/Dual_Sword_Burn_Button
frames 3
release
frames 6
press @/Dual_Sword_Burn_Button
frames 3
release
frames 6
press @/Dual_Sword_Burn_Button
frames 3
release
frames 6
touch 900 200
move 499 200
frames 2
release
frames 2
# Shine: both side buttons; the sword becomes two
press @/Sabuk/Body_Button_Left 1
press @/Sabuk/Body_Button_Right 2
wait 0.5
release 1
release 2
wait 3
touch 300 200
move 701 200
frames 2
release
frames 2
press @/Dual_Sword_Shine_Button
release
wait 0.1
shot docs/screenshots/orvane_shine_echo.png
