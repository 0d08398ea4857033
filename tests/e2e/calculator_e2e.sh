#!/usr/bin/env bash
# Opens the calculator window from the menu of the real program, computes
# from the keyboard in the calculator dialog, confirms with its OK button
# and quits; the settings file holds the result with two decimals and the
# value. A second run continues from that value, so it came back.
# Usage: calculator_e2e.sh SCRIVANE ARTIFACT_DIR
set -uo pipefail

program="$1"
artifacts="$2"
mkdir -p "$artifacts"
source "$(dirname "$0")/e2e_helpers.sh"

# Entries above the bottom of the menu: Quitter, Générateur de MDP,
# Calculette Plus.
calculator_entry=3
quit_entry=1
# Centres, in window coordinates, of the picture button of "Calcullette
# Plus" and of the dialog's OK button (keypad at 1, 29; OK at 47, 6, 36 × 22).
picture_button="23 27"
ok_button="66 46"

start_display
export LC_ALL=C.UTF-8  # no regional convention: the French ones, ","
folder="$work/app"
settings="$folder/scrivane.ini"
file="$folder/notes.txt"
mkdir -p "$folder"
printf 'calculs' >"$file"

expect_setting() {  # expect_setting WHEN KEY VALUE
    local actual
    actual="$(ini_value TForm11 "$2")"
    [ "$actual" = "$3" ]
    check "$1: $2=$3" $?
    if [ "$actual" != "$3" ]; then
        echo "  found: $2=$actual"
    fi
}

# One run: the calculator window from the menu, the dialog from its picture
# button, KEYS typed, OK, then "&Quitter" and the program's own "Quitter".
calculate() {
    local when="$1" keys="$2" id window dialog
    start_app "$folder" "$file"
    id="$(window_titled "Scrivane v480 - notes.txt")"
    check "$when: program opens" $?
    choose_from_bottom_of_menu "$id" "$calculator_entry"
    window="$(window_titled "Calcullette Plus")"
    check "$when: calculator window opens from the menu" $?
    # shellcheck disable=SC2086  # two coordinates
    xdotool mousemove --window "$window" $picture_button click 1
    dialog="$(window_titled "Calculette")"
    check "$when: calculator dialog opens from the picture button" $?
    xdotool type --delay 60 "$keys"
    xdotool key Return
    sleep 0.3
    window_titled "Calculette" >/dev/null
    check "$when: Enter leaves the dialog open" $?
    import -window root "$artifacts/calculator-$when.png" 2>/dev/null
    # shellcheck disable=SC2086
    xdotool mousemove --window "$dialog" $ok_button click 1
    wait_hidden "Calculette"
    check "$when: OK closes the dialog" $?
    window_titled "Calcullette Plus" >/dev/null
    xdotool key alt+q
    wait_hidden "Calcullette Plus"
    check "$when: Quitter closes the calculator window" $?
    id="$(window_titled "Scrivane v480 - notes.txt")"
    choose_from_bottom_of_menu "$id" "$quit_entry"
    wait_for_exit
    check "$when: program ends" $?
}

calculate first "12*3-4,5/2"
expect_setting first Resultat_Text "15,75"
expect_setting first RxCalculator1_Value "15.75"

# The dialog opens on the kept value: an operator first continues from it.
calculate second "*4"
expect_setting second Resultat_Text "63,00"
expect_setting second RxCalculator1_Value "63"

finish
