#!/usr/bin/env bash
# Plays the opening of a game on a virtual screen with a window manager, takes screenshots of
# every screen and of dialogs over them, and checks what the window system shows: each window's
# exact title, each dialog's owner and place over it, the hint's red, and that leaving the
# stacked table ends it.
# Needs the Debian packages xvfb, openbox, xdotool, imagemagick and x11-utils.
# Usage: tools/screenshots.sh [build] [out]; fails on the first wrong window. Xvfb takes a free
# display of its own choosing, and the check fails at once when it does not start.
set -euo pipefail
build=$(realpath "${1:-build}")
out=$(realpath -m "${2:-docs/screenshots}")
mkdir -p "$out"

check_name=screenshots
source "$(dirname "$(realpath "$0")")/../tests/support/check_session.sh"
folder=$scratch/game
mkdir "$folder"
cp "$build/mirtavo" "$build/рубашка.bmp" "$folder/"
start_virtual_screen

# A click at a point of a window's client area.
click() { # window x y [button]
    client_area "$1"
    xdotool mousemove $((X + $2)) $((Y + $3)) click "${4:-1}"
}
# The frame of a window on the screen, doubled so that its middle is whole: X2 and Y2, twice the
# middle's place.
frame_middle() {
    local left right top bottom
    IFS=, read -r left right top bottom <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS |
        grep -o '[0-9][0-9, ]*$' | tr -d ' ')"
    client_area "$1"
    X2=$((2 * (X - left) + WIDTH + left + right))
    Y2=$((2 * (Y - top) + HEIGHT + top + bottom))
}
# Twice the distance between the middles of two windows' frames, across and down: DX2 and DY2.
frames_apart() { # window window
    frame_middle "$1"
    DX2=$X2 DY2=$Y2
    frame_middle "$2"
    DX2=$((DX2 - X2)) DY2=$((DY2 - Y2))
}
centred() { # dialog owner
    frames_apart "$1" "$2"
    [ "${DX2#-}" -le 2 ] && [ "${DY2#-}" -le 2 ]
}
# The dialog belongs to the owner (WM_TRANSIENT_FOR) and the middle of its frame lies on the
# middle of the owner's frame, to a pixel. The first dialog of its kind may move once it is
# framed, when its frame is not the one foreseen.
check_over() { # dialog owner
    local transient
    transient=$(xprop -id "$1" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*' || true)
    if [ -z "$transient" ] || [ $((transient)) -ne $(($2)) ]; then
        fail "'$(title_of "$1")' is not owned by '$(title_of "$2")'"
    fi
    wait_tenths_for 10 centred "$1" "$2" || true
    echo "'$(title_of "$1")' over '$(title_of "$2")', the middles of their frames" \
        "$(awk -v x="$DX2" -v y="$DY2" 'BEGIN { print x / 2 ", " y / 2 }') apart"
    centred "$1" "$2" || fail "'$(title_of "$1")' is not centred over its owner"
}
# A screenshot of a window with its frame, and of the dialogs that lie over it.
shot() { # name window
    local extents left right top bottom
    extents=$(xprop -id "$2" _NET_FRAME_EXTENTS | grep -o '[0-9][0-9, ]*$' | tr -d ' ')
    IFS=, read -r left right top bottom <<<"$extents"
    client_area "$2"
    import -window root -crop $((WIDTH + left + right))x$((HEIGHT + top + bottom))+$((X - left))+$((Y - top)) +repage "$out/$1.png"
}
# The colour of a pixel of a window's client area on the screen, as RRGGBB.
pixel() { # window x y
    client_area "$1"
    import -window root -crop 1x1+$((X + $2))+$((Y + $3)) -depth 8 txt:- |
        grep -o '#[0-9A-F]\{6\}' | head -1 | tr -d '#'
}
# Whether a colour shows anywhere in a rectangle of a window's client area.
shows_colour() { # window x y width height RRGGBB
    client_area "$1"
    # grep reads to the end: a grep -q that stops early would fail the pipe.
    import -window root -crop "$4x$5+$((X + $2))+$((Y + $3))" -depth 8 txt:- | grep "#$6" >/dev/null
}

# As a Russian desktop runs it, from its program folder, with Qt's settings of its own: the file
# dialog opens there, in Russian, rather than where the user's file dialogs last were.
mkdir "$folder/Рисунки"
(cd "$folder" && LC_ALL=ru_RU.UTF-8 XDG_CONFIG_HOME="$folder/settings" exec "$folder/mirtavo") \
    >/dev/null 2>&1 &
game=$!
pids+=($!)

start=$(window_titled 'Карточная игра "Mirtavo"')
sleep 3.5
shot start-gallery-half "$start"
click "$start" 96 348 # Выход
box=$(window_titled "Попытка выхода из игры")
check_over "$box" "$start"
sleep 0.3
shot start-exit-question "$start"
xdotool key Escape
wait_for gone "Попытка выхода из игры" || fail "the exit question stays"
sleep 5
shot start-gallery-complete "$start"

click "$start" 276 308 # Правила
rules=$(window_titled "Правила игры.")
sleep 0.5
shot rules "$rules"
click "$rules" 120 200 5
click "$rules" 120 200 5
sleep 0.3
shot rules-scrolled "$rules"
timeout 10 xdotool windowactivate --sync "$rules" key alt+F4 ||
    fail "the rules window takes no focus"
wait_for gone "Правила игры." || fail "the rules window stays"

click "$start" 276 348 # Настройки
settings=$(window_titled "Настройки")
click "$settings" 256 40 # Загрузить
chooser=$(window_titled "Выберите себе по вкусу")
check_over "$chooser" "$settings"
# The file dialog alone: its columns and side bar whole.
sleep 1
shot settings-file-dialog "$chooser"
xdotool key Escape
wait_for gone "Выберите себе по вкусу" || fail "the file dialog stays"
click "$settings" 30 180 # the hint
sleep 0.3
shot settings "$settings"
click "$settings" 228 140 # OK
wait_for gone "Настройки" || fail "the settings stay"

click "$start" 440 292
xdotool type --delay 50 "Player"
click "$start" 96 308 # Начать
box=$(window_titled "ВАЖНО")
check_over "$box" "$start"
xdotool key Return
table=$(window_titled "Остановись вовремя!!!")
sleep 1
shot table-strips "$table"

# The keyboard's way through the table: from the summary, where the focus rests as the table
# opens and which shows nothing, Tab reaches the strips in the deck's order, then the betting
# area; each shows the focus, and Shift+Tab goes back to the summary.
xdotool key --delay 30 $(printf 'Tab %.0s' $(seq 26))
sleep 0.3
[ "$(pixel "$table" 20 211)" = 000000 ] || fail "the 26th strip does not show the focus"
shot table-focus-strip "$table"
xdotool key --delay 30 $(printf 'Tab %.0s' $(seq 27))
sleep 0.3
shows_colour "$table" 290 162 12 141 FFFF00 || fail "Tab shows no focus frame in the betting area"
[ "$(pixel "$table" 20 211)" = 000000 ] && fail "the 26th strip shows the focus it lost"
shot table-focus-betting-area "$table"
xdotool key --delay 30 $(printf 'shift+Tab %.0s' $(seq 53))
sleep 0.3

strip() { click "$table" 20 200; } # the middle of the cut strips
bet() { # stake
    click "$table" 340 270 # in the betting area, below the stake
    local prompt
    prompt=$(window_titled "Началось!!!")
    check_over "$prompt" "$table"
    sleep 0.3
    xdotool type "$1"
    xdotool key Return
}
strip
sleep 0.3
bet 1x
box=$(window_titled "Mirtavo")
check_over "$box" "$table"
sleep 0.3
shot table-fine "$table"
# The fine alone: a box without an icon.
shot message-fine "$box"
xdotool key Return
wait_for gone "Mirtavo" || fail "the fine stays"

# Hands until the hint paints one of Hit, Split and Surrender.
hinted=
for hand in $(seq 12); do
    strip # cuts when the shoe is used up; a click on the bare table otherwise
    sleep 0.5
    bet 100
    # The dealer's first card may be an ace.
    if wait_tenths_for 10 find_titled "Возможен Миртаво" >/dev/null; then
        check_over "$(find_titled "Возможен Миртаво")" "$table"
        xdotool key Escape
    fi
    sleep 0.7
    [ "$hand" = 1 ] && shot table-hand "$table"
    # The faces of Hit, Stay, Split and Surrender, by their left edges. Stay is never advised,
    # and shows that the points lie on the buttons rather than on the red table.
    [ "$(pixel "$table" 116 508)" != FF0000 ] || fail "Stay is red, or no button is where it belongs"
    for left in 16 304 400; do
        [ "$(pixel "$table" $((left + 4)) 508)" = FF0000 ] && hinted=yes
    done
    [ -n "$hinted" ] && shot table-hint "$table"
    click "$table" 155 508 # Stay
    sleep 0.7
    [ "$hand" = 1 ] && shot table-settled "$table"
    [ -n "$hinted" ] && break
done
[ -n "$hinted" ] || fail "no button face of exactly #FF0000 in twelve hands"
# A mouse player never sees the keyboard's focus in the betting area.
shows_colour "$table" 290 162 12 141 FFFF00 && fail "the betting area shows a focus after clicks"

# The pause between two split hands, which a shuffled deck reaches only by chance: a table whose
# deck deals a pair of eights against a 10 over a 9, the first hand losing 100 on a 10 (18)
# against 10 and 10. While the table waits for a click, the money shows the loss.
kill "$game"
wait_for gone "Остановись вовремя!!!" || fail "the game stays"
LC_ALL=ru_RU.UTF-8 "$build/mirtavo-stacked-table" 81 82 104 93 101 102 103 74 >/dev/null 2>&1 &
stacked=$!
pids+=($!)
table=$(window_titled "Остановись вовремя!!!")
sleep 0.5
strip
bet 100
sleep 0.5
click "$table" 352 508 # Split
sleep 0.5
click "$table" 155 508 # Stay
sleep 0.7
shot table-split-pause "$table"
click "$table" 700 300 # the bare table: the second hand is laid out
sleep 1
click "$table" 155 508 # Stay
sleep 0.7

# «Уйти.» ends the stacked table: the window goes, and the process with it.
click "$table" 730 508 # Уйти.
wait_for gone "Остановись вовремя!!!" || fail "«Уйти.» leaves the stacked table open"
wait_for ended "$stacked" || fail "the stacked table runs on after «Уйти.»"
wait "$stacked" || fail "the stacked table ended with status $? on «Уйти.»"
echo "screenshots in $out"
