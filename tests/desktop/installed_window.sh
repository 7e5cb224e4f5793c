#!/usr/bin/env bash
# The installed program on the X server named by DISPLAY (see scripts/with-xvfb), started as a
# launcher starts it, with no platform chosen: its window shows, with the program's icon in every
# installed size and the window class that the desktop entry names. Started with -display instead
# of DISPLAY, it finds the same server.
#   installed_window.sh PREFIX APP_ID
set -euo pipefail
prefix=$1 id=$2
for tool in xdotool xprop; do
    command -v "$tool" >/dev/null || { echo "installed_window: $tool is missing (scripts/deps)" >&2; exit 77; }
done
velmora=$prefix/bin/velmora
desktop=$prefix/share/applications/$id.desktop
display=$DISPLAY

runtime=$(mktemp -d)
chmod 700 "$runtime"
pid=
cleanup() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT
fail() {
    echo "installed_window: $*" >&2
    cat "$runtime/stderr" >&2 2>/dev/null || true
    exit 1
}

# Starts the program with ARGS and sets `window` to its visible main window.
start() {
    env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" "$@" 2>"$runtime/stderr" &
    pid=$!
    window=
    for _ in $(seq 100); do
        window=$(DISPLAY=$display xdotool search --onlyvisible --pid "$pid" --name '^Velmora$' \
            2>/dev/null | head -n 1) && [ -n "$window" ] && break
        kill -0 "$pid" 2>/dev/null || fail "the program ended before its window showed"
        sleep 0.05
    done
    [ -n "$window" ] || fail "no window named Velmora"
}
stop() {
    [ ! -s "$runtime/stderr" ] || fail "the program wrote to stderr"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}

start "$velmora"
# WM_CLASS(STRING) = "instance", "class": docks on X11 match the class to StartupWMClass.
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
grep -qx "StartupWMClass=$class" "$desktop" || fail "window class '$class' is not the desktop entry's"
window_sizes=$(xprop -len 1000000 -id "$window" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \1):.*/\1/p' | sort -n)
installed_sizes=$(cd "$prefix/share/icons/hicolor" && ls -d *x*/ | sed 's/x.*//' | sort -n)
[ -n "$window_sizes" ] || fail "the window has no icon"
[ "$window_sizes" = "$installed_sizes" ] ||
    fail "window icon sizes $(echo $window_sizes) are not the installed $(echo $installed_sizes)"
stop

start env -u DISPLAY "$velmora" -display "$display"
stop
echo "installed_window: window, icon and window class as expected; -display works as DISPLAY"
