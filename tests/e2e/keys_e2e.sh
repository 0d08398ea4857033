#!/usr/bin/env bash
# Keys of the real program under a window manager: Shift+F10 opens the
# right-click menu at the caret, where the keyboard's Menu key opens it, and
# its entries are chosen with the arrows; Alt with a letter types nothing.
# Usage: keys_e2e.sh SCRIVANE ARTIFACT_DIR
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
start_window_manager

folder="$work/app"
mkdir -p "$folder"
printf 'ligne\r\n' >"$folder/notes.txt"
start_app "$folder" "$folder/notes.txt"
id="$(window_titled "Scrivane v480 - notes.txt")"
check "window opens on notes.txt" $?
if [ -z "$id" ]; then
    show_state keys-start
    finish
    exit
fi

# The program's shown window that is not the main one, once there is one.
menu_window() {
    local w
    for _ in $(seq 30); do
        for w in $(xdotool search --onlyvisible --class scrivane 2>/dev/null); do
            if [ "$w" != "$id" ]; then
                echo "$w"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# Whether the window $1 goes from the screen within three seconds.
wait_gone() {
    for _ in $(seq 30); do
        xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
        sleep 0.1
    done
    return 1
}

# Alt with letters, then a letter alone: only the last one is typed.
xdotool key alt+f alt+e alt+q
xdotool type --delay 30 "x"
sleep 0.3

# The caret is after the "x" typed at the top left of the text, so the menu
# opens within a few rows and characters of the text area's corner.
xdotool key shift+F10
menu="$(menu_window)"
check "Shift+F10 opens the menu" $?
if [ -z "$menu" ]; then
    show_state keys-menu
    finish
    exit
fi
sleep 0.3
import -window root "$artifacts/keys-menu.png"
# Where a window's inside lies on the screen, whatever frame it has.
read -r main_x main_y < <(xwininfo -id "$id" | awk '/Absolute upper-left/ {printf "%s ", $4}')
read -r menu_x menu_y < <(xwininfo -id "$menu" | awk '/Absolute upper-left/ {printf "%s ", $4}')
[ "$menu_x" -ge "$main_x" ] && [ "$menu_x" -le "$((main_x + 40))" ] &&
    [ "$menu_y" -ge "$main_y" ] && [ "$menu_y" -le "$((main_y + 40))" ]
check "the menu opens at the caret" $?
echo "  window inside at $main_x,$main_y; menu at $menu_x,$menu_y"
xdotool key Escape
wait_gone "$menu"
check "Escape closes the menu" $?
xdotool key Menu
menu="$(menu_window)"
check "the Menu key opens the menu" $?
read -r key_x key_y < <(xwininfo -id "$menu" | awk '/Absolute upper-left/ {printf "%s ", $4}')
[ "$key_x,$key_y" = "$menu_x,$menu_y" ]
check "the Menu key opens it where Shift+F10 does" $?
echo "  menu at $key_x,$key_y"
for _ in $(seq "$quit_entry"); do
    xdotool key Up
done
sleep 0.2
xdotool key Return
wait_for_exit
check "\"Quitter\" chosen from the keyboard ends the program" $?
expect_bytes "Alt with a letter typed nothing" "$folder/notes.txt" 'xligne\r\n'

finish
