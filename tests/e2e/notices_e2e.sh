#!/usr/bin/env bash
# A notice box under a window manager, which frames it: its frame, title
# bar included, stands at the main window's outer left + 40 and top + 40,
# as soon as it is shown and for as long as it is open.
# Usage: notices_e2e.sh SCRIVANE ARTIFACT_DIR
set -uo pipefail

program="$1"
artifacts="$2"
mkdir -p "$artifacts"
source "$(dirname "$0")/e2e_helpers.sh"
require_tools import

quit_entry=1

start_display
export LC_ALL=C.UTF-8
start_window_manager
folder="$work/app"
settings="$folder/scrivane.ini"
mkdir -p "$folder"
printf '[TForm1]\r\nFormVersion=0\r\nFlags=0\r\nShowCmd=1\r\nPixelsPerInch=96\r\n' >"$settings"
printf 'NormPos=120,90,620,590\r\n' >>"$settings"

start_app "$folder"
if ! id="$(window_titled "Scrivane v480")"; then
    check "main window shown" 1
    show_state main
    finish
    exit
fi
expect_outer "main window" "$id" "120 90 500 500"

# The help file named like the program is missing: a notice says so.
xdotool key ctrl+F2
if ! box="$(window_titled "Scrivane")"; then
    check "notice shown" 1
    show_state notice
    finish
    exit
fi
expect_outer "notice" "$box" "160 130" 1,2
sleep 1
expect_outer "notice, a second later" "$box" "160 130" 1,2
import -window root "$artifacts/notice-placed.png"
xdotool key Return
wait_hidden "Scrivane"
check "notice closes" $?

id="$(window_titled "Scrivane v480")"
choose_from_bottom_of_menu "$id" "$quit_entry"
wait_for_exit
check "program ends" $?

finish
