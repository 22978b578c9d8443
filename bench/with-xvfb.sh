#!/usr/bin/env bash
# Runs a command on a private virtual X display of its own, which goes when the command ends.
# Usage: bench/with-xvfb.sh COMMAND...   (exits 77, "skipped", where Xvfb is not installed)
set -uo pipefail
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (scripts/install-deps.sh installs it)" >&2; exit 77; }
displayfile=$(mktemp)
# Xvfb picks a free display itself, so runs side by side never collide.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -f "$displayfile"' EXIT
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
[ -s "$displayfile" ] || { echo "Xvfb did not start" >&2; exit 1; }
# The programs under test draw on that display, not offscreen.
DISPLAY=:$(head -n 1 "$displayfile") env -u QT_QPA_PLATFORM "$@"
