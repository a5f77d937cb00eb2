#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz and runs each on a copy of its seed corpus
# for a bounded time, all four side by side. Fails when any of them finds a crash or a
# sanitizer report; the input that did it is kept in build-fuzz/artifacts.
#   fuzz/run.sh [seconds per target, 20 unless given]
# With MIRTAVO_WERROR=ON in the environment, as in CI, compiler warnings fail the build.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
build=build-fuzz
targets=(player_file parse_amount hidden_keys picture_file)

# The compile commands let CI check the fuzzers' names with clang-tidy.
cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMIRTAVO_WERROR="${MIRTAVO_WERROR:-OFF}" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build "$build" -j "$(nproc)"

# The corpora grow while fuzzing: the copies do, the committed seeds stay as they are.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/artifacts"
# The targets write player files many times a second; a folder in memory keeps that cheap.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi

# Hands only reach a reshuffle after some hundred bytes, so the table's inputs may be long from
# the start.
declare -A max_len=([player_file]=512 [parse_amount]=128 [hidden_keys]=1024 [picture_file]=4096)
pids=()
for target in "${targets[@]}"; do
    cp -r "fuzz/corpus/$target" "$work/$target"
    "$build/fuzz_$target" -max_total_time="$seconds" -max_len="${max_len[$target]}" -len_control=0 -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
        "$work/$target" >"$work/$target.log" 2>&1 &
    pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    if wait "${pids[$i]}"; then
        echo "fuzz_$target: $(grep -E '^#[0-9]+.*DONE' "$work/$target.log" | tail -n 1)"
    else
        status=1
        echo "fuzz_$target FAILED:" >&2
        tail -n 60 "$work/$target.log" >&2
    fi
done
exit $status
