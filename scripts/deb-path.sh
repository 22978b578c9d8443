#!/usr/bin/env bash
# The path of the Debian package that scripts/package.sh makes in a build folder (build unless
# named): the one place that spells it.
set -euo pipefail
build=${1:-build}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
echo "$build/package/quandrix_${version}_amd64.deb"
