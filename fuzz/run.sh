#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer on) and runs each for SECONDS (default 600), all
# at once.  New inputs go to fuzz/corpus-work/TARGET; findings to
# fuzz/findings/.  Usage: bash fuzz/run.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
CXX=clang++ cmake -S . -B build-fuzz -DNONGLI_BUILD_FUZZ=ON -DNONGLI_BUILD_TESTS=OFF \
  -DNONGLI_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$(nproc)"
mkdir -p fuzz/findings
pids=()
for target in reader dialogue calendar core sql; do
  mkdir -p "fuzz/corpus-work/$target"
  build-fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
    -artifact_prefix="fuzz/findings/$target-" -print_final_stats=1 \
    "fuzz/corpus-work/$target" "fuzz/corpus/$target" > "fuzz/corpus-work/$target.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for target in reader dialogue calendar core sql; do
  echo "== $target"; grep -E "stat::number_of_executed_units|cov:|ERROR|SUMMARY" "fuzz/corpus-work/$target.log" | tail -4
done
exit $status
