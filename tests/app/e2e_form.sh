#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A Qt Designer form in the program, with real input on the X server named by DISPLAY (see
# scripts/with-xvfb): `velmora FORM.ui` shows the form under the toolbar band, "Oops ....." drops
# its widgets, a fallen one is picked up with the right button and thrown, "Put back" flies them
# home and the window is exactly as it was. A bad form gives one line and status 2. Screenshots
# decide.
#   e2e_form.sh PATH/TO/velmora FORM.ui [SHOT_DIR]
set -euo pipefail
program=$1
form=$2
shots=${3:-}
tag=e2e-form
source "$(dirname "$0")/e2e_common.sh"
need_tools xwininfo

# A bad form: one line, status 2, no window.
printf 'not a form\n' >"$runtime/bad.ui"
status=0
XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb "$program" "$runtime/bad.ui" >"$runtime/out" \
    2>"$runtime/err" </dev/null || status=$?
[ "$status" = 2 ] || fail "bad.ui: exit status $status, not 2"
[ "$(wc -l <"$runtime/err")" = 1 ] && grep -q "^velmora: $runtime/bad.ui: " "$runtime/err" ||
    fail "bad.ui: stderr is '$(cat "$runtime/err")'"

# The pointer off the window, where it hovers over nothing.
xdotool mousemove 1020 760
window_title=$(basename "$form" | sed 's/\./\\./g')
start_program env QT_QPA_PLATFORM=xcb "$program" "$form"
width=$(xwininfo -id "$window" | sed -n 's/^ *Width: //p')
height=$(xwininfo -id "$window" | sed -n 's/^ *Height: //p')
settle before

# A form's widgets may be nearly as wide as the form: the dialog's tab widget can come to lie
# wedged between the walls, turned, and slide down between them for a minute or more. The fall
# and the throw are over when two shots in a row differ in less than `still` pixels, or after
# `enough` seconds, with a widget on the floor: what is judged is the picture after Put back.
still=1000
enough=15

xdotool mousemove --window "$window" 64 20 click 1
xdotool mousemove 1020 760
settle fallen $still $enough
# The background: the colour most pixels of the fallen window share.
# (Read to the end: a reader that stops early would break the pipe, a failure under pipefail.)
background=$(convert "$shots/fallen.png" -format %c histogram:info:- |
    awk '$1 + 0 > most { most = $1 + 0; line = $0 } END { print line }' |
    sed -n 's/.*\(#[0-9A-F]\{6\}\).*/\1/p')
# A widget on the floor: the middle of the first run of 30 pixels not of the background, 8 px
# above the bottom edge.
read -r x y < <(convert "$shots/fallen.png" -crop "${width}x1+0+$((height - 8))" +repage txt:- |
    awk -F'[,: ]+' -v bg="$background" -v row=$((height - 8)) 'NR > 1 {
            plain = ($0 ~ bg); x = $1
            if (!plain && run == 0) start = x
            run = plain ? 0 : run + 1
            if (run == 30) { print start + 15, row; exit } }') || true
[ -n "${x:-}" ] || fail "fallen: no widget found on the floor (background $background)"

# Thrown: picked up, swung up and to the side, let go on the way.
side=1
[ "$x" -lt $((width / 2)) ] || side=-1
xdotool mousemove --window "$window" "$x" "$y" mousedown 3
for step in $(seq 1 10); do
    xdotool mousemove --window "$window" $((x + side * 8 * step)) $((y - 20 * step))
    sleep 0.015
done
xdotool mouseup 3
xdotool mousemove 1020 760
settle thrown $still $enough
thrown=$(compare -metric AE "$shots/fallen.png" "$shots/thrown.png" null: 2>&1 || true)
[ "$thrown" -gt $((3 * still)) ] || fail "thrown: nothing moved ($thrown px changed)"

# "Put back", then the pointer off the window: the window as before, pixel for pixel.
xdotool mousemove --window "$window" 320 20 click 1
xdotool mousemove 1020 760
settle back
differing=$(compare -metric AE "$shots/before.png" "$shots/back.png" "$shots/difference.png" 2>&1 ||
    true)
[ "$differing" = 0 ] || fail "back: $differing pixels differ from the window before the fall"

stop_program
echo "e2e-form: $(basename "$form") fell, threw ($thrown px changed), put back: 0 pixels differ" \
    "(screenshots in $shots)"
