#!/usr/bin/env bash
# Starts a copy of the real program in a private Xvfb display, types into it
# with xdotool, closes it through its right-click menu and checks the bytes it
# left on disk. Usage: editor_e2e.sh SCRIVANE ARTIFACT_DIR
set -uo pipefail

program="$1"
artifacts="$2"
mkdir -p "$artifacts"

for tool in Xvfb xdotool xdpyinfo import; do
    if ! command -v "$tool" >/dev/null; then
        echo "missing tool: $tool (scripts/test.sh installs it)"
        exit 1
    fi
done

work="$(mktemp -d)"
xvfb_pid=""
app_pid=""
passed=0
failed=0

cleanup() {
    if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
        kill "$app_pid"
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT

start_display() {
    local n
    for n in $(seq 91 160); do
        if [ ! -e "/tmp/.X${n}-lock" ] && [ ! -e "/tmp/.X11-unix/X${n}" ]; then
            Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
            xvfb_pid=$!
            export DISPLAY=":$n"
            for _ in $(seq 50); do
                if xdpyinfo >/dev/null 2>&1; then
                    return 0
                fi
                if ! kill -0 "$xvfb_pid" 2>/dev/null; then
                    break
                fi
                sleep 0.1
            done
            kill "$xvfb_pid" 2>/dev/null
            xvfb_pid=""
        fi
    done
    echo "no free X display"
    exit 1
}

check() {  # check NAME CONDITION-EXIT-CODE
    if [ "$2" -eq 0 ]; then
        passed=$((passed + 1))
        echo "ok: $1"
    else
        failed=$((failed + 1))
        echo "FAILED: $1"
    fi
}

# start_app FOLDER ARGS... : a copy of the program in FOLDER, so that its
# ".txt" and ".ini" files land there.
start_app() {
    local folder="$1"
    shift
    mkdir -p "$folder"
    cp "$program" "$folder/scrivane"
    "$folder/scrivane" "$@" >"$work/app.log" 2>&1 &
    app_pid=$!
}

# The program's window whose title is exactly $1, focused.
window_titled() {
    local id
    for _ in $(seq 100); do
        id="$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1)"
        if [ -n "$id" ]; then
            xdotool windowfocus --sync "$id" 2>/dev/null
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Right-click in the text, then the menu's last entry, "Quitter"; with a
# second argument, a picture of the open menu is kept under that name.
quit_through_menu() {
    local id="$1"
    xdotool mousemove --window "$id" 200 200 click 3
    sleep 0.5
    if [ $# -ge 2 ]; then
        import -window root "$artifacts/$2"
    fi
    xdotool key Up
    sleep 0.2
    xdotool key Return
}

wait_for_exit() {
    for _ in $(seq 100); do
        if ! kill -0 "$app_pid" 2>/dev/null; then
            wait "$app_pid"
            local status=$?
            app_pid=""
            return $status
        fi
        sleep 0.1
    done
    return 1
}

expect_bytes() {  # expect_bytes NAME FILE PRINTF-FORMAT
    local expected actual
    expected="$(printf "$3" | od -An -tx1)"
    actual="$(od -An -tx1 "$2" 2>/dev/null)"
    [ "$expected" = "$actual" ]
    check "$1" $?
    if [ "$expected" != "$actual" ]; then
        echo "  expected: $expected"
        echo "  actual:   $actual"
    fi
}

start_display
export LC_ALL=C.UTF-8

# A file in a folder whose name holds spaces, named quoted and unquoted.
docs="$work/Mes documents"
mkdir -p "$docs"
printf 'premi\xe8re ligne\r\n' >"$docs/notes.txt"

run_on_notes() {  # run_on_notes NAME TYPED EXPECTED ARGS...
    local name="$1" typed="$2" expected="$3"
    shift 3
    start_app "$work/app" "$@"
    local id
    id="$(window_titled "Scrivane v480 - notes.txt")"
    check "$name: window opens on notes.txt" $?
    if [ -z "$id" ]; then
        return
    fi
    xdotool type --delay 30 "$typed"
    sleep 0.3
    if [ "$name" = "quoted" ]; then
        import -window root "$artifacts/editor.png"
        quit_through_menu "$id" menu.png
    else
        quit_through_menu "$id"
    fi
    wait_for_exit
    check "$name: program ends through \"Quitter\"" $?
    expect_bytes "$name: file holds the typed text" "$docs/notes.txt" "$expected"
}

run_on_notes quoted "Bonjour " 'Bonjour premi\xe8re ligne\r\n' "\"$docs/notes.txt\""
run_on_notes unquoted "$(printf '\xc3\xa9t\xc3\xa9 ')" '\xe9t\xe9 Bonjour premi\xe8re ligne\r\n' \
    "$work/Mes" "documents/notes.txt"

# First start with no file: the default file appears only once text is typed.
first="$work/first"
start_app "$first"
id="$(window_titled "Scrivane v480")"
check "first start: window with the designed caption" $?
quit_through_menu "$id"
wait_for_exit
check "first start: program ends" $?
[ ! -e "$first/scrivane.txt" ]
check "first start: closing untouched writes no text file" $?

start_app "$first"
id="$(window_titled "Scrivane v480")"
xdotool type --delay 30 "Bonjour"
xdotool key Return
xdotool type --delay 30 "monde"
sleep 0.3
quit_through_menu "$id"
wait_for_exit
check "second start: program ends" $?
expect_bytes "second start: default file created with CR LF" "$first/scrivane.txt" 'Bonjour\r\nmonde'

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
