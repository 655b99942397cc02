# The developer menu straight to the Zavek suit: on, the four missiles
# launched last tube first, the PV-47 emptied, and its last round turns the
# suit into its robot; the next slide brings it back, the magazine dropping.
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
frames 2
get @.camera_position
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
press @/Weapon/Right/Volgar/Volgar_Rocket_Launch
frames 1
release
wait 0.3
get @.volgar_ammo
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
frames 2
get @.camera_position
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
press @/Weapon/Left/PV-47/PV_47_Trigger
frames 1
release
frames 1
get @.PV_47_ammo
get @.Zavek_Robot
wait 3.2
press @/Belt/Weapon_Slide
frames 1
drag -500 0
frames 1
release
wait 3.5
get @.Zavek_Robot_Unform
get @.PV_47_ammo
get @.volgar_ammo
