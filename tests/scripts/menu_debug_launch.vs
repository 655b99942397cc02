# The developer menu as the app's root: Another Orvane with the hidden bonus
# on and vibration off, back to the buttons, then the Zavek suit straight
# away, and out again with the cancel key.
frames 2
get Menu_Debug/Menu/Setting/Switch:pressed
get Menu_Debug/Menu/Setting/Switch2:pressed
press Menu_Debug/Menu/Setting/Switch
frames 1
release
press Menu_Debug/Menu/Setting/Switch2
frames 1
release
frames 1
get Menu_Debug/Menu/Setting/Switch/On:visible
get Menu_Debug/Menu/Setting/Switch2/Off:visible
get Option.vibration
press Menu_Debug/Menu/Heroes/Another_Orvane
frames 1
release
wait 1.3
get Menu_Debug.Select_Vantor
get @.endog
get Option.vibration
get Menu_Debug/Menu/Heroes:visible
get Menu_Debug/Transisi/Cover:opacity
back
wait 1.2
get Menu_Debug.Select_Vantor
get Menu_Debug/Menu/Heroes:visible
press Menu_Debug/Menu/Suits/Zavek
frames 1
release
wait 1.3
get Menu_Debug.Vess_family_name
get @.current_vantor
get Option.vibration
cancel
wait 1.2
get Menu_Debug.Vess_family_name
get Menu_Debug/Menu/Suits:visible
