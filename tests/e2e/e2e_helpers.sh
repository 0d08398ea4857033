# shellcheck shell=bash
# Helpers for end-to-end scripts: a private Xvfb display, a copy of the
# program started in a folder of its own, windows found by title, checks
# counted for the closing "N passed, N failed" line. Source it after setting
# `program` and `artifacts`.

: "${program:?}" "${artifacts:?}"
work="$(mktemp -d)"
xvfb_pid=""
app_pid=""
passed=0
failed=0
# The program's output, one file per script, so that scripts run side by
# side keep theirs apart.
app_log="$artifacts/$(basename "$0" .sh).log"
: >"$app_log"

require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "missing tool: $tool (scripts/test.sh installs it)"
            exit 1
        fi
    done
}
require_tools Xvfb xdotool xdpyinfo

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
# A script stopped by a signal still ends its server and program.
trap 'exit 1' INT TERM HUP PIPE

# Xvfb picks a free display number itself and writes it back once it
# listens, so scripts running side by side never share a display; it keeps
# running when its last client leaves, as a reset then refuses connections.
start_display() {
    local number_file="$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$number_file" \
        >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        if [ -s "$number_file" ]; then
            DISPLAY=":$(head -n 1 "$number_file")"
            export DISPLAY
            xdpyinfo >/dev/null 2>&1 && return 0
        fi
        if ! kill -0 "$xvfb_pid" 2>/dev/null; then
            break
        fi
        sleep 0.1
    done
    echo "no X display"
    cat "$work/xvfb.log"
    exit 1
}

# An openbox window manager on the display, which frames the program's
# windows as a desktop would; it is stopped with the display.
wm_pid=""
start_window_manager() {
    require_tools openbox xprop xwininfo
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    trap '[ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null; cleanup' EXIT
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
    check "window manager runs" $?
}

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

# expect_outer NAME ID RECT [FIELDS]: the window settles, within five
# seconds, on the outer rectangle RECT ("left top width height"), or on its
# first FIELDS numbers only ("1,2" for the corner); a window manager frames
# a window some time after it is shown.
expect_outer() {
    local fields="${4:-1-4}" actual=""
    for _ in $(seq 50); do
        actual="$(outer_rect "$2" | cut -d' ' -f"$fields")"
        [ "$actual" = "$3" ] && break
        sleep 0.1
    done
    [ "$actual" = "$3" ]
    check "$1: outer rectangle $3" $?
    if [ "$actual" != "$3" ]; then
        echo "  found: $actual"
        echo "  frame: $(xprop -id "$2" _NET_FRAME_EXTENTS 2>/dev/null)"
    fi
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
# ".txt" and ".ini" files land there; its output is kept with the artifacts.
start_app() {
    local folder="$1"
    shift
    mkdir -p "$folder"
    cp "$program" "$folder/scrivane"
    "$folder/scrivane" "$@" >>"$app_log" 2>&1 &
    app_pid=$!
}

# The program's shown window whose title is exactly $1, once it has the
# focus; waits up to 30 s, as a busy machine can be slow to start the program.
window_titled() {
    local id
    for _ in $(seq 300); do
        id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)"
        if [ -n "$id" ]; then
            xdotool windowfocus --sync "$id" 2>/dev/null
            if [ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ]; then
                echo "$id"
                return 0
            fi
        fi
        sleep 0.1
    done
    return 1
}

# Whether the shown window titled exactly $1 goes within ten seconds; a busy
# machine can be slow to close one.
wait_hidden() {
    for _ in $(seq 100); do
        if ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# How many windows of the program are shown.
shown_windows() {
    xdotool search --onlyvisible --class scrivane 2>/dev/null | wc -l
}

# Right-click in the text until the menu has appeared as one more shown
# window of the program, then the entry $2 places above the bottom; with a
# third argument, a picture of the open menu is kept under that name.
choose_from_bottom_of_menu() {
    local id="$1" ups="$2" before shown=""
    before="$(shown_windows)"
    for _ in 1 2 3; do
        xdotool mousemove --window "$id" 200 200 click 3
        for _ in $(seq 30); do
            if [ "$(shown_windows)" -gt "$before" ]; then
                shown=1
                break 2
            fi
            sleep 0.1
        done
    done
    if [ -z "$shown" ]; then
        echo "the right-click menu did not open"
        return 1
    fi
    sleep 0.2
    if [ $# -ge 3 ]; then
        import -window root "$artifacts/$3"
    fi
    for _ in $(seq "$ups"); do
        xdotool key Up
    done
    sleep 0.2
    xdotool key Return
}

# What is on the screen when a step went wrong.
show_state() {
    import -window root "$artifacts/failure-$1.png" 2>/dev/null
    echo "  windows:"
    local w
    for w in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        echo "    $w [$(xdotool getwindowname "$w" 2>/dev/null)]"
    done
    echo "  program output:"
    sed 's/^/    /' "$app_log"
}

# The program's end, waited for up to 30 s.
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

same_bytes() {  # same_bytes NAME EXPECTED-FILE ACTUAL-FILE
    cmp -s "$2" "$3"
    check "$1" $?
    if ! cmp -s "$2" "$3"; then
        echo "  expected: $(od -An -tx1 "$2" | head -c 300)"
        echo "  actual:   $(od -An -tx1 "$3" 2>/dev/null | head -c 300)"
    fi
}

expect_bytes() {  # expect_bytes NAME FILE PRINTF-FORMAT
    local expected actual
    # shellcheck disable=SC2059  # the format is the expected bytes
    expected="$(printf "$3" | od -An -tx1)"
    actual="$(od -An -tx1 "$2" 2>/dev/null)"
    [ "$expected" = "$actual" ]
    check "$1" $?
    if [ "$expected" != "$actual" ]; then
        echo "  expected: $expected"
        echo "  actual:   $actual"
    fi
}

# ini_value SECTION KEY: the value of KEY in SECTION of the settings file
# named by `settings`.
ini_value() {
    awk -v section="[$1]" -v key="$2" '
        { sub(/\r$/, "") }
        /^\[/ { inside = ($0 == section); next }
        inside && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
    ' "${settings:?}" 2>/dev/null
}

expect_setting() {  # expect_setting WHEN KEY VALUE, in the main window's section
    local actual
    actual="$(ini_value TForm1 "$2")"
    [ "$actual" = "$3" ]
    check "$1: $2=$3" $?
    if [ "$actual" != "$3" ]; then
        echo "  found: $2=$actual"
    fi
}

finish() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
