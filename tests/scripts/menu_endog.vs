# The hidden bonus: a long press on Another Orvane, lifted without sliding,
# opens its screen with the bonus on; leaving it brings the carousel back at
# Another Orvane, on a fresh menu with the bonus off.
wait 1
ads consent-ok
wait 1.5
press Main/Menu/Menu_Utama/Frame/Start
frames 1
release
wait 1.6
# Drag all the way right: the strip stops at the first hero and snaps there.
touch 100 520
frames 1
move 2400 520
frames 2
release
wait 0.6
get Main/Menu/Menu_Logo/Logo/Button_Scroll:position
get Main/Menu.endog
# Hold past the long-press time, then lift without sliding.
touch 960 520
wait 2.2
get Main/Menu.endog
release
wait 1.6
get Main.current_scene
get @.endog
back
wait 1.6
ads close
wait 1.6
get Main.current_scene
get Main/Menu.current_vantor
get Main/Menu/Menu_Logo/Logo/Button_Scroll:position
get Main/Menu.endog
