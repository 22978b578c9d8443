#!/usr/bin/env bash
# Builds and runs the whole test suite twice: a normal build, whose Debian package is then
# built and checked, and one under AddressSanitizer and UndefinedBehaviorSanitizer, where any
# report fails the run; then each fuzz target briefly, so that none of them rots.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
# The keys-only round on the accessibility bus must run here, never be skipped.
export QUANDRIX_A11Y_REQUIRED=1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
jobs=$(nproc)

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"
# The Debian package of that build, and what an installed game must do.
scripts/package.sh build-test
scripts/check-package.sh build-test

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUANDRIX_SANITIZE=ON
cmake --build build-asan -j "$jobs"
QUANDRIX_SOAK_ROUNDS=${QUANDRIX_SOAK_ROUNDS_ASAN:-10000} ctest --test-dir build-asan --output-on-failure -j "$jobs"

scripts/fuzz.sh 20
