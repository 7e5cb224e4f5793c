#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A window that its window manager glides at a steady speed leaves what lies in it as it lies, on
# the X server named by DISPLAY (see scripts/with-xvfb; a screen at least 2600 px wide): under
# openbox, once the fall has settled, window_glide moves the window right by 2 px per move, a
# configure request each, at 50 and then at 75 moves a second, each move up to 2 ms early or late.
# The start jolts the widgets; 7 s and 10 s into the glide they have long come to rest, and the
# window below the toolbar must look the same in both screenshots.
# The program records the places it was told and what it felt (VELMORA_WINDOW_PLACES): a jolt from
# 1 s into the glide on fails the test, even where the pictures do not show it. On a loaded
# machine openbox may leave the window where it is for longer than a stop's silence (0.18 s) and
# then catch up: the window stopped and jumped, which is no steady glide, and it is tried again. The world steps by the wall clock, and
# on a loaded machine a pile may go on moving for a long time with no jolt at all: the glide then
# starts after 20 s of waiting for it, and a glide whose pictures differ with no jolt says
# nothing of the window's motion and is tried again, three times at most; then the test is
# skipped, saying so.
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
places=$shots/places.txt
rm -f "$places"
start_program env QT_QPA_PLATFORM=xcb VELMORA_WINDOW_PLACES="$places" "$program"
settle start
# The fall; a pile that a loaded machine keeps restless is waited for 30 s at most (see below).
xdotool mousemove --window "$window" 64 20 click 1
settle fallen 0 30

# The jolts felt from FROM to TO (s on the monotonic clock), as "TIME DX DY" lines.
jolts_between() {
    awk -v from="$1" -v to="$2" '$1 == "J" && $2 >= from && $2 <= to { print $2, $3, $4 }' \
        "$places"
}

# The longest interval between two places that ends from FROM to TO (s), in ms.
longest_silence() {
    awk -v from="$1" -v to="$2" '$1 == "P" {
        if (last != "" && $2 >= from && $2 <= to && $2 - last > most) most = $2 - last
        last = $2 }
        END { printf "%d", most * 1000 }' "$places"
}

# One glide at RATE moves a second; sets `changed` (px), `start` (s), `jolts` and `still` (ms).
glide_once() {
    local rate=$1 at
    # From the screen's left edge, so that 10.5 s of the glide stay on the screen.
    xdotool windowmove "$window" 0 60
    settle "before$rate" 0 20
    "$glide" "$window" "$rate" 2 "$rate" 2,0,10.5 >"$shots/glide$rate.log" &
    local glider=$!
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
    start=$(awk '$1 == "M" { print $2; exit }' "$shots/glide$rate.log")
    local from to
    from=$(awk -v s="$start" 'BEGIN { printf "%.6f", s + 1 }')
    to=$(awk -v s="$start" 'BEGIN { printf "%.6f", s + 10 }')
    jolts=$(jolts_between "$from" "$to")
    still=$(longest_silence "$from" "$to")
}

report=
for rate in 50 75; do
    for try in 1 2 3; do
        glide_once "$rate"
        timing=$(grep '^#' "$shots/glide$rate.log" | cut -c3-)
        if [ "$still" -gt 180 ]; then
            echo "$tag: glide at $rate/s: openbox held the window still for $still ms; tried again" >&2
            changed=stalled
            continue
        fi
        [ -z "$jolts" ] || fail "glide at $rate/s: jolted during the glide (s, px/s):" \
            "$(awk -v s="$start" '{ printf " %.2f (%s, %s)", $1 - s, $2, $3 }' <<<"$jolts") ($timing)"
        [ "$changed" != 0 ] || break
        echo "$tag: glide at $rate/s: no jolt, but $changed px moved between 7 s and 10 s (the" \
            "pile still settling on a loaded machine); tried again" >&2
    done
    if [ "$changed" != 0 ]; then
        echo "$tag: glide at $rate/s: no steady glide with a pile at rest in three tries (a loaded" \
            "machine), and no jolt in any steady one: skipped" >&2
        exit 77
    fi
    report+=" $rate/s: 0 px changed, no jolt, try $try ($timing);"
done

stop_program
echo "e2e-glide:$report screenshots in $shots"
