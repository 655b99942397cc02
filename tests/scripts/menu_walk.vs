# A walk through the menu: the carousel's drag and snap, the family picker
# and back to the carousel at Kordan, the settings with an outfit change and
# the credit panel, which back closes without a transition.
wait 1
ads consent-ok
wait 1.5
press Main/Menu/Menu_Utama/Frame/Start
frames 1
release
wait 1.6
get Main.current_scene
# A drag that ends between Orvane and Kordan, nearer Kordan: it snaps there.
touch 960 520
frames 1
move 600 520
frames 2
move -150 520
frames 2
release
wait 0.6
get Main/Menu/Menu_Logo/Logo/Button_Scroll:position
get Main/Menu.current_vantor
get Main.next_scene
# A tap on Kordan opens the family picker behind its gate.
touch 960 520
frames 1
release
wait 1.6
get Main.current_scene
get Main/Menu/Vess_Family/Navigasi/Text:text
press Main/Menu/Vess_Family/Navigasi/Kordan_Left
frames 1
release
frames 1
get Main/Menu/Vess_Family/Navigasi/Text:text
get Main/Menu/Vess_Family/Helm:picture
back
wait 1.6
get Main.current_scene
get Main/Menu/Menu_Logo/Logo/Button_Scroll:position
get Main/Menu.current_Kordan
back
wait 1.6
get Main.current_scene
press Main/Menu/Menu_Utama/Frame/Setting
frames 1
release
wait 1.6
get Main.current_scene
press Main/Menu/Setting/Layout/Normal_Body_Select/Orvane_Body_Right
frames 1
release
frames 1
get Option.orvane_bg
get Main/Menu/Setting/Layout/Normal_Body_Select/Orvane:picture
press Main/Menu/Setting/Layout/Credit
frames 1
release
frames 1
get Main/Menu/Setting/Layout/Credit_Text:visible
back
frames 1
get Main.current_scene
get Main/Menu/Setting/Layout/Credit_Text:visible
get Main/Menu/Setting:visible
back
wait 1.6
get Main.current_scene
