# Back on the main menu quits at once, even while the change that Start
# asked for is still being covered.
ads consent-ok
wait 1
press Main/Menu/Menu_Utama/**/Start
release
frames 5
get Main.current_scene
get Main.next_scene
back
frames 1
