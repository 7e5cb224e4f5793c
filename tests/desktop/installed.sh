#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program as installed into PREFIX: the files a desktop needs, valid by Debian's validators, and
# the answers the program gives without opening a window: --help, --help-all, --version, a bad
# argument, no display, a display that no X server serves, a stale Wayland socket, and a platform
# chosen explicitly, in every spelling of the option.
#   installed.sh PREFIX APP_ID VERSION [API_DOCS]
# API_DOCS: the build's API documentation folder, where the build made it; its pages, its Qt help
# file, their doc-base entry and the example are then installed too.
set -euo pipefail
prefix=$1 id=$2 version=$3 api_docs=${4:-}
for tool in desktop-file-validate appstreamcli identify; do
    command -v "$tool" >/dev/null || { echo "installed: $tool is missing (scripts/deps)" >&2; exit 77; }
done
velmora=$prefix/bin/velmora
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
icons=$prefix/share/icons/hicolor
failures=0
fail() { echo "installed: $*" >&2; failures=$((failures + 1)); }
source "$(dirname "$0")/expect_running.sh"

# Files: these and no others (nothing of the build or the tests leaks in): the program, its
# desktop files, manual page and README, the library (in lib/ARCH, as on Debian) with its
# headers, CMake package, pkg-config file and qmake module, and the API documentation.
lib=lib/$(gcc -print-multiarch)
expected=$(
    printf '%s\n' bin/velmora "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
        "share/icons/hicolor/scalable/apps/$id.svg" share/man/man1/velmora.1.gz \
        share/doc/velmora/README.md share/velmora/translations/velmora_it.qm \
        "$lib/libvelmora.so.$version" \
        include/velmora/Gravity.h include/velmora/velmora_global.h include/velmora/version.h \
        "$lib/cmake/Velmora/VelmoraConfig.cmake" "$lib/cmake/Velmora/VelmoraConfigVersion.cmake" \
        "$lib/cmake/Velmora/VelmoraTargets.cmake" \
        "$lib/cmake/Velmora/VelmoraTargets-relwithdebinfo.cmake" "$lib/pkgconfig/velmora.pc" \
        "$lib/qt6/mkspecs/modules/qt_lib_velmora.pri" "$lib/qt6/plugins/generic/libvelmoraplugin.so"
    for size in 16 22 24 32 48 64 128 256; do echo "share/icons/hicolor/${size}x$size/apps/$id.png"; done
    if [ -n "$api_docs" ]; then
        # The pages as made, but for the Qt help project that velmora.qch was made from.
        (cd "$api_docs/html" && find . -type f ! -name index.qhp | sed 's|^\./|share/doc/libvelmora-doc/html/|')
        printf '%s\n' share/qt6/doc/velmora.qch share/doc-base/libvelmora-doc.libvelmora-doc
        for file in CMakeLists.txt SettingsDialog.cpp SettingsDialog.h main.cpp; do
            echo "share/doc/libvelmora-doc/examples/settings-dialog/$file"
        done
    fi
)
actual=$(cd "$prefix" && find . -type f | sed 's|^\./||')
# The library's names: the development link to the soname's, the soname's to the file.
[ "$(readlink "$prefix/$lib/libvelmora.so")" = "libvelmora.so.${version%.*}" ] &&
    [ "$(readlink "$prefix/$lib/libvelmora.so.${version%.*}")" = "libvelmora.so.$version" ] ||
    fail "the library's links are not libvelmora.so -> .so.${version%.*} -> .so.$version"
# The program finds the library by its run path, relative to itself: the prefix may move.
runpath=$(readelf -d "$velmora" | sed -n 's/.*R\(UN\)\{0,1\}PATH.*\[\(.*\)\]$/\2/p')
[ "$runpath" = "\$ORIGIN/../$lib" ] || fail "the program's run path is '$runpath', not \$ORIGIN/../$lib"
# The Qt plugin finds the library the same way, from Qt's folder of plugins under the prefix.
plugin=$prefix/$lib/qt6/plugins/generic/libvelmoraplugin.so
runpath=$(readelf -d "$plugin" | sed -n 's/.*R\(UN\)\{0,1\}PATH.*\[\(.*\)\]$/\2/p')
runpath=${runpath%/}
[ "$runpath" = "\$ORIGIN/../../.." ] || fail "the plugin's run path is '$runpath', not \$ORIGIN/../../.."
# No run path into the build tree, in the program, the library or the plugin.
for binary in "$velmora" "$prefix/$lib/libvelmora.so.$version" "$plugin"; do
    if readelf -d "$binary" | grep -E 'R(UN)?PATH' | grep -q "$(cd "$(dirname "$0")/../.." && pwd)"; then
        fail "$binary has a run path into the source or build tree"
    fi
