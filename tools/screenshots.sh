#!/usr/bin/env bash
# Plays the opening of a game under a virtual screen and takes screenshots of the start screen
# (gallery half turned and complete) and of the table (strips showing, a hand dealt, settled).
# Needs: xvfb, xdotool, imagemagick (Debian packages). Usage: tools/screenshots.sh [build] [out]
set -euo pipefail
build=$(realpath "${1:-build}")
out=$(realpath -m "${2:-docs/screenshots}")
mkdir -p "$out"
display=:77
Xvfb $display -screen 0 800x560x24 >/dev/null 2>&1 &
xvfb=$!
folder=$(mktemp -d)
cp "$build/mirtavo" "$build/рубашка.bmp" "$folder/"
trap 'kill $xvfb 2>/dev/null; pkill -f "$folder/mirtavo" 2>/dev/null; rm -rf "$folder"' EXIT
export DISPLAY=$display
sleep 1
"$folder/mirtavo" &
shot() { import -window root "$out/$1.png"; }
sleep 4; shot start-gallery-half
sleep 5; shot start-gallery-complete
xdotool mousemove 440 292 click 1; xdotool type --delay 120 "Player"
xdotool mousemove 95 308 click 1; sleep 1; xdotool key Return; sleep 1
shot table-strips
xdotool mousemove 20 230 click 1; sleep 0.3
xdotool mousemove 330 200 click 1; sleep 0.7; xdotool type "100"; xdotool key Return; sleep 0.7
shot table-hand
xdotool mousemove 155 529 click 1; sleep 0.7
shot table-settled
echo "screenshots in $out"
