# From the app: long-press Another Orvane on the carousel, play the belt and
# the hidden pistol through, and go back to the carousel.
ads consent-ok
wait 1.5
press Main/Menu/**/Start
release
wait 2.5
touch 300 540
move 1400 540
frames 10
move 2500 540
frames 10
release
wait 1
touch 960 540
wait 2.3
release
wait 3
# the hero screen: summon, henshin, charge, kick, pistol, drop, home
touch 960 560
release
wait 1.6
touch 960 560
release
wait 3.4
touch 960 560
release
wait 2.2
touch 960 560
release
wait 3
touch 300 560
move 800 560
frames 2
release
frames 2
press @/Senjata/PV-47/Trigger
release
frames 10
press @/Senjata/PV-47/Reload
drag 700 0
frames 40
release
frames 20
touch 1500 560
move 1000 560
frames 2
release
frames 2
back
wait 3
ads close
wait 2
get Main.current_scene
get Main/Menu.endog
get Main/Menu.current_vantor
