# Takes docs/screenshots/desktop_hero_sparks.png: the Tessik screen 1.5 s into its
# transformation, the charge's spark sprites rising and turning. Run from the source tree:
#   build/asan/frontends/vantor --root Menu_Debug --seed 5 --window 960x540 \
#       --script tools/shots/desktop_hero.vs --screenshot docs/screenshots/desktop_hero_sparks.png
frames 2
press Menu_Debug/Menu/Heroes/Tessik
release
wait 2.5
touch 960 300
release
wait 1.5
