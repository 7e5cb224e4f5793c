#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The hand and the moved window, with real input on the X server named by DISPLAY (see
# scripts/with-xvfb): after the fall, a right-drag lifts a fallen widget high, and once released
# it falls back; then the window is moved left and right in small steps, and the widgets slide on
# the floor. Screenshots decide.
#   e2e_hand.sh PATH/TO/velmora [SHOT_DIR]
set -euo pipefail
program=$1
shots=${2:-}
tag=e2e-hand
source "$(dirname "$0")/e2e_common.sh"

start_program env QT_QPA_PLATFORM=xcb "$program"
settle start
fall_to_floor

# Picked up with the right button, lifted 300 px in small steps, held there for a moment.
xdotool mousemove --window "$window" "$x" "$y" mousedown 3
for step in $(seq 1 30); do
    xdotool mousemove --window "$window" "$x" $((y - 10 * step))
    sleep 0.02
done
sleep 0.8
shot held
held=$(non_silver 200x140+$((x - 100))+$((y - 370)) held)
[ "$held" -gt 300 ] || fail "held: nothing near the pointer at ($x, $((y - 300))) ($held px)"
xdotool mouseup 3
settle dropped
[ "$(non_silver 800x250+0+45 dropped)" = 0 ] || fail "dropped: a widget stayed up high"

# The window moved left and right a few times: 8 px every 10 ms, then back.
read -r wx wy < <(xdotool getwindowgeometry "$window" |
    sed -n 's/.*Position: \([-0-9]*\),\([-0-9]*\).*/\1 \2/p')
for _ in 1 2 3; do
    for dx in $(seq 8 8 120) $(seq 112 -8 0); do
        xdotool windowmove "$window" $((wx + dx)) "$wy"
        sleep 0.01
    done
done
settle shaken
slid=$(compare -metric AE "$shots/dropped.png" "$shots/shaken.png" null: 2>&1 || true)
[ "$slid" -gt 2000 ] || fail "shaken: the widgets did not slide ($slid px changed)"
[ "$(non_silver 800x250+0+45 shaken)" = 0 ] || fail "shaken: a widget stayed up high"

stop_program
echo "e2e-hand: lifted at ($x, $y), dropped, slid ($slid px) (screenshots in $shots)"
