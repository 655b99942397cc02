# From the app: the carousel to Kordan, the family picker to the Taviro suit,
# the suit on, a right-hand weapon chosen and looked at, back home, the
# battery held to take the suit off, and back to the carousel.
ads consent-ok
wait 1.5
press Main/Menu/Menu_Utama/Frame/Start
release
wait 1.6
touch 960 520
frames 1
move 600 520
frames 2
move -150 520
frames 2
release
wait 0.6
touch 960 520
frames 1
release
wait 1.6
press Main/Menu/Vess_Family/Navigasi/Kordan_Right
release
frames 1
press Main/Menu/Vess_Family/Kordan_Button
release
wait 3
get @.current_vantor
get @.battery_capacity
# the suit: on, the RV-73 chosen, the slide to it and back, held off
press @/Belt/Battery
release
wait 3.2
get @.udah_henshin
press @/Belt/Weapon_Right
release
wait 0.7
press @/Belt/Weapon_Slide
frames 1
drag -500 0
frames 1
release
frames 2
get @.camera_position
press @/Belt/Weapon_Slide
frames 1
drag 500 0
frames 1
release
frames 2
press @/Belt/Battery
wait 1.3
release
wait 3
get @.udah_henshin
back
wait 3
ads close
wait 2
get Main.current_scene
get Main/Menu.current_vantor
