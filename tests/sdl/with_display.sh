#!/usr/bin/env bash
# Runs a command where there is a display: the one we have, or a virtual
# X server through xvfb-run. Without either the test is skipped (exit 77).
set -u
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$@"
fi
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "SKIPPED: no display and xvfb-run is not installed (Debian: xvfb)"
  exit 77
fi
# -noreset: without it the server resets whenever its last client leaves, and
# under load the next test's window can arrive during that reset and be refused.
exec xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp -noreset" "$@"
