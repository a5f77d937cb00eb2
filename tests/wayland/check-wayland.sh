#!/usr/bin/env bash
# Starts the game in a Wayland session with XWayland, as Debian's desktops start them, under
# weston's headless backend: left to choose, the game opens its start screen on X, where the
# window manager gets the layout's frame hints; asked for Wayland, or with no X display to reach,
# it opens natively and paints. Needs the Debian packages weston, xwayland, qt6-wayland, xdotool
# and x11-utils. Takes about a second. Usage: tests/wayland/check-wayland.sh [build]
set -euo pipefail
build=$(realpath "${1:-build}")
check_name="wayland check"
source "$(dirname "$(realpath "$0")")/../support/check_session.sh"

# Wayland wants a runtime folder of the user's alone.
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=mirtavo-check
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
pids+=($!)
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

# Natively on Wayland, the start screen paints: the start-up probe prints the time it took and
# ends. A DISPLAY nobody serves is no X display, and costs no warning.
free_display=:$(($(sed 's/^://' <<<"$DISPLAY") + 100))
[ ! -e "/tmp/.X${free_display#:}-lock" ] || fail "$free_display is taken"
paints_natively() { # how, environment...
    local how=$1 painted
    shift
    painted=$(env "$@" MIRTAVO_PROBE_T0="$(date +%s%N)" timeout 20 \
        "$folder/mirtavo-startup-game" 2>"$scratch/probe.log") ||
        fail "$how: the start screen did not paint: $(cat "$scratch/probe.log")"
    ! grep -q 'qt\.qpa' "$scratch/probe.log" || fail "$how: $(cat "$scratch/probe.log")"
    echo "natively, $how: painted after ${painted%% *} ms"
}
paints_natively "asked for by QT_QPA_PLATFORM=wayland" QT_QPA_PLATFORM=wayland
paints_natively "no X display" -u DISPLAY
paints_natively "DISPLAY=$free_display answering nothing" DISPLAY="$free_display"
echo "wayland check passed"
