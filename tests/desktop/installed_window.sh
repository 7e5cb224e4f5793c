#!/usr/bin/env bash
# The installed program on the X server named by DISPLAY (see scripts/with-xvfb), started as a
# launcher starts it, with no platform chosen: its window shows, with the program's icon in every
# installed size and the window class that the desktop entry names. Started with -display instead
# of DISPLAY, it finds the same server.
#   installed_window.sh PREFIX APP_ID
set -euo pipefail
prefix=$1 id=$2
tag=installed_window
source "$(dirname "$0")/../../scripts/lib/program-on-x.sh"
need_tools xdotool xprop
velmora=$prefix/bin/velmora
desktop=$prefix/share/applications/$id.desktop
display=$DISPLAY

start_program env -u QT_QPA_PLATFORM "$velmora"
# WM_CLASS(STRING) = "instance", "class": docks on X11 match the class to StartupWMClass.
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
grep -qx "StartupWMClass=$class" "$desktop" || fail "window class '$class' is not the desktop entry's"
window_sizes=$(xprop -len 1000000 -id "$window" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \1):.*/\1/p' | sort -n)
installed_sizes=$(cd "$prefix/share/icons/hicolor" && ls -d *x*/ | sed 's/x.*//' | sort -n)
[ -n "$window_sizes" ] || fail "the window has no icon"
[ "$window_sizes" = "$installed_sizes" ] ||
    fail "window icon sizes $(echo $window_sizes) are not the installed $(echo $installed_sizes)"
stop_program

start_program env -u QT_QPA_PLATFORM -u DISPLAY "$velmora" -display "$display"
stop_program
echo "installed_window: window, icon and window class as expected; -display works as DISPLAY"
