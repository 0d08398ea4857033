#!/usr/bin/env bash
# The real program under a window manager, which frames its windows: the
# main window's outer size, frame included, is 473 x 530 and it is centred
# by it; the settings file keeps that outer rectangle and the next start
# puts the window there again. A text that cannot be written at the close
# makes the program ask: "Non", the default, keeps it running with the text;
# "Oui" ends it. Usage: window_e2e.sh SCRIVANE ARTIFACT_DIR
set -uo pipefail

program="$1"
artifacts="$2"
mkdir -p "$artifacts"
source "$(dirname "$0")/e2e_helpers.sh"
require_tools openbox xprop xwininfo import

# Entries above the bottom of the menu: Quitter.
quit_entry=1
# The display is 1024 x 768: ((1024 - 473) / 2, (768 - 530) / 2).
designed="275 119 473 530"

start_display
export LC_ALL=C.UTF-8
wm_pid=""
trap '[ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null; cleanup' EXIT
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
check "window manager runs" $?

# outer_rect ID: left, top, width and height of the window with its frame.
outer_rect() {
    local info x y w h l r t b
    info="$(xwininfo -id "$1" 2>/dev/null)"
    x="$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")"
    y="$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")"
    w="$(awk '/Width:/ {print $2}' <<<"$info")"
    h="$(awk '/Height:/ {print $2}' <<<"$info")"
    IFS=', ' read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p')
    echo "$((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))"
}

# expect_outer NAME ID: the window settles on the designed outer rectangle;
# it is placed again once the window manager has framed it.
expect_outer() {
    local actual=""
    for _ in $(seq 50); do
        actual="$(outer_rect "$2")"
        [ "$actual" = "$designed" ] && break
        sleep 0.1
    done
    [ "$actual" = "$designed" ]
    check "$1: outer rectangle $designed" $?
    if [ "$actual" != "$designed" ]; then
        echo "  found: $actual"
        echo "  frame: $(xprop -id "$2" _NET_FRAME_EXTENTS 2>/dev/null)"
    fi
}

folder="$work/app"
start_app "$folder"
id="$(window_titled "Scrivane v480")"
check "first start: window shown" $?
if [ -z "$id" ]; then
    show_state first-start
    finish
    exit
fi
expect_outer "first start" "$id"
import -window root "$artifacts/window-framed.png"
choose_from_bottom_of_menu "$id" "$quit_entry"
wait_for_exit
check "first start: program ends" $?
grep -qx $'NormPos=275,119,748,649\r\\?' "$folder/scrivane.ini"
check "settings keep the outer rectangle" $?

start_app "$folder"
id="$(window_titled "Scrivane v480")"
check "second start: window shown" $?
expect_outer "second start, placed from the settings" "$id"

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
xdotool key Tab space
wait_for_exit
check "failed save at close: \"Oui\" ends the program" $?
[ -d "$folder/scrivane.txt" ]
check "failed save at close: nothing written" $?

finish
