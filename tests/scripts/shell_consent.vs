# The screen stays covered until the first consent report; a failed refresh
# uncovers it again from the beginning, a granted one only loads an ad.
wait 2
get Main/Transisi/Door_Left:position
ads consent-fail
wait 1.3
get Main/Transisi/Door_Left:position
ads consent-ok
frames 1
get Main/Transisi/Transisi:current_animation
ads consent-fail
get Main/Transisi/Door_Left:position
wait 1.3
get Main/Transisi/Door_Left:position
back
frames 1
