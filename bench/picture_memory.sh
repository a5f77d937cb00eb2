#!/usr/bin/env bash
# Peak memory of every kind of picture as the card back, at 8192 x 8192 unless told: while it is
# chosen in the settings (the settings' own rules: Загрузить with the picture, then OK) and at
# the start, the file itself put in the program folder as рубашка.bmp by hand. The default
# back's start is measured in the same turns, and each start is given as a ratio to it.
# Usage: bench/picture_memory.sh [build] [runs, 5 unless given] [side]. Needs djpeg
# (libjpeg-turbo-progs) for the GIF. Runs on the offscreen platform.
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-5}
side=${3:-8192}
export QT_QPA_PLATFORM=offscreen
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

kinds=(baseline progressive bmp gif png)
for kind in baseline progressive bmp png; do
    extension=$([ "$kind" = baseline ] || [ "$kind" = progressive ] && echo jpg || echo "$kind")
    "$build/mirtavo-sample-picture" "$kind" "$side" "$side" "$folder/$kind.$extension" 2>/dev/null
done
djpeg -gif "$folder/baseline.jpg" >"$folder/gif.gif"
picture() { ls "$folder/$1".*; }

# Each start in a program folder of its own, beside a copy of the game.
for kind in default "${kinds[@]}"; do
    mkdir "$folder/start-$kind"
    cp "$build/mirtavo-startup-game" "$folder/start-$kind/"
    if [ "$kind" = default ]; then
        cp "$build/рубашка.bmp" "$folder/start-$kind/"
    else
        cp "$(picture "$kind")" "$folder/start-$kind/рубашка.bmp"
    fi
done

# The programs take turns, so that a machine busy for a while slows them alike.
for ((i = 0; i < runs; i++)); do
    for kind in default "${kinds[@]}"; do
        echo "start-$kind $("$folder/start-$kind/mirtavo-startup-game" 2>/dev/null | cut -d' ' -f2)"
        [ "$kind" = default ] && continue
        rm -rf "$folder/chosen" && mkdir "$folder/chosen"
        kb=$( { /usr/bin/time -f %M "$build/mirtavo-startup-card-back" chosen "$(picture "$kind")" \
            "$folder/chosen" 2>&1 >/dev/null || true; } | tail -1)
        echo "chosen-$kind $kb"
        # A refused picture leaves the preview on the default back, which OK then stores.
        back="$folder/chosen/рубашка.bmp"
        stored="refused"
        cmp -s "$back" "$build/рубашка.bmp" ||
            stored=$(od -An -t d4 -j 18 -N 8 "$back" | awk '{ print $1 " x " $2 }')
        echo "stored-$kind $stored" >"$folder/stored-$kind"
    done
done >"$folder/runs"

median() { # name -> the median of its runs
    awk -v n="$1" '$1 == n { print $2 }' "$folder/runs" | sort -n | sed -n "$((runs / 2 + 1))p"
}
default_kb=$(median start-default)
printf 'runs %d (medians), pictures of %d x %d\n' "$runs" "$side" "$side"
printf '%-12s %10s %10s %12s %8s  %s\n' picture 'file KiB' 'chosen' 'at start' 'ratio' 'stored'
printf '%-12s %10s %10s %8d KiB\n' default '' '' "$default_kb"
for kind in "${kinds[@]}"; do
    chosen=$(median "chosen-$kind") start=$(median "start-$kind")
    size=$(($(stat -c %s "$(picture "$kind")") / 1024))
    stored=$(cut -d' ' -f2- "$folder/stored-$kind")
    awk -v k="$kind" -v f="$size" -v c="$chosen" -v s="$start" -v d="$default_kb" -v t="$stored" \
        'BEGIN { printf "%-12s %10d %6d KiB %8d KiB %6.2f x  %s\n", k, f, c, s, s / d, t }'
done
echo 'ratio: at start, to the default back. Targets: at most 100 MB while chosen, 1.5 x at start'
