#!/usr/bin/env bash
# Builds the Debian package from the build and reads it back: its name and
# control fields, every file in place under /usr and nothing elsewhere, the
# packaged cipher tool working on its own, and lintian's verdict.
# Usage: package_test.sh BUILD_DIR
set -uo pipefail

build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
check() {  # check NAME EXIT-CODE
    if [ "$2" -eq 0 ]; then
        passed=$((passed + 1))
        echo "ok: $1"
    else
        failed=$((failed + 1))
        echo "FAILED: $1"
    fi
}

cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1
check "cpack -G DEB succeeds" $?
deb="$work/scrivane_4.80_$(dpkg --print-architecture).deb"
test -s "$deb"
check "package named scrivane_VERSION_ARCH.deb" $?
if [ ! -s "$deb" ]; then
    cat "$work/cpack.log"
    echo "$passed passed, $failed failed"
    exit 1
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = scrivane ]
check "Package: scrivane" $?
# Each dependency, in a list that dpkg-shlibdeps fills from the binaries.
for dependency in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 qt6-qpa-plugins \
    qt6-translations-l10n libsodium23; do
    field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qxF "$dependency"
    check "depends on $dependency" $?
done
field Recommends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qxF xchm
check "recommends a viewer of .chm files (xchm)" $?
field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -q '^libhunspell'
check "depends on the Hunspell library" $?
field Recommends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qxF hunspell-fr
check "recommends the French dictionary (hunspell-fr)" $?

contents="$(dpkg-deb -c "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }')"
for file in ./usr/bin/scrivane ./usr/bin/scrivane-cipher \
    "./usr/share/scrivane/Aide Scrivane v480.chm" ./usr/share/applications/scrivane.desktop \
    ./usr/share/metainfo/scrivane.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/scrivane.svg \
    ./usr/share/icons/hicolor/16x16/apps/scrivane.png \
    ./usr/share/icons/hicolor/48x48/apps/scrivane.png \
    ./usr/share/icons/hicolor/256x256/apps/scrivane.png \
    ./usr/share/doc/scrivane/copyright ./usr/share/doc/scrivane/changelog.gz \
    ./usr/share/man/man1/scrivane.1.gz ./usr/share/man/man1/scrivane-cipher.1.gz \
    ./usr/share/man/fr/man1/scrivane.1.gz ./usr/share/man/fr/man1/scrivane-cipher.1.gz; do
    grep -qxF "$file" <<<"$contents"
    check "package holds $file" $?
done
outside="$(grep -vE '^\./(usr/?)?($|bin/|share/)' <<<"$contents" | grep -vxF './usr/bin/')"
[ -z "$outside" ]
check "package installs nothing outside /usr/bin and /usr/share" $?
[ -z "$outside" ] || echo "  outside: $outside"

# The packaged tool, stripped as it ships, enciphers and deciphers back.
dpkg-deb -x "$deb" "$work/root"
tool="$work/root/usr/bin/scrivane-cipher"
printf 'secret\n' >"$work/pw"
printf 'Caf\xe9 cr\xe8me\r\n' >"$work/plain"
"$tool" encrypt --version 475 --password-file "$work/pw" "$work/plain" >"$work/ciphered" &&
    "$tool" decrypt --version 475 --password-file "$work/pw" "$work/ciphered" >"$work/back"
check "packaged scrivane-cipher runs" $?
cmp -s "$work/plain" "$work/back" && ! cmp -s "$work/plain" "$work/ciphered"
check "packaged scrivane-cipher round trip gives the text back" $?

gzip -dc "$work/root/usr/share/doc/scrivane/changelog.gz" >"$work/changelog" 2>/dev/null
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version 2>/dev/null)" = "$(field Version)" ]
check "changelog's last entry is the package's version" $?

# What a distribution's checker says of the package: no error. Its other
# findings are shown, so that each one left is a choice.
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1
check "lintian reports no error" $?
grep -v 'running with root privileges' "$work/lintian.log" | sed 's/^/  lintian: /'

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
