#!/usr/bin/env bash
# Fuzzes the readers of calculation files, material libraries and QOR.ini with libFuzzer
# (clang, AddressSanitizer, UndefinedBehaviorSanitizer), SECONDS each (default 60).
# New inputs go to build/fuzz/corpus; tests/fuzz/corpus stays the committed seeds.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]   (targets: calculation library settings)
#        RUNS=N scripts/fuzz.sh 0 [TARGET...]     N executions each instead of a time
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
seconds=${1:-60}
shift || true
limit=(-max_total_time="$seconds")
[ -n "${RUNS:-}" ] && limit=(-runs="$RUNS")
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(calculation library settings)

export QT_QPA_PLATFORM=offscreen
# Optimised with debug info: the sanitizers stay, the campaign runs about five times faster.
cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O2" -DQOR_FUZZ=ON \
      -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang >/dev/null
cmake --build build/fuzz -j"$(nproc)" --target "${targets[@]/#/qor_fuzz_}"

for target in "${targets[@]}"; do
  work=build/fuzz/corpus/$target
  mkdir -p "$work" build/fuzz/findings
  echo "== $target: ${RUNS:-$seconds s} ${RUNS:+executions}"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "build/fuzz/tests/fuzz/qor_fuzz_$target" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="build/fuzz/findings/$target-" \
      "$work" "tests/fuzz/corpus/$target" 2>&1 | grep -E "^(stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb|==|SUMMARY|ERROR)" || true
  if ls "build/fuzz/findings/$target-"* >/dev/null 2>&1; then
    echo "findings in build/fuzz/findings" >&2
    exit 1
  fi
done
