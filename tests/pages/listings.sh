#!/usr/bin/env bash
# Writes the text listing of every page of every example, of the staged examples walked with
# named answers and of a few studies into a folder; with a folder of kept listings, compares
# them byte for byte instead. Pages must stay as they are when the code beneath them is reshaped.
#   listings.sh QOR_RENDER OUT_DIR [KEPT_DIR]
set -euo pipefail
render=$(realpath "$1")
mkdir -p "$2"
out=$(realpath "$2")
kept=${3:+$(realpath "$3")}
graf=$(realpath "$(dirname "$0")/../../resources/Graf")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" # the libraries are read from the working folder: none here, the built-in lists

# name, then qor-render's arguments
cases=()
for code in 0 1 2 3 4 8 9 11 100; do
  cases+=("example-$code|--example $code")
done
for stage in 0 1 2 3 4 5 6; do
  cases+=("example-5-stage-$stage|--example 5 --stage $stage")
  cases+=("example-6-stage-$stage|--example 6 --stage $stage")
done
for stage in 0 1 2 3 4; do
  cases+=("example-7-stage-$stage|--example 7 --stage $stage")
done
radiator="--answer L1=60 --answer L2=125 --answer delta=2 --answer type=1 --answer profile=9"
for stage in 0 1 2 3 4 5 6 7 8; do
  cases+=("example-10-stage-$stage|--example 10 --stage $stage $radiator")
done
cases+=("example-10-plate|--example 10 --stage 7 --answer L1=80 --answer L2=50 --answer profile=12")
cases+=("example-10-pin|--example 10 --stage 7 --answer L1=80 --answer L2=50 --answer type=2 --answer profile=1")
cases+=("example-3-bent|--example 3 --answer bent_pipe=1 --answer bend_radius=20")
cases+=("example-10-overheat|--example 10 --stage 2 --answer L1=40 --answer L2=40")
# a type and a profile whose zones do not hold the point on their charts
cases+=("example-10-type-zone|--example 10 --stage 2 --answer L1=60 --answer L2=125 --answer delta=2 --answer type=0")
cases+=("example-10-profile-zone|--example 10 --stage 3 --answer L1=60 --answer L2=125 --answer delta=2 --answer type=1 --answer profile=11")
# studies: the numbers a point computes without a page
cases+=("study-3|--example 3 --study w=0.5:3:40")
cases+=("study-5|--example 5 --study P=10:200:25")
cases+=("study-6|--example 6 --study P=5:60:20")
cases+=("study-10|--example 10 --study Phi=5:20:30 --answer L1=80 --answer L2=125 --answer delta=1 --answer type=0 --answer profile=12")
cases+=("study-10-ribbed|--example 10 --study Phi=5:20:16 --answer L1=80 --answer L2=125 --answer delta=1 --answer type=1 --answer profile=9 --result alpha2 --result alpha2_check")
cases+=("study-10-example|--example 10 --study Phi=5:100:40 --result ts_tc")

status=0
for entry in "${cases[@]}"; do
  name=${entry%%|*}
  # shellcheck disable=SC2086
  "$render" --graf "$graf" ${entry#*|} -o "$out/$name.txt" 2>"$out/$name.raw" || echo "exit $?" >>"$out/$name.raw"
  # the working folder differs from run to run
  sed "s|$work|WORK|g" "$out/$name.raw" >"$out/$name.err"
  rm "$out/$name.raw"
  if [ -n "$kept" ]; then
    for ext in txt err; do
      if ! cmp -s "$kept/$name.$ext" "$out/$name.$ext"; then
        echo "differs: $name.$ext"
        diff "$kept/$name.$ext" "$out/$name.$ext" | head -20 || true
        status=1
      fi
    done
  fi
done
exit $status
