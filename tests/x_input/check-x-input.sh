#!/usr/bin/env bash
# Plays the opening of a game with the mouse alone, through the X server's own input (xdotool
# under Xvfb with openbox), as a player's clicks arrive: a dialog's button, a cut strip a pixel
# high, the betting area and a button of the table, each checked by what it changed on the
# screen and on disk. Needs the Debian packages xvfb, openbox, xdotool, imagemagick and x11-utils.
# Usage: tests/x_input/check-x-input.sh [build]
set -euo pipefail
build=$(realpath "${1:-build}")
check_name="X input check"
source "$(dirname "$(realpath "$0")")/../support/check_session.sh"

start_virtual_screen
folder=$scratch/game
mkdir "$folder"
cp "$build/mirtavo" "$build/рубашка.bmp" "$folder/"
(cd "$folder" && XDG_CONFIG_HOME="$scratch/settings" exec ./mirtavo) >"$scratch/game.log" 2>&1 &
pids+=($!)

click() { # window x y
    client_area "$1"
    xdotool mousemove $((X + $2)) $((Y + $3)) click 1
}
pixel() { # window x y: RRGGBB
    client_area "$1"
    import -window root -crop 1x1+$((X + $2))+$((Y + $3)) -depth 8 txt:- |
        grep -o '#[0-9A-F]\{6\}' | head -1 | tr -d '#'
}

start=$(window_titled 'Карточная игра "Mirtavo"')
sleep 1
click "$start" 440 292 # the name box
xdotool type --delay 30 Mouse
click "$start" 96 308 # «Начать»
box=$(window_titled "ВАЖНО")
# Its one button, «OK», stands in the bottom right corner.
client_area "$box"
click "$box" $((WIDTH - 45)) $((HEIGHT - 22))
wait_for gone "ВАЖНО" || fail "a click on «OK» left the box open"
table=$(window_titled "Остановись вовремя!!!")
wait_for test -f "$folder/Mouse.mvg" || fail "no player file after «Начать»"
echo "the box's «OK»: the table opened, the player's file is on disk"

# The strips stand from row 170 to row 255, a third of them a pixel high, as row 200's; the
# table's red shows through once the deck is cut.
sleep 0.5
[ "$(pixel "$table" 20 200)" != FF0000 ] || fail "no strip shows at row 200"
click "$table" 20 200
wait_for sh -c '[ "$(import -window root -crop 1x1+$0+$1 -depth 8 txt:- |
    grep -o "#[0-9A-F]\{6\}" | head -1)" = "#FF0000" ]' $((X + 20)) $((Y + 200)) ||
    fail "a click on the strip at row 200 did not cut the deck"
echo "a strip a pixel high: the deck was cut"

# Inside the white frame, the table asks for the stake; none given costs the fine, told in a box
# whose «OK» stands in its bottom right corner too.
click "$table" 340 270
window_titled "Началось!!!" >/dev/null
xdotool key Escape
wait_for gone "Началось!!!" || fail "the stake prompt stays"
fine=$(window_titled "Mirtavo")
client_area "$fine"
click "$fine" $((WIDTH - 45)) $((HEIGHT - 22))
wait_for gone "Mirtavo" || fail "a click on the fine's «OK» left it open"
echo "the betting area: the stake was asked for; the fine's «OK» closed it"

# «Уйти.» saves the player and goes back to the start screen.
click "$table" 735 508
wait_for gone "Остановись вовремя!!!" || fail "a click on «Уйти.» left the table open"
window_titled 'Карточная игра "Mirtavo"' >/dev/null
money=$(head -1 "$folder/Mouse.mvg" | tr -d '\r')
[ "$money" = 990 ] || fail "the player left with $money $, not 990 $ after the fine"
echo "«Уйти.»: back at the start screen, the player saved with 990 \$"
echo "X input check passed"