done
diff <(sort <<<"$expected") <(sort <<<"$actual") >&2 || fail "installed files differ (< expected, > found)"
for png in "$icons"/*x*/apps/"$id".png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    [ "$(identify -format '%wx%h' "$png")" = "$size" ] || fail "$png is not $size"
done

desktop-file-validate "$desktop" || fail "desktop entry invalid"
appstreamcli validate --no-net "$metainfo" || fail "AppStream metadata invalid"
grep -qx "Exec=velmora %f" "$desktop" || fail "desktop entry: Exec is not 'velmora %f'"
grep -qx "MimeType=application/x-designer;" "$desktop" ||
    fail "desktop entry: MimeType is not application/x-designer"
grep -q "<mediatype>application/x-designer</mediatype>" "$metainfo" ||
    fail "metainfo does not provide application/x-designer"
grep -qx "Icon=$id" "$desktop" || fail "desktop entry: Icon is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" ||
    fail "metainfo has no release entry for version $version"

# NAME STATUS STDOUT STDERR -- COMMAND...: runs COMMAND with no display at all and compares its exit
# status and output; an expected output of '*' only requires some output, on one stream, and one
# starting with '~' is an extended regular expression that the whole single line must match.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
expect() {
    local name=$1 status=$2 out=$3 err=$4 actual=0
    shift 5
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM \
        "$@" >"$tmp/out" 2>"$tmp/err" </dev/null || actual=$?
    [ "$actual" = "$status" ] || fail "$name: exit status $actual, not $status"
    for stream in out err; do
        local want=$out
        [ $stream = err ] && want=$err
        if [ "$want" = '*' ]; then
            [ -s "$tmp/$stream" ] || fail "$name: nothing on std$stream"
        elif [ "${want:0:1}" = '~' ]; then
            if [ "$(wc -l <"$tmp/$stream")" != 1 ] ||
                ! grep -Eqx -- "${want:1}" "$tmp/$stream"; then
                fail "$name: std$stream is '$(cat "$tmp/$stream")', not like '${want:1}'"
            fi
        elif [ "$(cat "$tmp/$stream")" != "$want" ] || [ "$(wc -l <"$tmp/$stream")" -gt 1 ]; then
            fail "$name: std$stream is '$(cat "$tmp/$stream")', not '$want'"
        fi
    done
}

# A display number that no X server serves: no socket, abstract or in /tmp, and no lock.
free=99
while [ -e /tmp/.X11-unix/X$free ] || [ -e /tmp/.X$free-lock ] ||
    grep -q "@/tmp/.X11-unix/X$free\$" /proc/net/unix 2>/dev/null; do
    free=$((free + 1))
done
advice='; run it in a desktop session, or under xvfb-run'

expect help 0 '*' '' -- "$velmora" --help
grep -q -- '--version' "$tmp/out" || fail "help: --version is not listed"
expect version 0 "velmora $version" '' -- "$velmora" --version
# --help-all lists Qt's options too, and the program takes every option it lists.
expect help-all 0 '*' '' -- "$velmora" --help-all
for option in platform display style reverse; do
    grep -q -- "--$option\b" "$tmp/out" || fail "help-all: --$option is not listed"
done
# An option's line starts with two spaces; its description's further lines, with more.
sed -n 's/^  \(-[a-z], \)\{0,1\}--\([a-z-]*\)\( <[^>]*>\)\{0,1\}  .*/\2\3/p' "$tmp/out" \
    >"$tmp/listed"
while read -r option value; do
    case $option in help | help-all | version | run) continue ;; esac
    expect "help-all lists --$option" 0 "velmora $version" '' -- \
        "$velmora" "--$option" ${value:+x} --version
done <"$tmp/listed"
[ "$(wc -l <"$tmp/listed")" -gt 3 ] || fail "help-all lists only $(tr '\n' ' ' <"$tmp/listed")"
expect "bad option" 2 '' "velmora: unknown option 'frobnicate'; see 'velmora --help'" -- \
    "$velmora" --frobnicate
expect "two forms" 2 '' "velmora: unexpected argument 'b.ui'; see 'velmora --help'" -- \
    "$velmora" a.ui b.ui
