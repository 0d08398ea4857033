#!/usr/bin/env bash
# Opens an enciphered file of several megabytes (one line, as every
# enciphered text is) in the real program, deciphers it from the menu and
# closes saving it in clear when asked: the file must hold the plain text
# again, byte for byte.
# Usage: large_cipher_e2e.sh SCRIVANE SCRIVANE-CIPHER ARTIFACT_DIR
set -uo pipefail

program="$1"
cipher_tool="$2"
artifacts="$3"
mkdir -p "$artifacts"
source "$(dirname "$0")/e2e_helpers.sh"

# Entries above the bottom of the menu: Quitter, ..., Chiffrer/Déchiffrer le texte.
cipher_entry=5
quit_entry=1

start_display
export LC_ALL=C.UTF-8
folder="$work/app"
file="$folder/grand.txt"
mkdir -p "$folder"
password="Long-475"

# About 4 MB of lines with accented letters and every line break as CR LF.
yes $'Une ligne \xe9t\xe9 comme une autre, pour le chiffre.\r' | head -c 4000000 >"$work/plain"
printf 'fin' >>"$work/plain"
printf '%s\n' "$password" >"$work/password"
"$cipher_tool" encrypt --version 475 --password-file "$work/password" "$work/plain" >"$file"
check "the tool enciphers the text" $?
[ "$(wc -l <"$file")" -eq 0 ]
check "the enciphered file is one line" $?

start_app "$folder" "$file"
id="$(window_titled "Scrivane v480 - grand.txt")"
check "program opens the enciphered file" $?
choose_from_bottom_of_menu "$id" "$cipher_entry"
window_titled "Chiffrer - Déchiffrer le texte" >/dev/null
check "dialog opens from the menu" $?
xdotool type --delay 30 "$password"
xdotool key "alt+d"
wait_hidden "Chiffrer - Déchiffrer le texte"
check "dialog closes after deciphering" $?
import -window root "$artifacts/large-deciphered.png" 2>/dev/null
choose_from_bottom_of_menu "$id" "$quit_entry"
# A deciphered text: the close asks, and "En clair" (Alt+C) saves it as shown.
window_titled "Scrivane" >/dev/null
check "closing asks before saving the deciphered text" $?
xdotool key alt+c
wait_for_exit
check "program ends after deciphering" $?
same_bytes "file holds the plain text again" "$work/plain" "$file"

finish
