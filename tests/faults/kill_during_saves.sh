#!/usr/bin/env bash
# Kills the app with SIGKILL at random moments while it saves its settings
# again and again, and checks after each kill that the settings file is
# whole (it reads, with every setting it had) and that the next start
# leaves no temporary file behind. Prints the count of kills and of torn
# files (docs/reliability.md).
#   tests/faults/kill_during_saves.sh VANTOR [KILLS]
set -euo pipefail
VANTOR="$1"
KILLS="${2:-300}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The settings screen's vibration switch, flipped every frame: a save each time.
{
  echo "wait 2"
  echo "press Main/Menu/Menu_Utama/Frame/Setting"
  echo "release"
  echo "wait 1.5"
  for i in $(seq 1 2000); do
    echo "press Main/Menu/Setting/Layout/Vibration_Switch"
    echo "release"
    echo "frames 1"
  done
} > "$work/flip.vs"
torn=0
for k in $(seq 1 "$KILLS"); do
  "$VANTOR" --headless --seed "$k" --ads absent --data-dir "$work/data" --script "$work/flip.vs" \
    >/dev/null 2>&1 &
  pid=$!
  # Somewhere in the flipping, after the first saves.
  sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", 1.2 + (r % 1500) / 1000 }')"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  f="$work/data/config.cfg"
  if [ ! -f "$f" ] || ! grep -q '^vibration=\(true\|false\)$' "$f" ||
     ! grep -q '^another_orvane=8$' "$f"; then
    torn=$((torn + 1))
    echo "kill $k: torn settings file:" >&2
    cat "$f" >&2 || true
  fi
done
# The next start clears what the killed saves left.
printf 'frames 2\n' > "$work/start.vs"
"$VANTOR" --headless --seed 1 --ads absent --data-dir "$work/data" --script "$work/start.vs" >/dev/null 2>&1
"$VANTOR" --headless --seed 1 --ads absent --data-dir "$work/data" --script "$work/flip.vs" \
  >/dev/null 2>&1 || true
left=$(find "$work/data" -name '.config.cfg.tmp.*' | wc -l)
echo "kill_during_saves: $KILLS kills, $torn torn settings files, $left temporary files left after the next start"
[ "$torn" -eq 0 ] && [ "$left" -eq 0 ]
