#!/usr/bin/env bash
# Every call of the operating system lives in src/platform: no source
# elsewhere includes a system header. Lists those that do and fails.
set -euo pipefail
src="${1:?usage: system_headers_test.sh SOURCE_FOLDER}"
if [ ! -d "$src/platform" ]; then
    echo "no platform folder in $src" >&2
    exit 2
fi
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*<(unistd|fcntl|dirent|termios|poll|pwd|grp|dlfcn|sys/[^>]+)\.h>'
found=$(grep -rnE --include='*.h' --include='*.cpp' "$pattern" "$src" | grep -v "^$src/platform/" || true)
if [ -n "$found" ]; then
    echo "System headers outside $src/platform:"
    echo "$found"
    exit 1
fi
echo "No system header outside $src/platform"
