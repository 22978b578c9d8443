#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each for SECONDS (default 60), one after another, from the seeds in
# fuzz/corpus/ and what earlier runs found in build-fuzz/corpus/. Prints each target's
# executions, coverage and whether it found anything; exits non-zero on any finding, whose
# input is kept in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build-fuzz

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DQUANDRIX_FUZZ=ON -DQUANDRIX_WITH_QT=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzzers | tail -n 1
# The targets are those fuzz/CMakeLists.txt names, as built.
targets=()
for fuzzer in "$build"/fuzz/*_fuzzer; do targets+=("$(basename "$fuzzer" _fuzzer)"); done

# A small quarantine still holds everything one input frees, so a use after free is caught,
# and it keeps the allocator from faulting in fresh pages at every input: twice the speed.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=16
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
found=0
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target findings=$build/findings/$target log=$build/logs/$target.log
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  status=0
  "$build/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "fuzz/corpus/$target" >"$log" 2>&1 ||
      status=$?
  executions=$(grep -oE 'number_of_executed_units: [0-9]+' "$log" | grep -oE '[0-9]+$' || echo 0)
  coverage=$(grep -oE 'cov: [0-9]+' "$log" | tail -n 1 | grep -oE '[0-9]+$' || echo 0)
  if [ "$status" -eq 0 ]; then
    echo "fuzz $target: $executions executions, coverage $coverage, nothing found"
  else
    found=1
    echo "fuzz $target: FOUND a fault after $executions executions (log: $log)"
    grep -E 'ERROR|invariant broken|runtime error|Test unit written' "$log" | head -n 5
  fi
done
exit "$found"
