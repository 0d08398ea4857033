#!/usr/bin/env bash
# Starts a copy of the real program in a private Xvfb display, types into it
# with xdotool, closes it through its right-click menu and checks the bytes it
# left on disk. Usage: editor_e2e.sh SCRIVANE ARTIFACT_DIR
set -uo pipefail

program="$1"
artifacts="$2"
mkdir -p "$artifacts"

source "$(dirname "$0")/e2e_helpers.sh"
require_tools import setxkbmap

# Entries above the bottom of the menu: Quitter.
quit_entry=1

start_display
export LC_ALL=C.UTF-8
# A French keyboard has the accented letters typed here on keys of their
# own; a letter missing from the keyboard map would make xdotool remap a key
# just for it, which a busy machine can lose.
setxkbmap -display "$DISPLAY" fr

# A file in a folder whose name holds spaces, named quoted and unquoted.
docs="$work/Mes documents"
mkdir -p "$docs"
printf 'premi\xe8re ligne\r\n' >"$docs/notes.txt"

run_on_notes() {  # run_on_notes NAME TYPED EXPECTED ARGS...
    local name="$1" typed="$2" expected="$3"
    shift 3
    start_app "$work/app" "$@"
    local id
    id="$(window_titled "Scrivane v480 - notes.txt")"
    check "$name: window opens on notes.txt" $?
    if [ -z "$id" ]; then
        show_state "$name"
        return
    fi
    xdotool type --delay 60 "$typed"
    sleep 0.3
    if [ "$name" = "quoted" ]; then
        import -window root "$artifacts/editor.png"
        choose_from_bottom_of_menu "$id" "$quit_entry" menu.png
    else
        choose_from_bottom_of_menu "$id" "$quit_entry"
    fi
    wait_for_exit
    check "$name: program ends through \"Quitter\"" $?
    expect_bytes "$name: file holds the typed text" "$docs/notes.txt" "$expected"
}

run_on_notes quoted "Bonjour " 'Bonjour premi\xe8re ligne\r\n' "\"$docs/notes.txt\""
# A typed accented letter reaches the file as its code page 1252 byte.
run_on_notes unquoted "$(printf 'L\xc3\xa0 ')" 'L\xe0 Bonjour premi\xe8re ligne\r\n' \
    "$work/Mes" "documents/notes.txt"

# First start with no file: the default file appears only once text is typed.
first="$work/first"
start_app "$first"
id="$(window_titled "Scrivane v480")"
check "first start: window with the designed caption" $?
choose_from_bottom_of_menu "$id" "$quit_entry"
wait_for_exit
check "first start: program ends" $?
[ ! -e "$first/scrivane.txt" ]
check "first start: closing untouched writes no text file" $?

start_app "$first"
id="$(window_titled "Scrivane v480")"
xdotool type --delay 30 "Bonjour"
xdotool key Return
xdotool type --delay 30 "monde"
sleep 0.3
choose_from_bottom_of_menu "$id" "$quit_entry"
wait_for_exit
check "second start: program ends" $?
expect_bytes "second start: default file created with CR LF" "$first/scrivane.txt" 'Bonjour\r\nmonde'

finish
