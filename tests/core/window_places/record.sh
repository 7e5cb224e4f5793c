#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Records what the window system delivers while the program's window glides, to replay in the
# core tests (test_window_motion.cpp): under Xvfb and openbox, the program falls ("Oops ....."),
# then window_glide moves the window (glide) or drags it by its title bar with the pointer (drag)
# at RATE moves per second, each move up to 2 ms early or late: right, back left at once, a rest,
# right again. Writes OUT: a line "P TIME X Y" per place that arrived, "T TIME" per tick that read
# them, "M TIME VX VY" where the velocity meant changes (s from 1 s before the first change, px,
# px/s), and "J TIME DX DY" per jolt the program felt, which the replay works out anew. Openbox tells a window its place only when a drag by the title bar ends: the program sees
# a drag as one jump, which gives nothing, so a drag's recording marks no change. Extra load, if
# wanted, is the caller's.
#   XVFB_SCREEN=2560x768x24 scripts/with-xvfb \
#       tests/core/window_places/record.sh PATH/TO/velmora PATH/TO/window_glide glide|drag RATE SEED OUT
set -euo pipefail
program=$1 glide=$2 mode=$3 rate=$4 seed=$5 out=$6
shots=$(mktemp -d)
tag=record
source "$(dirname "$0")/../../scripts/lib/program-on-x.sh"
source "$(dirname "$0")/../app/window-manager.sh"
need_tools xdotool import compare convert
start_window_manager "$shots/openbox.log"

start_program env QT_QPA_PLATFORM=xcb VELMORA_WINDOW_PLACES="$shots/places" "$program"
settle start
xdotool mousemove --window "$window" 64 20 click 1
sleep 1.5
segments=(0,0,0.5 2,0,2 -2,0,1.5 0,0,0.8 2,0,1.5 0,0,0.5)
if [ "$mode" = drag ]; then
    # Held on the title bar, 10 px above the client area.
    xdotool mousemove --window "$window" 300 -10 mousedown 1
    sleep 0.3
    "$glide" --pointer "$window" "$rate" 2 "$seed" "${segments[@]}" >"$shots/marks"
    xdotool mouseup 1
else
    "$glide" "$window" "$rate" 2 "$seed" "${segments[@]}" >"$shots/marks"
fi
sleep 0.3
stop_program
grep '^#' "$shots/marks" >&2
marks=$(grep -v '^#' "$shots/marks")
[ "$mode" != drag ] || marks=$(head -n 1 <<<"$marks")
cat <(echo "$marks") "$shots/places" | sort -s -g -k2,2 |
    awk -v from="$(grep -m1 '^M' "$shots/marks" | cut -d' ' -f2)" '
        BEGIN { base = from - 1 }
        $2 < base { next }
        $1 == "T" { printf "T %.6f\n", $2 - base; next }
        { printf "%s %.6f %s %s\n", $1, $2 - base, $3, $4 }' >"$out"
rm -rf "$shots"
echo "record: $(grep -c '^P' "$out") places, $(grep -c '^T' "$out") ticks in $out"
