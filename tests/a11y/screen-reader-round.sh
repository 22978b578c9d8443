#!/usr/bin/env bash
# Plays a round of the game by keys alone on a virtual display with its own D-Bus session and
# accessibility bus, and checks what a screen reader hears (screen_reader_round.py).
# Usage: tests/a11y/screen-reader-round.sh GAME QUESTION-SET TRANSCRIPT
# Exits 77, "skipped", only where the bus cannot be had at all; with QUANDRIX_A11Y_REQUIRED=1,
# as the test command sets it, that is a failure too.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
skip() {
    echo "skipped: $1 (scripts/install-deps.sh installs what is missing)" >&2
    [ "${QUANDRIX_A11Y_REQUIRED:-0}" = 1 ] && exit 1
    exit 77
}
command -v dbus-run-session >/dev/null || skip "no dbus-run-session"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "no accessibility bus (at-spi2-core)"
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null || skip "no AT-SPI for Python"
dbus-run-session -- "$here/../../bench/with-xvfb.sh" /usr/bin/python3 "$here/screen_reader_round.py" "$@"
status=$?
[ $status = 77 ] && skip "the accessibility bus did not start"
exit $status
