#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the end-to-end run
# need, only those that are missing. Sourced by run.sh and test.sh.

SCRIVANE_PACKAGES=(
    build-essential cmake
    qt6-base-dev qt6-translations-l10n
    libgtest-dev libbenchmark-dev
    xvfb xauth x11-utils xdotool imagemagick fonts-dejavu-core openbox
    librsvg2-bin fp-utils desktop-file-utils appstream libchm-bin
    python3-debian man-db lintian
    pkg-config libsodium-dev
    libhunspell-dev hunspell-fr poppler-utils
    weston qt6-wayland
    clang libclang-rt-14-dev
)

scrivane_install_packages() {
    local missing=() pkg
    for pkg in "${SCRIVANE_PACKAGES[@]}"; do
        if ! dpkg -s "$pkg" 2>/dev/null | grep -q '^Status: install ok installed'; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}"
}
