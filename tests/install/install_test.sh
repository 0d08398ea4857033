#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks it as a desktop sees it:
# the two programs, the menu entry (validated), the icon at every size, the
# guide and its pages; then starts the installed program in its own X
# server and presses F1, which must hand the installed guide to the desktop.
# Usage: install_test.sh BUILD_DIR ARTIFACT_DIR
set -uo pipefail

build="$1"
artifacts="$2"
mkdir -p "$artifacts"
program="(installed)"
source "$(dirname "$0")/../e2e/e2e_helpers.sh"
require_tools desktop-file-validate appstreamcli identify xprop enum_chmLib extract_chmLib iconv \
    dpkg-parsechangelog gzip od man

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1
check "cmake --install succeeds" $?

exists() {  # exists NAME TEST-FLAG PATH
    test "$2" "$3"
    check "$1" $?
}
exists "scrivane in bin, executable" -x "$prefix/bin/scrivane"
exists "scrivane-cipher in bin, executable" -x "$prefix/bin/scrivane-cipher"
exists "guide in share/scrivane" -s "$prefix/share/scrivane/Aide Scrivane v480.chm"

# --- Menu entry -------------------------------------------------------------
entry="$prefix/share/applications/scrivane.desktop"
exists "menu entry in share/applications" -f "$entry"
desktop-file-validate "$entry"
check "menu entry passes desktop-file-validate" $?
for line in "Type=Application" "Name=Scrivane" "Exec=scrivane %f" "Icon=scrivane" \
    "MimeType=text/plain;" "Categories=Utility;TextEditor;"; do
    grep -qxF "$line" "$entry"
    check "menu entry has $line" $?
done
# A French sentence: at least one accented letter or a French word.
grep -qE '^Comment=.*(é|è|à|fichiers|texte)' "$entry"
check "menu entry has a French Comment" $?

# --- Software centre entry -------------------------------------------------
metainfo="$prefix/share/metainfo/scrivane.metainfo.xml"
exists "AppStream entry in share/metainfo" -f "$metainfo"
# The menu entry's name has no domain in it, as AppStream would like an id
# to have; that one remark is taken as a note, everything else must pass.
appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info "$metainfo" \
    >"$work/appstream.log" 2>&1
check "AppStream entry passes appstreamcli validate" $?
grep -q '✔' "$work/appstream.log" || cat "$work/appstream.log"
grep -qF '<launchable type="desktop-id">scrivane.desktop</launchable>' "$metainfo"
check "AppStream entry launches the menu entry" $?
for tag in '<summary>' '<content_rating type="oars-1.1"' '<project_license>GPL-3.0-or-later<'; do
    grep -qF "$tag" "$metainfo"
    check "AppStream entry has $tag" $?
done

# --- Icons ------------------------------------------------------------------
hicolor="$prefix/share/icons/hicolor"
exists "scalable icon" -s "$hicolor/scalable/apps/scrivane.svg"
grep -q '<svg' "$hicolor/scalable/apps/scrivane.svg"
check "scalable icon is an SVG drawing" $?
for size in 16 24 32 48 64 128 256; do
    png="$hicolor/${size}x${size}/apps/scrivane.png"
    [ "$(identify -format '%m %wx%h' "$png" 2>/dev/null)" = "PNG ${size}x${size}" ]
    check "icon ${size}x${size} is a PNG of that size" $?
done

# --- Guide ------------------------------------------------------------------
guide="$prefix/share/scrivane/Aide Scrivane v480.chm"
listing="$(enum_chmLib "$guide" 2>/dev/null)"
pages=(index demarrer touches menu rechercher transformer fichiers chiffrer
    scrivane-cipher dates calculette mdp apropos)
for page in "${pages[@]}"; do
    grep -qE "[[:space:]]/$page\.html\$" <<<"$listing"
    check "guide holds $page.html" $?
done
pages_dir="$work/guide"
extract_chmLib "$guide" "$pages_dir" >/dev/null 2>&1
contains() {  # contains NAME PAGE TEXT: the page holds TEXT
    grep -qF -- "$3" "$pages_dir/$2"
    check "$1" $?
}
for key in F1 Ctrl+F2 F2 F3 Maj+F3 F4 F5 Ctrl+F5 F6 F7 F8 F9 F11 F12 Maj+F12; do
    contains "guide describes the key $key" touches.html "<td>$key</td>"
