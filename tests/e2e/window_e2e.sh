#!/usr/bin/env bash
# The real program under a window manager, which frames its windows: the
# main window's outer size, frame included, is 473 x 530 and it is centred
# by it; the settings file keeps that outer rectangle and the next start
# puts the window there again. A text that cannot be written at the close
# makes the program ask: "&Non", the default, keeps it running with the
# text; "&Oui" (Alt+O) ends it. The calculator window opens with the focus
# on "&Quitter": a key typed at once leaves the stored result alone.
# Usage: window_e2e.sh SCRIVANE ARTIFACT_DIR
set -uo pipefail

program="$1"
artifacts="$2"
mkdir -p "$artifacts"
source "$(dirname "$0")/e2e_helpers.sh"
require_tools import

# Entries above the bottom of the menu: Quitter, Générateur de MDP,
# Calculette Plus...
quit_entry=1
calculator_entry=3
# The display is 1024 x 768: ((1024 - 473) / 2, (768 - 530) / 2).
designed="275 119 473 530"

start_display
export LC_ALL=C.UTF-8
start_window_manager

folder="$work/app"
start_app "$folder"
id="$(window_titled "Scrivane v480")"
check "first start: window shown" $?
if [ -z "$id" ]; then
    show_state first-start
    finish
    exit
fi
expect_outer "first start" "$id" "$designed"
import -window root "$artifacts/window-framed.png"
choose_from_bottom_of_menu "$id" "$quit_entry"
wait_for_exit
check "first start: program ends" $?
grep -qx $'NormPos=275,119,748,649\r\\?' "$folder/scrivane.ini"
check "settings keep the outer rectangle" $?

start_app "$folder"
id="$(window_titled "Scrivane v480")"
check "second start: window shown" $?
expect_outer "second start, placed from the settings" "$id" "$designed"

# The default text file cannot be written where a folder has its name.
mkdir -p "$folder/scrivane.txt"
xdotool type --delay 30 "perdu"
sleep 0.3
choose_from_bottom_of_menu "$id" "$quit_entry"
window_titled "Scrivane" >/dev/null
check "failed save at close: a question is asked" $?
import -window root "$artifacts/close-question.png"
xdotool key Return
wait_hidden "Scrivane"
check "failed save at close: Enter answers" $?
sleep 0.5
kill -0 "$app_pid" 2>/dev/null
check "failed save at close: \"Non\" by default keeps the program running" $?
id="$(window_titled "Scrivane v480")"
check "failed save at close: the window is still there" $?

choose_from_bottom_of_menu "$id" "$quit_entry"
window_titled "Scrivane" >/dev/null
xdotool key alt+o
wait_for_exit
check "failed save at close: \"&Oui\" (Alt+O) ends the program" $?
[ -d "$folder/scrivane.txt" ]
check "failed save at close: nothing written" $?

rmdir "$folder/scrivane.txt"
start_app "$folder"
id="$(window_titled "Scrivane v480")"
choose_from_bottom_of_menu "$id" "$calculator_entry"
window_titled "Calcullette Plus" >/dev/null
check "calculator window opens" $?
xdotool type --delay 30 "q"
sleep 0.3
import -window root "$artifacts/calculator-window-focus.png"
xdotool key alt+q
wait_hidden "Calcullette Plus"
check "calculator window: Alt+Q closes it" $?
id="$(window_titled "Scrivane v480")"
choose_from_bottom_of_menu "$id" "$quit_entry"
wait_for_exit
settings="$folder/scrivane.ini"
[ "$(ini_value TForm11 Resultat_Text)" = "0" ]
check "calculator window: the key typed at once left the result as it was" $?

finish
