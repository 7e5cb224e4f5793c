#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program as a user meets it, on the X server named by DISPLAY (see scripts/with-xvfb):
# it opens an 800 x 600 window; a real click on "Oops ....." makes the widgets fall and settle at
# the bottom; a click on "Ripristina" deals them into rows below the toolbar. Screenshots decide.
#   e2e_velmora.sh PATH/TO/velmora [SHOT_DIR]
set -euo pipefail
program=$1
shots=${2:-}
tag=e2e
source "$(dirname "$0")/e2e_common.sh"

start_program env QT_QPA_PLATFORM=xcb "$program"

geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$geometry" = 800x600 ] || fail "window is $geometry, not 800x600"
settle start
# The layout at start: widgets in the band 45..300 px, nothing on the floor.
[ "$(non_silver 780x240+10+45 start)" -gt 5000 ] || fail "start: widgets missing"
[ "$(non_silver 800x250+0+340 start)" = 0 ] || fail "start: something lies on the floor"

xdotool mousemove --window "$window" 64 20 click 1
sleep 0.3
shot falling
[ "$(compare -metric AE "$shots/start.png" "$shots/falling.png" null: 2>&1 || true)" != 0 ] ||
    fail "nothing moved after Oops"
settle fallen
# Settled at the bottom: the upper half is empty, the floor is covered.
[ "$(non_silver 800x200+0+45 fallen)" = 0 ] || fail "fallen: widgets still up high"
[ "$(non_silver 800x100+0+500 fallen)" -gt 10000 ] || fail "fallen: nothing on the floor"

xdotool mousemove --window "$window" 192 20 click 1
settle rows
# Rows start at (10, 50) below the band. At 800 px the eleven widgets take at most four rows,
# which end above y = 560 even when both tall widgets push rows down twice: the floor is clear.
[ "$(non_silver 800x120+0+45 rows)" -gt 3000 ] || fail "rows: no first row"
[ "$(non_silver 800x40+0+560 rows)" = 0 ] || fail "rows: widgets left on the floor"
[ "$(non_silver 10x500+0+45 rows)" = 0 ] || fail "rows: something in the left margin"

# No warnings from a program used this way.
stop_program
echo "e2e: start, fall, settle and reset as expected (screenshots in $shots)"
