# One use of the app: consent, the carousel, a hero, back out through the
# interstitial, and quit from the main menu.
frames 2
get Main/Transisi/Door_Left:position
ads consent-ok
wait 1
press Main/Menu/Menu_Utama/**/Start
release
wait 2
get Main.current_scene
get Main/Navigasi/Back:visible
# A tap on the carousel without sliding picks the hero it shows (Orvane).
press Main/Menu/Menu_Logo/**/Navigation
release
wait 2
get Main.current_scene
get Main.select_vantor
get Main/Navigasi/Back:visible
back
wait 0.8
# The interstitial is up; the way back waits for it, still covered.
wait 2
get Main.current_scene
get Main.next_scene
get Main/Transisi/Door_Left:position
ads close
wait 1
get Main.current_scene
get Main.select_vantor
get Main/Navigasi/Back:visible
back
wait 2
get Main.current_scene
back
frames 1
