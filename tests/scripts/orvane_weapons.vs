# From the app: Orvane's weapons. Flame draws the flame sword; a slide with the
# finger moving right shows it: a slash, the lamp opens the horns, the hilt
# releases the finisher; home again. Storm draws the halberd; a slide to the
# left: a slash, a long spin that charges it, the finisher. Then the shine
# belt: Burn's dual sword with a charged ten-slash combo, Shine's two swords
# and their echoes in both views, and back to the carousel.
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
get Main/Game/Orvane/Camera:position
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
get Main/Game/Orvane/Camera:position
press @/Button_Storm_Sword
frames 3
release
wait 0.5
press @/Button_Storm_Sword
wait 2.2
release
wait 0.5
get @.storm_hisatsu_ready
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
get Main/Game/Orvane/Camera:position
press @/Dual_Sword_Burn_Button
frames 3
release
wait 0.3
press @/Dual_Sword_Burn_Button
wait 0.8
release
frames 3
get @.burn_slash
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
get @.burn_slash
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
get @.senjata
touch 300 200
move 701 200
frames 2
release
frames 2
get Main/Game/Orvane/Camera:position
press @/Dual_Sword_Shine_Button
release
wait 0.3
touch 900 200
move 499 200
frames 2
release
frames 2
touch 900 200
move 499 200
frames 2
release
frames 2
get Main/Game/Orvane/Camera:position
press @/Dual_Sword_Shine_Button
release
wait 0.3
touch 300 200
move 701 200
frames 2
release
frames 2
back
wait 3
ads close
wait 2
get Main.current_scene
