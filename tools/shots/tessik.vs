# Takes the Tessik screenshots of docs/heroes.md. Run from the source tree:
#   build/asan/frontends/vantor --seed 5 --ads scripted --window 960x540 \
#       --script tools/shots/tessik.vs --screenshot /tmp/last.png
ads consent-ok
wait 1.5
press Main/Menu/**/Start
release
wait 2.5
# the carousel one hero to the right: Tessik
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
shot docs/screenshots/tessik_untransformed.png
# the normal form: 2.16 s into it the flash leaves the suit standing; a moment on
touch 960 300
release
wait 2.3
shot docs/screenshots/tessik_henshin.png
wait 1
# the claws in the left hand view, and a strike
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
wait 0.1
shot docs/screenshots/tessik_left_strike.png
wait 0.5
# across to the right hand view (the claws go in), the whip out
touch 1500 300
move 900 300
frames 2
release
wait 0.7
touch 1500 300
move 900 300
frames 2
release
wait 0.8
press @/Hud/Hand_Attack
release
wait 0.9
shot docs/screenshots/tessik_right_whip.png
press @/Hud/Hand_Attack
release
wait 0.8
touch 400 300
move 1000 300
frames 2
release
wait 0.8
# the normal finisher: ready, then the claw streaks on the foe at 1.08 s
touch 960 300
release
wait 0.3
touch 960 300
release
wait 1.7
touch 960 300
release
wait 1.1
shot docs/screenshots/tessik_attack.png
wait 1.5
# the exceed change on the belt, then the exceed finisher ready
press @/Control/Sabuk
wait 1
release
wait 1.2
press @/Control/Sabuk
release
wait 2.2
touch 960 300
release
wait 2
shot docs/screenshots/tessik_exceed_finisher_ready.png
