#!/usr/bin/env bash
# Prints a short French letter to a PDF file through Ctrl+P and the print
# dialog, as a person would on a system without printers, and reads the file
# back with pdftotext. Usage: print_e2e.sh SCRIVANE ARTIFACT_DIR
set -uo pipefail

program="$1"
artifacts="$2"
mkdir -p "$artifacts"

source "$(dirname "$0")/e2e_helpers.sh"
require_tools import pdftotext

# Entries above the bottom of the menu: Quitter.
quit_entry=1

start_display
export LC_ALL=C.UTF-8

docs="$work/courrier"
mkdir -p "$docs"
printf 'Ch\xe8re Z\xe9lie,\r\n\r\nL\x27\xe9t\xe9 \xe0 No\xebl, une \x9cuvre \xe0 5 \x80.\r\n\tBien \xe0 vous.\r\n' \
    >"$docs/lettre.txt"
cp "$docs/lettre.txt" "$work/lettre-avant.txt"

start_app "$work/app" "$docs/lettre.txt"
id="$(window_titled "Scrivane v480 - lettre.txt")"
check "window opens on lettre.txt" $?
if [ -z "$id" ]; then
    show_state open
    finish
    exit
fi

xdotool key ctrl+p
dialog="$(window_titled "Imprimer")"
check "Ctrl+P opens the print dialog" $?
if [ -n "$dialog" ]; then
    sleep 0.3
    import -window root "$artifacts/print-dialog.png"
    # Without a printer the dialog proposes the PDF beside the text.
    xdotool key Return
fi
pdf="$docs/lettre.pdf"
for _ in $(seq 100); do
    [ -s "$pdf" ] && wait_hidden "Imprimer" && break
    sleep 0.1
done
[ -s "$pdf" ]
check "the PDF is written beside the text" $?
[ -s "$pdf" ] || show_state print

printed="$(pdftotext -enc UTF-8 "$pdf" - 2>/dev/null)"
for line in "Chère Zélie," "L'été à Noël, une œuvre à 5 €." "Bien à vous." "lettre.txt" \
    "Page 1 / 1"; do
    grep -qF -- "$line" <<<"$printed"
    check "printed: $line" $?
done

choose_from_bottom_of_menu "$id" "$quit_entry"
wait_for_exit
check "program ends through \"Quitter\"" $?
same_bytes "the text is left as it was" "$work/lettre-avant.txt" "$docs/lettre.txt"

finish
