# The Another Orvane belt from a tap to the finisher and back, through the
# screen's own body button. The screen is mounted under a stand-in shell.
frames 2
# summon, then henshin once the belt is on
touch 960 560
release
wait 1.6
touch 960 560
release
wait 3.4
get @.henshin
# a tap charges the finisher, the next press releases it
touch 960 560
release
wait 2.2
get @.ready_hisatsu
touch 960 560
release
wait 3
get @.ready_hisatsu
# a hold unforms
touch 960 560
wait 1.2
release
wait 2.5
get @.henshin
get @/Body/Normal:opacity
