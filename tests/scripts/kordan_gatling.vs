# From the app to the Taviro suit's RV-73 gatling and back: the code, the
# body and barrel opened by hand, a burst of fire, the magazine dropped and
# seated again, the switch and lid, the rocket pulled out, carried to its
# dock and fired, and back to the carousel.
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
get @.RV_73_state
# the code: 2, 1, 3 and Enter
press @/Weapon/Right/RV-73/Button/Button_2
release
press @/Weapon/Right/RV-73/Button/Button_1
release
press @/Weapon/Right/RV-73/Button/Button_3
release
press @/Weapon/Right/RV-73/Button/Button_Enter
frames 2
release
wait 1.2
get @.RV_73_state
# the body slides forward, the barrel swings over: open, at station 5
press @/Weapon/Right/RV-73/Button/Body_Up
frames 1
drag 350 0
frames 2
drag 350 0
frames 2
release
wait 0.3
press @/Weapon/Right/RV-73/Button/Gatling_Ammo
frames 1
drag -700 0
frames 2
drag -700 0
frames 2
release
wait 0.3
get @.RV_73_state
get @.camera_position
# a burst of a second
press @/Weapon/Right/RV-73/Button/Trigger
wait 1
release
wait 0.6
get @.RV_73_ammo
# the rest of the drum, the empty press drops the magazine, a push seats it
press @/Weapon/Right/RV-73/Button/Trigger
wait 5.5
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
get @.RV_73_ammo
# the switch thrown down opens the lid; the rocket pulled up comes out
press @/Weapon/Right/RV-73/Button/Rocket_Lid
frames 1
drag 0 60
frames 2
release
wait 0.4
press @/Weapon/Right/RV-73/Button/Rocket
frames 1
drag 0 -400
frames 2
release
wait 0.5
get @.camera_position
# carried to its dock it locks on; the trigger fires it
press @/Weapon/Right/RV-73/Button/Rocket_Summon
frames 1
drag 300 0
wait 0.4
release
wait 0.5
get @.RV_73_state
press @/Weapon/Right/RV-73/Button/Trigger
frames 2
release
wait 3.5
get @.RV_73_state
get @.camera_position
back
wait 3
ads close
wait 2
get Main.current_scene
