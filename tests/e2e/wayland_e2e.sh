#!/usr/bin/env bash
# Placement under a Wayland compositor, which tells no window where it is:
# a start and a close store the window's size and state, and keep the
# stored position as it was; with none stored, the centred place goes in.
# Never the compositor's "no place", which would put the title bar off the
# screen at the next start under X11. Runs in a headless weston; skipped,
# with a message, where weston or Qt's Wayland plugin is missing.
# Usage: wayland_e2e.sh SCRIVANE ARTIFACT_DIR
set -uo pipefail

program="$1"
artifacts="$2"
mkdir -p "$artifacts"

skip() {
    echo "skipped: $1"
    exit 77
}
command -v weston >/dev/null || skip "no weston on this machine"
plugin="$(find /usr/lib* -path '*qt6/plugins/platforms/libqwayland-generic.so' 2>/dev/null | head -n 1)"
[ -n "$plugin" ] || skip "no Qt Wayland plugin (qt6-wayland) on this machine"

source "$(dirname "$0")/e2e_helpers.sh"

compositor_pid=""
runtime="$work/runtime"
mkdir -m 700 "$runtime"
socket="scrivane-e2e"
export XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland
export LC_ALL=C.UTF-8
unset DISPLAY
weston --backend=headless-backend.so --socket="$socket" --width=1024 --height=768 \
    --idle-time=0 >"$work/weston.log" 2>&1 &
compositor_pid=$!
trap '[ -n "$compositor_pid" ] && kill "$compositor_pid" 2>/dev/null; cleanup' EXIT
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    sleep 0.1
done
[ -S "$runtime/$socket" ] || {
    cat "$work/weston.log"
    skip "weston did not start"
}

folder="$work/app"
settings="$folder/scrivane.ini"

# run_once WHEN: a start that shows the main window, then the close a
# desktop asks for when the session ends.
run_once() {
    start_app "$folder"
    sleep 3
    kill -TERM "$app_pid"
    wait_for_exit
    check "$1: program ends" $?
}

# With nothing stored, the window's place centred on the 1024 x 768
# output, whatever size the compositor's frame gives it.
run_once "first start"
IFS=, read -r left top right bottom <<<"$(ini_value TForm1 NormPos)"
width=$((right - left))
height=$((bottom - top))
[ "$left" -eq $(((1024 - width) / 2)) ] && [ "$top" -eq $(((768 - height) / 2)) ] &&
    [ "$width" -ge 473 ] && [ "$height" -ge 530 ]
check "first start: NormPos centred ($left,$top,$right,$bottom)" $?
expect_setting "first start" ShowCmd "1"

printf '[TForm1]\r\nFormVersion=0\r\nFlags=0\r\nShowCmd=1\r\nPixelsPerInch=%s\r\n' \
    "$(ini_value TForm1 PixelsPerInch)" >"$settings.new"
printf 'NormPos=100,200,600,650\r\n' >>"$settings.new"
mv "$settings.new" "$settings"
run_once "stored place"
expect_setting "stored place" NormPos "100,200,600,650"

finish
