#!/usr/bin/env bash
# Writes the sample note and validates its XML against the OASIS RelaxNG schema of ODF 1.2 with
# jing: the schema as Debian's libjopendocument-java ships it inside its jar, the manifest against
# odf-manifest-1.2.rng beside this script (Debian ships no manifest schema). Skips (77) without them.
set -euo pipefail
writer=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
jar=$(ls /usr/share/java/jOpenDocument*.jar 2>/dev/null | head -n 1)
if ! command -v jing >/dev/null || [ -z "$jar" ] || ! command -v unzip >/dev/null; then
  echo "SKIP: jing, unzip or the jOpenDocument jar missing (scripts/install-deps.sh installs them)"
  exit 77
fi
rm -rf "$work" && mkdir -p "$work"
"$writer" "$work/note.odt" >/dev/null
unzip -t "$work/note.odt"
unzip -q "$work/note.odt" -d "$work/x"
schema="jar:file:$(readlink -f "$jar")!/org/jopendocument/dom/oofficeDTDs/OpenDocument-v1.2-schema.rng"
# -i: the ODF schema is not compatible with the DTD ID rules that jing checks by default.
jing -i "$schema" "$work/x/content.xml" "$work/x/styles.xml" "$work/x/meta.xml"
jing "$here/odf-manifest-1.2.rng" "$work/x/META-INF/manifest.xml"
echo "content.xml, styles.xml, meta.xml and manifest.xml are valid ODF 1.2"
