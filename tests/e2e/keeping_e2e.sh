#!/usr/bin/env bash
# Nothing typed is lost: the real program, sent SIGTERM, SIGHUP or SIGINT,
# saves its text as at a normal close; killed outright, it offers the typed
# text back at the next start ("Oui") or drops it ("Non"); a start file it
# cannot read is never written over. Usage: keeping_e2e.sh SCRIVANE ARTIFACT_DIR
set -uo pipefail

program="$1"
artifacts="$2"
mkdir -p "$artifacts"

source "$(dirname "$0")/e2e_helpers.sh"

# Entries above the bottom of the menu: Quitter.
quit_entry=1

start_display
export LC_ALL=C.UTF-8
# The state folder, where the recovery journal lives, of this run alone.
export XDG_DATA_HOME="$work/data"
docs="$work/docs"
mkdir -p "$docs"
notes="$docs/notes.txt"

# start_on_notes NAME: the program on notes.txt, its window focused.
start_on_notes() {
    start_app "$work/app" "$notes"
    id="$(window_titled "Scrivane v480 - notes.txt")"
    check "$1: window opens on notes.txt" $?
    [ -n "$id" ] || show_state "$1"
}

for signal in TERM HUP INT; do
    printf 'base\r\n' >"$notes"
    start_on_notes "SIG$signal"
    xdotool type --delay 60 "sig "
    sleep 0.3
    kill -s "$signal" "$app_pid"
    wait_for_exit
    check "SIG$signal: the program ends normally" $?
    expect_bytes "SIG$signal: the file holds the typed text" "$notes" 'sig base\r\n'
done

journals() {
    find "$XDG_DATA_HOME" -name '*.journal' 2>/dev/null | wc -l
}

# killed_then_restarted NAME KEYS: types, is killed, starts again and
# answers the recovery question with KEYS.
killed_then_restarted() {
    printf 'base\r\n' >"$notes"
    start_on_notes "$1"
    xdotool type --delay 60 "perdu? "
    sleep 1.5
    kill -9 "$app_pid"
    wait "$app_pid" 2>/dev/null
    app_pid=""
    expect_bytes "$1: the file is as it was" "$notes" 'base\r\n'
    [ "$(journals)" -eq 1 ]
    check "$1: a journal is left" $?
    start_app "$work/app" "$notes"
    window_titled "Scrivane" >/dev/null
    check "$1: the next start asks" $?
    import -window root "$artifacts/recovery-question.png"
    # shellcheck disable=SC2086  # the keys are separate words
    xdotool key $2
    id="$(window_titled "Scrivane v480 - notes.txt")"
    check "$1: window opens on notes.txt" $?
    choose_from_bottom_of_menu "$id" "$quit_entry"
    wait_for_exit
    check "$1: the program ends" $?
    [ "$(journals)" -eq 0 ]
    check "$1: no journal left" $?
}

killed_then_restarted "kill -9, Oui" "Tab space"
expect_bytes "kill -9, Oui: the typed text is back and saved" "$notes" 'perdu? base\r\n'
killed_then_restarted "kill -9, Non" "Return"
expect_bytes "kill -9, Non: the text is dropped" "$notes" 'base\r\n'

# A start file larger than the program reads (sparse) is reported, and the
# window starts on the default file: typing and closing leaves it alone.
big="$docs/grand.txt"
truncate -s 513M "$big"
before="$(stat -c '%s %Y' "$big")"
start_app "$work/big" "$big"
window_titled "Scrivane" >/dev/null
check "file too large: a notice says so" $?
import -window root "$artifacts/too-large-notice.png"
xdotool key Return
id="$(window_titled "Scrivane v480")"
check "file too large: the window starts on the default file" $?
xdotool type --delay 60 "x"
sleep 0.3
choose_from_bottom_of_menu "$id" "$quit_entry"
wait_for_exit
check "file too large: the program ends" $?
[ "$(stat -c '%s %Y' "$big")" = "$before" ]
check "file too large: never written" $?
expect_bytes "file too large: the text went to the default file" "$work/big/scrivane.txt" 'x'

finish
