# Sourced by the scripts that start the program on the X server named by DISPLAY (see
# scripts/with-xvfb) and drive or watch its window: the end-to-end test, the installed-program
# test and scripts/screenshot.
#   tag=NAME; source scripts/lib/program-on-x.sh
# Gives:
#   need_tools TOOL...        exits 77 (a skipped test, to ctest) when a tool is missing
#   fail MESSAGE              says why (and $fail_note, if set), with what the program wrote to
#                             stderr, and exits 1
#   start_program CMD [ARG]...  starts CMD in the background with a private XDG_RUNTIME_DIR and
#                             its stderr kept, and sets `window` to its visible "Velmora" window
#   stop_program              fails if the program wrote to stderr, then ends it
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
    window=$("$scripts_dir/find-window" Velmora "$program_pid") || fail "the window did not show"
}

stop_program() {
    [ ! -s "$runtime/stderr" ] || fail "the program wrote to stderr"
    _end_program
}
