#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang in build-fuzz and runs
# each for FUZZ_SECONDS (default 60). Seeds come from fuzz/corpus/<harness>/;
# what a run adds goes to build-fuzz/corpus-work/<harness>/ and every crash to
# build-fuzz/crashes/<harness>-crash-*. Exits 1 when a harness found one.
# usage: scripts/fuzz.sh [BUILD_FOLDER]   (make fuzz runs it)
set -uo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build=${1:-"$root/build-fuzz"}
seconds=${FUZZ_SECONDS:-60}
jobs=${JOBS:-$(nproc)}

bash "$root/scripts/install-deps.sh" fuzz || exit 1
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DHORNSNAKE_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null || exit 1
cmake --build "$build" -j "$jobs" --target fuzz_harnesses || exit 1

# settings.json: inputs a little past the game's 64 KiB cap, so the cap is tried too.
declare -A options=([FuzzSettings]="-max_len=70000")

found=()
for seeds in "$root"/fuzz/corpus/*/; do
    name=$(basename "$seeds")
    work="$build/corpus-work/$name"
    mkdir -p "$work" "$build/crashes"
    echo "== $name: ${seconds} s"
    # shellcheck disable=SC2086
    if ! "$build/fuzz/$name" -max_total_time="$seconds" -print_final_stats=1 \
            -artifact_prefix="$build/crashes/$name-" ${options[$name]:-} "$work" "$seeds" \
            >"$build/$name.log" 2>&1; then
        found+=("$name")
        echo "   found a fault: see $build/$name.log and $build/crashes/"
    fi
    grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$build/$name.log" | sed 's/^/   /'
done

if ((${#found[@]} > 0)); then
    echo "Faults found by: ${found[*]}"
    exit 1
fi
echo "No fault found."
