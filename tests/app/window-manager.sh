# SPDX-License-Identifier: MIT
# Sourced by the scripts that need a window manager on the X server named by DISPLAY:
#   source tests/app/window-manager.sh; start_window_manager LOG
# Starts openbox, its output to LOG, and waits until it manages windows; exits 77 (a skipped
# test, to ctest) where openbox or xprop is missing. Openbox ends with the X server.
start_window_manager() {
    local log=$1 tool
    for tool in openbox xprop; do
        command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/deps)" >&2; exit 77; }
    done
    openbox --sm-disable >"$log" 2>&1 &
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    echo "openbox did not start:" >&2
    cat "$log" >&2
    exit 1
}
