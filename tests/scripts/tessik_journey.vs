# From the app: slide the carousel one hero to Tessik, tap it, and play the
# screen through: the normal form, the whip, the claws and a strike in the
# left hand view, the normal finisher, the exceed change on the belt, the
# exceed finisher with its random buzz, a strike, and the way back.
ads consent-ok
wait 1.5
press Main/Menu/**/Start
release
wait 2.5
touch 300 540
move 900 540
frames 10
move 1400 540
frames 10
release
wait 1
touch 960 540
release
wait 3
# a tap on the body: the normal form
touch 960 300
release
wait 3.2
# the whip out and back
press @/Hud/Hand_Attack
release
wait 0.9
press @/Hud/Hand_Attack
release
wait 0.7
# the claws, then the left hand view (the claws go back in), claws again, a strike
press @/Hud/Hand_Attack
wait 0.7
release
wait 1
touch 400 300
move 1000 300
frames 2
release
wait 0.7
press @/Hud/Hand_Attack
wait 0.7
release
wait 1
press @/Hud/Hand_Attack
release
wait 0.6
get @.camera_pos
# back to the body (the claws go in again); the swipe's release came while
# they withdrew, so the next tap is swallowed; the one after readies the finisher
touch 1500 300
move 900 300
frames 2
release
wait 0.7
touch 960 300
release
wait 0.3
touch 960 300
release
wait 1.7
touch 960 300
release
wait 2.6
# the exceed change: hold the belt, then press it
press @/Control/Sabuk
wait 1
release
wait 1.2
press @/Control/Sabuk
release
wait 2.2
get @.henshin_form
# the exceed finisher: ready (the tentacles, the random buzz), a strike, release
touch 960 300
release
wait 2
press @/Hud/Hand_Attack
release
wait 0.5
touch 960 300
release
wait 3.2
get @.rand_geter
back
wait 3
ads close
wait 2
get Main.current_scene
get Main/Menu.current_vantor
