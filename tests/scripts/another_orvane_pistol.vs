# The hidden pistol view of Another Orvane: swipe to it, fire, drop the
# magazine, fire empty, and swipe back, which closes the bonus for good.
frames 2
touch 960 560
release
wait 1.6
touch 960 560
release
wait 3.4
# finger to the right by more than 400: the pistol view
touch 300 560
move 800 560
frames 2
get @/Camera:position
release
frames 2
press @/Senjata/PV-47/Trigger
release
frames 10
press @/Senjata/PV-47/Trigger
release
frames 10
get @.PV_47_ammo
# pull the magazine out past its mark and let go
press @/Senjata/PV-47/Reload
drag 700 0
frames 40
release
frames 20
get @.PV_47_ammo_equip
get @/Senjata/PV-47/Reload:visible
press @/Senjata/PV-47/Trigger
release
frames 10
# finger to the left by more than 400: home again
touch 1500 560
move 1000 560
frames 2
release
frames 2
get @/Camera:position
get @.endog
get @/Debug_Output/Console:text
