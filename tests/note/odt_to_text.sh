#!/usr/bin/env bash
# The text of an ODT as LibreOffice lays it out: converted to PDF headless with a private profile,
# then pdftotext. Usage: odt_to_text.sh ODT OUT.txt
set -euo pipefail
odt=$(readlink -f "$1")
out=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
soffice -env:UserInstallation="file://$work/profile" --headless --convert-to pdf --outdir "$work" "$odt" >/dev/null 2>&1
pdftotext -layout "$work/$(basename "${odt%.*}").pdf" "$out"
