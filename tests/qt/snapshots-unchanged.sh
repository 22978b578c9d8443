#!/usr/bin/env bash
# Draws every screen with window_snapshots and checks that each screenshot in docs/ is, byte
# for byte, what the window draws now: keys, names and the news told to a screen reader must
# leave the window exactly as it looks.
# Usage: tests/qt/snapshots-unchanged.sh WINDOW_SNAPSHOTS QUESTION-SET DOCS-FOLDER
set -euo pipefail
snapshots=$1 set=$2 docs=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM=offscreen "$snapshots" "$out" "$set" >/dev/null
status=0
for picture in "$docs"/*.png; do
    case $(basename "$picture") in editor-*) continue ;; esac # the question editor's, drawn elsewhere
    if ! cmp -s "$picture" "$out/$(basename "$picture")"; then
        echo "$(basename "$picture"): the window no longer draws what docs/ shows" >&2
        status=1
    fi
done
exit $status
