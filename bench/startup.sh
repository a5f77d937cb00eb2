#!/usr/bin/env bash
# Start-up time (process start to the first paint of the first window) and peak memory of the
# game, each against a bare Qt Widgets window started the same way, as medians of N runs. The
# same window with one line of text is measured too: it pays for the font system's start, as
# the game does. Given a picture, the game is measured again with that picture as its card back,
# twice: stored as the settings store a chosen picture, and as an old card back of the picture's
# full size.
# Usage: bench/startup.sh [build] [runs] [picture]. Runs on the offscreen platform unless
# QT_QPA_PLATFORM or DISPLAY says otherwise; with a DISPLAY, on X, as the game chooses, the bare
# windows too.
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-21}
picture=${3:+$(realpath "$3")}
if [ -n "${DISPLAY:-}" ]; then
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-xcb}
else
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
fi
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# A program folder of its own, so the game lists no players and writes nothing elsewhere.
cp "$build/mirtavo-startup-game" "$build/mirtavo-startup-bare" "$build/mirtavo-startup-label" \
    "$build/рубашка.bmp" "$folder/"

programs=(mirtavo-startup-bare mirtavo-startup-label mirtavo-startup-game)
if [ -n "$picture" ]; then
    # Each card back in a program folder of its own, beside a copy of the game.
    for kind in chosen full; do
        mkdir "$folder/$kind"
        cp "$build/mirtavo-startup-game" "$folder/$kind/"
        if ! "$build/mirtavo-startup-card-back" "$kind" "$picture" "$folder/$kind" \
            2>"$folder/errors"; then
            cat "$folder/errors" >&2
            exit 1
        fi
        programs+=("$kind/mirtavo-startup-game")
    done
fi
# The programs take turns, so that a machine busy for a while slows them alike.
for ((i = 0; i < runs; i++)); do
    for program in "${programs[@]}"; do
        echo "$program $(MIRTAVO_PROBE_T0=$(date +%s%N) "$folder/$program" 2>/dev/null)"
    done
done >"$folder/runs"

median() { # program column -> the median of that column over the program's runs
    awk -v p="$1" -v c="$2" '$1 == p { print $c }' "$folder/runs" | sort -n |
        sed -n "$((runs / 2 + 1))p"
}

bare_ms=$(median mirtavo-startup-bare 2) bare_kb=$(median mirtavo-startup-bare 3)
label_ms=$(median mirtavo-startup-label 2) label_kb=$(median mirtavo-startup-label 3)
game_ms=$(median mirtavo-startup-game 2) game_kb=$(median mirtavo-startup-game 3)
printf 'platform          %s\n' "$QT_QPA_PLATFORM"
printf 'runs              %d (medians)\n' "$runs"
printf 'bare Qt window    %8.1f ms  %8d KiB peak\n' "$bare_ms" "$bare_kb"
printf 'window with text  %8.1f ms  %8d KiB peak\n' "$label_ms" "$label_kb"
printf 'mirtavo           %8.1f ms  %8d KiB peak\n' "$game_ms" "$game_kb"
awk -v a="$game_ms" -v b="$bare_ms" -v c="$game_kb" -v d="$bare_kb" \
    'BEGIN { printf "ratio             %8.2f x time  %6.2f x memory (targets: 1.3, 1.5)\n", a / b, c / d }'
awk -v a="$game_ms" -v b="$label_ms" -v c="$game_kb" -v d="$label_kb" \
    'BEGIN { printf "ratio to text    %8.2f x time  %6.2f x memory\n", a / b, c / d }'
[ -n "$picture" ] || exit 0
printf 'card back         %s\n' "$(basename "$picture")"
for kind in chosen full; do
    ms=$(median "$kind/mirtavo-startup-game" 2) kb=$(median "$kind/mirtavo-startup-game" 3)
    size=$(stat -c %s "$folder/$kind/рубашка.bmp")
    label=$([ "$kind" = chosen ] && echo 'chosen, as stored' || echo 'old, full size')
    printf '%-17s %8.1f ms  %8d KiB peak  (рубашка.bmp %d KiB)\n' "$label" "$ms" "$kb" \
        $((size / 1024))
    awk -v a="$ms" -v b="$game_ms" -v c="$kb" -v d="$game_kb" \
        'BEGIN { printf "  to default back %8.2f x time  %6.2f x memory (target for the chosen: 1.5)\n", a / b, c / d }'
done
