#!/usr/bin/env bash
# A whole hand played without a mouse or a screen, through the real accessibility bridge and the
# real Orca: the game runs on a virtual screen with a window manager, in a session bus of its own
# with the AT-SPI bus, and play_a_hand.py plays a saved player's hand with Tab, the arrow keys,
# Space and the stake typed, reading the focus and the cards through the bridge; the player's
# file is checked after. Orca runs all along with settings of its own, speaking through
# speech-dispatcher and espeak-ng to ALSA's "null" device, and check_orca_log.py checks its debug
# log for what it said by itself: the chosen player, the cards, the outcome, the money, the rules.
# Needs: xvfb, openbox, xdotool, dbus, at-spi2-core, python3-pyatspi, orca, speech-dispatcher,
# espeak-ng.
# Usage: tests/screen_reader/check-screen-reader.sh [build]
set -euo pipefail
here=$(dirname "$(realpath "$0")")
build=$(realpath "${1:-build}")

if [ -z "${MIRTAVO_IN_SESSION_BUS:-}" ]; then
    exec env MIRTAVO_IN_SESSION_BUS=1 timeout 180 dbus-run-session -- "$0" "$@"
fi

check_name="screen reader check"
source "$here/../support/check_session.sh"
start_virtual_screen
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)

# Orca and the speech server it starts keep their settings, sockets and log in the scratch
# folder; the speech goes nowhere.
home=$scratch/home
mkdir -p "$home/config/speech-dispatcher" "$home/run"
chmod 700 "$home/run"
cat >"$home/config/speech-dispatcher/speechd.conf" <<'EOF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "ru"
EOF
orca_log=$scratch/orca.log
HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
    XDG_RUNTIME_DIR=$home/run orca --replace --debug-file="$orca_log" >"$scratch/orca.out" 2>&1 &
orca=$!
pids+=($orca)
wait_for grep -qs "SPEECH OUTPUT: 'Screen reader on" "$orca_log" ||
    fail "Orca did not start: $(cat "$scratch/orca.out")"

# A program folder of its own, with one saved player.
folder=$scratch/game
mkdir "$folder"
cp "$build/mirtavo" "$build/рубашка.bmp" "$folder/"
printf '1000\r\n0\r\n0\r\n' >"$folder/Слепой.mvg"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$folder/mirtavo" >"$scratch/game.log" 2>&1 &
pids+=($!)

# The script prints what it heard, and last the money the table told.
heard=$(MIRTAVO_WITH_ORCA=1 /usr/bin/python3 "$here/play_a_hand.py" "Слепой.mvg") ||
    fail "the game said: $(cat "$scratch/game.log")"
echo "$heard" | head -n -1
told=$(echo "$heard" | tail -1)
money=$(head -1 "$folder/Слепой.mvg" | tr -d '\r')
[ "$money \$" = "$told" ] || fail "the table told $told, the player's file holds $money"
# Orca writes its log through a buffer: it is whole once Orca has quit.
kill -TERM "$orca"
wait_for sh -c "! kill -0 $orca 2>/dev/null" || fail "Orca did not quit"
/usr/bin/python3 "$here/check_orca_log.py" "$orca_log" "Слепой" "1000 \$" "$money \$"
# A hand won or lost counts once; a push counts nothing and leaves the money as it was.
{ read -r _; read -r won; read -r lost; } < <(tr -d '\r' <"$folder/Слепой.mvg")
[ $((won + lost)) = 1 ] || { [ $((won + lost)) = 0 ] && [ "$money" = 1000 ]; } ||
    fail "the hand is not booked in the player's file: $(od -c "$folder/Слепой.mvg")"
echo "screen reader check passed"
