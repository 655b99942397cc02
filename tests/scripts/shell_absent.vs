# Without the ads plug-in the main menu is uncovered at once.
frames 1
wait 1.5
get Main/Transisi/Door_Left:position
get Main/Navigasi/Back:visible
back
frames 1
