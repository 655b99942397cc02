# Takes the screenshots of docs/guides.md and the README's guide page. Run from the source tree:
#   build/asan/frontends/vantor --headless --seed 5 --ads scripted --script tools/shots/guides.vs
ads consent-ok
wait 1.5
press Main/Menu/Menu_Utama/Frame/Guide
release
wait 2.5
# the Orvane guide, first page, step 5: both side buttons
press Main/Menu/Guide/Menu/Orvane_Guide
release
frames 2
press Main/Menu/Guide/Orvane/Kontrol/Guide_Step_4
release
wait 0.6
shot docs/screenshots/guide_orvane.png
back
frames 3
# the Tessik guide's claws: a still of the left hand view, the hand button marked
press Main/Menu/Guide/Menu/Tessik
release
frames 2
press Main/Menu/Guide/Tessik/Kontrol/Guide_Previous
release
press Main/Menu/Guide/Tessik/Kontrol/Guide_Previous
release
frames 2
press Main/Menu/Guide/Tessik/Kontrol/Guide_Step_0
release
wait 0.6
shot docs/screenshots/guide_tessik_claws.png
