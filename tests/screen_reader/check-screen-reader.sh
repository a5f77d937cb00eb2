#!/usr/bin/env bash
# The game played at a person's pace with the keyboard alone, the real Orca listening: the
# start screen, four hands at the table (a bust, Stay and its outcome, a split; double taps at
# the table's opening, between hands, at Split and at the split's pause), the rules screen, and
# a card back chosen in the settings by typing its file's name.
# play_a_hand.py presses the keys through the X server and touches nothing in between, neither
# the accessibility tree nor the keyboard; check_orca_log.py judges, from Orca's debug log once
# Orca has quit, that each key's sentences were said within 3 s of it and that a double tap
# brought nothing. The deck is fixed by a frozen clock, from which the table seeds its shuffle,
# so each hand's money is known; the player's file is checked after.
# Needs: xvfb, openbox, xdotool, dbus, at-spi2-core, orca, speech-dispatcher, espeak-ng,
# faketime, util-linux (unshare).
# Usage: tests/screen_reader/check-screen-reader.sh [build]
set -euo pipefail
here=$(dirname "$(realpath "$0")")
build=$(realpath "${1:-build}")

check_name="screen reader check"

# Orca ends every Orca of the same user on the machine as it starts (--replace, and its check for
# another Orca), the user's own screen reader included. In a PID namespace of its own, with a
# /proc of its own, it sees only the check's processes, and when the check ends, however it ends,
# the namespace takes everything it started with it and nothing else. Without root, a user
# namespace gives the rights for it. The X server stays outside: it takes the first display
# whose lock file names no live process, and from inside it would read the numbers of the
# processes in the other servers' lock files wrong.
if [ "${MIRTAVO_IN_OWN_NAMESPACE:-}" = pid ]; then
    # The namespace's /proc goes over the machine's and stays in the namespace: mounted on a
    # private /proc, it reaches no other. (unshare's --mount-proc makes the whole tree private
    # first, which a chroot, whose root is no mount, refuses.)
    mount --make-private /proc && mount -t proc proc /proc ||
        { echo "$check_name: no /proc of its own for Orca" >&2; exit 1; }
    exec env MIRTAVO_IN_OWN_NAMESPACE=bus dbus-run-session -- "$0" "$@"
fi
source "$here/../support/check_session.sh"
if [ -z "${MIRTAVO_IN_OWN_NAMESPACE:-}" ]; then
    start_virtual_screen
    as_root=()
    [ "$(id -u)" = 0 ] || as_root=(--user --map-root-user)
    status=0
    # What the namespace leaves, killed at its deadline, goes with this scratch folder.
    env MIRTAVO_IN_OWN_NAMESPACE=pid TMPDIR="$scratch" TZ=UTC timeout -k 5 150 \
        unshare "${as_root[@]}" --pid --fork --kill-child --mount --propagation unchanged -- \
        "$0" "$@" || status=$?
    [ "$status" != 124 ] || fail "the game and Orca did not end within 150 s"
    exit "$status"
fi
# Inside the namespace every process is the check's: all of them end with it, at once, the
# speech server Orca started included.
trap 'kill -KILL -1 2>/dev/null; { wait; } 2>/dev/null; rm -rf "$scratch"' EXIT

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

# A program folder of its own with two saved players, the first of them played. The clock the
# game sees stands still at a moment whose shuffle deals the hands the plan plays; the timers
# run on the monotonic clock, which goes on. libfaketime is preloaded without its wrapper,
# which keeps a semaphore named by its process number, a number that repeats across namespaces.
folder=$scratch/game
mkdir "$folder"
cp "$build/mirtavo" "$build/рубашка.bmp" "$folder/"
printf '1000\r\n0\r\n0\r\n' >"$folder/Слепой.mvg"
printf '500\r\n2\r\n1\r\n' >"$folder/Ясный.mvg"
faketime_library=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -1)
[ -n "$faketime_library" ] || fail "no libfaketime (package faketime)"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb LD_PRELOAD=$faketime_library \
    FAKETIME='2027-01-09 02:47:15' FAKETIME_DONT_FAKE_MONOTONIC=1 \
    "$folder/mirtavo" >"$scratch/game.log" 2>&1 &
pids+=($!)
wait_for find_titled 'Карточная игра "Mirtavo"' >/dev/null ||
    fail "no start screen; the game said: $(cat "$scratch/game.log")"
# A listener hears the window and its first button before the first key.
sleep 2

cp "$build/рубашка.bmp" "$scratch/back.bmp"
/usr/bin/python3 "$here/play_a_hand.py" "$scratch/plan.json" "$scratch/back.bmp" ||
    fail "the keys could not be pressed; the game said: $(cat "$scratch/game.log")"
# Orca writes its log through a buffer: it is whole once Orca has quit.
kill -TERM "$orca"
wait_for sh -c "! kill -0 $orca 2>/dev/null" || fail "Orca did not quit"
echo "$check_name: Orca said, after each key:"
/usr/bin/python3 "$here/check_orca_log.py" "$orca_log" "$scratch/plan.json" ||
    fail "the game said: $(cat "$scratch/game.log")"
# The four hands: lost, won, and a split won and pushed.
expected=$'1100\n2\n1'
[ "$(tr -d '\r' <"$folder/Слепой.mvg")" = "$expected" ] ||
    fail "the player's file holds $(od -c "$folder/Слепой.mvg"), not 1100 $, 2 won and 1 lost"
echo "$check_name passed"
