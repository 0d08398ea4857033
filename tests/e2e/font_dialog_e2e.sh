#!/usr/bin/env bash
# The font dialog of the real program, opened by F11 and left by its keys:
# Enter and Escape close the whole dialog; Enter alone keeps the font as it
# was, and a size typed before Enter is the one the settings file holds once
# the program has closed.
# Usage: font_dialog_e2e.sh SCRIVANE ARTIFACT_DIR
set -uo pipefail

program="$1"
artifacts="$2"
mkdir -p "$artifacts"
source "$(dirname "$0")/e2e_helpers.sh"
require_tools import

# Entries above the bottom of the menu: Quitter.
quit_entry=1

start_display
export LC_ALL=C.UTF-8
folder="$work/app"
settings="$folder/scrivane.ini"
file="$work/lettre.txt"
printf 'Bonjour\r\n' >"$file"

# open_font_dialog WHEN: F11 in the main window $id, until "Police" shows.
open_font_dialog() {
    xdotool windowfocus --sync "$id" 2>/dev/null
    xdotool key F11
    window_titled "Police" >/dev/null
    check "$1: F11 opens \"Police\"" $?
}

# close_font_dialog WHEN KEYS...: the keys typed in the dialog close it
# whole, leaving the main window alone on the screen.
close_font_dialog() {
    local when="$1" shown
    shift
    xdotool key "$@"
    wait_hidden "Police"
    check "$when: the dialog is gone" $?
    shown="$(shown_windows)"
    [ "$shown" -eq 1 ]
    check "$when: only the main window is left" $?
    [ "$shown" -eq 1 ] || show_state "font-dialog-${when// /-}"
}

# start_on_letter WHEN: the program on lettre.txt, its window in `id`.
start_on_letter() {
    start_app "$folder" "$file"
    id="$(window_titled "Scrivane v480 - lettre.txt")"
    check "$1: window opens on lettre.txt" $?
    if [ -z "$id" ]; then
        show_state "$1"
        finish
        exit
    fi
}

quit() {  # quit WHEN
    choose_from_bottom_of_menu "$id" "$quit_entry"
    wait_for_exit
    check "$1: program ends through \"Quitter\"" $?
}

start_on_letter "Enter"
open_font_dialog "Enter"
import -window root "$artifacts/font-dialog.png"
close_font_dialog "Enter" Return
open_font_dialog "Escape"
close_font_dialog "Escape" Escape
quit "Enter and Escape"
cp "$settings" "$artifacts/font-dialog-unchanged.ini" 2>/dev/null
# The text area's font as designed: Verdana, 13 pixels (10 points), no
# style, the window-text colour.
for setting in FontName=Verdana FontSize=10 FontHeight=-13 FontStyle=[] \
    FontColor=-2147483640 FontCharset=0 FontPitch=fpDefault; do
    expect_setting "font unchanged" "mo_${setting%%=*}" "${setting#*=}"
done

# Alt+T is the mnemonic of the size field ("&Taille").
start_on_letter "size typed"
open_font_dialog "size typed"
close_font_dialog "size typed" alt+t 1 4 Return
quit "size typed"
cp "$settings" "$artifacts/font-dialog-size.ini" 2>/dev/null
# 14 points are 18.67 pixels at 96 pixels per inch, stored rounded.
for setting in FontName=Verdana FontSize=14 FontHeight=-19 FontStyle=[] FontColor=-2147483640; do
    expect_setting "size typed" "mo_${setting%%=*}" "${setting#*=}"
done
expect_bytes "text left as it was" "$file" 'Bonjour\r\n'

finish