done
for item in "Annuler" "Couper" "Copier" "Coller" "Supprimer" "Vider le presse-papier" \
    "Sélectionner tout" "Rechercher..." "Rechercher et Remplacer..." \
    "Minuscules en Majuscules" "Majuscules en Minuscules" "Ouvrir le fichier..." \
    "Sauvegarder sous..." "Sauvegarder le fichier" "Chiffrer/Déchiffrer le texte..." \
    "Calculs sur les dates..." "Calculette Plus..." "Générateur de MDP..." "Quitter"; do
    contains "guide describes the menu entry $item" menu.html "<td>$item</td>"
done
contains "guide names the settings file" fichiers.html "scrivane.ini"
contains "guide names the default text file" fichiers.html "scrivane.txt"
for version in "Version 450" "Versions 470 à 472" "Version 475 et 480"; do
    contains "guide describes the cipher's $version" chiffrer.html "$version"
done
contains "guide describes scrivane-cipher's options" scrivane-cipher.html "--password-file"
contains "guide describes the dates window" dates.html "Nouvelle date"
contains "guide describes the calculator window" calculette.html "Calcullette Plus"
contains "guide describes the password window" mdp.html "Chiffres seuls"
contains "guide states the licence" apropos.html "GPL-3.0-or-later"
# The contents are read in the guide's own code page, 1252.
iconv -f CP1252 -t UTF-8 "$pages_dir/toc.hhc" 2>/dev/null | grep -qF "Générateur de mots de passe"
check "guide contents in code page 1252" $?

# --- Documents -------------------------------------------------------------
doc="$prefix/share/doc/scrivane"
exists "copyright in share/doc/scrivane" -s "$doc/copyright"
# Read with Debian's own parser of the copyright format, strictly: every
# installed file under GPL-3+, whose text is given as Debian ships it.
/usr/bin/python3 - "$doc/copyright" <<'PARSE'
import sys
from debian.copyright import Copyright
with open(sys.argv[1], encoding="utf-8") as f:
    c = Copyright(f, strict=True)
assert c.header.format.startswith("https://www.debian.org/doc/packaging-manuals/copyright-format/1.0")
assert c.find_files_paragraph("usr/bin/scrivane").license.synopsis == "GPL-3+"
texts = [p.license.text for p in c.all_license_paragraphs() if p.license.synopsis == "GPL-3+"]
assert any("/usr/share/common-licenses/GPL-3" in t for t in texts)
PARSE
check "copyright is machine-readable and states GPL-3+" $?

# Compressed as lintian wants: gzip's best level (extra flags 2), no stored
# name (flag 8) and no time, so that the bytes do not depend on the build.
compressed_for_debian() {  # compressed_for_debian FILE
    local header
    read -ra header <<<"$(od -An -tu1 -N10 "$1")"
    gzip -t "$1" 2>/dev/null && [ "${header[0]}" = 31 ] && [ "${header[1]}" = 139 ] &&
        [ $((header[3] & 8)) = 0 ] && [ "${header[4]}${header[5]}${header[6]}${header[7]}" = 0000 ] &&
        [ "${header[8]}" = 2 ]
}
exists "changelog.gz in share/doc/scrivane" -s "$doc/changelog.gz"
compressed_for_debian "$doc/changelog.gz"
check "changelog.gz compressed with gzip -9n" $?
gzip -dc "$doc/changelog.gz" >"$work/changelog" 2>/dev/null
project_version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Source 2>/dev/null)" = scrivane ] &&
    [ "$(dpkg-parsechangelog -l "$work/changelog" -S Version 2>/dev/null)" = "$project_version" ]
check "changelog is a Debian changelog whose last entry is scrivane $project_version" $?

