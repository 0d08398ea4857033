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
    stop_display
    rm -rf "$work"
}

stop_display() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
        xvfb_pid=""
    fi
}
trap cleanup EXIT

# Xvfb picks a free display number itself and writes it to the file, so
# that two runs at the same time never share a display.
start_display() {
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        if [ -s "$work/display" ]; then
            export DISPLAY=":$(head -n 1 "$work/display")"
            if xdpyinfo >/dev/null 2>&1; then
                return 0
            fi
        fi
        sleep 0.1
    done
    echo "Xvfb did not start:"
    cat "$work/xvfb.log"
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
# ".txt" and ".ini" files land there. Other X servers starting and stopping
# on the machine at the same moment can cost the program its display: then
# it gets a fresh one.
start_app() {
    local folder="$1" attempt
    shift
    mkdir -p "$folder"
    cp "$program" "$folder/scrivane"
    for attempt in 1 2 3; do
        "$folder/scrivane" "$@" >"$work/app.log" 2>&1 &
        app_pid=$!
        sleep 1
        if kill -0 "$app_pid" 2>/dev/null || ! grep -q "could not connect" "$work/app.log"; then
            return 0
        fi
        echo "display lost, starting a new one"
        stop_display
        start_display
    done
}

# The program's window whose title is exactly $1, shown and focused; waits
# up to 30 s, as a busy machine can be slow to start the program.
window_titled() {
    local id
    for _ in $(seq 300); do
        id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)"
        if [ -n "$id" ]; then
            xdotool windowfocus --sync "$id" 2>/dev/null
            if [ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ]; then
                sleep 0.2
                echo "$id"
                return 0
            fi
        fi
        sleep 0.1
    done
    return 1
}

# Right-click in the text until the menu shows (a second visible window of
# the program), then click its last entry, "Quitter"; with a second
# argument, a picture of the open menu is kept under that name.
quit_through_menu() {
    local id="$1" menu="" attempt X Y WIDTH HEIGHT
    for attempt in 1 2 3; do
        xdotool mousemove --window "$id" 200 200 click 3
        for _ in $(seq 30); do
            menu="$(xdotool search --onlyvisible --class '^Scrivane$' 2>/dev/null |
                grep -vx "$id" | head -n 1)"
            [ -n "$menu" ] && break 2
            sleep 0.1
        done
    done
    if [ -z "$menu" ]; then
        echo "the right-click menu did not open"
        return 1
    fi
    sleep 0.3
    if [ $# -ge 2 ]; then
        import -window root "$artifacts/$2"
    fi
    eval "$(xdotool getwindowgeometry --shell "$menu")"
    xdotool mousemove $((X + 40)) $((Y + HEIGHT - 10)) click 1
}

# What is on the screen when a step went wrong.
show_state() {
    import -window root "$artifacts/failure-$1.png"
    echo "  windows:"
    for w in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        echo "    $w [$(xdotool getwindowname "$w" 2>/dev/null)]"
    done
    echo "  program output:"
    sed 's/^/    /' "$work/app.log"
}

wait_for_exit() {
    for _ in $(seq 300); do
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
        show_state "$name"
        return
    fi
    xdotool type --delay 60 "$typed"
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
# A letter outside ASCII goes through a keymap change in xdotool: a plain
# letter first gives the program time to see the new keymap.
run_on_notes unquoted "$(printf 'L\xc3\xa0 ')" 'L\xe0 Bonjour premi\xe8re ligne\r\n' \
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
