#!/usr/bin/env bash
# Changes the font size, both colours and stay-on-top of the real program by
# their keys, closes it through "Quitter" and reads its settings file; starts
# it again without a file: the last file, the font, the colours and
# stay-on-top come back, and the next change is written over them.
# Usage: settings_e2e.sh SCRIVANE ARTIFACT_DIR
set -uo pipefail

program="$1"
artifacts="$2"
mkdir -p "$artifacts"
source "$(dirname "$0")/e2e_helpers.sh"
require_tools import convert xprop

# Entries above the bottom of the menu: Quitter.
quit_entry=1

start_display
export LC_ALL=C.UTF-8
folder="$work/app"
settings="$folder/scrivane.ini"
letters="$work/Mes lettres"
file="$letters/lettre.txt"
mkdir -p "$letters"
printf 'Ch\xe8re amie,\r\n' >"$file"

# Whether the window asks to stay above the others.
above() {
    xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q '_NET_WM_STATE_ABOVE'
}

start_app "$folder" "$file"
id="$(window_titled "Scrivane v480 - lettre.txt")"
check "first run: window opens on lettre.txt" $?
if [ -z "$id" ]; then
    show_state first-run
    finish
    exit
fi
! above "$id"
check "first run: window not kept above the others" $?
# Two points larger, font black (first colour of the cycle), background
# maroon (the second: black is skipped under black text), stay on top.
xdotool key F9 F9 F5 ctrl+F5 F12
xdotool type --delay 30 "Bonsoir. "
sleep 0.3
choose_from_bottom_of_menu "$id" "$quit_entry"
wait_for_exit
check "first run: program ends through \"Quitter\"" $?
cp "$settings" "$artifacts/settings-first-run.ini" 2>/dev/null

expect_bytes "first run: text saved" "$file" 'Bonsoir. Ch\xe8re amie,\r\n'
grep -qx $'\\[TForm1\\]\r\\?' "$settings"
check "first run: settings file has a [TForm1] section" $?
expect_setting "first run" mo_FontSize 12
expect_setting "first run" CoulFont_Caption 1
expect_setting "first run" CoulFd_Caption 2
# Colours are stored as 0x00BBGGRR: black 0, maroon (128, 0, 0) 128.
expect_setting "first run" mo_FontColor 0
expect_setting "first run" mo_Color 128
expect_setting "first run" CheckBox1_Checked True
expect_setting "first run" OpenDialog1_FileName "$file"

# No file named: the last one opens, as it was left.
start_app "$folder"
id="$(window_titled "Scrivane v480 - lettre.txt")"
check "second run: the last file opens" $?
if [ -z "$id" ]; then
    show_state second-run
    finish
    exit
fi
above "$id"
check "second run: window kept above the others from the start" $?
# Below the one line of text, the middle of the window is background; the
# picture is taken again until the window has painted it, in this run's own
# folder, since a run beside it may write the artifacts at the same moment.
shot="$work/restored.png"
eval "$(xdotool getwindowgeometry --shell "$id")"
middle="$((X + WIDTH / 2)),$((Y + HEIGHT / 2))"
for _ in $(seq 30); do
    import -window root "$shot"
    colour="$(convert "$shot" -format "%[pixel:p{$middle}]" info:)"
    [ "$colour" = "srgb(128,0,0)" ] && break
    sleep 0.1
done
[ "$colour" = "srgb(128,0,0)" ]
check "second run: maroon background shown" $?
[ "$colour" = "srgb(128,0,0)" ] || echo "  found: $colour at $middle"
cp "$shot" "$artifacts/settings-restored.png"
# Stay-on-top off; the background cycle goes on from maroon to green.
xdotool key F12 ctrl+F5
sleep 0.3
choose_from_bottom_of_menu "$id" "$quit_entry"
wait_for_exit
check "second run: program ends through \"Quitter\"" $?

expect_bytes "second run: file left as it was" "$file" 'Bonsoir. Ch\xe8re amie,\r\n'
expect_setting "second run" CheckBox1_Checked False
expect_setting "second run" mo_FontSize 12
expect_setting "second run" mo_FontColor 0
expect_setting "second run" CoulFont_Caption 1
# Green (0, 128, 0) is 0x008000.
expect_setting "second run" CoulFd_Caption 3
expect_setting "second run" mo_Color 32768
expect_setting "second run" OpenDialog1_FileName "$file"

finish
