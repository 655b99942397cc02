# From the app: Orvane is the carousel's first hero. Summon the ground belt
# with a tap, hold the left button (Flame), change to Storm, to Trinity with
# both, back to Ground, charge and release the kick, hold the top button to
# change back; then hold the summon button for the shine belt, press the pair
# (Burn), both to Shine and back to Burn, change back, and leave.
ads consent-ok
wait 1.5
press Main/Menu/**/Start
release
wait 2.5
touch 960 520
frames 1
release
wait 3
# the ground belt by a tap, Flame by the left button alone
press @/Sabuk/Summon_Sabuk
release
wait 1.8
press @/Sabuk/Body_Button_Left 1
wait 0.5
release 1
wait 3.4
get @.form
# Storm, Trinity, Ground
press @/Sabuk/Body_Button_Right 2
wait 0.5
release 2
wait 2
press @/Sabuk/Body_Button_Left 1
press @/Sabuk/Body_Button_Right 2
wait 0.5
release 1
release 2
wait 2
get @.form
press @/Sabuk/Body_Button_Left 1
press @/Sabuk/Body_Button_Right 2
wait 0.5
release 1
release 2
wait 2
get @.form
# the kick: a tap on the top button charges, the next press kicks
press @/Sabuk/Body_Button_Up
frames 2
release
wait 2
press @/Sabuk/Body_Button_Up
frames 2
release
wait 3.5
# unform
press @/Sabuk/Body_Button_Up
wait 1.2
release
wait 2.6
get @.form
# the shine belt by a hold, Burn by the pair, Shine, Burn, unform
press @/Sabuk/Summon_Sabuk
wait 0.3
release
wait 1.8
press @/Sabuk/Body_Button_Left 1
press @/Sabuk/Body_Button_Right 2
release 1
release 2
wait 3.8
get @.form
press @/Sabuk/Body_Button_Left 1
press @/Sabuk/Body_Button_Right 2
wait 0.5
release 1
release 2
wait 3
get @.form
press @/Sabuk/Body_Button_Left 1
press @/Sabuk/Body_Button_Right 2
wait 0.5
release 1
release 2
wait 2
get @.form
press @/Sabuk/Body_Button_Up
wait 1.2
release
wait 2.6
get @/Debug_Output/Label:text
back
wait 3
ads close
wait 2
get Main.current_scene
get Main/Menu.current_vantor
