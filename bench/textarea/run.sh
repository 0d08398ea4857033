#!/bin/sh
# Runs the text area measurements: BUILD is a build folder configured with
# -DSCRIVANE_BUILD_BENCH=ON (default: build).
set -e
BUILD=${1:-build}
FILE=${TMPDIR:-/tmp}/scrivane-50mb.txt
cmake --build "$BUILD" --target textarea_load textarea_bench -j2
LOAD="$BUILD/bench/textarea/textarea_load"
"$LOAD" generate "$FILE" 50
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for mode in load naive resize; do
    /usr/bin/time -f "$mode: %e s elapsed, %M KiB peak" "$LOAD" $mode "$FILE"
done
"$BUILD/bench/textarea/textarea_bench"
rm -f "$FILE"
