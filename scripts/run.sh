#!/usr/bin/env bash
# Installs what is missing, builds Scrivane and starts it, with FILE if given.
# Usage: scripts/run.sh [FILE]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=packages.sh
source "$root/scripts/packages.sh"
scrivane_install_packages

build="$root/build"
cmake -S "$root" -B "$build" -DSCRIVANE_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target scrivane -j2
exec "$build/src/app/scrivane" "$@"
