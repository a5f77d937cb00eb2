#!/usr/bin/env bash
# A whole hand played without a mouse or a screen, through the real accessibility bridge: the
# game runs on a virtual screen with a window manager, in a session bus of its own with the AT-SPI
# bus, and play_a_hand.py plays a saved player's hand with Tab, the arrow keys, Space and the
# stake typed, reading the focus and the cards as Orca would; the player's file is checked after.
# Needs: xvfb, openbox, xdotool, dbus, at-spi2-core, python3-pyatspi.
# Usage: tests/screen_reader/check-screen-reader.sh [build]
set -euo pipefail
here=$(dirname "$(realpath "$0")")
build=$(realpath "${1:-build}")

if [ -z "${MIRTAVO_IN_SESSION_BUS:-}" ]; then
    exec env MIRTAVO_IN_SESSION_BUS=1 timeout 120 dbus-run-session -- "$0" "$@"
fi

check_name="screen reader check"
source "$here/../support/check_session.sh"
start_virtual_screen
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)

# A program folder of its own, with one saved player.
folder=$scratch/game
mkdir "$folder"
cp "$build/mirtavo" "$build/рубашка.bmp" "$folder/"
printf '1000\r\n0\r\n0\r\n' >"$folder/Слепой.mvg"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$folder/mirtavo" >"$scratch/game.log" 2>&1 &
pids+=($!)

# The script prints what it heard, and last the money the table told.
heard=$(/usr/bin/python3 "$here/play_a_hand.py" "Слепой.mvg") ||
    fail "the game said: $(cat "$scratch/game.log")"
echo "$heard" | head -n -1
told=$(echo "$heard" | tail -1)
money=$(head -1 "$folder/Слепой.mvg" | tr -d '\r')
[ "$money \$" = "$told" ] || fail "the table told $told, the player's file holds $money"
# A hand won or lost counts once; a push counts nothing and leaves the money as it was.
{ read -r _; read -r won; read -r lost; } < <(tr -d '\r' <"$folder/Слепой.mvg")
[ $((won + lost)) = 1 ] || { [ $((won + lost)) = 0 ] && [ "$money" = 1000 ]; } ||
    fail "the hand is not booked in the player's file: $(od -c "$folder/Слепой.mvg")"
echo "screen reader check passed"
