#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A real Qt 6 Widgets program we did not write, started with `velmora --run` on the X server named
# by DISPLAY (see scripts/with-xvfb) under a window manager (openbox), driven with real keys: its
# window falls at Ctrl+Alt+G, comes back at Ctrl+Alt+Z exactly as before (screenshots decide), and
# the program still works after (a click opens a menu or a list, a field takes the text typed).
#   e2e_plugin.sh PATH/TO/velmora SHOT_DIR TITLE FIRST CHATTER MENU_AT FIELD_AT PROGRAM [ARG]...
# TITLE is a regular expression for the program's main window's title; FIRST the title of a
# window the program opens at start over its main one (Qt Designer's "New Form"), which Escape
# closes first, or "-"; CHATTER an extended regular expression for the lines the program itself
# writes to stderr in any run ("^$" for none), any other line fails; MENU_AT "X Y", a point of
# the window where a click opens a menu or a list; FIELD_AT "X Y [X Y]...", points clicked in turn
# (a tab, say), the last one in a field that takes digits.
set -euo pipefail
velmora=$1 shots=$2 window_title=$3 first=$4 chatter=$5 menu_at=$6 field_at=$7
shift 7
tag="e2e-plugin $(basename "$1")"
source "$(dirname "$0")/../app/e2e_common.sh"
source "$(dirname "$0")/../app/window-manager.sh"
need_tools xwininfo "$1"
start_window_manager "$runtime/openbox.log"

# A home of its own: no settings of an earlier run, none left behind.
export HOME=$runtime/home
mkdir -p "$HOME"
# A real program may take longer than start_program's 5 s to show on a loaded machine.
XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb "$velmora" --run "$@" 2>"$runtime/stderr" &
program_pid=$!
for _ in $(seq 6); do
    window=$("$scripts_dir/find-window" "$window_title" "$program_pid" 2>/dev/null) && break
done
[ -n "$window" ] || fail "no window titled $window_title showed"
if [ "$first" != - ]; then
    over=$("$scripts_dir/find-window" "$first" "$program_pid") || fail "no window $first showed"
    xdotool windowactivate --sync "$over" key Escape
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "^$first\$" >/dev/null 2>&1 || break
        sleep 0.1
    done
fi
xdotool windowactivate --sync "$window"
# Focus and the text cursor's blink stay out of the pictures: the pointer off the window, and
# shots a few hundred pixels apart at most while the cursor blinks.
xdotool mousemove 0 0
settle first 400 5
# "As before" is as a repaint shows the window: Qt's first paint of some pictures (a standard
# button's icon) differs from every later one by a few pixels. A pixel wider and back again
# repaints all of it.
read -r width height < <(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 }
    END { print w, h }')
xdotool windowsize --sync "$window" $((width + 1)) "$height" || true
xdotool windowsize --sync "$window" "$width" "$height" || true
settle before 400 5
area=$((width * height))

# Falls: much of the window changes, and goes on changing.
xdotool key --clearmodifiers ctrl+alt+g
sleep 1.5
shot falling
moved=$(compare -metric AE "$shots/before.png" "$shots/falling.png" null: 2>&1 || true)
[ "$moved" -gt $((area / 10)) ] || fail "falling: only $moved of $area pixels changed"
# Freezes, goes on, comes back.
xdotool key --clearmodifiers ctrl+alt+g
sleep 0.3
xdotool key --clearmodifiers ctrl+alt+g
sleep 0.5
xdotool key --clearmodifiers ctrl+alt+z
settle back 0 20
differing=$(compare -metric AE "$shots/before.png" "$shots/back.png" "$shots/difference.png" 2>&1 ||
    true)
# The text cursor may be drawn in one picture and not in the other: its few pixels aside.
[ "$differing" -le 40 ] || fail "back: $differing pixels differ from the window before the fall"

# Still usable: a click opens a menu or a list (a new window), which Escape closes; a field
# takes text.
popups() { xdotool search --onlyvisible --pid "$program_pid" "" 2>/dev/null | wc -l; }
windows=$(popups)
read -r mx my <<<"$menu_at"
xdotool mousemove --window "$window" "$mx" "$my" click 1
for _ in $(seq 50); do
    [ "$(popups)" -gt "$windows" ] && break
    sleep 0.1
done
[ "$(popups)" -gt "$windows" ] || fail "a click at $menu_at opened nothing after the put back"
xdotool key Escape
sleep 0.3
read -ra points <<<"$field_at"
for ((i = 0; i < ${#points[@]}; i += 2)); do
    xdotool mousemove --window "$window" "${points[i]}" "${points[i + 1]}" click 1
    sleep 0.3
done
shot untyped
xdotool key ctrl+a
xdotool type --delay 20 1234
xdotool mousemove 0 0
sleep 0.3
shot typed
typed=$(compare -metric AE "$shots/untyped.png" "$shots/typed.png" null: 2>&1 || true)
[ "$typed" -gt 100 ] || fail "the field at $field_at took no text ($typed px changed)"

# Nothing said but the program's own chatter.
if grep -Evq -- "$chatter" "$runtime/stderr"; then
    fail "the program wrote to stderr: $(grep -Ev -- "$chatter" "$runtime/stderr" | head -3)"
fi
: >"$runtime/stderr"
stop_program
echo "$tag: fell ($moved of $area px changed), froze, fell on, put back ($differing px differ)," \
    "a popup opens and a field takes text after (screenshots in $shots)"
