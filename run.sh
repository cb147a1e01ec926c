#!/usr/bin/env bash
# Installs what is missing, builds QOR in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)" --target qor qor-render run_folder

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display here: to see a calculation, render it instead, e.g." \
       "(cd build/release/run && ../src/cli/qor-render --example 11 -o p12.png)"
  exit 1
fi
# The program works in build/release/run: the formula pictures lie in its Graf folder and the
# material libraries are kept there.
cd build/release/run
exec ../src/app/qor "$@"
