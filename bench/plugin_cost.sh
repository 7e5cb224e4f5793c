#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What the Qt plugin costs a program.
#   bench/plugin_cost.sh BUILD_DIR [PROGRAM [ARG]...]
# Start-up: the plugin probe of the build (a main window with menus, tool bars, docks and a status
# bar, tests/plugin/TTestWindow.h) started until its window shows, offscreen, 10 times with the
# plugin loaded and idle and 10 times without, alternately, in one run: the median wall time of
# each, in ms. CPU: PROGRAM (default qt6ct) started with `velmora --run` on a virtual X server under
# openbox, its share of one core over 5 s idle, then over 5 s while its window falls (Ctrl+Alt+G),
# from its utime + stime in /proc.
set -euo pipefail
build=$(cd "$1" && pwd)
shift
[ $# -gt 0 ] || set -- qt6ct
root=$(cd "$(dirname "$0")/.." && pwd)
probe=$build/tests/plugin/plugin_probe
plugins=$(dirname "$(dirname "$(find "$build" -name libvelmoraplugin.so -path '*/generic/*' | head -1)")")
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

milliseconds() { # milliseconds COMMAND...: the wall time of one run
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
with=() without=()
for _ in $(seq 10); do
    without+=("$(milliseconds env -u QT_QPA_GENERIC_PLUGINS "$probe" start-up)")
    with+=("$(milliseconds env QT_QPA_GENERIC_PLUGINS=velmora QT_PLUGIN_PATH="$plugins" "$probe" start-up)")
done
echo "start-up to a shown main window, median of 10 (ms): without the plugin" \
    "$(printf '%s\n' "${without[@]}" | median), with it loaded and idle" \
    "$(printf '%s\n' "${with[@]}" | median)"
echo "  without: ${without[*]}"
echo "  with:    ${with[*]}"

# CPU, on a virtual X server of its own.
cpu() {
    source "$root/tests/app/window-manager.sh"
    local tmp pid window ticks hz
    tmp=$(mktemp -d)
    start_window_manager "$tmp/openbox.log"
    HOME=$tmp XDG_RUNTIME_DIR=$tmp QT_QPA_PLATFORM=xcb "$build/app/velmora" --run "$@" \
        >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --pid "$pid" "" 2>/dev/null | head -1) && [ -n "$window" ] &&
            break
        sleep 0.1
    done
    sleep 2
    hz=$(getconf CLK_TCK)
    ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
    share() { # share SECONDS: percent of one core over the next SECONDS
        local before after
        before=$(ticks)
        sleep "$1"
        after=$(ticks)
        echo $(((after - before) * 100 / (hz * $1)))
    }
    echo "CPU of $(basename "$1") (% of one core, over 5 s): idle with the plugin $(share 5)"
    xdotool windowactivate --sync "$window" key --clearmodifiers ctrl+alt+g 2>/dev/null ||
        xdotool key --clearmodifiers ctrl+alt+g
    echo "  while its window falls (from the key on) $(share 5)"
    xdotool key --clearmodifiers ctrl+alt+g
    echo "  frozen $(share 3)"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    rm -rf "$tmp"
}
export -f cpu
export build root
"$root/scripts/with-xvfb" bash -c 'cpu "$@"' cpu "$@"
