#!/usr/bin/env bash
# Start-up time (process start to the first paint of the first window) and peak memory of the
# game, each against a bare Qt Widgets window started the same way, as medians of N runs.
# Usage: bench/startup.sh [build] [runs]. Runs on the offscreen platform unless QT_QPA_PLATFORM
# or DISPLAY says otherwise.
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-21}
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# A program folder of its own, so the game lists no players and writes nothing elsewhere.
cp "$build/mirtavo-startup-game" "$build/mirtavo-startup-bare" "$build/рубашка.bmp" "$folder/"

measure() { # program -> "median_ms median_kb"
    local ms=() kb=()
    for ((i = 0; i < runs; i++)); do
        read -r t m < <(MIRTAVO_PROBE_T0=$(date +%s%N) "$folder/$1")
        ms+=("$t")
        kb+=("$m")
    done
    local mid=$((runs / 2))
    echo "$(printf '%s\n' "${ms[@]}" | sort -n | sed -n "$((mid + 1))p")" \
         "$(printf '%s\n' "${kb[@]}" | sort -n | sed -n "$((mid + 1))p")"
}

read -r bare_ms bare_kb < <(measure mirtavo-startup-bare)
read -r game_ms game_kb < <(measure mirtavo-startup-game)
printf 'platform          %s\n' "${QT_QPA_PLATFORM:-xcb}"
printf 'runs              %d (medians)\n' "$runs"
printf 'bare Qt window    %8.1f ms  %8d KiB peak\n' "$bare_ms" "$bare_kb"
printf 'mirtavo           %8.1f ms  %8d KiB peak\n' "$game_ms" "$game_kb"
awk -v a="$game_ms" -v b="$bare_ms" -v c="$game_kb" -v d="$bare_kb" \
    'BEGIN { printf "ratio             %8.2f x time  %6.2f x memory (targets: 1.3, 1.5)\n", a / b, c / d }'
