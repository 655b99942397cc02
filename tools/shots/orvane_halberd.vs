# Takes the halberd's spin screenshot of docs/heroes.md: Storm, the halberd drawn and its
# view, held until it spins; the shot when it stands upright, its head down, the whole
# weapon inside the view. Run from the source tree:
#   build/asan/frontends/vantor --headless --seed 5 --ads scripted --script tools/shots/orvane_halberd.vs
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
press @/Sabuk/Body_Button_Right 1
wait 0.5
release 1
wait 3.4
# draw the halberd and slide to its view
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
wait 0.45
frames 14
get @/Senjata/Storm_Sword:rotation
shot docs/screenshots/orvane_halberd_spin.png
release
wait 1
