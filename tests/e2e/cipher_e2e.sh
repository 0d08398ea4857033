#!/usr/bin/env bash
# Enciphers a typed text through the menu and the encrypt/decrypt dialog of
# the real program, closes it, starts it again, deciphers with the version
# the dialog remembered, closes it saving "En clair" when asked, and
# compares the file with the typed text; once in version 450, whose
# enciphered bytes the command-line tool gives beside it, and once in the
# secure version, which the tool must open with the same password. Then a
# secure text deciphered and the program ended by SIGTERM: the file holds a
# secure text again. Usage: cipher_e2e.sh SCRIVANE SCRIVANE-CIPHER ARTIFACT_DIR
set -uo pipefail

program="$1"
cipher_tool="$2"
artifacts="$3"
mkdir -p "$artifacts"
source "$(dirname "$0")/e2e_helpers.sh"

# Entries above the bottom of the menu: Quitter, Générateur de MDP,
# Calculette Plus, Calculs sur les dates, Chiffrer/Déchiffrer le texte.
cipher_entry=5
quit_entry=1

start_display
export LC_ALL=C.UTF-8
folder="$work/app"
file="$folder/secret.txt"
mkdir -p "$folder"
password="Secret-450"

# use_dialog ID KEY: the dialog from the menu, the password, then Alt+KEY;
# encrypting picks the round's version first, by a click on it ("Version
# 450" on the first row of the group, "Version sécurisée" below it).
use_dialog() {
    choose_from_bottom_of_menu "$1" "$cipher_entry"
    local dialog
    dialog="$(window_titled "Chiffrer - Déchiffrer le texte")"
    check "dialog opens from the menu" $?
    xdotool type --delay 30 "$password"
    if [ "$2" = e ]; then
        xdotool mousemove --window "$dialog" 40 "$version_y" click 1
        sleep 0.2
        import -window root "$artifacts/cipher-dialog-$version.png" 2>/dev/null
    fi
    xdotool key "alt+$2"
    wait_hidden "Chiffrer - Déchiffrer le texte"
    check "dialog closes after its button" $?
}

printf 'Rendez-vous\r\n\xe0 midi' >"$work/plain"
printf '%s\n' "$password" >"$work/password"

# check_enciphered: the file as the tool reads it, for the round's version.
check_enciphered() {
    if [ "$version" = 450 ]; then
        "$cipher_tool" encrypt --version 450 --password-file "$work/password" "$work/plain" \
            >"$work/expected"
        same_bytes "file holds the text enciphered in version 450" "$work/expected" "$file"
    else
        [ "$(head -c 9 "$file")" = "Scrivane:" ]
        check "file holds a secure text" $?
        "$cipher_tool" decrypt --version 450 --password-file "$work/password" "$file" \
            >"$work/opened"
        same_bytes "the tool opens the secure text with the password" "$work/plain" "$work/opened"
    fi
}

# version, and the height of its item in the dialog
for round in "450 98" "secure 118"; do
    read -r version version_y <<<"$round"
    # Accented letters are in the file from the start: xdotool types letters
    # missing from the keyboard map by remapping keys, which a busy machine
    # can lose. The password's code page conversion is covered by window tests.
    printf '\xe0 midi' >"$file"
    start_app "$folder" "$file"
    id="$(window_titled "Scrivane v480 - secret.txt")"
    check "program opens secret.txt" $?
    # Its memory holds the password and the text: no core file may take it.
    [ "$(awk '/^Max core file size/ { print $5, $6 }' "/proc/$app_pid/limits")" = "0 0" ]
    check "the running program writes no core file" $?
    xdotool type --delay 30 "Rendez-vous"
    xdotool key Return
    sleep 0.3
    use_dialog "$id" e
    choose_from_bottom_of_menu "$id" "$quit_entry"
    wait_for_exit
    check "program ends after encrypting" $?

    check_enciphered

    start_app "$folder" "$file"
    id="$(window_titled "Scrivane v480 - secret.txt")"
    check "program opens the enciphered file" $?
    use_dialog "$id" d
    choose_from_bottom_of_menu "$id" "$quit_entry"
    # The text was deciphered: the close asks, and "En clair" (Alt+C) saves
    # it as shown.
    window_titled "Scrivane" >/dev/null
    check "closing asks before saving the deciphered text" $?
    import -window root "$artifacts/cipher-close-question-$version.png" 2>/dev/null
    xdotool key alt+c
    wait_for_exit
    check "program ends after decrypting" $?
    same_bytes "file holds the typed text again, version $version remembered" "$work/plain" "$file"
done

# Deciphered, then the session ends (SIGTERM): no one is asked, nothing is
# written in clear, and the file holds a secure text again, which the tool
# opens with the same password.
"$cipher_tool" encrypt --version secure --password-file "$work/password" "$work/plain" >"$file"
start_app "$folder" "$file"
id="$(window_titled "Scrivane v480 - secret.txt")"
check "program opens the secure file" $?
use_dialog "$id" d
sleep 0.5
kill -TERM "$app_pid"
wait_for_exit
check "program ends at SIGTERM after decrypting" $?
[ "$(head -c 9 "$file")" = "Scrivane:" ]
check "after SIGTERM the file holds a secure text" $?
"$cipher_tool" decrypt --version secure --password-file "$work/password" "$file" >"$work/opened"
same_bytes "the tool opens it with the same password" "$work/plain" "$work/opened"

finish
