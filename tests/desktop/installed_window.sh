#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installed program on the X server named by DISPLAY (see scripts/with-xvfb), started as a
# launcher starts it, with no platform chosen: its window shows, with the program's icon in every
# installed size and the window class that the desktop entry names. Started with -display instead
# of DISPLAY, in every spelling, it finds the same server; with a stale Wayland socket or Wayland
# listed first, it falls back to X as Qt does.
#   installed_window.sh PREFIX APP_ID
set -euo pipefail
prefix=$1 id=$2
tag=installed_window
source "$(dirname "$0")/../../scripts/lib/program-on-x.sh"
need_tools xdotool xprop
velmora=$prefix/bin/velmora
desktop=$prefix/share/applications/$id.desktop
display=$DISPLAY
# No platform chosen, and none of a Wayland session that the caller may be in.
clean=(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_SESSION_TYPE)

start_program "${clean[@]}" "$velmora"
# WM_CLASS(STRING) = "instance", "class": docks on X11 match the class to StartupWMClass.
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
grep -qx "StartupWMClass=$class" "$desktop" || fail "window class '$class' is not the desktop entry's"
window_sizes=$(xprop -len 1000000 -id "$window" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \1):.*/\1/p' | sort -n)
installed_sizes=$(cd "$prefix/share/icons/hicolor" && ls -d *x*/ | sed 's/x.*//' | sort -n)
[ -n "$window_sizes" ] || fail "the window has no icon"
[ "$window_sizes" = "$installed_sizes" ] ||
    fail "window icon sizes $(echo $window_sizes) are not the installed $(echo $installed_sizes)"
stop_program

# -display in every spelling, with no DISPLAY and over a DISPLAY that no X server serves.
free=99
while [ -e /tmp/.X11-unix/X$free ] || [ -e /tmp/.X$free-lock ] ||
    grep -q "@/tmp/.X11-unix/X$free\$" /proc/net/unix 2>/dev/null; do
    free=$((free + 1))
done
for spelling in "-display $display" "--display $display" "-display=$display" \
    "--display=$display"; do
    fail_note="velmora $spelling"
    # shellcheck disable=SC2086 # the option and its value, split on purpose
    start_program "${clean[@]}" -u DISPLAY "$velmora" $spelling
    stop_program
    # shellcheck disable=SC2086
    start_program "${clean[@]}" DISPLAY=:$free "$velmora" $spelling
    stop_program
done

# Qt's own order of platforms: a stale Wayland socket, or Wayland listed first, falls back to X.
perl -MSocket -e 'socket(my $s, PF_UNIX, SOCK_STREAM, 0) or die "$!\n";
    bind($s, pack_sockaddr_un($ARGV[0])) or die "$!\n"' "$runtime/wayland-0"
# Qt notes on stderr each platform it could not use on its way to X: expected here, and only that.
skip_wayland_notes() {
    sed -i -e '/^qt\.qpa\.plugin: Could not \(find\|load\) the Qt platform plugin "wayland"/d' \
        -e '/Failed to create wl_display/d' "$runtime/stderr"
}
for setting in WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland "QT_QPA_PLATFORM=wayland;xcb"; do
    fail_note="$setting velmora"
    start_program "${clean[@]}" "$setting" "$velmora"
    skip_wayland_notes
    stop_program
done
for spelling in "-platform xcb" "--platform=xcb" "-platform=wayland;xcb"; do
    fail_note="velmora $spelling"
    # shellcheck disable=SC2086
    start_program "${clean[@]}" "$velmora" $spelling
    skip_wayland_notes
    stop_program
done
fail_note=
echo "installed_window: window, icon and window class as expected; -display works as DISPLAY;" \
    "X after a stale Wayland socket"
