#!/usr/bin/env bash
# Opens the game's dialogs under a window manager (Xvfb with openbox) and checks where each
# stands as it first maps, before the game could move it again: the middle of its frame on the
# middle of its owner's frame, to a pixel. A dialog placed wrongly and moved once it is framed
# is seen in its first place. Needs the Debian packages xvfb, openbox, xdotool and x11-utils.
# Usage: tests/dialog_placement/check-dialog-placement.sh [build]
set -euo pipefail
build=$(realpath "${1:-build}")
check_name="dialog placement check"
source "$(dirname "$(realpath "$0")")/../support/check_session.sh"

start_virtual_screen
"$build/mirtavo-first-map" >"$scratch/maps" 2>&1 &
pids+=($!)
folder=$scratch/game
mkdir "$folder"
cp "$build/mirtavo" "$build/рубашка.bmp" "$folder/"
(cd "$folder" && LC_ALL=ru_RU.UTF-8 XDG_CONFIG_HOME="$scratch/settings" exec ./mirtavo) \
    >"$scratch/game.log" 2>&1 &
pids+=($!)

click() { # window x y
    client_area "$1"
    xdotool mousemove $((X + $2)) $((Y + $3)) click 1
}
# The first map of the window titled so, after the maps already judged: the line's number, then
# its frame and its owner's, X Y WIDTH HEIGHT each.
first_map() { # title
    awk -v title="$1" -v after="$judged" '$1 == "map" && NR > after {
        name = $0
        for (i = 1; i <= 9; i++) sub(/^[^ ]+ /, "", name)
        if (name == title) { print NR, $2, $3, $4, $5, $6, $7, $8, $9; exit }
    }' "$scratch/maps"
}
mapped() { [ -n "$(first_map "$1")" ]; }
# A window's frame extents: LEFT, RIGHT, TOP and BOTTOM.
extents() { # window
    IFS=, read -r LEFT RIGHT TOP BOTTOM <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS |
        grep -o '[0-9][0-9, ]*$' | tr -d ' ')"
}
judged=0
# The dialog titled so has mapped over the owner given, the middles of their frames at most a
# pixel apart across and down. The first dialog of its kind is placed for a frame like its
# owner's, as no program can know its own frame before the window manager has framed it: it
# may stand off by what its frame adds on one side more than the owner's.
check_first_map() { # title owner [first]
    local n x y w h ox oy ow oh
    wait_for mapped "$1" || fail "'$1' never mapped: $(cat "$scratch/maps")"
    read -r n x y w h ox oy ow oh <<<"$(first_map "$1")"
    judged=$n
    [ "$ox" != - ] || fail "'$1' mapped with no owner"
    # Twice the distance between the middles, less what a frame unlike the owner's explains.
    local dx2=$((2 * x + w - 2 * ox - ow)) dy2=$((2 * y + h - 2 * oy - oh))
    if [ -n "${3:-}" ]; then
        extents "$2"
        local ol=$LEFT or=$RIGHT ot=$TOP ob=$BOTTOM
        extents "$(window_titled "$1")"
        dx2=$((dx2 - (RIGHT - or) + (LEFT - ol)))
        dy2=$((dy2 - (BOTTOM - ob) + (TOP - ot)))
    fi
    local apart
    apart=$(awk -v x="$dx2" -v y="$dy2" 'BEGIN { print x / 2 ", " y / 2 }')
    echo "'$1' first mapped at $x,$y, ${w}x$h, over $ox,$oy, ${ow}x$oh: the middles $apart" \
        "apart${3:+", beyond what its frame explains"}"
    [ "${dx2#-}" -le 2 ] && [ "${dy2#-}" -le 2 ] && return
    # Where it went next, if the game moved it: what the window manager's view hides.
    sleep 1
    fail "'$1' first mapped off the middle of its owner; then: $(awk -v after="$n" -v title="$1" \
        'NR > after && $1 == "move" && substr($0, length($0) - length(title) + 1) == title {
            printf "%s,%s %sx%s; ", $2, $3, $4, $5 }' "$scratch/maps")"
}

start=$(window_titled 'Карточная игра "Mirtavo"')
sleep 1
# The first message box, whose frame is foreseen from its owner's, then a second one.
first=first
for _ in 1 2; do
    click "$start" 96 348 # Выход
    check_first_map "Попытка выхода из игры" "$start" $first
    first=
    xdotool key Escape
    wait_for gone "Попытка выхода из игры" || fail "the exit question stays"
done

# The first sizable dialog, whose frame has a handle its owner's lacks, then a second one.
click "$start" 276 348 # Настройки
settings=$(window_titled "Настройки")
first=first
for _ in 1 2; do
    click "$settings" 256 40 # Загрузить
    check_first_map "Выберите себе по вкусу" "$settings" $first
    first=
    xdotool key Escape
    wait_for gone "Выберите себе по вкусу" || fail "the file dialog stays"
done
click "$settings" 276 140 # Cancel
wait_for gone "Настройки" || fail "the settings stay"

click "$start" 440 292
xdotool type --delay 30 Placed
click "$start" 96 308 # Начать
check_first_map "ВАЖНО" "$start"
xdotool key Return
table=$(window_titled "Остановись вовремя!!!")
sleep 0.5
click "$table" 20 200 # a cut strip
sleep 0.3
# The stake prompt over the table, the fine of a stake refused, and the prompt again.
click "$table" 340 270
check_first_map "Началось!!!" "$table"
xdotool type 1x
xdotool key Return
check_first_map "Mirtavo" "$table"
xdotool key Return
wait_for gone "Mirtavo" || fail "the fine stays"
sleep 0.5
click "$table" 340 270
check_first_map "Началось!!!" "$table"
xdotool key Escape
echo "every dialog first mapped over the middle of its owner"
