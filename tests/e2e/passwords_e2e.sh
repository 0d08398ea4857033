#!/usr/bin/env bash
# Opens the password generator from the menu of the real program, asks for
# twelve digits, copies the password into the text, closes the program,
# and checks the file it saved and the length and preference it remembered;
# at the next start the window shows them again. Usage: passwords_e2e.sh
# SCRIVANE ARTIFACT_DIR
set -uo pipefail

program="$1"
artifacts="$2"
mkdir -p "$artifacts"
source "$(dirname "$0")/e2e_helpers.sh"

# Entries above the bottom of the menu: Quitter, Générateur de MDP.
generator_entry=2
quit_entry=1
title="Générateur de MDP"

start_display
export LC_ALL=C.UTF-8
folder="$work/app"
file="$folder/mdp.txt"
mkdir -p "$folder"
: >"$file"

open_generator() {
    choose_from_bottom_of_menu "$1" "$generator_entry"
    dialog="$(window_titled "$title")"
    check "generator opens from the menu" $?
}

start_app "$folder" "$file"
id="$(window_titled "Scrivane v480 - mdp.txt")"
check "program opens mdp.txt" $?
open_generator "$id"
# "Chiffres seuls", the last preference, then the length box and the button.
xdotool mousemove --window "$dialog" 60 203 click 1
xdotool mousemove --window "$dialog" 130 43 click 1
xdotool key ctrl+a
xdotool type --delay 30 "12"
xdotool mousemove --window "$dialog" 69 41 click 1
sleep 0.3
import -window root "$artifacts/passwords-dialog.png" 2>/dev/null
# The result field, its whole text copied, then "&Quitter".
xdotool mousemove --window "$dialog" 168 73 click 1
xdotool key ctrl+a ctrl+c
xdotool key alt+q
wait_hidden "$title"
check "generator closes on Alt+Q" $?
xdotool windowfocus --sync "$id" 2>/dev/null
xdotool key ctrl+v
sleep 0.3
choose_from_bottom_of_menu "$id" "$quit_entry"
wait_for_exit
check "program ends" $?

grep -qE '^[1-9][0-9]{11}$' "$file"
check "file holds twelve digits, the first not 0: $(head -c 40 "$file")" $?
ini="$folder/scrivane.ini"
grep -q '^ComboBox1_Text=12' "$ini"
check "length remembered" $?
grep -q '^RadioGroup1_ItemIndex=3' "$ini"
check "preference remembered" $?
! grep -qF "$(head -c 12 "$file")" "$ini"
check "password not in the settings file" $?

start_app "$folder" "$file"
id="$(window_titled "Scrivane v480 - mdp.txt")"
check "program starts again" $?
open_generator "$id"
xdotool mousemove --window "$dialog" 69 41 click 1
sleep 0.3
xdotool mousemove --window "$dialog" 168 73 click 1
xdotool key ctrl+a ctrl+c
xdotool key alt+q
wait_hidden "$title"
xdotool windowfocus --sync "$id" 2>/dev/null
xdotool key ctrl+a ctrl+v
sleep 0.3
choose_from_bottom_of_menu "$id" "$quit_entry"
wait_for_exit
check "program ends again" $?
grep -qE '^[1-9][0-9]{11}$' "$file"
check "remembered length and preference give twelve digits again: $(head -c 40 "$file")" $?

finish
