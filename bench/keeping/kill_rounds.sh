#!/usr/bin/env bash
# Rounds of kill -9 against the real program, figures printed, nothing
# asserted: during typing (how long before the kill the first key the next
# start does not recover was sent) and during the save of a 50 MB file (the
# file wholly old or new, temporaries left).
# Usage: kill_rounds.sh SCRIVANE DISPLAY-NUMBER [ROUNDS]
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

echo "kill -9 while typing, a key every 50 ms or so:"
for round in $(seq "$rounds"); do
    : >"$notes"
    : >"$work/times"
    "$work/scrivane" "$notes" >/dev/null 2>&1 &
    pid=$!
    id="$(window "Scrivane v480 - notes.txt")"
    xdotool windowfocus --sync "$id"
    # One key at a time, each with the moment it was sent.
    (for key in $(echo "$typed" | fold -w 1); do
        xdotool key "$key"
        date +%s.%N >>"$work/times"
        sleep 0.03
    done) &
    typer=$!
    sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.2f", 1 + (r % 300) / 100 }')"
    kill -9 "$pid"
    killed="$(date +%s.%N)"
    kill "$typer" 2>/dev/null
    wait "$pid" "$typer" 2>/dev/null
    "$work/scrivane" "$notes" >/dev/null 2>&1 &
    pid=$!
    window "Scrivane" >/dev/null
    xdotool key Tab space
    sleep 0.5
    kill -TERM "$pid"
    wait "$pid"
    got="$(cat "$notes")"
    sent="$(awk -v k="$killed" '$1 <= k' "$work/times" | wc -l)"
    # The first key the recovered text lacks, and how long before the kill
    # it was sent (a key xdotool lost counts as recovered).
    age="$(awk -v n="${#got}" -v k="$killed" 'NR == n + 1 { printf "%.2f", k - $1 }' "$work/times")"
    echo "  round $round: $sent keys sent, ${#got} recovered; the first key lost was sent ${age:-no key lost}s before the kill"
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
