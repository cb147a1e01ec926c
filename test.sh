#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a normal build and once under
# AddressSanitizer and UndefinedBehaviorSanitizer; then builds the Debian package and checks it,
# and checks the pictures against their sources.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh --tests
export QT_QPA_PLATFORM=offscreen

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
  ctest --test-dir "$dir" --output-on-failure
}

run_suite build/debug -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DQOR_SANITIZE=ON

# The optimised build that ./run.sh makes (an optimiser warns where a debug build does not);
# the package is made from it.
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)"

# The Debian package of the release build: unpacked into a temporary root, its desktop entry and
# metainfo validated, and its qor-render drawing an example from an empty folder.
check_package() {
  local build=$1
  root=$(mktemp -d)
  trap 'rm -rf "$root"' EXIT
  (cd "$build" && cpack -G DEB >/dev/null)
  local deb
  deb=$(ls -t "$build"/qor_*.deb | head -n 1)
  dpkg-deb -f "$deb" Depends | grep -q 'libqt6gui6'
  dpkg-deb -f "$deb" Recommends | grep -q 'qt6-translations-l10n'
  dpkg-deb -x "$deb" "$root/pkg"
  desktop-file-validate "$root"/pkg/usr/share/applications/*.desktop
  appstreamcli validate --no-net "$root"/pkg/usr/share/metainfo/*.metainfo.xml
  # The calculation files' type, by name and by the tag at the start of the file.
  mkdir -p "$root/mime/packages"
  cp "$root"/pkg/usr/share/mime/packages/*.xml "$root/mime/packages/"
  update-mime-database "$root/mime" 2>/dev/null # it only warns that the folder is not searched
  grep -q ':application/x-qor:\*\.qor$' "$root/mime/globs2"
  grep -qaF "$(printf '\004QOR4')" "$root/mime/magic"
  mkdir "$root/empty" "$root/home"
  (cd "$root/empty" && HOME="$root/home" "$root/pkg/usr/bin/qor-render" --example 11 -o page.png)
  [ "$(ls "$root/empty")" = page.png ]
  echo "package: $(basename "$deb") checked"
}
check_package build/release

if [ -x tools/artwork/check.sh ]; then
  tools/artwork/check.sh
fi
echo "All tests passed."
