#!/usr/bin/env bash
# Saving a window's placement and restoring it are exact inverses under a
# window manager, which frames the windows: ten starts and closes leave the
# main window where it was, to the pixel, at its designed place, at a stored
# one and maximized over a stored one; one whose title bar was off the
# screen comes onto it; each tool window that keeps its
# placement, closed and opened again ten times in a run, comes back where it
# was.
# Usage: placement_e2e.sh SCRIVANE ARTIFACT_DIR
set -uo pipefail

program="$1"
artifacts="$2"
mkdir -p "$artifacts"
source "$(dirname "$0")/e2e_helpers.sh"

# Entries above the bottom of the menu: Quitter, Générateur de MDP,
# Calculette Plus..., Calculs sur les dates...
quit_entry=1
generator_entry=2
calculator_entry=3
dates_entry=4
rounds=10

start_display
export LC_ALL=C.UTF-8
start_window_manager
folder="$work/app"
settings="$folder/scrivane.ini"

# main_rounds WHEN RECT NORMPOS: every start shows the main window on the
# outer rectangle RECT, every close stores NORMPOS.
main_rounds() {
    local round id
    for round in $(seq "$rounds"); do
        start_app "$folder"
        if ! id="$(window_titled "Scrivane v480")"; then
            check "$1, start $round: window shown" 1
            show_state "main-$round"
            return
        fi
        expect_outer "$1, start $round" "$id" "$2"
        choose_from_bottom_of_menu "$id" "$quit_entry"
        wait_for_exit
        expect_setting "$1, close $round" NormPos "$3"
    done
}

# The display is 1024 x 768 and the designed outer size 473 x 530.
main_rounds "designed place" "275 119 473 530" "275,119,748,649"

printf '[TForm1]\r\nFormVersion=0\r\nFlags=0\r\nShowCmd=1\r\nPixelsPerInch=96\r\n' >"$settings"
printf 'NormPos=100,200,600,650\r\n' >>"$settings"
main_rounds "stored place" "100 200 500 450" "100,200,600,650"

# A place whose title bar lies above the screen, as a Wayland start once
# stored: the window comes onto the screen, and stays there.
printf '[TForm1]\r\nFormVersion=0\r\nFlags=0\r\nShowCmd=1\r\nPixelsPerInch=96\r\n' >"$settings"
printf 'NormPos=-3,-30,470,500\r\n' >>"$settings"
rounds=3 main_rounds "title bar off the screen" "0 0 473 530" "0,0,473,530"

# Opened maximized, the window keeps the normal place it will come back to.
printf '[TForm1]\r\nFormVersion=0\r\nFlags=0\r\nShowCmd=3\r\nPixelsPerInch=96\r\n' >"$settings"
printf 'NormPos=100,200,600,650\r\n' >>"$settings"
main_rounds "maximized" "0 0 1024 768" "100,200,600,650"

# The outer rectangle of window $1 once it has stopped moving.
settled_outer() {
    local before="" now
    for _ in $(seq 50); do
        now="$(outer_rect "$1")"
        [ "$now" = "$before" ] && break
        before="$now"
        sleep 0.2
    done
    echo "$now"
}

# tool_rounds ENTRY TITLE: the tool window opens centred over the main
# window the first time, then where it was closed, each time.
tool_rounds() {
    local main="$1" entry="$2" title="$3" dialog first round
    choose_from_bottom_of_menu "$main" "$entry"
    if ! dialog="$(window_titled "$title")"; then
        check "$title opens" 1
        show_state "tool-open"
        return
    fi
    first="$(settled_outer "$dialog")"
    for round in $(seq "$rounds"); do
        xdotool key alt+q
        wait_hidden "$title"
        xdotool windowfocus --sync "$main" 2>/dev/null
        choose_from_bottom_of_menu "$main" "$entry"
        dialog="$(window_titled "$title")"
        expect_outer "$title, shown again $round" "$dialog" "$first"
    done
    xdotool key alt+q
    wait_hidden "$title"
    xdotool windowfocus --sync "$main" 2>/dev/null
}

start_app "$folder"
id="$(window_titled "Scrivane v480")"
check "tool windows: main window shown" $?
tool_rounds "$id" "$dates_entry" "Calculs sur les dates"
tool_rounds "$id" "$calculator_entry" "Calcullette Plus"
tool_rounds "$id" "$generator_entry" "Générateur de MDP"
choose_from_bottom_of_menu "$id" "$quit_entry"
wait_for_exit
check "tool windows: program ends" $?

finish
