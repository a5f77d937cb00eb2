#!/usr/bin/env bash
# Builds the Debian package from a build folder, checks it with lintian, unpacks it into a
# scratch root and plays the unpacked game's first steps on a virtual screen, as a user with a
# scratch home: the start screen shows, the default card back is copied into that home's data
# folder, and a player created on the start screen lands there, not beside the program.
# Needs: dpkg-dev, file, lintian, xvfb, xdotool, x11-utils.
# Usage: packaging/check-package.sh [build]
set -euo pipefail
build=$(realpath "${1:-build}")
check_name="package check"
source "$(dirname "$(realpath "$0")")/../tests/support/check_session.sh"

rm -f "$build"/mirtavo_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/mirtavo_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single mirtavo_*.deb"
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
[ "$(basename "$deb")" = "mirtavo_${version}_$(dpkg --print-architecture).deb" ] ||
    fail "unexpected name $(basename "$deb")"

# Every tag lintian still reports is explained in packaging/CMakeLists.txt; none may be an
# error or a warning.
# The game has no homepage, so its metainfo names none; appstream 1.0 warns of that
# (url-homepage-missing), and lintian reports its validation as failed. packaging/check-install.sh
# validates the metainfo pedantically with only that warning lowered, so the tag is suppressed here
# where that appstream is.
suppressed=()
appstream_version=$(appstreamcli --version | grep -o '[0-9][0-9.]*' | head -1)
if dpkg --compare-versions "$appstream_version" ge 1.0; then
    suppressed=(--suppress-tags appstream-metadata-validation-failed)
fi
lintian --fail-on error,warning --display-info "${suppressed[@]}" "$deb"

depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 fonts-liberation fonts-urw-base35 fonts-dejavu-core qt6-translations-l10n; do
    [[ ", $depends," == *", $p"[\ ,]* ]] || fail "Depends lacks $p: $depends"
done

root=$scratch/root
dpkg-deb -x "$deb" "$root"
game=$root/usr/games/mirtavo
installed_back=$root/usr/share/mirtavo/рубашка.bmp
[ -x "$game" ] && [ -f "$installed_back" ] || fail "the game or its card back is missing"

# No display at all: answering --version must not need one.
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$game" --version)" = "Mirtavo $version" ] ||
    fail "--version does not print Mirtavo $version"

start_x_server Xvfb Xvfb -screen 0 1024x768x24 -dpi 96 -nolisten tcp
wait_for timeout 2 xdotool getdisplaygeometry >/dev/null 2>&1 ||
    fail "Xvfb on $DISPLAY does not answer"

home=$scratch/home
mkdir "$home"
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME HOME="$home" QT_QPA_PLATFORM=xcb \
    "$game" >"$scratch/game.log" 2>&1 &
pids+=($!)
caption='Карточная игра "Mirtavo"'
window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$caption" | head -1) ||
    fail "the start screen did not show: $(cat "$scratch/game.log")"
# The title the window system shows is the caption alone.
[ "$(xdotool getwindowname "$window")" = "$caption" ] ||
    fail "the start screen is titled $(xdotool getwindowname "$window")"
eval "$(xdotool getwindowgeometry --shell "$window")"
# 7920 x 6000 twips at 96 dpi.
[ "$WIDTH"x"$HEIGHT" = 528x400 ] || fail "the start screen is ${WIDTH}x$HEIGHT, not 528x400"

data=$home/.local/share/mirtavo
cmp -s "$installed_back" "$data/рубашка.bmp" || fail "the default card back is not in $data"
[ "$(stat -c %a "$data")" = 700 ] || fail "$data can be read by other users"

# A point of the start screen, given in twips.
click() { # left top
    xdotool mousemove --window "$window" $(($1 * WIDTH / 7920)) $(($2 * HEIGHT / 6000)) click 1
}
click 6600 4380 # the name box
xdotool type --delay 30 Tester
click 1440 4620 # «Начать»
player=$data/Tester.mvg
wait_for test -f "$player" || fail "no player file in $data: $(ls -A "$data")"
cmp -s "$player" <(printf '1000\r\n0\r\n0\r\n') || fail "the new player's file is wrong: $(od -c "$player")"
[ -z "$(find "$root" -name '*.mvg')" ] || fail "a player file was written beside the program"
echo "package check passed: $(basename "$deb")"
