# What the checks that run the real game share, sourced by them after they set check_name: a
# scratch folder, the processes they start (stopped, and the folder removed, however the check
# ends), failing with the check's name, waiting for a condition, a virtual screen with a
# window manager, and its windows found by their titles.

scratch=$(mktemp -d)
pids=()
stop_check() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap stop_check EXIT

fail() {
    echo "$check_name: $*" >&2
    exit 1
}

# Waits up to the tenths of a second given for a command to succeed.
wait_tenths_for() { # tenths command...
    local tenths=$1
    shift
    for _ in $(seq "$tenths"); do "$@" && return; sleep 0.1; done
    return 1
}

# Waits up to ten seconds for a command to succeed.
wait_for() { # command...
    wait_tenths_for 100 "$@"
}

# Xvfb on the display given, or else on the first free one, with openbox on it; DISPLAY names
# it. The screen is larger than the table, so that a dialog centred on the screen rather than
# over its owner shows.
start_virtual_screen() { # [display]
    local screen=(-screen 0 1280x800x24 -nolisten tcp)
    if [ -n "${1:-}" ]; then
        Xvfb "$1" "${screen[@]}" >/dev/null 2>&1 &
        pids+=($!)
        DISPLAY=$1
    else
        Xvfb -displayfd 3 "${screen[@]}" 3>"$scratch/display" >/dev/null 2>&1 &
        pids+=($!)
        wait_for grep -q . "$scratch/display" || fail "Xvfb found no free display"
        DISPLAY=:$(head -1 "$scratch/display")
    fi
    export DISPLAY
    wait_for xprop -root >/dev/null 2>&1 || fail "no X server on $DISPLAY"
    openbox >/dev/null 2>&1 &
    pids+=($!)
    wait_for sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "no openbox"
}

# The client windows the window manager lists.
windows() { xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*' || true; }
# The title the window manager shows, as the window system holds it (_NET_WM_NAME).
title_of() { # window
    xprop -id "$1" -notype _NET_WM_NAME 2>/dev/null |
        sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p' | sed 's/\\"/"/g; s/\\\\/\\/g'
}
find_titled() { # title
    local w
    for w in $(windows); do
        [ "$(title_of "$w")" = "$1" ] && echo "$w" && return 0
    done
    return 1
}
# The window whose title is exactly the one given, waited for.
window_titled() { # title
    wait_for find_titled "$1" >/dev/null ||
        fail "no window titled exactly '$1': $(for w in $(windows); do printf '"%s" ' "$(title_of "$w")"; done)"
    find_titled "$1"
}
gone() { ! find_titled "$1" >/dev/null; }

# The client area of a window on the screen: X, Y, WIDTH and HEIGHT.
client_area() {
    local info
    info=$(xwininfo -id "$1")
    X=$(sed -n 's/ *Absolute upper-left X: *//p' <<<"$info")
    Y=$(sed -n 's/ *Absolute upper-left Y: *//p' <<<"$info")
    WIDTH=$(sed -n 's/ *Width: *//p' <<<"$info")
    HEIGHT=$(sed -n 's/ *Height: *//p' <<<"$info")
}
