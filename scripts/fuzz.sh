#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, the Qt-free core only) and runs each for
# SECONDS over a copy of its corpus in tests/fuzz/corpus/, one after the
# other; the committed corpus is never written. Prints each target's
# executions and coverage; non-zero when any target crashed, leaked, hung
# or broke a property (the input is then in build-fuzz/artifacts/).
# Usage: scripts/fuzz.sh SECONDS [TARGET...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}"
shift

# The build folder goes under SCRIVANE_BUILD_ROOT when it is set.
build="${SCRIVANE_BUILD_ROOT:-$root}/build-fuzz"
cmake -S "$root" -B "$build" -DSCRIVANE_FUZZ=ON -DSCRIVANE_WERROR=ON \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for folder in "$root"/tests/fuzz/corpus/*/; do
        targets+=("$(basename "$folder")")
    done
fi
cmake --build "$build" -j2 --target "${targets[@]}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/artifacts" "$build/logs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

failed=()
for target in "${targets[@]}"; do
    corpus="$work/$target"
    cp -r "$root/tests/fuzz/corpus/$target" "$corpus"
    log="$build/logs/$target.log"
    # 2 GiB a run and 10 s an input: a machine of 24 GiB and 2 cores, shared.
    if nice -n 10 "$build/tests/fuzz/$target" "$corpus" -max_total_time="$seconds" \
        -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$target-" >"$log" 2>&1; then
        verdict=ok
    else
        verdict=FAILED
        failed+=("$target")
        tail -n 40 "$log"
    fi
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    coverage="$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1 || true)"
    echo "$target: ${runs:-?} executions, ${coverage:-no coverage line}, $verdict"
done

if [ ${#failed[@]} -ne 0 ]; then
    echo "fuzz targets that failed: ${failed[*]} (log in $build/logs/)"
    exit 1
fi
