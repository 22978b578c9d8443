#!/usr/bin/env bash
# Builds the game's Debian package: build/package/quandrix_<version>_amd64.deb. Another build
# folder may be named; the tests package the one they have built already.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUANDRIX_SANITIZE=OFF -DQUANDRIX_WITH_QT=ON >/dev/null
cmake --build "$build" --target quandrix qset question_set desktop_files
(cd "$build" && cpack -G DEB >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
echo "package: $build/package/quandrix_${version}_amd64.deb"
