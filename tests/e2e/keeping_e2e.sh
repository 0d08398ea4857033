#!/usr/bin/env bash
# Nothing typed is lost: the real program, sent SIGTERM, SIGHUP or SIGINT,
# saves its text as at a normal close; killed outright, it offers the typed
# text back at the next start ("Oui") or drops it ("Non"); a start file it
# cannot read (too large, or not readable by the user) is never written
# over; a second signal during a close that waits ends the program at once.
# Usage: keeping_e2e.sh SCRIVANE ARTIFACT_DIR
set -uo pipefail

program="$1"
artifacts="$2"
mkdir -p "$artifacts"

source "$(dirname "$0")/e2e_helpers.sh"

# Entries above the bottom of the menu: Quitter.
quit_entry=1

start_display
export LC_ALL=C.UTF-8
# The state folder, where the recovery journal lives, of this run alone.
export XDG_DATA_HOME="$work/data"
docs="$work/docs"
mkdir -p "$docs"
notes="$docs/notes.txt"

# start_on_notes NAME: the program on notes.txt, its window focused.
start_on_notes() {
    start_app "$work/app" "$notes"
    id="$(window_titled "Scrivane v480 - notes.txt")"
    check "$1: window opens on notes.txt" $?
    [ -n "$id" ] || show_state "$1"
}

for signal in TERM HUP INT; do
    printf 'base\r\n' >"$notes"
    start_on_notes "SIG$signal"
    xdotool type --delay 60 "sig "
    sleep 0.3
    kill -s "$signal" "$app_pid"
    wait_for_exit
    check "SIG$signal: the program ends normally" $?
    expect_bytes "SIG$signal: the file holds the typed text" "$notes" 'sig base\r\n'
done

# A close that waits on the user (the file cannot be written, so it asks):
# a second signal ends the program at once, the journal kept.
printf 'base\r\n' >"$notes"
start_on_notes "second signal"
xdotool type --delay 60 "garde "
sleep 1
chmod 755 "$docs"
mv "$notes" "$docs/moved.txt"
mkdir "$notes"
kill -TERM "$app_pid"
window_titled "Scrivane" >/dev/null
check "second signal: the close asks, the file being a folder" $?
kill -TERM "$app_pid"
wait_for_exit
[ $? -eq 143 ]
check "second signal: the program ends at once" $?
rmdir "$notes"
mv "$docs/moved.txt" "$notes"
[ "$(find "$XDG_DATA_HOME" -name '*.journal' | wc -l)" -eq 1 ]
check "second signal: the journal is kept" $?
find "$XDG_DATA_HOME" -name '*.journal' -delete

journals() {
    find "$XDG_DATA_HOME" -name '*.journal' 2>/dev/null | wc -l
}

# killed_then_restarted NAME KEYS: types, is killed, starts again and
# answers the recovery question with KEYS.
killed_then_restarted() {
    printf 'base\r\n' >"$notes"
    start_on_notes "$1"
    xdotool type --delay 60 "perdu? "
    sleep 1.5
    kill -9 "$app_pid"
    wait "$app_pid" 2>/dev/null
    app_pid=""
    expect_bytes "$1: the file is as it was" "$notes" 'base\r\n'
    [ "$(journals)" -eq 1 ]
    check "$1: a journal is left" $?
    start_app "$work/app" "$notes"
    window_titled "Scrivane" >/dev/null
    check "$1: the next start asks" $?
    import -window root "$artifacts/recovery-question.png"
    # shellcheck disable=SC2086  # the keys are separate words
    xdotool key $2
    id="$(window_titled "Scrivane v480 - notes.txt")"
    check "$1: window opens on notes.txt" $?
    choose_from_bottom_of_menu "$id" "$quit_entry"
    wait_for_exit
    check "$1: the program ends" $?
    [ "$(journals)" -eq 0 ]
    check "$1: no journal left" $?
}

# A signal while the recovery question waits closes without an answer: the
# journal stays for the next start.
printf 'base\r\n' >"$notes"
start_on_notes "question dismissed"
xdotool type --delay 60 "garde "
sleep 1.5
kill -9 "$app_pid"
wait "$app_pid" 2>/dev/null
start_app "$work/app" "$notes"
window_titled "Scrivane" >/dev/null
check "question dismissed: the next start asks" $?
kill -TERM "$app_pid"
wait_for_exit
check "question dismissed: the program ends normally" $?
[ "$(journals)" -eq 1 ]
check "question dismissed: the journal is kept" $?
find "$XDG_DATA_HOME" -name '*.journal' -delete

killed_then_restarted "kill -9, Oui" "Tab space"
expect_bytes "kill -9, Oui: the typed text is back and saved" "$notes" 'perdu? base\r\n'
killed_then_restarted "kill -9, Non" "Return"
expect_bytes "kill -9, Non: the text is dropped" "$notes" 'base\r\n'

# A start file larger than the program reads (sparse) is reported, and the
# window starts on the default file: typing and closing leaves it alone.
big="$docs/grand.txt"
truncate -s 513M "$big"
before="$(stat -c '%s %Y' "$big")"
start_app "$work/big" "$big"
window_titled "Scrivane" >/dev/null
check "file too large: a notice says so" $?
import -window root "$artifacts/too-large-notice.png"
xdotool key Return
id="$(window_titled "Scrivane v480")"
check "file too large: the window starts on the default file" $?
xdotool type --delay 60 "x"
sleep 0.3
choose_from_bottom_of_menu "$id" "$quit_entry"
wait_for_exit
check "file too large: the program ends" $?
[ "$(stat -c '%s %Y' "$big")" = "$before" ]
check "file too large: never written" $?
expect_bytes "file too large: the text went to the default file" "$work/big/scrivane.txt" 'x'

# A start file the user may not read, for a user whom permission bits stop:
# the program runs as "nobody" on a file only root may read.
secret="$docs/secret.txt"
printf 'priv\xe9\r\n' >"$secret"
chmod 600 "$secret"
chmod 755 "$work" "$docs"
user_home="$work/nobody"
mkdir -p "$user_home/app"
cp "$program" "$user_home/app/scrivane"
chown -R nobody "$user_home"
HOME="$user_home" XDG_DATA_HOME="$user_home/data" XDG_CONFIG_HOME="$user_home/config" \
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
    "$user_home/app/scrivane" "$secret" >>"$app_log" 2>&1 &
app_pid=$!
window_titled "Scrivane" >/dev/null
check "file without read permission: a notice says so" $?
import -window root "$artifacts/unreadable-notice.png"
xdotool key Return
id="$(window_titled "Scrivane v480")"
check "file without read permission: the window starts on the default file" $?
xdotool type --delay 60 "y"
sleep 0.3
choose_from_bottom_of_menu "$id" "$quit_entry"
wait_for_exit
check "file without read permission: the program ends" $?
expect_bytes "file without read permission: never written" "$secret" 'priv\xe9\r\n'
expect_bytes "file without read permission: the text went to the default file" \
    "$user_home/app/scrivane.txt" 'y'

finish
