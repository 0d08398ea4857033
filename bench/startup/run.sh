#!/bin/sh
# Start-up measurements: BUILD is a build folder configured with
# -DSCRIVANE_BUILD_BENCH=ON (default: build). Runs offscreen unless a
# display platform is chosen.
set -e
BUILD=${1:-build}
FILE=${TMPDIR:-/tmp}/scrivane-startup-50mb.txt
cmake --build "$BUILD" --target startup_bench -j2
BENCH="$BUILD/bench/startup/startup_bench"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# Each start empties the settings file beside the program and removes its
# default text file itself.
"$BENCH" generate "$FILE" 50
/usr/bin/time -f "no file: %e s elapsed, %M KiB peak" "$BENCH" once
/usr/bin/time -f "50 MB: %e s elapsed, %M KiB peak" "$BENCH" once "$FILE"
SCRIVANE_BENCH_FILE="$FILE" "$BENCH"
rm -f "$FILE" "$BENCH.ini"
