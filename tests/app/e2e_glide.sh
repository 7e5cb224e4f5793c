#!/usr/bin/env bash
# A window that its window manager glides at a steady speed leaves what lies in it as it lies, on
# the X server named by DISPLAY (see scripts/with-xvfb; a screen at least 2600 px wide): under
# openbox, once the fall has settled, window_glide moves the window right by 2 px per move, a
# configure request each, at 50 and then at 75 moves a second, each move up to 2 ms early or late.
# The start jolts the widgets; 7 s and 10 s into the glide they have long come to rest, and the
# window below the toolbar must look the same in both screenshots.
#   e2e_glide.sh PATH/TO/velmora PATH/TO/window_glide [SHOT_DIR]
set -euo pipefail
program=$1
glide=$2
shots=${3:-$(mktemp -d)}
mkdir -p "$shots"
tag=e2e-glide
source "$(dirname "$0")/../../scripts/lib/program-on-x.sh"
source "$(dirname "$0")/window-manager.sh"
need_tools xdotool import compare convert
fail_note="screenshots in $shots"

start_window_manager "$shots/openbox.log"
start_program env QT_QPA_PLATFORM=xcb "$program"
settle start
fall_to_floor

report=
for rate in 50 75; do
    # From the screen's left edge, so that 10.5 s of the glide stay on the screen.
    xdotool windowmove "$window" 0 60
    settle "before$rate"
    "$glide" "$window" "$rate" 2 "$rate" 2,0,10.5 >"$shots/glide$rate.log" &
    glider=$!
    sleep 7
    shot "glide${rate}_7s"
    sleep 3
    shot "glide${rate}_10s"
    wait "$glider" || fail "window_glide failed: $(cat "$shots/glide$rate.log")"
    for at in 7s 10s; do
        convert "$shots/glide${rate}_$at.png" -crop 800x555+0+45 +repage "$shots/below${rate}_$at.png"
    done
    changed=$(compare -metric AE "$shots/below${rate}_7s.png" "$shots/below${rate}_10s.png" \
        null: 2>&1 || true)
    [[ $changed =~ ^[0-9]+$ ]] || fail "glide at $rate/s: cannot compare: $changed"
    timing=$(grep '^#' "$shots/glide$rate.log" | cut -c3-)
    [ "$changed" = 0 ] || fail "glide at $rate/s: $changed px changed between 7 s and 10 s ($timing)"
    report+=" $rate/s: 0 px changed ($timing);"
done

stop_program
echo "e2e-glide:$report screenshots in $shots"
