#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# "Put back" with real input on the X server named by DISPLAY (see scripts/with-xvfb): the window
# falls, a fallen widget is picked up with the right button and thrown, "Put back" flies every
# widget home, and the window is exactly as it was before the fall. Screenshots decide.
#   e2e_putback.sh PATH/TO/velmora [SHOT_DIR]
set -euo pipefail
program=$1
shots=${2:-}
tag=e2e-putback
source "$(dirname "$0")/e2e_common.sh"

start_program env QT_QPA_PLATFORM=xcb "$program"
settle before
fall_to_floor

# Thrown: picked up, swung up and to the right, let go on the way.
xdotool mousemove --window "$window" "$x" "$y" mousedown 3
for step in $(seq 1 12); do
    xdotool mousemove --window "$window" $((x + 12 * step)) $((y - 25 * step))
    sleep 0.015
done
xdotool mouseup 3
settle thrown
thrown=$(compare -metric AE "$shots/fallen.png" "$shots/thrown.png" null: 2>&1 || true)
[ "$thrown" -gt 500 ] || fail "thrown: nothing moved ($thrown px changed)"

# "Put back", then the pointer off the toolbar: the window as before, pixel for pixel.
xdotool mousemove --window "$window" 320 20 click 1
xdotool mousemove --window "$window" 700 500
settle back
differing=$(compare -metric AE "$shots/before.png" "$shots/back.png" "$shots/difference.png" 2>&1 ||
    true)
[ "$differing" = 0 ] || fail "back: $differing pixels differ from the window before the fall"

stop_program
echo "e2e-putback: fell, threw ($thrown px changed), put back: 0 pixels differ (screenshots in $shots)"
