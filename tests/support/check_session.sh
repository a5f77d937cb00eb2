# What the checks that run the real game share, sourced by them after they set check_name: a
# scratch folder, the processes they start (stopped, and the folder removed, however the check
# ends), failing with the check's name, waiting for a condition, a virtual screen with a
# window manager, and its windows found by their titles. Nothing waits for ever.

scratch=$(mktemp -d)
pids=()
# Whether a process has ended; one that waits to be reaped counts.
ended() { # pid
    local state
    state=$(ps -o stat= -p "$1") || return 0
    [[ $state == Z* ]]
}
# Every process the check started ends, a stopped one too, each given five seconds before it is
# killed: the check never waits for ever on its way out.
stop_check() {
    local pid
    for pid in "${pids[@]}"; do
        kill -CONT "$pid" 2>/dev/null || true
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        for _ in $(seq 50); do ended "$pid" && break; sleep 0.1; done
        kill -KILL "$pid" 2>/dev/null || true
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

# Starts an X server, given as the command that runs it, on a display it chooses itself
# (-displayfd), and names that display in DISPLAY. Fails at once, with the server's last words,
# when the server ends without one, and after ten seconds when it never tells one.
start_x_server() { # name command...
    local name=$1
    shift
    local log=$scratch/$name.log told=$scratch/$name.display
    "$@" -displayfd 3 3>"$told" >"$log" 2>&1 &
    local server=$!
    pids+=($server)
    for _ in $(seq 100); do
        grep -q . "$told" && break
        ended "$server" && fail "$name did not start: $(tail -3 "$log")"
        sleep 0.1
    done
    grep -q . "$told" || fail "$name told no display in ten seconds: $(tail -3 "$log")"
    DISPLAY=:$(head -1 "$told")
    export DISPLAY
}

# Xvfb with openbox on it, on a display of its own choosing; DISPLAY names it. The screen is
# larger than the table, so that a dialog centred on the screen rather than over its owner shows.
start_virtual_screen() {
    start_x_server Xvfb Xvfb -screen 0 1280x800x24 -nolisten tcp
    wait_for timeout 2 xprop -root >/dev/null 2>&1 || fail "Xvfb on $DISPLAY does not answer"
    openbox >/dev/null 2>&1 &
    pids+=($!)
    wait_for sh -c 'timeout 2 xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        fail "no openbox"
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