# --- Manual pages -----------------------------------------------------------
# French pages, in fr and in the default hierarchy alike; each must read with
# man without a warning from the formatter.
manual_text() {  # manual_text PAGE-FILE: the page as man shows it, on one line
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$1" 2>"$work/man.err" |
        tr -s '[:space:]' ' '
    [ "${PIPESTATUS[0]}" -eq 0 ] && [ ! -s "$work/man.err" ]
}
man_section() {  # man_section PAGE-FILE TITLE: that section's lines
    LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$1" 2>/dev/null |
        sed -n "/^$2\$/,/^[^ ]/{/^ /p}"
}
# The exit statuses each program gives (scrivane: 134 when Qt aborts for
# want of a display).
declare -A statuses=([scrivane]="0 134" [scrivane-cipher]="0 1 2")
for page in scrivane scrivane-cipher; do
    for dir in man1 fr/man1; do
        exists "$page(1) in share/man/$dir" -s "$prefix/share/man/$dir/$page.1.gz"
        compressed_for_debian "$prefix/share/man/$dir/$page.1.gz"
        check "$page(1) in share/man/$dir compressed with gzip -9n" $?
    done
    cmp -s "$prefix/share/man/man1/$page.1.gz" "$prefix/share/man/fr/man1/$page.1.gz"
    check "$page(1) the same French page in both hierarchies" $?
    manual_text "$prefix/share/man/man1/$page.1.gz" >"$work/$page.txt"
    check "$page(1) reads with man -l, without warnings" $?
    [ -z "$(cat "$work/man.err")" ] || cat "$work/man.err"
    grep -qF "NOM $page - " "$work/$page.txt"
    check "$page(1) has its name line" $?
    man_section "$prefix/share/man/man1/$page.1.gz" "CODE DE RETOUR" >"$work/status"
    for status in ${statuses[$page]}; do
        grep -qE "^ +$status " "$work/status"
        check "$page(1) gives exit status $status" $?
    done
done
# shellcheck disable=SC2088 # the page's own words, a tilde and all
for text in "SYNOPSIS scrivane [FICHIER]" "scrivane.ini" "scrivane.txt" \
    "~/.config/Scrivane/scrivane.ini" "~/.local/share/Scrivane/scrivane.txt" \
    "/usr/share/scrivane/Aide Scrivane v480.chm" "XDG_CONFIG_HOME" "XDG_DATA_HOME"; do
    grep -qF -- "$text" "$work/scrivane.txt"
    check "scrivane(1) names $text" $?
done
# Every option and every --version value the tool's own help lists.
help="$("$prefix/bin/scrivane-cipher" --help)"
man_section "$prefix/share/man/man1/scrivane-cipher.1.gz" OPTIONS >"$work/options"
options="$(grep -oE -- '--[a-z][a-z-]*' <<<"$help" | sort -u)"
versions="$(grep -oE -- '--version [^ ]+' <<<"$help" | cut -d' ' -f2 | tr '|' '\n'
    grep -oE '\b[0-9]{3}\b' <<<"$help")"
for word in $options $(sort -u <<<"$versions") --help -h; do
    grep -qwF -- "$word" "$work/options"
    check "scrivane-cipher(1) describes $word" $?
done

# --- The installed program finds its guide ---------------------------------
# A stand-in for the desktop's opener records what the program hands it.
opener="$work/opener"
mkdir -p "$opener"
cat >"$opener/xdg-open" <<OPENER
#!/bin/sh
printf '%s\n' "\$1" >>"$work/opened"
OPENER
chmod +x "$opener/xdg-open"

start_display
export LC_ALL=C.UTF-8 HOME="$work/home" XDG_CONFIG_HOME="$work/home/config"
export XDG_DATA_HOME="$work/home/data"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
mkdir -p "$HOME"
PATH="$opener:$PATH" "$prefix/bin/scrivane" >>"$app_log" 2>&1 &
app_pid=$!
id="$(window_titled "Scrivane v480")"
check "installed program shows its window" $?
if [ -n "$id" ]; then
    xprop -id "$id" _NET_WM_ICON | grep -c "Icon (16 x 16)" >/dev/null
    check "its window carries the program's icon" $?
    xdotool key F1
    for _ in $(seq 100); do
        [ -s "$work/opened" ] && break
        sleep 0.1
    done
    opened="$(head -n 1 "$work/opened" 2>/dev/null | sed 's/%20/ /g; s|^file://||')"
    [ "$opened" = "$guide" ]
    check "F1 opens the installed guide" $?
    [ "$opened" = "$guide" ] || echo "  opened: [$opened]"
    # "Quitter", the last entry of the menu.
    choose_from_bottom_of_menu "$id" 1
    wait_for_exit
    check "installed program ends" $?
else
    show_state install
fi

finish
