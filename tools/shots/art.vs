# Takes the screenshots of docs/art.md: the Another Orvane journey with the hidden bonus,
# and the main menu in a lightning flash. Run from the source tree:
#   build/asan/frontends/vantor --headless --seed 5 --ads scripted --script tools/shots/art.vs
# The menu's lightning comes at random; with seed 5 the strongest flash near the start is
# Bledek_7 at frame 1544.
ads consent-ok
frames 1545
shot docs/screenshots/art_menu_flash.png
press Main/Menu/**/Start
release
wait 2.5
# the carousel's long press on Another Orvane opens the hidden bonus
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
shot docs/screenshots/art_before_summon.png
touch 960 560
release
wait 1.6
touch 960 560
release
# the suit shows in the frame 1.617 s into "Henshin"; 0.2 s on, it stands in the flash
wait 1.817
shot docs/screenshots/art_climax.png
wait 1.6
shot docs/screenshots/art_transformed.png
touch 960 560
release
wait 2.2
touch 960 560
release
# the foot lands on the target at 1 s into "Hisatsu"
wait 1.017
shot docs/screenshots/art_kick.png
wait 2
touch 300 560
move 800 560
frames 2
release
frames 2
press @/Senjata/PV-47/Trigger
frames 2
shot docs/screenshots/art_pistol.png
release
