#!/usr/bin/env bash
# A file another program rewrote while the real program had it open: a
# close signal keeps both versions (nobody is there to answer), and a close
# by the user asks first, where Annuler keeps the program and the other
# version, and Remplacer writes the text over it.
# Usage: changed_file_e2e.sh SCRIVANE ARTIFACT_DIR
set -uo pipefail

program="$1"
artifacts="$2"
mkdir -p "$artifacts"

source "$(dirname "$0")/e2e_helpers.sh"

# Entries above the bottom of the menu: Quitter.
quit_entry=1

start_display
export LC_ALL=C.UTF-8
export XDG_DATA_HOME="$work/data"
docs="$work/docs"
mkdir -p "$docs"
notes="$docs/notes.txt"

# typed_then_rewritten NAME: the program on notes.txt, a word typed, then
# another program writes a new version of the file.
typed_then_rewritten() {
    printf 'base\r\n' >"$notes"
    start_app "$work/app" "$notes"
    id="$(window_titled "Scrivane v480 - notes.txt")"
    check "$1: window opens on notes.txt" $?
    [ -n "$id" ] || show_state "$1"
    xdotool type --delay 60 "moi "
    sleep 0.3
    printf 'version de l autre\n' >"$docs/.autre"
    mv "$docs/.autre" "$notes"
}

kept_copies() {
    find "$docs" -name 'notes (Scrivane ??-??-???? ??-??).txt'
}

typed_then_rewritten "SIGTERM"
kill -TERM "$app_pid"
wait_for_exit
check "SIGTERM: the program ends normally, asking nothing" $?
expect_bytes "SIGTERM: the other version is intact" "$notes" 'version de l autre\n'
[ "$(kept_copies | wc -l)" -eq 1 ]
check "SIGTERM: one new file beside it" $?
expect_bytes "SIGTERM: the new file holds the typed text" "$(kept_copies | head -n 1)" 'moi base\r\n'
kept_copies | while read -r copy; do rm -f "$copy"; done

typed_then_rewritten "close"
choose_from_bottom_of_menu "$id" "$quit_entry"
question="$(window_titled "Scrivane")"
check "close: the question appears" $?
import -window root "$artifacts/changed-file-question.png"
xdotool key Escape
sleep 1
kill -0 "$app_pid" 2>/dev/null
check "close: Annuler keeps the program open" $?
expect_bytes "close: Annuler leaves the file as the other program left it" "$notes" \
    'version de l autre\n'
id="$(window_titled "Scrivane v480 - notes.txt")"
check "close: the window is back" $?
choose_from_bottom_of_menu "$id" "$quit_entry"
question="$(window_titled "Scrivane")"
check "close again: the question appears again" $?
xdotool key alt+r
wait_for_exit
check "close again: Remplacer ends the program" $?
expect_bytes "close again: Remplacer writes the text over the file" "$notes" 'moi base\r\n'
[ "$(kept_copies | wc -l)" -eq 0 ]
check "close again: no other file" $?

finish
