#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the page font need, when missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-svg-dev qt6-tools-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2
  qt6-translations-l10n
  xvfb xauth poppler-utils
  clang libclang-rt-14-dev
  dpkg-dev file desktop-file-utils appstream shared-mime-info
  unzip
)
# The explanatory note's checks, which only the tests need: the ODF schema and its validator,
# LibreOffice to lay the note out.
[ "${1:-}" = "--tests" ] && packages+=(jing libjopendocument-java libreoffice-writer-nogui libreoffice-math-nogui)
# The picture generator runs on Node.js; a machine may already have it from elsewhere.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
