#!/usr/bin/env bash
# Starts the game in a Wayland session with XWayland, as Debian's desktops start them, under
# weston's headless backend: left to choose, the game opens its start screen on X, where the
# window manager gets the layout's frame hints; asked for Wayland, or with no X display to reach,
# it opens natively and paints, and the compositor's own record of its windows (WAYLAND_DEBUG)
# shows it there. An X display that is gone, silent or without the screen named gives way to
# Wayland within a second, with a line on standard error; with no Wayland either, the game says
# why and ends, as it does when the platform asked for is not there. Needs the Debian packages
# weston, xwayland, qt6-wayland, xdotool, x11-utils, xvfb and dbus-x11.
# Takes about five seconds. Usage: tests/wayland/check-wayland.sh [build]
set -euo pipefail
build=$(realpath "${1:-build}")
check_name="wayland check"
source "$(dirname "$(realpath "$0")")/../support/check_session.sh"

# Wayland wants a runtime folder of the user's alone.
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=mirtavo-check
# XWayland puts its socket there; a system that never ran an X server lacks the folder.
[ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix
weston --backend=headless-backend.so --xwayland --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    --log="$scratch/weston.log" >/dev/null 2>&1 &
pids+=($!)
# The display of weston's XWayland, once weston has opened it.
xwayland_display() {
    sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$scratch/weston.log" 2>/dev/null |
        grep .
}
wait_for xwayland_display >/dev/null ||
    fail "weston opened no XWayland display: $(cat "$scratch/weston.log" 2>/dev/null)"
DISPLAY=$(xwayland_display)
export DISPLAY

folder=$scratch/game
mkdir "$folder"
cp "$build/mirtavo" "$build/mirtavo-startup-game" "$build/рубашка.bmp" "$folder/"
unset QT_QPA_PLATFORM

# Left to choose, with both displays there: an X window, titled exactly, without the minimise,
# maximise and close functions (the Motif hints' second field).
"$folder/mirtavo" >"$scratch/game.log" 2>&1 &
on_x=$!
pids+=($on_x)
caption='Карточная игра "Mirtavo"'
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$caption" | head -1) ||
    fail "no start screen on XWayland's display $DISPLAY: $(cat "$scratch/game.log")"
title=$(xprop -id "$window" -notype _NET_WM_NAME | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p' |
    sed 's/\\"/"/g')
[ "$title" = "$caption" ] || fail "the start screen on X is titled $title"
hints=$(xprop -id "$window" -notype _MOTIF_WM_HINTS | grep -o '0x[0-9a-f]*' | tr '\n' ' ')
read -r flags functions _ <<<"$hints"
# Functions given (1); neither minimise (8), maximise (16) nor close (32) among them.
if [ $((flags & 1)) -eq 0 ] || [ $((functions & (8 | 16 | 32))) -ne 0 ]; then
    fail "the start screen's frame hints reach the window manager as $hints"
fi
echo "on XWayland: the start screen, titled $title, frame hints $hints"
kill "$on_x"
wait_for sh -c '! xdotool search --onlyvisible --name "^$0" >/dev/null' "$caption" ||
    fail "the start screen on X stays"

# Natively on Wayland, the start screen paints: the start-up probe prints the time it took and
# ends, and the compositor was asked for a window of the start screen's title (libwayland names
# the object xdg_toplevel@N on Debian 12, xdg_toplevel#N on Debian 13).
on_wayland='xdg_toplevel[@#][0-9]*\.set_title("Карточная игра '
paints_natively() { # how, the line told ("" for none), environment...
    local how=$1 told=$2 painted
    shift 2
    painted=$(env "$@" WAYLAND_DEBUG=1 MIRTAVO_PROBE_T0="$(date +%s%N)" timeout 20 \
        "$folder/mirtavo-startup-game" 2>"$scratch/probe.log") ||
        fail "$how: the start screen did not paint: $(grep -v '^\[' "$scratch/probe.log")"
    grep -q "$on_wayland" "$scratch/probe.log" || fail "$how: the start screen is not on Wayland"
    ! grep -q 'qt\.qpa' "$scratch/probe.log" || fail "$how: $(grep 'qt\.qpa' "$scratch/probe.log")"
    local lines
    lines=$(grep '^mirtavo: ' "$scratch/probe.log" || true)
    if [ -z "$told" ]; then
        [ -z "$lines" ] || fail "$how: $lines"
    else
        [ "$(wc -l <<<"$lines")" = 1 ] && [[ $lines == *"$told"* ]] ||
            fail "$how: told '$lines' rather than '$told'"
        echo "  $lines"
    fi
    echo "natively, $how: painted after ${painted%% *} ms"
}
paints_natively "asked for by QT_QPA_PLATFORM=wayland" "" QT_QPA_PLATFORM=wayland
paints_natively "no X display" "" -u DISPLAY

# A platform asked for and not there is told as the game's own choice is, and ends the game.
asked_for() { # how, the line told, environment (one word each), arguments...
    local how=$1 expected=$2 environment=$3 status=0 told
    shift 3
    # shellcheck disable=SC2086
    env $environment timeout 20 "$folder/mirtavo" "$@" >"$scratch/asked.log" 2>&1 || status=$?
    told=$(cat "$scratch/asked.log")
    [ "$status" = 1 ] && [[ $told == "mirtavo: "*"$expected"*": игре негде открыться" ]] ||
        fail "$how: exit $status, $told"
    echo "$how: exit $status, $told"
}
# The X display is gone, or has no such screen, or accepts and never answers (a stopped server).
free_display=:$(($(sed 's/^://' <<<"$DISPLAY") + 100))
[ ! -e "/tmp/.X${free_display#:}-lock" ] || fail "$free_display is taken"
asked_for "QT_QPA_PLATFORM=xcb, X display gone" "недоступен" \
    "QT_QPA_PLATFORM=xcb DISPLAY=$free_display"
asked_for "QT_QPA_PLATFORM=wayland, no such socket" "нет сокета Wayland" \
    "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere"
paints_natively "DISPLAY=$free_display answering nothing" "недоступен" DISPLAY="$free_display"
paints_natively "DISPLAY=$DISPLAY.7, no such screen" "нет такого экрана" DISPLAY="$DISPLAY.7"
xwayland=$DISPLAY
start_x_server Xvfb Xvfb -nolisten tcp
silent_display=$DISPLAY silent=${pids[-1]}
DISPLAY=$xwayland
kill -STOP "$silent"
paints_natively "DISPLAY=$silent_display that never answers" "не ответил за 1000 мс" \
    DISPLAY="$silent_display"
# With no session bus named, the accessibility bridge looks for one through X (dbus-x11's
# autolaunch), which would wait on the stopped server for ever: the game forgets that display.
command -v dbus-launch >/dev/null ||
    fail "dbus-x11 is not installed: the X11 autolaunch goes untested"
paints_natively "DISPLAY=$silent_display that never answers, no session bus" \
    "не ответил за 1000 мс" -u DBUS_SESSION_BUS_ADDRESS DISPLAY="$silent_display"
asked_for "-platform xcb, X display silent" "не ответил за 1000 мс" "DISPLAY=$silent_display" \
    -platform xcb
kill -CONT "$silent"

# On X, the game says nothing to the compositor; with neither display it says why and ends.
env WAYLAND_DISPLAY=nowhere WAYLAND_DEBUG=1 timeout 20 "$folder/mirtavo" >"$scratch/nowhere.log" \
    2>&1 &
pids+=($!)
timeout 20 xdotool search --sync --onlyvisible --name "^$caption" >/dev/null ||
    fail "WAYLAND_DISPLAY naming no socket: no start screen on X: $(cat "$scratch/nowhere.log")"
! grep -q 'xdg_toplevel' "$scratch/nowhere.log" || fail "the start screen on X asked Wayland too"
echo "WAYLAND_DISPLAY naming no socket: the start screen on X"
status=0
env WAYLAND_DISPLAY=nowhere DISPLAY="$free_display" timeout 20 "$folder/mirtavo" \
    >"$scratch/neither.log" 2>&1 || status=$?
told=$(cat "$scratch/neither.log")
[ "$status" = 1 ] && [[ $told == "mirtavo: "*"недоступен"*"сокета Wayland"* ]] ||
    fail "with neither display: exit $status, $told"
echo "neither display: exit $status, $told"

echo "wayland check passed"
