# SPDX-License-Identifier: MIT
# Sourced by the scripts that start the program on the X server named by DISPLAY (see
# scripts/with-xvfb) and drive or watch its window: the end-to-end test, the installed-program
# test and scripts/screenshot.
#   tag=NAME; source scripts/lib/program-on-x.sh
# Gives:
#   need_tools TOOL...        exits 77 (a skipped test, to ctest) when a tool is missing
#   fail MESSAGE              says why (and $fail_note, if set), with what the program wrote to
#                             stderr, and exits 1
#   start_program CMD [ARG]...  starts CMD in the background with a private XDG_RUNTIME_DIR and
#                             its stderr kept, and sets `window` to its visible window titled
#                             $window_title (a regular expression; default "Velmora")
#   stop_program              fails if the program wrote to stderr, then ends it
#   shot NAME                 saves the window as $shots/NAME.png ($shots set by the script)
#   non_silver WxH+X+Y NAME   counts the pixels of that region of shot NAME that are not the
#                             window's silver background
#   settle NAME [PIXELS [SECONDS]]  takes shot NAME until two in a row differ in at most PIXELS
#                             pixels (default 0: the same), a minute at most; with SECONDS, goes
#                             on after that long even if the scene still moves
#   widget_on_floor NAME      prints "X Y", a point of a widget lying on the floor in shot NAME
#   fall_to_floor             presses "Oops .....", waits for shot "fallen" to settle with no
#                             widget left up high, and sets `x` and `y` to a widget on the floor
# The program is ended and the runtime folder removed when the script exits, whatever the path.

scripts_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runtime=$(mktemp -d)
chmod 700 "$runtime"
program_pid=
window=

_end_program() {
    if [ -n "$program_pid" ]; then
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
        program_pid=
    fi
}
trap '_end_program; rm -rf "$runtime"' EXIT
# A command that fails under `set -e` says which, with what the program wrote (it may have ended).
trap 'fail "line $LINENO: \"$BASH_COMMAND\" failed"' ERR

need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "$tag: $tool is missing (scripts/deps)" >&2; exit 77; }
    done
}

fail() {
    echo "$tag: $*" >&2
    [ -z "${fail_note:-}" ] || echo "$tag: $fail_note" >&2
    if [ -s "$runtime/stderr" ]; then
        echo "$tag: program output:" >&2
        cat "$runtime/stderr" >&2
    fi
    exit 1
}

start_program() {
    XDG_RUNTIME_DIR=$runtime "$@" 2>"$runtime/stderr" &
    program_pid=$!
    window=$("$scripts_dir/find-window" "${window_title:-Velmora}" "$program_pid") ||
        fail "the window did not show"
}

stop_program() {
    [ ! -s "$runtime/stderr" ] || fail "the program wrote to stderr"
    _end_program
}

shot() { import -window "$window" "$shots/$1.png"; }

non_silver() {
    local region=$1 name=$2 size
    convert "$shots/$name.png" -crop "$region" +repage "$runtime/crop.png"
    size=$(identify -format '%wx%h' "$runtime/crop.png")
    convert -size "$size" 'xc:#C0C0C0' "$runtime/silver.png"
    compare -metric AE "$runtime/crop.png" "$runtime/silver.png" null: 2>&1 || true
}

# Everything has come to rest. The scene gets a minute, which a loaded machine may need: the
# physics runs on the wall clock.
settle() {
    local name=$1 most=${2:-0} enough=${3:-} previous= deadline=$((SECONDS + 60)) differing
    [ -z "$enough" ] || deadline=$((SECONDS + enough))
    while [ "$SECONDS" -lt "$deadline" ]; do
        shot "$name"
        if [ -n "$previous" ]; then
            differing=$(compare -metric AE "$shots/$name.png" "$previous" null: 2>&1 || true)
            [[ $differing =~ ^[0-9]+$ ]] && [ "$differing" -le "$most" ] && return 0
        fi
        cp "$shots/$name.png" "$runtime/previous.png"
        previous=$runtime/previous.png
        sleep 0.25
    done
    [ -n "$enough" ] || fail "$name: the window never came to rest"
}

# The middle of the first run of 30 pixels that are not silver, 8 px above the floor of an
# 800 x 600 window: a label's text has no such run; a box, a bar or a field has.
widget_on_floor() {
    convert "$shots/$1.png" -crop 800x1+0+592 +repage txt:- |
        awk -F'[,: ]+' 'NR > 1 { silver = ($0 ~ /#C0C0C0/); x = $1
            if (!silver && run == 0) start = x
            run = silver ? 0 : run + 1
            if (run == 30) { print start + 15, 592; exit } }'
}

fall_to_floor() {
    xdotool mousemove --window "$window" 64 20 click 1
    settle fallen
    [ "$(non_silver 800x250+0+45 fallen)" = 0 ] || fail "fallen: widgets still up high"
    read -r x y < <(widget_on_floor fallen) || true
    [ -n "${x:-}" ] || fail "fallen: no widget found on the floor"
}
