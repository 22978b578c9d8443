#!/usr/bin/env bash
# Builds the game's Debian package (scripts/deb-path.sh says where it lands). Another build
# folder may be named; the tests package the one they have built already.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUANDRIX_SANITIZE=OFF -DQUANDRIX_WITH_QT=ON >/dev/null
cmake --build "$build" --target quandrix qset quandrix-editor question_set desktop_files
(cd "$build" && cpack -G DEB >/dev/null)
echo "package: $(scripts/deb-path.sh "$build")"
