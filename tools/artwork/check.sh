#!/bin/sh
# Fails, naming the file, when a picture in resources/Graf or resources/bitmaps
# (its BMP or its vector form, the SVG beside it), an icon, or a formula's
# MathML in resources/mathml is not exactly what its source in
# resources/artwork gives, is missing, or has no source at all.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
resources=$(cd "$here/../../resources" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

if ! "$here/generate.sh" "$tmp/out" >"$tmp/log" 2>&1; then
    cat "$tmp/log" >&2
    echo "artwork check: the generator failed" >&2
    exit 1
fi

bad=0
for dir in Graf bitmaps icons mathml; do
    for made in $(cd "$tmp/out/$dir" && find . -type f | sort); do
        name=${made#./}
        made="$tmp/out/$dir/$name"
        if [ ! -f "$resources/$dir/$name" ]; then
            echo "resources/$dir/$name: missing (its source is in resources/artwork)" >&2
            bad=1
        elif ! cmp -s "$made" "$resources/$dir/$name"; then
            echo "resources/$dir/$name: differs from what its source gives" >&2
            bad=1
        fi
    done
    for kept in $(cd "$resources/$dir" && find . -type f | sort); do
        name=${kept#./}
        if [ ! -f "$tmp/out/$dir/$name" ]; then
            echo "resources/$dir/$name: no source in resources/artwork declares it" >&2
            bad=1
        fi
    done
done

if [ "$bad" -ne 0 ]; then
    echo "artwork check failed: run tools/artwork/generate.sh and commit the pictures" >&2
    exit 1
fi
echo "artwork check: $(find "$tmp/out" -type f | grep -c .) pictures and formulas match their sources"
