#!/usr/bin/env bash
# The program as installed into PREFIX: the files a desktop needs, valid by Debian's validators, and
# the answers the program gives without opening a window: --help, --version, a bad argument, no
# display, a display that no X server serves, and a platform chosen explicitly.
#   installed.sh PREFIX APP_ID VERSION
set -euo pipefail
prefix=$1 id=$2 version=$3
for tool in desktop-file-validate appstreamcli identify; do
    command -v "$tool" >/dev/null || { echo "installed: $tool is missing (scripts/deps)" >&2; exit 77; }
done
velmora=$prefix/bin/velmora
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
icons=$prefix/share/icons/hicolor
failures=0
fail() { echo "installed: $*" >&2; failures=$((failures + 1)); }

# Files: these and no others (nothing of the build, the tests or the libraries leaks in).
expected=$(
    printf '%s\n' bin/velmora "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
        "share/icons/hicolor/scalable/apps/$id.svg"
    for size in 16 22 24 32 48 64 128 256; do echo "share/icons/hicolor/${size}x$size/apps/$id.png"; done
)
actual=$(cd "$prefix" && find . -type f | sed 's|^\./||')
diff <(sort <<<"$expected") <(sort <<<"$actual") >&2 || fail "installed files differ (< expected, > found)"
for png in "$icons"/*x*/apps/"$id".png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    [ "$(identify -format '%wx%h' "$png")" = "$size" ] || fail "$png is not $size"
done

desktop-file-validate "$desktop" || fail "desktop entry invalid"
appstreamcli validate --no-net "$metainfo" || fail "AppStream metadata invalid"
grep -qx "Exec=velmora" "$desktop" || fail "desktop entry: Exec is not velmora"
grep -qx "Icon=$id" "$desktop" || fail "desktop entry: Icon is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" ||
    fail "metainfo has no release entry for version $version"

# NAME STATUS STDOUT STDERR -- COMMAND...: runs COMMAND with no display at all and compares its exit
# status and output; an expected output of '*' only requires some output, on one stream.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
expect() {
    local name=$1 status=$2 out=$3 err=$4 actual=0
    shift 5
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" >"$tmp/out" 2>"$tmp/err" </dev/null ||
        actual=$?
    [ "$actual" = "$status" ] || fail "$name: exit status $actual, not $status"
    for stream in out err; do
        local want=$out
        [ $stream = err ] && want=$err
        if [ "$want" = '*' ]; then
            [ -s "$tmp/$stream" ] || fail "$name: nothing on std$stream"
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
expect "bad option" 2 '' "velmora: unknown option 'frobnicate'; see 'velmora --help'" -- \
    "$velmora" --frobnicate
expect "bad argument" 2 '' "velmora: unexpected argument 'file.txt'; see 'velmora --help'" -- \
    "$velmora" file.txt
expect "no display" 1 '' "velmora: cannot open a display: DISPLAY is not set$advice" -- "$velmora"
expect "dead display" 1 '' \
    "velmora: cannot open a display: no X server at :$free accepts a connection$advice" -- \
    DISPLAY=:$free "$velmora"

# A platform chosen explicitly is Qt's to open: offscreen starts without any display. The refusal
# above comes at once, so a program still running half a second later was let through.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$velmora" -platform offscreen >"$tmp/out" 2>"$tmp/err" &
pid=$!
for _ in $(seq 10); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.05
done
if kill -0 $pid 2>/dev/null; then
    kill $pid
    wait $pid 2>/dev/null || true
else
    wait $pid || true
    fail "-platform offscreen: ended at once: $(cat "$tmp/err")"
fi

[ $failures = 0 ] || exit 1
echo "installed: files, validators, --help, --version, bad arguments and no display as expected"
