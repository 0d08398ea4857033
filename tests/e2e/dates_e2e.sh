#!/usr/bin/env bash
# Opens the date calculator from the menu of the real program, counts the
# days between two typed dates, moves a date back by one day, closes the
# window with Alt+Q and the program; the settings file must then hold the
# inputs and results, and still hold them after a second run that only
# opens and closes the window. Usage: dates_e2e.sh SCRIVANE ARTIFACT_DIR
set -uo pipefail

program="$1"
artifacts="$2"
mkdir -p "$artifacts"
source "$(dirname "$0")/e2e_helpers.sh"

# Entries above the bottom of the menu: Quitter, Générateur de MDP,
# Calculette Plus, Calculs sur les dates.
dates_entry=4
quit_entry=1
title="Calculs sur les dates"

start_display
export LC_ALL=C.UTF-8
folder="$work/app"
settings="$folder/scrivane.ini"
file="$folder/notes.txt"
mkdir -p "$folder"
printf 'notes' >"$file"

# ini_value SECTION KEY: the value of KEY in SECTION of the settings file.
ini_value() {
    awk -v section="[$1]" -v key="$2" '
        { sub(/\r$/, "") }
        /^\[/ { inside = ($0 == section); next }
        inside && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
    ' "$settings" 2>/dev/null
}

expect_setting() {  # expect_setting WHEN KEY VALUE
    local actual
    actual="$(ini_value TForm10 "$2")"
    [ "$actual" = "$3" ]
    check "$1: $2=$3" $?
    if [ "$actual" != "$3" ]; then
        echo "  found: $2=$actual"
    fi
}

# open_dates ID: the date window from the menu of the main window ID.
open_dates() {
    choose_from_bottom_of_menu "$1" "$dates_entry"
    dialog="$(window_titled "$title")"
    check "$2: date window opens from the menu" $?
}

close_program() {  # close_program ID WHEN
    choose_from_bottom_of_menu "$1" "$quit_entry"
    wait_for_exit
    check "$2: program ends" $?
}

start_app "$folder" "$file"
id="$(window_titled "Scrivane v480 - notes.txt")"
check "first run: program opens notes.txt" $?
dialog=""
open_dates "$id" "first run"
if [ -z "$dialog" ]; then
    show_state first-run
    finish
    exit
fi

# The first date field of the "Jours" page, under the page's tabs; the
# digits fill the places around the fixed "/".
xdotool mousemove --window "$dialog" 60 91 click 1
sleep 0.2
xdotool key Home
xdotool type --delay 40 "01012015"
xdotool key Tab
xdotool type --delay 40 "01022015"
xdotool key Tab space       # "Nombre de jours"
sleep 0.2
xdotool key Tab             # past the result, to the base date
xdotool key Home
xdotool type --delay 40 "31122015"
xdotool key Tab
xdotool type --delay 40 -- "-1"
xdotool key Tab space       # "Nouvelle date"
sleep 0.3
import -window root "$artifacts/dates-window.png" 2>/dev/null
xdotool key alt+q
wait_hidden "$title"
check "first run: Alt+Q closes the date window" $?
close_program "$id" "first run"
cp "$settings" "$artifacts/dates-settings.ini" 2>/dev/null

expect_setting "first run" MaskEdit1_Text "01/01/2015"
expect_setting "first run" MaskEdit2_Text "01/02/2015"
expect_setting "first run" Edit1_Text "31"
expect_setting "first run" MaskEdit3_Text "31/12/2015"
expect_setting "first run" Edit3_Text "-1"
expect_setting "first run" MaskEdit4_Text "30/12/2015"
expect_setting "first run" PageControl1_ActivePage "TabSheet1"

# What the window shows at the next start is what it saves again.
start_app "$folder" "$file"
id="$(window_titled "Scrivane v480 - notes.txt")"
check "second run: program opens notes.txt" $?
open_dates "$id" "second run"
xdotool key alt+q
wait_hidden "$title"
check "second run: Alt+Q closes the date window" $?
close_program "$id" "second run"
expect_setting "second run" Edit1_Text "31"
expect_setting "second run" MaskEdit4_Text "30/12/2015"
expect_setting "second run" MaskEdit1_Text "01/01/2015"

finish