# In the user's language, from the catalog installed beside it.
expect "two forms, in Italian" 2 '' "velmora: argomento inatteso 'b.ui'; vedere 'velmora --help'" -- \
    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=it_IT.UTF-8 "$velmora" a.ui b.ui
# A form is read before the display is looked for: a missing one is told as such.
expect "missing form" 2 '' "velmora: $tmp/none.ui: No such file or directory" -- \
    "$velmora" "$tmp/none.ui"
expect "no display" 1 '' "velmora: cannot open a display: DISPLAY is not set$advice" -- "$velmora"
expect "dead display" 1 '' \
    "velmora: cannot open a display: no X server at :$free accepts a connection$advice" -- \
    DISPLAY=:$free "$velmora"

expect "-display=NAME" 1 '' \
    "velmora: cannot open a display: no X server at :$free accepts a connection$advice" -- \
    "$velmora" -display=:$free
expect "chosen xcb, no DISPLAY" 1 '' \
    "velmora: cannot open a display: DISPLAY is not set$advice" -- QT_QPA_PLATFORM=xcb "$velmora"
expect "chosen platform not installed" 1 '' \
    "velmora: cannot open a display: the platform plugin 'none' is not installed$advice" -- \
    "$velmora" --platform=none

# --run finds the plugin installed beside the program, with nothing set, and adds to what is set.
expect "--run sets the variables" 0 "velmora $prefix/$lib/qt6/plugins" '' -- \
    -u QT_QPA_GENERIC_PLUGINS -u QT_PLUGIN_PATH "$velmora" --run sh -c \
    'echo "$QT_QPA_GENERIC_PLUGINS $QT_PLUGIN_PATH"'
expect "--run adds to the variables" 0 "evdevkeyboard,velmora $prefix/$lib/qt6/plugins:/opt/qt" '' \
    -- QT_QPA_GENERIC_PLUGINS=evdevkeyboard QT_PLUGIN_PATH=/opt/qt "$velmora" --run sh -c \
    'echo "$QT_QPA_GENERIC_PLUGINS $QT_PLUGIN_PATH"'
expect "--run, the program's status" 7 '' '' -- "$velmora" --run sh -c 'exit 7'
expect "--run, no such program" 127 '' "velmora: velmora-none: command not found" -- \
    "$velmora" --run velmora-none

# A Wayland socket that nobody listens on, as a stale WAYLAND_DISPLAY leaves behind: Qt tries
# Wayland, then X. Without Qt's Wayland plugin the first reason is the missing plugin.
runtime=$tmp/runtime
mkdir -m 700 "$runtime"
# perl-base is Essential on Debian: always there.
perl -MSocket -e 'socket(my $s, PF_UNIX, SOCK_STREAM, 0) or die "$!\n";
    bind($s, pack_sockaddr_un($ARGV[0])) or die "$!\n"' "$runtime/wayland-0"
wayland="(the platform plugin 'wayland' is not installed"
wayland+="|no Wayland compositor at $runtime/wayland-0 accepts a connection)"
for variable in WAYLAND_DISPLAY=wayland-0 "WAYLAND_DISPLAY=$runtime/wayland-0" \
    XDG_SESSION_TYPE=wayland; do
    expect "$variable, dead socket" 1 '' \
        "~velmora: cannot open a display: $wayland, and DISPLAY is not set$advice" -- \
        XDG_RUNTIME_DIR="$runtime" "$variable" "$velmora"
done
expect "-platform wayland, dead socket" 1 '' "~velmora: cannot open a display: $wayland$advice" -- \
    XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-0 "$velmora" -platform wayland

# A platform that needs no display is Qt's to open, in every spelling of the option and as a list
# that falls back to it. The refusals above come at once, so a program still running half a second
# later was let through.
runs=(
    "-platform offscreen" "--platform offscreen" "-platform=offscreen" "--platform=offscreen"
    "-platform xcb;offscreen" "-platform=minimal"
)
pids=()
for i in "${!runs[@]}"; do
    # shellcheck disable=SC2086 # each entry is the option and its value, split on purpose
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM \
        XDG_RUNTIME_DIR="$runtime" "$velmora" ${runs[$i]} \
        >"$tmp/run$i.out" 2>"$tmp/run$i.err" </dev/null &
    pids+=($!)
done
sleep 0.5
for i in "${!runs[@]}"; do
    expect_running "${runs[$i]}" "${pids[$i]}" "$tmp/run$i.err"
done

[ $failures = 0 ] || exit 1
echo "installed: files, validators, --help, --help-all, --version, bad arguments, no display" \
    "and every spelling of -platform as expected"
