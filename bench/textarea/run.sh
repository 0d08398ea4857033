#!/bin/sh
# The text area's figures beside those of an earlier text area, in one run:
# the same measuring programs are built on both. BUILD is a build folder
# configured with -DSCRIVANE_BUILD_BENCH=ON (default: build); BASE_REV the
# revision to compare with (default: the last one before the text store).
# Runs offscreen unless a display platform is chosen.
set -e
BUILD=${1:-build}
ROOT=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
FIRST=$(git -C "$ROOT" log --diff-filter=A --format=%H -- src/text/core/text_document.h | tail -1)
BASE_REV=${BASE_REV:-$FIRST^}
TMP=${TMPDIR:-/tmp}
BASE=$(cd "$BUILD" && pwd)/bench-base
TARGETS="textarea_load textarea_bench startup_bench scrivane-cipher"

git -C "$ROOT" worktree add --force --detach "$BASE" "$BASE_REV" >/dev/null
trap 'git -C "$ROOT" worktree remove --force "$BASE"' EXIT INT TERM
cp "$ROOT/bench/textarea/textarea_bench.cpp" "$ROOT/bench/textarea/CMakeLists.txt" \
    "$BASE/bench/textarea/"
cmake -S "$BASE" -B "$BASE/build" -DSCRIVANE_BUILD_BENCH=ON -DSCRIVANE_WERROR=ON >/dev/null
cmake --build "$BASE/build" --target $TARGETS -j2 >/dev/null
cmake --build "$BUILD" --target $TARGETS -j2 >/dev/null

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
FRENCH=$TMP/scrivane-50mb.txt
PLAIN=$TMP/scrivane-10mb.txt
CIPHER=$TMP/scrivane-13mb-enciphered.txt
"$BUILD/bench/textarea/textarea_load" generate "$FRENCH" 50
"$BUILD/bench/textarea/textarea_load" generate "$PLAIN" 10
printf 'mot de passe\n' >"$TMP/scrivane-bench-password"
"$BUILD/src/cipher/scrivane-cipher" encrypt --version 475 \
    --password-file "$TMP/scrivane-bench-password" "$PLAIN" >"$CIPHER"

for side in "earlier:$BASE/build" "now:$BUILD"; do
    name=${side%%:*}
    dir=${side#*:}
    echo "=== $name ($dir)"
    for file in "$FRENCH" "$CIPHER"; do
        /usr/bin/time -f "launch to idle, $(basename "$file"): %e s, %M KiB peak" \
            "$dir/bench/startup/startup_bench" once "$file"
    done
    "$dir/bench/textarea/textarea_bench"
done
rm -f "$FRENCH" "$PLAIN" "$CIPHER" "$TMP/scrivane-bench-password" \
    "$BASE/build/bench/startup/startup_bench.ini" "$BUILD/bench/startup/startup_bench.ini"
