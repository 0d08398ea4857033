#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs
# every test; then builds the Qt-free core alone under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs its tests; then runs each fuzz target
# briefly over its corpus. Non-zero on any failure.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=packages.sh
source "$root/scripts/packages.sh"
scrivane_install_packages

# The build folders go under SCRIVANE_BUILD_ROOT when it is set.
builds="${SCRIVANE_BUILD_ROOT:-$root}"
build="$builds/build-test"
cmake -S "$root" -B "$build" -DSCRIVANE_WERROR=ON
cmake --build "$build" -j2
(cd "$build" && ctest --output-on-failure)

sanitized="$builds/build-sanitize"
cmake -S "$root" -B "$sanitized" -DSCRIVANE_WERROR=ON -DSCRIVANE_SANITIZE=ON \
    -DSCRIVANE_CORE_ONLY=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$sanitized" -j2
(cd "$sanitized" && ctest --output-on-failure)

# About 20 s a target: every input that once broke one is in its corpus.
"$root/scripts/fuzz.sh" 20
