#!/usr/bin/env bash
# Builds the game and starts it in its own folder, beside QSET.001 and RULES.DOC.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target quandrix qset question_set
cd build/game
exec ./quandrix
