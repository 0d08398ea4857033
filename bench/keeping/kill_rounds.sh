#!/usr/bin/env bash
# Rounds of kill -9 against the real program, figures printed, nothing
# asserted: during typing (how much of the typed text the next start
# recovers) and during the save of a 50 MB file (whole old or whole new file,
# temporaries left). Usage: kill_rounds.sh SCRIVANE DISPLAY-NUMBER [ROUNDS]
set -uo pipefail
program="$1"
display=":$2"
rounds="${3:-20}"
work="$(mktemp -d)"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY="$display" LC_ALL=C.UTF-8 XDG_DATA_HOME="$work/data"
sleep 1
cp "$program" "$work/scrivane"
notes="$work/notes.txt"
typed="$(printf 'abcdefghijklmnopqrstuvwxyz%.0s' $(seq 8))"

window() {  # waits for the window titled $1
    for _ in $(seq 200); do
        xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep . && return 0
        sleep 0.05
    done
    return 1
}

echo "kill -9 while typing 20 keys a second:"
for round in $(seq "$rounds"); do
    : >"$notes"
    "$work/scrivane" "$notes" >/dev/null 2>&1 &
    pid=$!
    id="$(window "Scrivane v480 - notes.txt")"
    xdotool windowfocus --sync "$id"
    xdotool type --delay 50 "$typed" &
    typer=$!
    pause="$(awk -v r="$RANDOM" 'BEGIN { printf "%.2f", 1 + (r % 300) / 100 }')"
    sleep "$pause"
    kill -9 "$pid"
    kill "$typer" 2>/dev/null
    wait "$pid" "$typer" 2>/dev/null
    sent="$(find "$XDG_DATA_HOME" -name '*.journal' | wc -l)"
    "$work/scrivane" "$notes" >/dev/null 2>&1 &
    pid=$!
    window "Scrivane" >/dev/null
    xdotool key Tab space
    sleep 0.5
    kill -TERM "$pid"
    wait "$pid"
    got="$(cat "$notes")"
    case "$typed" in "$got"*) prefix=yes ;; *) prefix=no ;; esac
    # About 20 keys a second were sent until the kill.
    sent_keys="$(awk -v p="$pause" 'BEGIN { printf "%d", p * 20 }')"
    echo "  round $round: killed after ${pause}s (~$sent_keys keys sent), journal $sent," \
        "recovered ${#got} characters, a prefix of what was typed: $prefix"
done

echo "kill -9 during the save of 50 MB:"
big="$work/grand.txt"
yes "$(printf 'Une ligne de texte de cinquante-huit caract\xe8res environ.\r')" | head -c $((50 << 20)) >"$big"
for round in $(seq "$rounds"); do
    cp "$big" "$work/old"
    "$work/scrivane" "$big" >/dev/null 2>&1 &
    pid=$!
    id="$(window "Scrivane v480 - grand.txt")"
    xdotool windowfocus --sync "$id"
    xdotool key x
    sleep 0.3
    kill -TERM "$pid"
    sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", (r % 200) / 1000 }')"
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    if cmp -s "$big" "$work/old"; then state=old
    elif [ "$(head -c 1 "$big")" = x ] && cmp -s <(tail -c +2 "$big") "$work/old"; then state=new
    else state=MIXED; fi
    left="$(find "$work" -maxdepth 1 -name '.grand.txt.*.tmp' | wc -l)"
    echo "  round $round: file $state, temporaries visible $left"
    # back to the old bytes, so that each round saves the same change
    cp "$work/old" "$big"
done
find "$XDG_DATA_HOME" -name '*.journal' -delete
echo "temporaries left at the end: $(find "$work" -maxdepth 1 -name '.grand.txt.*' | wc -l)"
