#!/bin/sh
# Generates every picture from resources/artwork.
#   tools/artwork/generate.sh [OUTDIR]
# OUTDIR receives Graf/, bitmaps/, icons/ and mathml/; by default the repository's resources/.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-"$here/../../resources"}
if [ ! -d "$here/node_modules" ]; then
    (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
fi
mkdir -p "$out"
exec node "$here/generate.js" "$out"
