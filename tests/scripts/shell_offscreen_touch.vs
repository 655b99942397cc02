# Touches outside the design screen touch nothing: one below the screen,
# with the interstitial up after leaving a hero, does not reach the rising
# menu's guide button past the ad's shield, and when the ad closes the way
# back ends on the carousel, from where back still leads home.
wait 1
ads consent-ok
wait 1.5
press Main/Menu/Menu_Utama/Frame/Start
release
wait 1.6
touch 960 520
release
wait 3
back
wait 1
touch 1420 1100
release
wait 1.6
back
wait 1.6
ads close
frames 2
get Main.current_scene
back
wait 2
get Main.current_scene
