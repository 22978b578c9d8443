#!/usr/bin/env bash
# Builds the benchmarks and runs them all, printing one table: each measure against the floor
# it is compared with, measured in the same run, and their ratio against the goal.
# Usage: scripts/bench.sh [--smoke]   (--smoke: every bench once, briefly; no figure means anything)
# The machine should be as quiet as can be had: see `uptime` before and after.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
smoke=()
[ "${1:-}" = "--smoke" ] && smoke=(--smoke)
build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target quandrix bare_window startup_bench click_bench click_target \
  loaded_clicks_bench countdown_bench typewriter_bench question_bench >/dev/null
bench=$build/bench
quiet() { "$@" 2>/dev/null; } # Qt's notes on stderr are no part of the table

echo "Quandrix speed, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| measure | floor | measured | ratio | goal | |"
echo "|---|---|---|---|---|---|"
quiet bench/with-xvfb.sh "$bench/startup_bench" "${smoke[@]}" "$bench/bare_window" "$build/game/quandrix"
quiet bench/with-xvfb.sh "$bench/click_bench" "${smoke[@]}" "$bench/click_target"
# Starts and ends its own two busy processes, after the same clicks made idle.
quiet bench/with-xvfb.sh "$bench/loaded_clicks_bench" "${smoke[@]}" "$bench/click_target"
quiet env QT_QPA_PLATFORM=offscreen "$bench/countdown_bench" "${smoke[@]}"
# The fastest level again while two other processes keep both cores busy.
yes >/dev/null &
load1=$!
yes >/dev/null &
load2=$!
trap 'kill "$load1" "$load2" 2>/dev/null || true' EXIT
quiet env QT_QPA_PLATFORM=offscreen "$bench/countdown_bench" "${smoke[@]}" \
  --note "while two \`yes > /dev/null\` keep both cores busy" lyinglevel
kill "$load1" "$load2"
trap - EXIT
quiet env QT_QPA_PLATFORM=offscreen "$bench/typewriter_bench" "${smoke[@]}"
quiet "$bench/question_bench" "${smoke[@]}"
echo
echo "Load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
