# From the app: the carousel to Kordan, the family picker to the Taviro suit,
# the suit on, and every left-hand weapon worked at its station: the PV-47's
# rounds and its magazine dropped and pushed back, the LN-38 pulled onto its
# grip, pumped and fired, the DG-85's blade flicked out to strike; then the
# folding sword, the claw and the baton on the right, and back to the carousel.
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
press @/Belt/Battery
release
wait 3.2
# PV-47: two rounds, the magazine pulled out past the mark, then pushed back in.
press @/Belt/Weapon_Left
release
wait 0.6
press @/Belt/Weapon_Slide
frames 1
drag 500 0
frames 1
release
frames 2
get @.camera_position
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
wait 0.2
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
wait 0.3
get @.PV_47_ammo
press @/Weapon/Left/PV-47/PV_47_Reload
frames 1
drag 600 0
frames 20
release
wait 0.4
get @.PV_47_ammo_equip
press @/Weapon/Left/PV-47/PV_47_Reload
frames 1
drag -200 0
frames 20
release
wait 0.3
get @.PV_47_ammo
# LN-38: chosen at home, pulled in at station 1, the camera jumps out to 0.
press @/Belt/Weapon_Slide
frames 1
drag -500 0
frames 1
release
frames 2
press @/Belt/Weapon_Left
release
wait 0.6
press @/Belt/Weapon_Slide
frames 1
drag 500 0
frames 1
release
frames 2
press @/Weapon/Left/LN-38/LN-38_Summon/LN_38_Summon
frames 1
drag 600 0
frames 30
release
frames 5
get @.LN_38_equip
get @.camera_position
press @/Weapon/Left/LN-38/LN-38/Pump_Mask/LN_38_Pump
frames 1
drag 420 0
frames 20
release
wait 0.2
get @.LN_38_ready
press @/Weapon/Left/LN-38/PV_47_Trigger
frames 1
release
wait 3.2
get @.LN_38_ammo
# DG-85: home, chosen, the blade out and a strike.
press @/Belt/Weapon_Slide
frames 1
drag -500 0
frames 1
release
frames 2
press @/Belt/Weapon_Left
release
wait 0.6
press @/Belt/Weapon_Slide
frames 1
drag 500 0
frames 1
release
frames 2
get @.camera_position
press @/Weapon/Left/DG-85/DG_85_Trigger
frames 1
release
wait 0.2
press @/Weapon/Left/DG-85/DG_85_Batang
frames 1
release
wait 0.5
# The right hand: the SB-29 opened and slashing, the HK-16 out and back, the
# Vortig_Accel's stick out and a strike.
press @/Belt/Weapon_Slide
frames 1
drag -500 0
frames 1
release
frames 2
press @/Belt/Weapon_Right
release
wait 0.1
press @/Belt/Weapon_Right
release
wait 0.6
press @/Belt/Weapon_Slide
frames 1
drag -500 0
frames 1
release
frames 2
get @.camera_position
press @/Weapon/Right/SB-29/SB_29_Body_Hold
frames 1
release
wait 0.9
press @/Weapon/Right/SB-29/SB_29_Body_Hold
frames 1
release
wait 0.5
press @/Belt/Weapon_Slide
frames 1
drag 500 0
frames 1
release
frames 2
press @/Belt/Weapon_Right
release
wait 0.6
press @/Belt/Weapon_Slide
frames 1
drag -500 0
frames 1
release
frames 2
press @/Weapon/Right/HK-16/HK_16_Body
frames 1
release
wait 1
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
release
wait 0.6
press @/Belt/Weapon_Slide
frames 1
drag -500 0
frames 1
release
frames 2
press @/Weapon/Right/Vortig_Accel/Vortig_Accel_Trigger
frames 1
release
wait 0.2
press @/Weapon/Right/Vortig_Accel/Vortig_Accel_Body
frames 1
release
wait 0.6
get @.vortig_accel_stick
back
wait 3
ads close
wait 2
get Main.current_scene
