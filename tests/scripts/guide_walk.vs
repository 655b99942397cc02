# A walk through the guides: the list, the Tessik guide with its steps and
# both page buttons, back to the list without a transition, and out to the
# main menu with the music coming back.
wait 1
ads consent-ok
wait 1.5
press Main/Menu/Menu_Utama/Frame/Guide
frames 1
release
wait 2.2
get Main.current_scene
get Main/Menu/Guide/Menu:visible
press Main/Menu/Guide/Menu/Tessik
frames 1
release
frames 1
get Main.current_scene
get Main/Menu/Guide/Tessik/Sub_Judul/Page_0/Teks:text
get Main/Menu/Guide/Tessik/Step/Page_0/0/Shade:color
# The third step: its row turns light, its mark appears on the belt.
press Main/Menu/Guide/Tessik/Kontrol/Guide_Step_2
frames 1
release
wait 0.5
get Main/Menu/Guide/Tessik/Step/Page_0/0/Shade:color
get Main/Menu/Guide/Tessik/Step/Page_0/2/Shade:color
get Main/Menu/Guide/Tessik/Ilustrasi/Mark/Page_0/2:visible
get Main/Menu/Guide/Tessik/Ilustrasi/Mark/Page_0/0:visible
# The right arrow counts up, the left one down and round to the last page.
press Main/Menu/Guide/Tessik/Kontrol/Guide_Previous
frames 1
release
frames 1
get Main/Menu.current_guide_page
get Main/Menu/Guide/Tessik/Ilustrasi/Screen/Gambar:picture
get Main/Menu/Guide/Tessik/Step/Page_1/0/Shade:color
press Main/Menu/Guide/Tessik/Kontrol/Guide_Next
frames 1
release
press Main/Menu/Guide/Tessik/Kontrol/Guide_Next
frames 1
release
frames 1
get Main/Menu.current_guide_page
get Main/Menu/Guide/Tessik/Sub_Judul/Page_3/Halaman:text
back
frames 1
get Main.current_scene
get Main/Menu/Guide/Menu:visible
get Main/Menu/Guide/Tessik:visible
back
wait 1.6
get Main.current_scene
