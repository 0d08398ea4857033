#!/usr/bin/env bash
# File names are bytes: the real program started on a name that is not
# UTF-8 (Latin-1 "café.txt") or holds a line feed opens that file, writes
# the typed text to it, and opens it again at the next plain start.
# Usage: file_names_e2e.sh SCRIVANE ARTIFACT_DIR
set -uo pipefail

program="$1"
artifacts="$2"
mkdir -p "$artifacts"

source "$(dirname "$0")/e2e_helpers.sh"

start_display
export LC_ALL=C.UTF-8
export XDG_DATA_HOME="$work/data"
docs="$work/docs"
mkdir -p "$docs"
printf 'dernier\r\n' >"$docs/dernier.txt"

# typed_into NAME TITLE-PATTERN [FILE]: the program started (on FILE when
# given), its window titled as TITLE-PATTERN, "x" typed, SIGTERM.
typed_into() {
    local name="$1" title="$2"
    shift 2
    start_app "$work/app" "$@"
    window_titled "$title" >/dev/null
    check "$name: the window opens on the file" $?
    xdotool type --delay 60 "x"
    sleep 0.3
    kill -TERM "$app_pid"
    wait_for_exit
    check "$name: the program ends" $?
}

for name in "$(printf 'caf\xe9.txt')" "$(printf 'deux\nlignes.txt')"; do
    label="$(printf '%q' "$name")"
    # The last file before: the one the program must not fall back on.
    typed_into "$label, before" "Scrivane v480 - dernier.txt" "$docs/dernier.txt"
    printf 'contenu\r\n' >"$docs/$name"
    typed_into "$label on the command line" "Scrivane v480 - .*lignes.txt|Scrivane v480 - caf.*" \
        "$docs/$name"
    expect_bytes "$label: the typed text is in that file" "$docs/$name" 'xcontenu\r\n'
    typed_into "$label, next plain start" "Scrivane v480 - .*lignes.txt|Scrivane v480 - caf.*"
    expect_bytes "$label: the next start reopens it" "$docs/$name" 'xxcontenu\r\n'
    expect_bytes "$label: the last file before is untouched" "$docs/dernier.txt" 'xdernier\r\n'
    printf 'dernier\r\n' >"$docs/dernier.txt"
done

finish
