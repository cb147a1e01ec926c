#!/usr/bin/env bash
# Writes the sample note, has LibreOffice lay it out and checks that its text holds what the
# writer printed, in order: the formula numbers and the texts with markup characters.
# Skips (77) without LibreOffice or pdftotext.
set -euo pipefail
writer=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v soffice >/dev/null || ! command -v pdftotext >/dev/null; then
  echo "SKIP: soffice or pdftotext missing (scripts/install-deps.sh installs them)"
  exit 77
fi
rm -rf "$work" && mkdir -p "$work"
"$writer" "$work/note.odt" >"$work/expected.txt"
"$here/odt_to_text.sh" "$work/note.odt" "$work/note.txt"
rest=$(cat "$work/note.txt")
while IFS= read -r expected; do
  if [[ "$rest" != *"$expected"* ]]; then
    echo "not found in order: $expected (text in $work/note.txt)"
    exit 1
  fi
  rest=${rest#*"$expected"}
done <"$work/expected.txt"
echo "$(wc -l <"$work/expected.txt") texts found in order"
