#!/usr/bin/env bash
# Files as a person meets them on Linux: a UTF-8 letter with accents and a
# shell script with LF breaks, each opened, typed into and closed; the
# letter stays UTF-8 with the typed word, the script keeps LF and runs. A
# file named relative to the folder the program starts in is stored with
# its full path, in a settings file written in code page 1252.
# Usage: forms_e2e.sh SCRIVANE ARTIFACT_DIR
set -uo pipefail

program="$(realpath "$1")"  # the script changes folder below
artifacts="$2"
mkdir -p "$artifacts"

source "$(dirname "$0")/e2e_helpers.sh"
require_tools import setxkbmap iconv

# Entries above the bottom of the menu: Quitter.
quit_entry=1

start_display
export LC_ALL=C.UTF-8
# The accented letters typed here have keys of their own on a French keyboard.
setxkbmap -display "$DISPLAY" fr

docs="$work/été"
mkdir -p "$docs"

# edit_and_quit NAME FILE KEYS-BEFORE TYPED ARGS...: starts the program on
# ARGS, waits for the window on FILE, presses KEYS-BEFORE (may be empty),
# types TYPED and quits through the menu.
edit_and_quit() {
    local name="$1" file="$2" keys="$3" typed="$4"
    shift 4
    start_app "$work/app" "$@"
    local id
    id="$(window_titled "Scrivane v480 - $file")"
    check "$name: window opens on $file" $?
    if [ -z "$id" ]; then
        show_state "$name"
        return
    fi
    if [ -n "$keys" ]; then
        xdotool key "$keys"
    fi
    xdotool type --delay 60 "$typed"
    sleep 0.3
    import -window root "$artifacts/forms-$name.png"
    choose_from_bottom_of_menu "$id" "$quit_entry"
    wait_for_exit
    check "$name: program ends through \"Quitter\"" $?
}

# --- A UTF-8 letter ----------------------------------------------------------
printf 'Chère Amélie,\nÀ bientôt, à Noël.\n' >"$docs/lettre.txt"
edit_and_quit letter lettre.txt "" "été " "$docs/lettre.txt"
iconv -f UTF-8 -t UTF-8 "$docs/lettre.txt" >/dev/null 2>&1
check "letter: the file is still valid UTF-8" $?
expect_bytes "letter: the typed word in UTF-8, the rest unchanged" "$docs/lettre.txt" \
    'été Chère Amélie,\nÀ bientôt, à Noël.\n'

# --- A shell script with LF breaks -------------------------------------------
printf '#!/bin/sh\necho bonjour\n' >"$docs/script.sh"
chmod +x "$docs/script.sh"
edit_and_quit script script.sh ctrl+End "echo fin" "$docs/script.sh"
expect_bytes "script: LF breaks kept" "$docs/script.sh" '#!/bin/sh\necho bonjour\necho fin'
[ "$("$docs/script.sh" 2>&1)" = "$(printf 'bonjour\nfin')" ]
check "script: it still runs" $?

# --- A relative start file ---------------------------------------------------
printf 'notes\r\n' >"$docs/notes.txt"
cd "$docs" || exit 1
edit_and_quit relative notes.txt "" "x" notes.txt
cd - >/dev/null || exit 1
expect_bytes "relative: the typed letter reached the file" "$docs/notes.txt" 'xnotes\r\n'
settings="$work/app/scrivane.ini"
stored="$(ini_value TForm1 OpenDialog1_FileName | iconv -f CP1252 -t UTF-8)"
[ "$stored" = "$docs/notes.txt" ]
check "relative: the last file is stored as a full path, in code page 1252" $?
[ "$stored" = "$docs/notes.txt" ] || echo "  stored: $stored"

finish
